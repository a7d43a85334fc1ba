#pragma once
// Popup menus. A menu belongs to a form (often one that is never shown);
// another form pops it up, and a chosen item's Click runs in the menu's form.
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

class MenuItem;

class Menu : public Control {
public:
    Menu(Form& f, Design d) : Control(f, std::move(d), ControlKind::menu) {}
    const std::u16string& Caption();
    const std::vector<MenuItem*>& items() const { return items_; }
    void add_item(MenuItem* i) { items_.push_back(i); }

private:
    std::vector<MenuItem*> items_;
};

class MenuItem : public Control {
public:
    MenuItem(Menu& menu, Design d);
    Menu& menu() const { return menu_; }
    const std::u16string& Caption();
    void set_Caption(std::u16string v);
    // The user chose it from the open popup: the popup closes, Click runs.
    void user_pick();

private:
    Menu& menu_;
};

}  // namespace platform
