#pragma once
// The formula editor opened from the main window, as a user opens it, in an empty working
// directory of its own.
#include <initializer_list>
#include <string_view>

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
    // The formula saved under a name typed, then picked, the only own formula, in the main
    // window.
    void zapisz_i_wybierz_w_glownym(std::u16string_view nazwa) {
        drive.click(e().Text2);
        drive.type(e().Text2, nazwa);
        drive.click(e().zapisz);
        drive.click(e().powrot);
        drive.pick(glowne().wzory1, 4);   // "własne wzory"
        ASSERT_EQ(glowne().wzory2.ListCount(), 1);
        EXPECT_EQ(glowne().wzory2.List(0), nazwa);
        drive.pick(glowne().wzory2, 0);
    }
    // The values typed into the main window's rows from the first, then "=".
    void oblicz_z_wartosciami(std::initializer_list<std::u16string_view> wartosci) {
        int k = 1;
        for (std::u16string_view wartosc : wartosci) {
            drive.click(glowne().wsx[k]);   // so the keyboard types into the value box
            drive.type(glowne().wsx[k++], wartosc);
        }
        drive.click(glowne().oblicz);
    }

    KatalogRoboczy katalog_;
};

}  // namespace numerion::test
