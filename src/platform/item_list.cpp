#include "platform/item_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

namespace {
// The record keeps at least the latest `record_limit` inserts: a view one
// insert behind (the usual case) always follows it one at a time. Further
// back than that the view rebuilds anyway.
constexpr std::size_t record_limit = 256;
}

void ItemList::make_room_at_front() {
    // Room in front as large as the list, so inserts at the front cost O(1) on average.
    const std::size_t n = buf_.size() - front_;
    const std::size_t room = std::max<std::size_t>(n, 8);
    std::vector<std::u16string> grown;
    grown.reserve(room + n + n / 2 + 8);
    grown.resize(room);
    std::move(buf_.begin() + static_cast<std::ptrdiff_t>(front_), buf_.end(), std::back_inserter(grown));
    buf_.swap(grown);
    front_ = room;
}

void ItemList::insert(int index, std::u16string item) {
    const std::size_t n = buf_.size() - front_;
    const auto at = static_cast<std::size_t>(index);
    if (at == n) {
        buf_.push_back(std::move(item));
    } else if (at < n / 2 || at == 0) {
        // Nearer the front: shift the items before it one place forward.
        if (front_ == 0) make_room_at_front();
        --front_;
        std::move(buf_.begin() + static_cast<std::ptrdiff_t>(front_ + 1),
                  buf_.begin() + static_cast<std::ptrdiff_t>(front_ + 1 + at),
                  buf_.begin() + static_cast<std::ptrdiff_t>(front_));
        buf_[front_ + at] = std::move(item);
    } else {
        buf_.insert(buf_.begin() + static_cast<std::ptrdiff_t>(front_ + at), std::move(item));
    }
    ++revision_;
    record_.push_back(index);
    if (record_.size() >= 2 * record_limit) {
        // Forget the older half, a slice at a time, so each insert costs O(1) on average.
        record_.erase(record_.begin(), record_.begin() + static_cast<std::ptrdiff_t>(record_limit));
        record_base_ += record_limit;
    }
}

void ItemList::append(std::vector<std::u16string> items) {
    if (items.empty()) return;
    if (front_ == buf_.size()) {
        // Empty: the items' own storage becomes the list's, without a copy.
        buf_ = std::move(items);
        front_ = 0;
    } else {
        buf_.insert(buf_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    ++revision_;
    record_.clear();
    record_base_ = revision_;
}

void ItemList::clear() {
    buf_.clear();
    front_ = 0;
    ++revision_;
    record_.clear();
    record_base_ = revision_;
}

void ItemList::release() {
    clear();
    std::vector<std::u16string>().swap(buf_);
    std::vector<int>().swap(record_);
}

std::optional<std::span<const int>> ItemList::inserts_since(std::uint64_t since) const {
    if (since < record_base_ || since > revision_) return std::nullopt;
    const auto skip = static_cast<std::size_t>(since - record_base_);
    return std::span<const int>(record_).subspan(skip);
}

}  // namespace platform
