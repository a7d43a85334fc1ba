#pragma once
// The editable combo box and the list box.
#include <span>
#include <string>
#include <vector>

#include "platform/edit.h"
#include "platform/item_list.h"

namespace platform {

// Click runs on every pick from the list, also of the item already chosen, and
// on every choice made with the arrow keys in the closed list; Change runs on
// edits of the text part and on code writes of Text that change it.
class ComboBox : public EditBase {
public:
    ComboBox(Form& f, Design d) : EditBase(f, std::move(d), ControlKind::combo_box) { reset(); }
    // At the end, or in front of the item at `index` (0: first).
    void AddItem(std::u16string item, int index = -1);
    // Appends many items as one change: a list read from a file is shown in one pass.
    void AddItems(std::vector<std::u16string> items);
    void Clear();  // removes the items; the text stays
    int ListCount();
    const std::u16string& List(int i);  // throws out_of_range
    int ListIndex();                    // -1: none chosen
    // Chooses an item by code: its text shows, and Click runs when the choice changed.
    void set_ListIndex(int i);
    std::span<const std::u16string> items_state() const { return items_.items(); }
    const ItemList& item_list_state() const { return items_; }
    int list_index_state() const { return index_; }

    void user_pick(int i);  // a pick from the open list
    void user_click() override {}  // a click only opens the list
    // Down and Up choose the next and the previous item, as a pick does, and
    // keep the keys in the list; Up with nothing chosen chooses nothing.
    // Alt+Down, Alt+Up and F4 open the list; the rest are the text part's keys.
    void default_key_down(int code, int shift) override;
    // Counts the requests to open the list; the view opens it at each new one.
    unsigned drop_downs_state() const { return drop_downs_; }

protected:
    void reset() override;
    void release() override;
    void on_text_edited() override;

private:
    void pick(int i);
    void choose_by_arrow(int i);
    ItemList items_;
    int index_ = -1;
    unsigned drop_downs_ = 0;
};

class ListBox : public Control {
public:
    ListBox(Form& f, Design d) : Control(f, std::move(d), ControlKind::list_box) { reset(); }
    void AddItem(std::u16string item);
    void Clear();
    int ListCount();
    const std::u16string& List(int i);
    int ListIndex();
    void set_ListIndex(int i);  // Click when the choice changed
    const std::u16string& Text();  // the chosen item, or empty
    std::span<const std::u16string> items_state() const { return items_.items(); }
    const ItemList& item_list_state() const { return items_; }
    int list_index_state() const { return index_; }

    void user_pick(int i);
    void user_click() override {}

protected:
    void reset() override;
    void release() override;

private:
    ItemList items_;
    int index_ = -1;
};

}  // namespace platform
