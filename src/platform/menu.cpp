/*
 * Registers each item with its menu on construction, and turns a pick into Click: it closes the
 * popup only when that popup is this item's menu.
 */
#include "platform/menu.h"

#include "platform/application.h"

namespace platform {

const std::u16string& Menu::Caption() { touch(); return p_.caption; }

MenuItem::MenuItem(Menu& menu, Design d) : Control(menu.form(), std::move(d), ControlKind::menu_item), menu_(menu) {
    menu.add_item(this);
}
const std::u16string& MenuItem::Caption() { touch(); return p_.caption; }
void MenuItem::set_Caption(std::u16string v) { touch(); p_.caption = std::move(v); changed(); }

void MenuItem::user_pick() {
    Application& app = form().app();
    if (app.ended() || app.open_popup() != &menu_) return;
    app.close_popup();
    // The popup has already closed even when no Click follows.
    if (!form().is_loaded() || !p_.visible || !p_.enabled) return;
    raise(Click);
}

}  // namespace platform
