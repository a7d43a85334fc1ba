/*
 * Wires the main calculator window's events to its member handlers, by assigning member pointers
 * or, for the members bound with on(), by naming the event. Form_Load places the characters, fills
 * the category list, rounds the logo and shows the taskbar window. Typed characters go through
 * klawiatura_kalkulatora with the window's routing flag, and the function keys go to the tool row.
 * The close key closes the window, and its ends_program behaviour ends the program.
 */
#include "shell/program.h"

#include "formulas/katalog.h"

#include "shell/klawiatura.h"
#include "shell/menu_okna.h"
#include "shell/przelaczanie.h"

namespace numerion {

program::program(platform::Application& app)
    : RoundWindow(app, pd::form, platform::CloseBehaviour::ends_program) {
    oblicz.Click = &program::oblicz_Click;
    oblicz2.Click = &program::oblicz2_Click;
    obliczanie.Click = &program::obliczanie_Click;
    deg.on(&Button::Click, &program::deg_Click);
    rad.Click = &program::rad_Click;
    grad.Click = &program::grad_Click;
    przybl.Click = &program::przybl_Click;
    przybl.KeyPress = &program::przybl_KeyPress;
    pierwiastek.Click = &program::pierwiastek_Click;
    pierwiastek.KeyPress = &program::pierwiastek_KeyPress;

    Text1.Change = &program::Text1_Change;
    Text1.KeyPress = &program::Text1_KeyPress;
    Text1.Click = &program::Text1_Click;
    Text2.Change = &program::Text2_Change;
    Text2.KeyPress = &program::Text2_KeyPress;
    Text2.Click = &program::Text2_Click;

    cy.on(&Button::Click, &program::cy_Click);
    we.on(&Button::Click, &program::we_Click);
    ae.on(&Button::Click, &program::ae_Click);
    zn.on(&Button::Click, &program::zn_Click);
    dz.on(&Button::Click, &program::dz_Click);
    tr.on(&Button::Click, &program::tr_Click);
    c11.Click = &program::c11_Click;
    kasuj.Click = &program::kasuj_Click;
    kasujc.Click = &program::kasujc_Click;
    kasuj2.Click = &program::kasuj2_Click;

    li.on(&Button::Click, &program::li_Click);
    ze.on(&Button::Click, &program::ze_Click);
    wsx.on(&TextBox::Click, &program::wsx_Click);
    wsx.on(&TextBox::KeyPress, &program::wsx_KeyPress);

    koniec.Click = &program::koniec_Click;

    nast.Click = &program::nast_Click;
    poprz.on(&Button::Click, &program::poprz_Click);
    me.on(&Button::Click, &program::me_Click);
    Combo1.Click = &program::Combo1_Click;
    Combo1.KeyPress = &program::Combo1_KeyPress;
    Combo1.KeyDown = &program::Combo1_KeyDown;
    // The tool row's buttons are connected through podlacz_narzedzia, with 0 passed as its third
    // argument.
    podlacz_narzedzia(*this, narzedzia(), 0);
    bok.on(&Button::Click, &program::bok_Click);
    dodajwzór.Click = &program::dodajwzór_Click;
    jednostkiq.Click = &program::jednostkiq_Click;
    wykresyq.Click = &program::wykresyq_Click;
    menu.Click = &program::menu_Click;
    logo.Click = &program::logo_Click;
    strona1.Click = &program::strona1_Click;
    strona2.Click = &program::strona2_Click;
    strona3.Click = &program::strona3_Click;

    wzory1.Click = &program::wzory1_Click;
    wzory2.Click = &program::wzory2_Click;
    wzory3.Click = &program::wzory3_Click;
    awzór.Change = &program::awzór_Change;
    qaz.on(&Label::MouseMove, &program::qaz_MouseMove);
}

void program::Form_Load() {
    // Elements 0 to 499 of znak are all moved to top 234, so the array must cover that whole
    // range.
    for (int k = 0; k <= 499; ++k) znak[k].set_Top(234);
    // Each main category from formulas::kategorie_glowne is appended to the category list in its
    // order.
    for (std::u16string_view item : formulas::kategorie_glowne()) wzory1.AddItem(std::u16string(item));
    make_round(logo, {6, 6, 69, 69});
    // find gives null when the taskbar window is absent, and this line does not create it.
    if (platform::Form* pasek = app().find(u"pasek")) pasek->Show();
}

// The keyboard drives the keypad: a typed character presses the hidden key that inserts
// it, unless the user clicked into one of the small boxes to type there.
void program::Form_KeyPress(int& KeyAscii) {
    // Passing &ze lets typed letters press this window's letter keys.
    klawiatura_kalkulatora(KeyAscii, v.flaga_klawiatury, {we, ae, oblicz2, &ze});
}

// F1 to F6 select the tool buttons.
void program::Form_KeyDown(int& KeyCode, int) { klawisz_narzedzia(KeyCode, narzedzia()); }

// Closing the window takes the ends_program behaviour given in the constructor.
void program::koniec_Click() { close_window(); }

}  // namespace numerion
