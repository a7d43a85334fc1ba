/*
 * Implements the editing rules shared by the text, rich-text and combo boxes. The state is text_,
 * sel_start_ and sel_length_, with caret_at_start_ saying whether the caret sits at the
 * selection's start or its end. Every edit goes through replace: from code, typing, Backspace,
 * Delete, paste and cut. replace calls the on_replace hook before the text changes, then places
 * the caret and calls on_caret_moved and changed(). It raises Change only when the text really
 * differs. Moving keys become a new caret through caret_after, with caret_by_lines as the hook for
 * line-based moves. The result then either extends the selection from its anchor or puts the
 * caret.
 */
#include "platform/edit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/application.h"

namespace platform {

namespace {
// Line breaks, the other control characters and the noncharacters never enter a box from
// outside: a text view may take a noncharacter for a mark of its own and break the line there.
bool is_control(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0xFDD0 && c <= 0xFDEF) ||
           c == 0xFFFE || c == 0xFFFF;
}

// Letters and digits make words: ASCII, and the letters of the Latin and Greek
// alphabets the program writes (Polish among them).
bool is_word_char(char16_t c) {
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    // This range covers the Latin-1 letters and Latin Extended-A and -B; the multiplication and
    // division signs inside it are not letters.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    // This is the Greek block from U+0386 on; U+0387, a punctuation mark, is excluded.
    return c >= 0x386 && c <= 0x3FF && c != 0x387;
}
}  // namespace

void EditBase::reset() {
    Control::reset();
    text_ = design().caption;
    sel_start_ = 0;
    sel_length_ = 0;
    caret_at_start_ = false;
    // The hook sees the whole design text inserted over an empty range with whole set to true; a
    // reset raises no Change.
    on_replace(0, 0, static_cast<int>(text_.size()), true);
}

void EditBase::release() {
    // Swapping with an empty string frees the storage itself, not only the length.
    std::u16string().swap(text_);
}

const std::u16string& EditBase::Text() { touch(); return text_; }

void EditBase::set_Text(std::u16string v) {
    touch();
    wrote();
    // Writing the text the box already holds skips replace, and with it on_replace and
    // on_text_edited. The caret still goes to 0 and changed() still runs.
    if (v == text_) {
        sel_start_ = 0;
        sel_length_ = 0;
        caret_at_start_ = false;
        on_caret_moved();
        changed();
        return;
    }
    replace(0, static_cast<int>(text_.size()), v, 0);
}

int EditBase::SelStart() { touch(); return sel_start_; }
void EditBase::set_SelStart(int v) {
    touch();
    sel_start_ = std::clamp(v, 0, static_cast<int>(text_.size()));
    sel_length_ = 0;
    caret_at_start_ = false;
    on_caret_moved();
    changed();
}
int EditBase::SelLength() { touch(); return sel_length_; }
void EditBase::set_SelLength(int v) {
    touch();
    // Example: with text "abcdef" and SelStart 4, writing SelLength 10 stores 2.
    sel_length_ = std::clamp(v, 0, static_cast<int>(text_.size()) - sel_start_);
    caret_at_start_ = false;
    on_caret_moved();
    changed();
}
std::u16string EditBase::SelText() {
    touch();
    return text_.substr(sel_start_, sel_length_);
}
void EditBase::set_SelText(const std::u16string& v) {
    touch();
    replace(sel_start_, sel_length_, v, sel_start_ + static_cast<int>(v.size()));
}

void EditBase::replace(int start, int length, const std::u16string& text, int caret) {
    // Both flags are computed from the old text, before it is replaced.
    const bool whole = start == 0 && length == static_cast<int>(text_.size());
    // Example: putting "b" over the "b" at 1 in "abc" leaves same true. The caret moves and
    // changed() runs, but neither on_text_edited nor Change.
    const bool same = text_.compare(start, length, text) == 0;
    // text_ still holds the old text while the hook runs.
    on_replace(start, length, static_cast<int>(text.size()), whole);
    text_.replace(start, length, text);
    sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
    sel_length_ = 0;
    caret_at_start_ = false;
    on_caret_moved();
    changed();
    if (same) return;
    on_text_edited();
    raise(Change);
}

void EditBase::user_select(int start, int length) {
    if (!reachable() || form().app().ended()) return;
    // The box takes the focus and is reported to the form through box_chosen before the range is
    // set.
    form().set_focus(this);
    form().box_chosen(*this);
    const int n = static_cast<int>(text_.size());
    // A selection made backwards by the user is the same range.
    caret_at_start_ = length < 0;
    // Example: start 5 with length -3 becomes start 2 with length 3. caret_at_start_ is true, so
    // caret_state() gives 2.
    if (length < 0) { start += length; length = -length; }
    sel_start_ = std::clamp(start, 0, n);
    sel_length_ = std::clamp(length, 0, n - sel_start_);
    on_caret_moved();
    changed();
}

void EditBase::user_tabbed_in() {
    // Only combo boxes and text boxes that accept pastes select everything on Tab. select_to(0, n)
    // leaves the caret at the end.
    const bool one_value = kind() == ControlKind::combo_box || (kind() == ControlKind::text_box && accepts_paste());
    if (one_value) select_to(0, static_cast<int>(text_.size()));
}

bool EditBase::user_can_edit() const { return reachable() && !form().app().ended() && accepts_paste(); }

void EditBase::user_paste(std::u16string_view text) {
    if (!user_can_edit()) return;
    std::u16string clean;
    clean.reserve(text.size());
    // Control characters are dropped one by one, so "12\r\n3" becomes "123".
    for (char16_t c : text)
        if (!is_control(c)) clean.push_back(c);
    // The whole paste or nothing: a number box never holds what its keys could not type.
    const std::u16string& only = design().paste_only;
    // The check runs on the cleaned text. With paste_only "0123456789", "12a" is refused whole and
    // the box stays as it was.
    if (!only.empty() && clean.find_first_not_of(only) != std::u16string::npos) return;
    replace(sel_start_, sel_length_, clean, sel_start_ + static_cast<int>(clean.size()));
}

void EditBase::user_cut() {
    // A cut with nothing selected makes no edit and raises no Change.
    if (!user_can_edit() || sel_length_ == 0) return;
    replace(sel_start_, sel_length_, u"", sel_start_);
}

void EditBase::select_to(int anchor, int caret) {
    // The anchor and caret may come in either order. Example: select_to(7, 3) gives start 3,
    // length 4 and the caret at the start.
    sel_start_ = std::min(anchor, caret);
    sel_length_ = std::abs(caret - anchor);
    caret_at_start_ = caret < anchor;
    on_caret_moved();
    changed();
}

void EditBase::default_key_press(int code) {
    if (code == key_backspace) {
        // Backspace at 0 with nothing selected does nothing. Backspace is code 8, so it is handled
        // before the check below.
        if (sel_length_ > 0)
            replace(sel_start_, sel_length_, u"", sel_start_);
        else if (sel_start_ > 0)
            replace(sel_start_ - 1, 1, u"", sel_start_ - 1);
        return;
    }
    // Enter, Tab and other codes below 32 are dropped, and so are codes too large for one UTF-16
    // unit.
    if (code < 32 || code > 0xFFFF) return;
    const std::u16string ch(1, static_cast<char16_t>(code));
    replace(sel_start_, sel_length_, ch, sel_start_ + 1);
}

void EditBase::put_caret(int caret) {
    // put_caret does not clamp; its callers pass positions already inside the text.
    sel_start_ = caret;
    sel_length_ = 0;
    caret_at_start_ = false;
    on_caret_moved();
    changed();
}

int EditBase::word_start_before(int at) const {
    while (at > 0 && !is_word_char(text_[at - 1])) --at;
    while (at > 0 && is_word_char(text_[at - 1])) --at;
    return at;
}

int EditBase::word_start_after(int at) const {
    const int n = static_cast<int>(text_.size());
    while (at < n && is_word_char(text_[at])) ++at;
    while (at < n && !is_word_char(text_[at])) ++at;
    return at;
}

std::optional<int> EditBase::caret_by_lines(int code) const {
    // The base box is a single line: Up, Down, Page Up and Page Down give no caret.
    if (code == key_home) return 0;
    if (code == key_end) return static_cast<int>(text_.size());
    return std::nullopt;
}

// Where a moving key puts the caret, from where it stands.
std::optional<int> EditBase::caret_after(int code, bool ctrl) const {
    // Moves start from caret_state(), so a selection made backwards moves from its start.
    const int n = static_cast<int>(text_.size()), caret = caret_state();
    switch (code) {
    case key_left: return ctrl ? word_start_before(caret) : std::max(0, caret - 1);
    case key_right: return ctrl ? word_start_after(caret) : std::min(n, caret + 1);
    case key_home: return ctrl ? 0 : caret_by_lines(code);
    case key_end: return ctrl ? n : caret_by_lines(code);
    case key_up:
    case key_down:
    case key_page_up:
    // With Ctrl, the vertical keys do not move the caret.
    case key_page_down: return ctrl ? std::nullopt : caret_by_lines(code);
    default: return std::nullopt;
    }
}

void EditBase::default_key_down(int code, int shift) {
    const bool ctrl = shift & ctrl_key;
    if (ctrl && code == key_a) {
        select_to(0, static_cast<int>(text_.size()));
        return;
    }
    // Delete takes the selection, or else the character after the caret, and does nothing at the
    // end of the text. Shift does not change this.
    if (code == key_delete) {
        if (sel_length_ > 0)
            replace(sel_start_, sel_length_, u"", sel_start_);
        else if (sel_start_ < static_cast<int>(text_.size()))
            replace(sel_start_, 1, u"", sel_start_);
        return;
    }
    const std::optional<int> caret = caret_after(code, ctrl);
    if (!caret) return;
    if (shift & shift_key) {
        // The anchor is the edge away from the caret. Example: with 2..5 selected and the caret at
        // 5, Shift+Left keeps anchor 2, moves the caret to 4 and selects 2..4.
        select_to(caret_at_start_ ? sel_start_ + sel_length_ : sel_start_, *caret);
        return;
    }
    // A plain arrow ends a selection at its edge.
    if (!ctrl && sel_length_ > 0 && code == key_left) return put_caret(sel_start_);
    if (!ctrl && sel_length_ > 0 && code == key_right) return put_caret(sel_start_ + sel_length_);
    put_caret(*caret);
}

int TextBox::Alignment() { touch(); return p_.alignment; }
void TextBox::set_Alignment(int a) { touch(); p_.alignment = a; changed(); }

}  // namespace platform
