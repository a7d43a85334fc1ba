#pragma once
// A headless program with its windows, driven as a user would drive it.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/test_driver.h"
#include "shell/menu_okna.h"
#include "windows/okna.h"
#include "shell/program.h"
#include "support/katalog_roboczy.h"
#include "support/u16.h"
#include "text/liczby.h"

namespace numerion::test {

class Okna : public ::testing::Test {
protected:
    Okna() {
        set_decimal_separator(u',');
        dodaj_okna(app);
        glowne().Show();
    }
    program& glowne() { return app.get<program>(); }
    // A window opened as a user opens it from the main window: by its F-key (F1 + k) ...
    template <class W>
    W& otworz_klawiszem(int k) {
        drive.key_down(glowne().Text1, 112 + k);
        return app.get<W>();
    }
    // ... or by its key there.
    template <class W>
    W& otworz_przyciskiem(platform::Control& przycisk) {
        drive.click(przycisk);
        return app.get<W>();
    }
    // Types on the keyboard with the expression box focused.
    void pisz(std::string_view utf8) { drive.type(glowne().Text1, u(utf8)); }
    std::string dzialanie() { return s(glowne().Text1.Text()); }
    std::string wynik() { return s(glowne().Text2.Text()); }
    std::string komunikat() { return s(glowne().blad.Caption()); }
    std::string historia(int i) { return s(glowne().Combo1.List(i)); }

    // Tab until the control has the keys; false when Tab goes round without it.
    static bool tab_do(const platform::Control& c) {
        platform::Form& f = c.form();
        for (std::size_t i = 0; i <= f.controls().size(); ++i) {
            if (f.focused() == &c) return true;
            f.user_tab(false);
        }
        return false;
    }
    // A key down and the character it types, as a keyboard sends them where the keys are.
    static void nacisnij(platform::Form& f, int kod, char16_t znak) {
        f.user_key_down(f.focused(), kod, 0);
        f.user_type(f.focused(), znak);
    }
    // Typed on the keyboard wherever the keys are at each key: digits, letters, Space and
    // Enter come with their key down, as the view sends them; other signs alone.
    static void klawiatura(platform::Form& f, std::string_view utf8) {
        for (char16_t c : u(utf8)) {
            const bool cyfra = c >= u'0' && c <= u'9', litera = c >= u'a' && c <= u'z';
            const int kod = cyfra || c == u' ' || c == u'\r' ? c : litera ? c - u'a' + u'A' : 0;
            if (kod != 0) f.user_key_down(f.focused(), kod, 0);
            f.user_type(f.focused(), c);
        }
    }

    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    platform::Driver drive{app, fakes.clock};
};

// The same, open to tables of cases written outside the fixture, in an empty working
// directory of its own for the own-formula files.
class OknaDlaTabel : public Okna {
public:
    using Okna::drive;
    using Okna::glowne;
    using Okna::otworz_klawiszem;
    using Okna::otworz_przyciskiem;
    using Okna::pisz;

private:
    KatalogRoboczy katalog_;
};

}  // namespace numerion::test
