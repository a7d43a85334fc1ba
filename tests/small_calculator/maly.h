#pragma once
// The program headless with the small calculator opened from the main window's side key,
// as a user opens it.
#include "shell/aplikacja.h"
#include "shell/pasek.h"
#include "small_calculator/kalkulator_maly.h"

namespace numerion::test {

class Maly : public Okna {
protected:
    Maly() {
        app.add<pasek>();
        drive.click(glowne().bok[1]);
    }
    kalkulator_maly& maly() { return app.get<kalkulator_maly>(); }
    // Types on the keyboard with the small calculator's expression box focused.
    void wpisz(std::string_view utf8) { drive.type(maly().Text1, u(utf8)); }
    std::string wyrazenie() { return s(maly().Text1.Text()); }
    std::string pokazane() { return s(maly().Text2.Text()); }
    // Writes the expression as a paste would and presses "=".
    std::string oblicz(std::string_view utf8) {
        maly().Text1.set_Text(u(utf8));
        drive.click(maly().oblicz);
        return pokazane();
    }
};

}  // namespace numerion::test
