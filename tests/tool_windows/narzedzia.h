#pragma once
// The whole program headless, with the tool windows reached as a user reaches them.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms.h"
#include "platform/test_driver.h"
#include "shell/pasek.h"
#include "shell/program.h"
#include "support/u16.h"
#include "text/liczby.h"
#include "tool_windows/dziel.h"
#include "tool_windows/lpierwsze.h"
#include "tool_windows/row.h"
#include "tool_windows/statystyka.h"
#include "tool_windows/systemy.h"
#include "windows/okna.h"

namespace numerion::test {

inline constexpr int F1 = 112;

class Narzedzia : public ::testing::Test {
protected:
    Narzedzia() {
        set_decimal_separator(u',');
        app.add<pasek>();
        dodaj_okna(app);
    }
    // The main window first, then the tool window through its F-key, as a user opens it.
    template <class W>
    W& otworz() {
        program& p = app.get<program>();
        p.Show();
        drive.key_down(p.Text1, F1 + klawisz<W>());
        W& w = app.get<W>();
        EXPECT_TRUE(w.is_shown());
        return w;
    }
    template <class W>
    static int klawisz() {
        if constexpr (std::is_same_v<W, dziel>) return 1;
        else if constexpr (std::is_same_v<W, systemy>) return 2;
        else if constexpr (std::is_same_v<W, row>) return 3;
        else if constexpr (std::is_same_v<W, statystyka>) return 4;
        else return 5;
    }
    // Typed where the keys are at each key, as a keyboard sends it: the key down, then the
    // character. A letter's key is its capital's, with Shift for the capital itself.
    static void klawisze(platform::Form& f, std::u16string_view typed) {
        for (char16_t c : typed) {
            const bool mala = c >= u'a' && c <= u'z', wielka = c >= u'A' && c <= u'Z';
            const int kod = mala ? c - u'a' + u'A' : c;
            f.user_key_down(f.focused(), kod, wielka ? platform::shift_key : 0);
            f.user_type(f.focused(), c);
        }
    }
    // A key that types nothing: an arrow, Space on a key.
    static void klawisz(platform::Form& f, int kod) { f.user_key_down(f.focused(), kod, 0); }
    void tab_do(platform::Form& f, const platform::Control& c) {
        for (std::size_t i = 0; i <= f.controls().size() && f.focused() != &c; ++i) drive.tab(f);
        ASSERT_EQ(f.focused(), &c) << "Tab never reaches it";
    }
    static std::string tekst(platform::EditBase& box) { return s(box.Text()); }
    static std::string podpis(platform::Label& label) { return s(label.Caption()); }

    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    platform::Driver drive{app, fakes.clock};
};

inline constexpr platform::Colour czerwony = platform::rgb(255, 0, 0);
inline constexpr platform::Colour czarny = 0;

}  // namespace numerion::test
