#include "platform/edit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/application.h"

namespace platform {

namespace {
constexpr int key_backspace = 8;
constexpr int key_end = 35, key_home = 36, key_left = 37, key_right = 39, key_delete = 46, key_a = 65;

// Line breaks and the other control characters never enter a box from outside.
bool is_control(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }
}  // namespace

void EditBase::reset() {
    Control::reset();
    text_ = design().caption;
    sel_start_ = 0;
    sel_length_ = 0;
    caret_at_start_ = false;
    on_replace(0, 0, static_cast<int>(text_.size()), true);
}

void EditBase::release() {
    std::u16string().swap(text_);
}

const std::u16string& EditBase::Text() { touch(); return text_; }

void EditBase::set_Text(std::u16string v) {
    touch();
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
    const bool whole = start == 0 && length == static_cast<int>(text_.size());
    const bool same = text_.compare(start, length, text) == 0;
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
    form().set_focus(this);
    const int n = static_cast<int>(text_.size());
    // A selection made backwards by the user is the same range.
    caret_at_start_ = length < 0;
    if (length < 0) { start += length; length = -length; }
    sel_start_ = std::clamp(start, 0, n);
    sel_length_ = std::clamp(length, 0, n - sel_start_);
    on_caret_moved();
    changed();
}

void EditBase::user_tabbed_in() {
    const bool one_value = kind() == ControlKind::combo_box || (kind() == ControlKind::text_box && accepts_paste());
    if (one_value) select_to(0, static_cast<int>(text_.size()));
}

bool EditBase::user_can_edit() const { return reachable() && !form().app().ended() && accepts_paste(); }

void EditBase::user_paste(std::u16string_view text) {
    if (!user_can_edit()) return;
    std::u16string clean;
    clean.reserve(text.size());
    for (char16_t c : text)
        if (!is_control(c)) clean.push_back(c);
    // The whole paste or nothing: a number box never holds what its keys could not type.
    const std::u16string& only = design().paste_only;
    if (!only.empty() && clean.find_first_not_of(only) != std::u16string::npos) return;
    replace(sel_start_, sel_length_, clean, sel_start_ + static_cast<int>(clean.size()));
}

void EditBase::user_cut() {
    if (!user_can_edit() || sel_length_ == 0) return;
    replace(sel_start_, sel_length_, u"", sel_start_);
}

void EditBase::select_to(int anchor, int caret) {
    sel_start_ = std::min(anchor, caret);
    sel_length_ = std::abs(caret - anchor);
    caret_at_start_ = caret < anchor;
    on_caret_moved();
    changed();
}

void EditBase::default_key_press(int code) {
    if (code == key_backspace) {
        if (sel_length_ > 0)
            replace(sel_start_, sel_length_, u"", sel_start_);
        else if (sel_start_ > 0)
            replace(sel_start_ - 1, 1, u"", sel_start_ - 1);
        return;
    }
    if (code < 32 || code > 0xFFFF) return;
    const std::u16string ch(1, static_cast<char16_t>(code));
    replace(sel_start_, sel_length_, ch, sel_start_ + 1);
}

void EditBase::default_key_down(int code, int shift) {
    const int n = static_cast<int>(text_.size());
    if ((shift & ctrl_key) && code == key_a) {
        select_to(0, n);
        return;
    }
    if ((shift & shift_key) && (code == key_left || code == key_right || code == key_home || code == key_end)) {
        const int anchor = caret_at_start_ ? sel_start_ + sel_length_ : sel_start_;
        int caret = caret_state();
        if (code == key_left) caret = std::max(0, caret - 1);
        else if (code == key_right) caret = std::min(n, caret + 1);
        else caret = code == key_home ? 0 : n;
        select_to(anchor, caret);
        return;
    }
    int caret = sel_start_;
    switch (code) {
    case key_delete:
        if (sel_length_ > 0)
            replace(sel_start_, sel_length_, u"", sel_start_);
        else if (sel_start_ < n)
            replace(sel_start_, 1, u"", sel_start_);
        return;
    case key_left: caret = sel_length_ > 0 ? sel_start_ : std::max(0, sel_start_ - 1); break;
    case key_right: caret = sel_length_ > 0 ? sel_start_ + sel_length_ : std::min(n, sel_start_ + 1); break;
    case key_home: caret = 0; break;
    case key_end: caret = n; break;
    default: return;
    }
    sel_start_ = caret;
    sel_length_ = 0;
    caret_at_start_ = false;
    on_caret_moved();
    changed();
}

int TextBox::Alignment() { touch(); return p_.alignment; }
void TextBox::set_Alignment(int a) { touch(); p_.alignment = a; changed(); }

}  // namespace platform
