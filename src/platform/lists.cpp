/*
 * Carries the combo box and list box behaviour over their ItemList. Each property read or write
 * calls touch() first, and each change ends in changed(), which is followed by Click wherever the
 * chosen item moves. A combo box's choice moves in four ways: by ListIndex, by user_pick from the
 * open list, by the arrow keys, or by its text matching an item after an edit.
 */
#include "platform/lists.h"

#include <stdexcept>

#include "platform/application.h"

namespace platform {

namespace {
// The bounds check that List(i) relies on, since ItemList's operator[] checks nothing.
const std::u16string& item_at(const ItemList& items, int i) {
    if (i < 0 || i >= items.size()) throw std::out_of_range("list index");
    return items[i];
}
}  // namespace

void ComboBox::reset() {
    items_.clear();
    index_ = -1;
    EditBase::reset();
}
void ComboBox::release() {
    EditBase::release();
    items_.release();
}
void ComboBox::AddItem(std::u16string item, int index) {
    touch();
    // -1 appends, and so does size(): with 3 items, 3 is accepted and 4 throws.
    if (index < -1 || index > items_.size()) throw std::out_of_range("list index");
    if (index == -1) {
        items_.insert(items_.size(), std::move(item));
    } else {
        items_.insert(index, std::move(item));
        // Keeps the same item chosen: with item 3 chosen, an insert at 2 or 3 moves the choice to
        // 4.
        if (index_ >= index) ++index_;
    }
    changed();
}
void ComboBox::AddItems(std::vector<std::u16string> items) {
    touch();
    // An empty batch changes nothing, so there is no changed() and no revision for the view to
    // follow.
    if (items.empty()) return;
    items_.append(std::move(items));
    changed();
}
void ComboBox::Clear() {
    touch();
    items_.clear();
    index_ = -1;
    changed();
}
int ComboBox::ListCount() { touch(); return items_.size(); }
const std::u16string& ComboBox::List(int i) { touch(); return item_at(items_, i); }
int ComboBox::ListIndex() { touch(); return index_; }

// Choosing shows the item's text without a Change: only typing and code
// writes of Text are changes.
void ComboBox::set_ListIndex(int i) {
    touch();
    if (i < -1 || i >= items_.size()) throw std::out_of_range("list index");
    // Choosing the chosen item again raises no Click.
    if (i == index_) return;
    index_ = i;
    // Choosing -1 keeps the text as it stands.
    if (i >= 0) {
        text_ = items_[i];
        sel_start_ = 0;
        sel_length_ = 0;
        caret_at_start_ = false;
    }
    changed();
    raise(Click);
}

void ComboBox::on_text_edited() {
    // The text no longer names the chosen item unless it is that item's text.
    index_ = -1;
    // With duplicate items, the lowest index whose text matches wins.
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i] == text_) { index_ = i; break; }
}

void ComboBox::user_pick(int i) {
    if (!reachable() || form().app().ended()) return;
    if (i < 0 || i >= items_.size()) return;
    form().set_focus(this);
    pick(i);
}

void ComboBox::default_key_down(int code, int shift) {
    // F4, Alt+Up and Alt+Down only count a drop-down request for the view; the choice stays.
    if (code == key_f4 || ((shift & alt_key) && (code == key_up || code == key_down))) {
        ++drop_downs_;
        changed();
        return;
    }
    if (code == key_down || code == key_up) {
        // With nothing chosen Down finds the first item and Up finds none.
        const int next = code == key_down ? index_ + 1 : index_ - 1;
        if (next >= 0 && next < items_.size()) choose_by_arrow(next);
        return;
    }
    EditBase::default_key_down(code, shift);
}

// The keys stay here whatever the Click did with them, so the next arrow
// chooses the next item; only a pick from the open list hands them on.
void ComboBox::choose_by_arrow(int i) {
    Form& f = form();
    const unsigned gen = f.generation();
    pick(i);
    // Skipped when the Click unloaded the form, ended the run or put this box out of reach.
    if (f.generation() == gen && !f.app().ended() && reachable()) f.set_focus(this);
}

void ComboBox::pick(int i) {
    index_ = i;
    text_ = items_[i];
    sel_start_ = 0;
    // A pick selects the whole text, while set_ListIndex leaves no selection.
    sel_length_ = static_cast<int>(text_.size());
    caret_at_start_ = false;
    changed();
    raise(Click);
}

void ListBox::reset() {
    Control::reset();
    items_.clear();
    index_ = -1;
}
void ListBox::release() { items_.release(); }
void ListBox::AddItem(std::u16string item) { touch(); items_.insert(items_.size(), std::move(item)); changed(); }
void ListBox::Clear() {
    touch();
    items_.clear();
    index_ = -1;
    changed();
}
int ListBox::ListCount() { touch(); return items_.size(); }
const std::u16string& ListBox::List(int i) { touch(); return item_at(items_, i); }
int ListBox::ListIndex() { touch(); return index_; }
void ListBox::set_ListIndex(int i) {
    touch();
    if (i < -1 || i >= items_.size()) throw std::out_of_range("list index");
    if (i == index_) return;
    index_ = i;
    changed();
    raise(Click);
}
const std::u16string& ListBox::Text() {
    touch();
    // The static empty string keeps the returned reference valid when nothing is chosen.
    static const std::u16string none;
    return index_ >= 0 ? items_[index_] : none;
}
void ListBox::user_pick(int i) {
    if (!reachable() || form().app().ended()) return;
    if (i < 0 || i >= items_.size()) return;
    // Unlike set_ListIndex, picking the item already chosen still raises Click.
    index_ = i;
    changed();
    raise(Click);
}

}  // namespace platform
