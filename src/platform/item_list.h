#pragma once
// The items of a list box or combo box. A history grows at its front one entry
// per "=", so inserting there costs the same at the ten-thousandth entry as at
// the first; a short record of the latest inserts lets the view follow a
// long list one insert at a time instead of rebuilding it; and a list filled
// from a file is appended in one step, which the view follows in one rebuild.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class ItemList {
public:
    std::span<const std::u16string> items() const { return {buf_.data() + front_, buf_.size() - front_}; }
    int size() const { return static_cast<int>(buf_.size() - front_); }
    const std::u16string& operator[](int i) const { return buf_[front_ + static_cast<std::size_t>(i)]; }

    void insert(int index, std::u16string item);  // 0..size()
    // Appends every item in one change, of which no record is kept: a view
    // rebuilds once instead of following tens of thousands of inserts.
    void append(std::vector<std::u16string> items);
    void clear();
    void release();  // clear, and give the memory back

    // Counts every change.
    std::uint64_t revision() const { return revision_; }
    // The insert positions made since `since`, oldest first; nothing when the
    // record does not reach back that far (a clear, or more than a few hundred
    // inserts). The latest inserts are always on record.
    std::optional<std::span<const int>> inserts_since(std::uint64_t since) const;

private:
    void make_room_at_front();

    std::vector<std::u16string> buf_;  // items in [front_, end); empty strings before
    std::size_t front_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t record_base_ = 0;  // the revision the record starts from
    std::vector<int> record_;        // one insert position per revision after the base
};

}  // namespace platform
