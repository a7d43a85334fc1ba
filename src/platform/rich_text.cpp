/*
 * Keeps a rich-text box's character formats in step with its text: formats_ holds one CharFormat
 * per character, and insertion_ the format the next typed text gets. Fonts are kept as small ids
 * into one table of names, so formats compare and copy cheaply. Edits reach on_replace and caret
 * moves on_caret_moved; the Sel* properties read or apply a format across the selection, or the
 * insertion format when nothing is selected, and runs() groups equal neighbouring formats.
 */
#include "platform/rich_text.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

namespace {
std::vector<std::u16string>& font_table() {
    // The table only grows, so an id stays the index at which its name was first seen.
    static std::vector<std::u16string> names;
    return names;
}
}  // namespace

std::uint16_t font_id(const std::u16string& name) {
    auto& names = font_table();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<std::uint16_t>(i);
    // Example: with two names known, a new name is appended and gets id 2.
    names.push_back(name);
    return static_cast<std::uint16_t>(names.size() - 1);
}

// at() throws std::out_of_range for an id never handed out.
const std::u16string& font_name(std::uint16_t id) { return font_table().at(id); }

Font RichTextBox::to_font(const CharFormat& c) const { return {font_name(c.font), c.size, c.bold}; }

void RichTextBox::reset() {
    const Font& f = design().font;
    // The design's font and alignment become the insertion format again, and every character
    // format is dropped, before the base class resets its own state.
    insertion_ = {font_id(f.name), static_cast<float>(f.size), f.bold};
    alignment_ = design().alignment;
    formats_.clear();
    EditBase::reset();
}

void RichTextBox::release() {
    EditBase::release();
    // Swapping with an empty vector frees the storage, which clear() would keep.
    std::vector<CharFormat>().swap(formats_);
}

// The format that typing at the caret would get: the character before the
// caret, or the first one at position 0.
CharFormat RichTextBox::format_before_caret() const {
    if (formats_.empty()) return insertion_;
    // Example: the caret at 3 takes formats_[2]; at 0 it takes the first character's format.
    if (sel_start_ > 0) return formats_[sel_start_ - 1];
    return formats_.front();
}

void RichTextBox::on_caret_moved() {
    // While something is selected the insertion format is left as it is; it follows the caret only
    // when nothing is selected.
    if (sel_length_ > 0) return;
    insertion_ = format_before_caret();
}

std::optional<int> RichTextBox::caret_by_lines(int code) const {
    // The view's measure of the lines it shows comes first, clamped to 0 through the text's
    // length; with no observer or no answer the base class decides.
    if (Observer* view = form().app().observer())
        if (const std::optional<int> at = view->caret_on_shown_lines(*this, code))
            return std::clamp(*at, 0, static_cast<int>(text_.size()));
    return EditBase::caret_by_lines(code);
}

void RichTextBox::on_replace(int start, int length, int inserted, bool whole) {
    // New text takes the format of what it replaces (its first character), or
    // the insertion format; a whole-text write takes the first character's.
    CharFormat f = insertion_;
    if (whole && !formats_.empty())
        f = formats_.front();
    else if (length > 0)
        f = formats_[start];
    // Swaps the formats of the replaced characters for `inserted` copies of f, keeping one format
    // per character: start 2, length 3, inserted 1 turns 10 formats into 8.
    formats_.erase(formats_.begin() + start, formats_.begin() + start + length);
    formats_.insert(formats_.begin() + start, inserted, f);
    // Typing on after an edit continues in the format of what was written.
    insertion_ = f;
}

template <class Apply>
void RichTextBox::apply(Apply&& f) {
    touch();
    // With no selection only the insertion format changes, so the next typed text gets it;
    // otherwise each selected character's format does.
    if (sel_length_ == 0)
        f(insertion_);
    else
        for (int i = sel_start_; i < sel_start_ + sel_length_; ++i) f(formats_[i]);
    changed();
}

void RichTextBox::set_SelFontName(const std::u16string& v) {
    const std::uint16_t id = font_id(v);
    apply([id](CharFormat& c) { c.font = id; });
}
void RichTextBox::set_SelFontSize(double v) {
    apply([v](CharFormat& c) { c.size = static_cast<float>(v); });
}
void RichTextBox::set_SelBold(bool v) {
    apply([v](CharFormat& c) { c.bold = v; });
}
void RichTextBox::set_SelAlignment(int a) {
    touch();
    alignment_ = a;
    changed();
}
int RichTextBox::SelAlignment() { touch(); return alignment_; }

namespace {
// The selection's common value, or nothing when it is mixed.
template <class Get>
auto common(const std::vector<CharFormat>& f, int start, int length, const CharFormat& ins, Get get)
    -> std::optional<decltype(get(ins))> {
    // With nothing selected the insertion format's value is the answer; selected sizes 10, 10 and
    // 12 give nothing, since they are mixed.
    if (length == 0) return get(ins);
    auto v = get(f[start]);
    for (int i = start + 1; i < start + length; ++i)
        if (!(get(f[i]) == v)) return std::nullopt;
    return v;
}
}  // namespace

std::optional<std::u16string> RichTextBox::SelFontName() {
    touch();
    auto id = common(formats_, sel_start_, sel_length_, insertion_, [](const CharFormat& c) { return c.font; });
    if (!id) return std::nullopt;
    return font_name(*id);
}
std::optional<double> RichTextBox::SelFontSize() {
    touch();
    auto s = common(formats_, sel_start_, sel_length_, insertion_, [](const CharFormat& c) { return c.size; });
    if (!s) return std::nullopt;
    return static_cast<double>(*s);
}
std::optional<bool> RichTextBox::SelBold() {
    touch();
    return common(formats_, sel_start_, sel_length_, insertion_, [](const CharFormat& c) { return c.bold; });
}

Font RichTextBox::char_font(int i) const { return to_font(formats_.at(i)); }
Font RichTextBox::insertion_font() const { return to_font(insertion_); }

std::vector<Run> RichTextBox::runs() const {
    std::vector<Run> out;
    for (int i = 0; i < static_cast<int>(formats_.size());) {
        int j = i + 1;
        while (j < static_cast<int>(formats_.size()) && formats_[j] == formats_[i]) ++j;
        out.push_back({i, j - i, to_font(formats_[i])});
        i = j;
    }
    return out;
}

}  // namespace platform
