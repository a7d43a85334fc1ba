#pragma once
// The formula editor opened from the main window, as a user opens it, in an empty working
// directory of its own.
#include "formula_editor/wzory.h"
#include "shell/aplikacja.h"
#include "support/katalog_roboczy.h"

namespace numerion::test {

class Edytor : public Okna {
protected:
    Edytor() { drive.click(glowne().dodajwzór); }
    wzory& e() { return app.get<wzory>(); }
    std::string wzor() { return s(e().Text1.Text()); }
    std::string nazwa() { return s(e().Text2.Text()); }
    std::string komunikat_edytora() { return s(e().blad.Caption()); }
    // Types on the keyboard with the given control focused.
    void pisz(platform::Control& c, std::string_view utf8) { drive.type(c, u(utf8)); }
    void ustaw(platform::RichTextBox& box, std::string_view tekst, int kursor, int zaznaczenie = 0) {
        box.set_Text(u(tekst));
        box.set_SelStart(kursor);
        box.set_SelLength(zaznaczenie);
    }
    static std::string plik(const char* nazwa) { return KatalogRoboczy::bajty(nazwa); }

    KatalogRoboczy katalog_;
};

}  // namespace numerion::test
