// No trap for the keys: a character typed while a key has the keys lands in the box the
// keypad writes into, and the keys go with it; a box Tab only passed takes nothing typed
// later; Enter in a value box does what the window's action key does; every window
// opens with the keys on a control; a close request closes as the window's own close
// key does. Keys are sent where the keyboard is, as a user's arrive.
#include <string>

#include "formula_editor/wzory.h"
#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "shell/aplikacja.h"
#include "shell/informacje.h"
#include "shell/pasek.h"
#include "small_calculator/kalkulator_maly.h"
#include "tool_windows/dziel.h"
#include "tool_windows/lpierwsze.h"
#include "tool_windows/row.h"
#include "tool_windows/statystyka.h"
#include "tool_windows/systemy.h"

namespace numerion::test {
namespace {

using platform::Control;
using platform::Form;
using platform::key_down;
using platform::key_escape;
using platform::key_space;

class BezPulapek : public OknaDlaTabel {
public:
    using Okna::app;
    using Okna::fakes;
    BezPulapek() { app.add<pasek>(); }
    static std::string tekst(const platform::EditBase& b) { return s(b.text_state()); }
    // Tab on until a control that types nothing has the keys.
    static void tab_do_klawisza(Form& f) {
        for (std::size_t i = 0; i <= f.controls().size(); ++i) {
            f.user_tab(false);
            if (f.focused()->types_nothing()) return;
        }
        FAIL() << "no key on the way";
    }
    // The text of every box of the window, to see that nothing changed.
    static std::string pola(const Form& f) {
        std::string all;
        for (const Control* c : f.controls())
            if (const auto* box = dynamic_cast<const platform::EditBase*>(c)) all += s(box->text_state()) + "|";
        return all;
    }
};
using T = BezPulapek;

// The statistics without a mouse: the only way forward to "dodaj liczbę" passes the
// decimal places, which must not catch the next number. 2, 4 and 6 give a mean of 4.
TEST_F(BezPulapek, StatisticsAddNumbersWithTheKeyboardAlone) {
    statystyka& w = otworz_klawiszem<statystyka>(4);
    ASSERT_EQ(w.focused(), &w.Text1);
    for (const char* liczba : {"2", "4", "6"}) {
        klawiatura(w, liczba);
        ASSERT_TRUE(tab_do(w.dodaj));
        nacisnij(w, key_space, u' ');
    }
    EXPECT_EQ(tekst(w.liczby), "2, 4, 6, ");
    EXPECT_EQ(tekst(w.przybl), "5") << "Tab passed the places three times";
    klawiatura(w, "=");  // sorts, in the number box
    ASSERT_TRUE(tab_do(w.rodzaj));
    for (int i = 0; i < 7; ++i) w.user_key_down(w.focused(), key_down, 0);
    EXPECT_EQ(s(w.rodzaj.text_state()), "średnia arytmetyczna");
    EXPECT_EQ(tekst(w.Text2), "4");
    EXPECT_EQ(app.handler_errors(), 0);
}

// A statistic chosen after Tab has passed the places, with the arrows or from the open
// list, then a digit: the digit starts the next number.
TEST_F(BezPulapek, ADigitAfterAStatisticStartsTheNextNumber) {
    for (const bool z_listy : {false, true}) {
        SCOPED_TRACE(z_listy ? "picked from the open list" : "chosen with the arrows");
        statystyka& w = otworz_klawiszem<statystyka>(4);
        ASSERT_TRUE(tab_do(w.przybl));
        ASSERT_TRUE(tab_do(w.rodzaj));
        if (z_listy)
            drive.pick(w.rodzaj, 0);
        else
            w.user_key_down(w.focused(), key_down, 0);
        klawiatura(w, "7");
        EXPECT_EQ(tekst(w.przybl), "5");
        EXPECT_EQ(tekst(w.Text1), "7");
        EXPECT_EQ(w.focused(), &w.Text1);
        drive.key_down(w.Text1, 112);  // F1: back, and the next round starts afresh
    }
}

// Space on "sin", then the rest and Enter: the characters take the keys to the
// expression, so Enter evaluates instead of pressing "sin" again.
TEST_F(BezPulapek, SineOfThirtyByKeysAlone) {
    program& p = glowne();
    struct Przypadek {
        const char* dalej;
        const char* dzialanie;
        const char* wynik;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"(30)\r", "SIN(30)", "0,5", ""},
        // a bracket without its partner: evaluated, and refused
        {"30)\r", "SIN30)", "", "BŁĄD: Nieprawidłowe liczby"},
    };
    for (const Przypadek& c : przypadki) {
        drive.click(p.kasujc);
        ASSERT_TRUE(tab_do(p.tr[1]));
        nacisnij(p, key_space, u' ');
        klawiatura(p, c.dalej);
        EXPECT_EQ(dzialanie(), c.dzialanie);
        EXPECT_EQ(wynik(), c.wynik);
        EXPECT_EQ(komunikat(), c.komunikat);
        EXPECT_EQ(historia(0), c.dzialanie) << "evaluated";
        EXPECT_EQ(p.focused(), &p.Text1);
    }
}

// Every stop after the root degree, round to the expression: a digit typed there lands
// in the expression, with the keys; the one-value boxes take it themselves.
TEST_F(BezPulapek, EveryStopAfterTheRootDegreeSendsDigitsToTheExpression) {
    program& p = glowne();
    const std::u16string stopien = p.pierwiastek.text_state();
    std::u16string minione;
    for (int krok = 1;; ++krok) {
        p.Text1.set_Text(u"");
        ASSERT_TRUE(tab_do(p.pierwiastek));
        for (int i = 0; i < krok; ++i) p.user_tab(false);
        Control& stop = *p.focused();
        if (&stop == &p.Text1) break;
        ASSERT_LT(krok, 400) << "Tab never comes back to the expression";
        klawiatura(p, "1");
        if (!stop.types_nothing()) continue;
        EXPECT_EQ(dzialanie(), "1") << s(stop.name());
        EXPECT_EQ(p.focused(), &p.Text1) << s(stop.name());
        minione += stop.name() + u" ";
    }
    for (const char* nazwa : {"poprz ", "nast ", "li1 ", "li26 ", "strona1 ", "koniec ", "o1 ", "deg ", "Combo1 "})
        EXPECT_NE(minione.find(u(nazwa)), std::u16string::npos) << nazwa << " was not among " << s(minione);
    EXPECT_EQ(p.pierwiastek.text_state(), stopien) << "Tab only passed it";
    EXPECT_EQ(app.handler_errors(), 0);
}

// The editor's formula keeps what is typed though Tab passes the name on the way to the
// keypad; a two-box window's first box likewise, though Tab passes the second.
TEST_F(BezPulapek, TheKeypadBoxTypedIntoLastKeepsTheTyping) {
    wzory& e = otworz_przyciskiem<wzory>(glowne().dodajwzór);
    ASSERT_EQ(e.focused(), &e.Text1);
    klawiatura(e, "7");
    ASSERT_TRUE(tab_do(e.Text2));
    ASSERT_TRUE(tab_do(e.cy[2]));
    nacisnij(e, key_space, u' ');
    klawiatura(e, "8");
    EXPECT_EQ(tekst(e.Text1), "728");
    EXPECT_EQ(tekst(e.Text2), "");
    EXPECT_EQ(e.focused(), &e.Text1);

    // After a click the name is the keypad's box, and Tab keeps it so.
    drive.click(e.Text2);
    klawiatura(e, "ab");
    tab_do_klawisza(e);
    klawiatura(e, "c");
    EXPECT_EQ(tekst(e.Text2), "abc");
    EXPECT_EQ(tekst(e.Text1), "728");

    drive.click(e.powrot);
    dziel& d = otworz_klawiszem<dziel>(1);
    ASSERT_EQ(d.focused(), &d.liczba1);
    klawiatura(d, "12");
    ASSERT_TRUE(tab_do(d.liczba2));
    tab_do_klawisza(d);
    klawiatura(d, "3");
    EXPECT_EQ(tekst(d.liczba1), "123");
    EXPECT_EQ(tekst(d.liczba2), "");
    EXPECT_EQ(d.focused(), &d.liczba1);
    EXPECT_EQ(app.handler_errors(), 0);
}

// A keypad box reached by Tab and typed into is the chosen one: what is typed at a key
// after it goes there too (the editor's name, a two-box window's second box).
TEST_F(BezPulapek, TypingIntoABoxReachedByTabChoosesIt) {
    wzory& e = otworz_przyciskiem<wzory>(glowne().dodajwzór);
    ASSERT_TRUE(tab_do(e.Text2));
    klawiatura(e, "ab");
    tab_do_klawisza(e);
    klawiatura(e, "c");
    EXPECT_EQ(tekst(e.Text2), "abc");
    EXPECT_EQ(tekst(e.Text1), "");
    drive.click(e.powrot);

    dziel& d = otworz_klawiszem<dziel>(1);
    ASSERT_TRUE(tab_do(d.liczba2));
    klawiatura(d, "12");
    tab_do_klawisza(d);
    klawiatura(d, "3");
    EXPECT_EQ(tekst(d.liczba2), "123");
    EXPECT_EQ(tekst(d.liczba1), "");
    EXPECT_EQ(app.handler_errors(), 0);
}

// Before the user chooses a keypad box, what is typed at a key goes to the first one.
TEST_F(BezPulapek, BeforeAnyChoiceTypingAtAKeyGoesToTheFirstKeypadBox) {
    struct Przypadek {
        const char* okno;
        Form& (*otworz)(T&);
        platform::EditBase& (*pierwsze)(Form&);
        platform::EditBase& (*drugie)(Form&);
    };
    const Przypadek przypadki[] = {
        {"wzory", [](T& t) -> Form& { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór); },
         [](Form& f) -> platform::EditBase& { return static_cast<wzory&>(f).Text1; },
         [](Form& f) -> platform::EditBase& { return static_cast<wzory&>(f).Text2; }},
        {"dziel", [](T& t) -> Form& { return t.otworz_klawiszem<dziel>(1); },
         [](Form& f) -> platform::EditBase& { return static_cast<dziel&>(f).liczba1; },
         [](Form& f) -> platform::EditBase& { return static_cast<dziel&>(f).liczba2; }},
        {"systemy", [](T& t) -> Form& { return t.otworz_klawiszem<systemy>(2); },
         [](Form& f) -> platform::EditBase& { return static_cast<systemy&>(f).liczba1; },
         [](Form& f) -> platform::EditBase& { return static_cast<systemy&>(f).liczba2; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.okno);
        Form& f = p.otworz(*this);
        tab_do_klawisza(f);
        klawiatura(f, "7");
        EXPECT_EQ(tekst(p.pierwsze(f)), "7");
        EXPECT_EQ(tekst(p.drugie(f)), "");
        EXPECT_EQ(f.focused(), &p.pierwsze(f));
        if (auto* e = dynamic_cast<wzory*>(&f))
            drive.click(e->powrot);
        else
            drive.key_down(f, 112);  // F1: back to the main window
    }
    EXPECT_EQ(app.handler_errors(), 0);
}

// Where no typing is routed, a character typed at a key changes nothing and the keys stay.
TEST_F(BezPulapek, AWindowThatRoutesNoTypingIgnoresCharactersAtAKey) {
    struct Przypadek {
        const char* okno;
        Form& (*otworz)(T&);
    };
    const Przypadek przypadki[] = {
        {"wykresy", [](T& t) -> Form& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq); }},
        {"jednostki", [](T& t) -> Form& { return t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq); }},
        {"opis_p",
         [](T& t) -> Form& {
             t.app.get<glowne_menu>().opis_Click();
             return t.app.form(u"opis_p");
         }},
    };
    for (const Przypadek& p : przypadki) {
        Form& f = p.otworz(*this);
        ASSERT_NE(f.focused(), nullptr) << p.okno;
        if (!f.focused()->types_nothing()) tab_do_klawisza(f);
        Control* klawisz = f.focused();
        const std::string przed = pola(f);
        klawiatura(f, "5a-");
        EXPECT_EQ(pola(f), przed) << p.okno;
        EXPECT_EQ(f.focused(), klawisz) << p.okno;
        EXPECT_TRUE(f.is_shown()) << p.okno;
    }
}

// Enter in a value box does what the window's action key does.
TEST_F(BezPulapek, EnterInAValueBoxDrawsOrConverts) {
    for (const bool w_x : {false, true}) {
        wykresy& w = otworz_przyciskiem<wykresy>(glowne().wykresyq);
        ASSERT_EQ(w.focused(), &w.T1);
        klawiatura(w, "-1");
        ASSERT_TRUE(tab_do(w.T2));
        klawiatura(w, "3.3");
        if (w_x) {
            ASSERT_TRUE(tab_do(w.Text3));
            klawiatura(w, "1");
        }
        klawiatura(w, "\r");
        EXPECT_EQ(tekst(w.x1), "3,3");
        EXPECT_NE(w.surface_state().picture(), nullptr) << "drawn";
        if (w_x) {
            EXPECT_EQ(tekst(w.Text1), "2,3") << "the value at x";
        }
        drive.click(w.koniec);
    }
    jednostki& j = otworz_przyciskiem<jednostki>(glowne().jednostkiq);
    drive.pick(j.wybor, 0);       // ciśnienie
    drive.pick(j.jednostka1, 2);  // bar
    drive.pick(j.jednostka2, 0);  // atmosfera fizyczna
    ASSERT_TRUE(tab_do(j.ilosc1));
    klawiatura(j, "1\r");
    EXPECT_EQ(tekst(j.ilosc2), "0,986923266716013");
    EXPECT_EQ(tekst(j.ilosc1), "1");
    EXPECT_EQ(app.handler_errors(), 0);
}

// Every window opens with the keys on a control, the one its mark shows on; where that
// is a key, Space presses it at once.
struct Otwarcie {
    const char* okno;
    Form& (*otworz)(T&);
    const char* pierwszy;
    // What Space at once does where the first control is a key; empty for a box.
    std::string (*po_spacji)(T&);
    const char* oczekiwany;
};
void PrintTo(const Otwarcie& o, std::ostream* out) { *out << o.okno; }

Form& otworz_menu(T& t, void (glowne_menu::*pozycja)(), const char16_t* nazwa) {
    (t.app.get<glowne_menu>().*pozycja)();
    return t.app.form(nazwa);
}
std::string widoczne(T& t, const char16_t* nazwa) { return t.app.form(nazwa).is_shown() ? "shown" : "closed"; }
// Opened by its F-key (F1 + k) in the main window.
template <class W, int k>
Form& klawiszem(T& t) {
    return t.otworz_klawiszem<W>(k);
}

const Otwarcie otwarcia[] = {
    {"program", [](T& t) -> Form& { return t.glowne(); }, "Text1", nullptr, ""},
    {"dziel", klawiszem<dziel, 1>, "liczba1", nullptr, ""},
    {"systemy", klawiszem<systemy, 2>, "liczba1", nullptr, ""},
    {"row", klawiszem<row, 3>, "menu",
     [](T& t) { return std::string(t.app.open_popup() == &t.app.get<glowne_menu>().menu ? "menu" : "-"); }, "menu"},
    {"statystyka", klawiszem<statystyka, 4>, "Text1", nullptr, ""},
    {"lpierwsze", klawiszem<lpierwsze, 5>, "Text1", nullptr, ""},
    {"wykresy", [](T& t) -> Form& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq); }, "T1", nullptr, ""},
    {"jednostki", [](T& t) -> Form& { return t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq); }, "ilosc1",
     nullptr, ""},
    {"kalkulator_maly", [](T& t) -> Form& { return t.otworz_przyciskiem<kalkulator_maly>(t.glowne().bok[1]); },
     "Text1", nullptr, ""},
    {"wzory", [](T& t) -> Form& { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór); }, "Text1", nullptr, ""},
    {"opis_p", [](T& t) -> Form& { return otworz_menu(t, &glowne_menu::opis_Click, u"opis_p"); }, "koniec",
     [](T& t) { return widoczne(t, u"opis_p"); }, "closed"},
    {"pomoc_p", [](T& t) -> Form& { return otworz_menu(t, &glowne_menu::pomoc_Click, u"pomoc_p"); }, "koniec",
     [](T& t) { return widoczne(t, u"pomoc_p"); }, "closed"},
    {"autor_p", [](T& t) -> Form& { return otworz_menu(t, &glowne_menu::autor_Click, u"autor_p"); }, "koniec",
     [](T& t) { return widoczne(t, u"autor_p"); }, "closed"},
};

class KazdeOkno : public BezPulapek, public ::testing::WithParamInterface<Otwarcie> {};

TEST_P(KazdeOkno, OpensWithTheKeysOnAControl) {
    const Otwarcie& o = GetParam();
    Form& f = o.otworz(*this);
    ASSERT_TRUE(f.is_shown());
    ASSERT_NE(f.focused(), nullptr) << "the keys are with nobody";
    EXPECT_EQ(s(f.focused()->name()), o.pierwszy);
    EXPECT_TRUE(f.tab_stop(*f.focused()));
    if (!o.po_spacji) return;
    nacisnij(f, key_space, u' ');
    EXPECT_EQ(o.po_spacji(*this), o.oczekiwany);
    EXPECT_EQ(app.handler_errors(), 0);
}

// Escape closes an information window as its close key does; every other window stays,
// with what its boxes hold, and the program runs on.
TEST_P(KazdeOkno, EscapeClosesOnlyAnInformationWindow) {
    const Otwarcie& o = GetParam();
    Form& f = o.otworz(*this);
    ASSERT_TRUE(f.is_shown());
    const bool informacja = std::string_view(o.okno).ends_with("_p");
    const std::string przed = pola(f);
    nacisnij(f, key_escape, u'\x1b');
    ASSERT_FALSE(app.ended());
    EXPECT_EQ(f.is_shown(), !informacja);
    EXPECT_TRUE(glowne().is_shown() || f.is_shown());
    if (!informacja) {
        EXPECT_EQ(pola(f), przed);
    }
    EXPECT_EQ(app.handler_errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Okna, KazdeOkno, ::testing::ValuesIn(otwarcia),
                         [](const auto& i) { return std::string(i.param.okno); });

// The window manager's close request does what the window's own close key does; Escape
// closes an information window.
TEST_F(BezPulapek, ACloseRequestClosesAsTheWindowsOwnCloseKey) {
    struct Przypadek {
        const char* okno;
        Form& (*otworz)(T&);
        const char* oczekiwany;
    };
    auto stan = [this](Form& f) {
        if (app.ended()) return std::string("program ended");
        return std::string(f.is_shown() ? "open" : "closed") + (glowne().is_shown() ? ", main window" : "");
    };
    const Przypadek przypadki[] = {
        {"opis_p", [](T& t) -> Form& { return otworz_menu(t, &glowne_menu::opis_Click, u"opis_p"); },
         "closed, main window"},
        {"wykresy", [](T& t) -> Form& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq); },
         "closed, main window"},
        {"jednostki", [](T& t) -> Form& { return t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq); },
         "closed, main window"},
        {"wzory (powrót)", [](T& t) -> Form& { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór); },
         "closed, main window"},
        {"kalkulator_maly (<<)",
         [](T& t) -> Form& { return t.otworz_przyciskiem<kalkulator_maly>(t.glowne().bok[1]); },
         "closed, main window"},
    };
    for (const Przypadek& p : przypadki) {
        Form& f = p.otworz(*this);
        ASSERT_TRUE(f.is_shown()) << p.okno;
        f.user_close();
        EXPECT_EQ(stan(f), p.oczekiwany) << p.okno;
    }

    Form& opis = otworz_menu(*this, &glowne_menu::opis_Click, u"opis_p");
    nacisnij(opis, key_escape, u'\x1b');
    EXPECT_EQ(stan(opis), "closed, main window") << "Escape";
    klawiatura(glowne(), "1");
    EXPECT_EQ(dzialanie(), "1") << "Escape went no further";
    EXPECT_EQ(app.handler_errors(), 0);
}

// Where the close key ends the program, so does the close request; the taskbar
// button's close ends it as the main window's close key does.
struct Konczace {
    const char* okno;
    Form& (*otworz)(T&);
};
void PrintTo(const Konczace& k, std::ostream* out) { *out << k.okno; }
const Konczace konczace[] = {
    {"program", [](T& t) -> Form& { return t.glowne(); }},
    {"pasek",
     [](T& t) -> Form& {
         t.app.form(u"pasek").Show();
         return t.app.form(u"pasek");
     }},
    {"statystyka", klawiszem<statystyka, 4>},
};

class KonczaceOkno : public BezPulapek, public ::testing::WithParamInterface<Konczace> {};

TEST_P(KonczaceOkno, ItsCloseRequestEndsTheProgram) {
    Form& f = GetParam().otworz(*this);
    ASSERT_TRUE(f.is_shown());
    f.user_close();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(fakes.program_end.ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Okna, KonczaceOkno, ::testing::ValuesIn(konczace),
                         [](const auto& i) { return std::string(i.param.okno); });

// A click that chooses another option of the group whose option has the keys takes the
// keys with it: Space then keeps the choice.
TEST_F(BezPulapek, AClickOnAnotherOptionTakesTheKeysWithIt) {
    program& p = glowne();
    ASSERT_TRUE(tab_do(p.o1));
    drive.click(p.o3);
    EXPECT_EQ(p.focused(), &p.o3);
    nacisnij(p, key_space, u' ');
    EXPECT_EQ(p.jednostka_kata(), wyliczenia::AngleUnit::grads);
    drive.click(p.Text1);
    drive.click(p.o2);
    EXPECT_EQ(p.focused(), &p.Text1) << "with the keys elsewhere, they stay there";
}

}  // namespace
}  // namespace numerion::test
