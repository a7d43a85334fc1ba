/*
 * Hosts the percent and constants menus, whose items insert a fixed token into the expression box
 * of whichever calculator is shown. That box is found by looking up the form by name through the
 * application, then the control named Text1.
 */
#include "shell/menu_okna.h"

#include "shell/klawiatura.h"

namespace numerion {
namespace {

platform::EditBase* expression_box(platform::Form& form) {
    for (platform::Control* c : form.controls())
        if (c->name() == u"Text1") return dynamic_cast<platform::EditBase*>(c);
    return nullptr;
}

}  // namespace

void wstaw_do_kalkulatora(platform::Application& app, std::u16string_view token) {
    for (const char16_t* name : {u"program", u"kalkulator_maly"}) {
        platform::Form* form = app.find(name);
        // The main window is tried first. The loop returns after the first shown form even when it
        // has no Text1 box, so the small calculator is then not tried.
        if (!form || !form->is_shown()) continue;
        if (platform::EditBase* box = expression_box(*form)) wstaw_znak(*box, token);
        return;
    }
}

procent_menu::procent_menu(platform::Application& app) : Form(app, {.name = u"procent_menu", .caption = u"menu"}) {
    procent.Click = &procent_menu::procent_Click;
    promil.Click = &procent_menu::promil_Click;
}
void procent_menu::procent_Click() { wstaw_do_kalkulatora(app(), u"%"); }
// The percent item inserts "%" and the promil item inserts "‰".
void procent_menu::promil_Click() { wstaw_do_kalkulatora(app(), u"‰"); }

zmienne_menu::zmienne_menu(platform::Application& app) : Form(app, {.name = u"zmienne_menu", .caption = u"menu"}) {
    Pi.Click = &zmienne_menu::Pi_Click;
    e.Click = &zmienne_menu::e_Click;
}
void zmienne_menu::Pi_Click() { wstaw_do_kalkulatora(app(), u"P"); }
// The Pi item inserts "P" and the e item inserts "E".
void zmienne_menu::e_Click() { wstaw_do_kalkulatora(app(), u"E"); }

}  // namespace numerion
