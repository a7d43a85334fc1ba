// Every task by keyboard alone: Tab reaches each key a task needs, Space or Enter
// presses it once and no window's key handler sees either, and keys typed after the
// program hands the keyboard to a box land there. Keys go where the keyboard is.
#include <string>

#include "formula_editor/wzory.h"
#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "shell/aplikacja.h"
#include "shell/informacje.h"
#include "shell/pasek.h"
#include "small_calculator/kalkulator_maly.h"
#include "tool_windows/dziel.h"
#include "tool_windows/row.h"
#include "tool_windows/statystyka.h"

namespace numerion::test {
namespace {

using platform::Control;
using platform::Form;

// Adds the pasek window before each test and opens the fixture's members to the free functions and
// lambdas of the action table.
class BezMyszy : public OknaDlaTabel {
public:
    using Okna::app;
    using Okna::fakes;
    BezMyszy() { app.add<pasek>(); }
    using Okna::nacisnij;
    using Okna::tab_do;
    // tekst gives an edit box's text as UTF-8, and widoczne gives a form's visibility as a word,
    // so results compare as strings.
    static std::string tekst(const platform::EditBase& b) { return s(b.text_state()); }
    static std::string widoczne(const Form& f) { return f.is_shown() ? "shown" : "not shown"; }
};
using T = BezMyszy;

// One keyboard task: how to reach its key, what it should leave, and a guard that would show a
// stray Space or Enter.
struct Akcja {
    const char* nazwa;
    // Opens the window as a user would and gets it ready; the key the task needs.
    Control& (*przygotuj)(T&);
    // What the task left, as text: twice would show.
    std::string (*skutek)(T&);
    const char* oczekiwany;
    // What a Space or an Enter seen by the window's own handlers would change.
    std::string (*straznik)(T&);
};
// Lets gtest name a failing parameter by its task instead of printing its bytes.
void PrintTo(const Akcja& a, std::ostream* o) { *o << a.nazwa; }

// The main window evaluates on Enter and, while typing drives the keypad, on Space.
std::string glowne_nie_liczylo(T& t) {
    program& p = t.glowne();
    // If a stray key made the main window evaluate, the result text or the history count would
    // change.
    return "wynik=" + s(p.Text2.text_state()) + " historia=" + std::to_string(p.Combo1.items_state().size());
}
// Guard for tasks with no stray effect to watch: always empty, so it never differs.
std::string nic(T&) { return ""; }
std::string dzialanie(T& t) { return t.tekst(t.glowne().Text1); }

const Akcja akcje[] = {
    {"funkcja_sin", [](T& t) -> Control& { return t.glowne().tr[1]; }, dzialanie, "SIN", glowne_nie_liczylo},
    {"pamiec",
     [](T& t) -> Control& {
         // Enter stores 5 as the result and +M1 puts it in memory. The expression is then cleared,
         // so only MR1 can bring the "5" back.
         t.pisz("5\r");
         t.drive.click(t.glowne().me[1]);  // +M1
         t.glowne().Text1.set_Text(u"");
         return t.glowne().me[5];           // MR1
     },
     dzialanie, "5", nic},
    {"strona_panelu", [](T& t) -> Control& { return t.glowne().nast; },
     [](T& t) {
         program& p = t.glowne();
         return std::string(p.wsx[3].props().visible ? "1-3 " : "") + (p.wsx[4].props().visible ? "4-6 " : "") +
                (p.wsx[7].props().visible ? "7-9" : "");
     },
     "4-6 ", glowne_nie_liczylo},
    {"menu_procentow", [](T& t) -> Control& { return t.glowne().zn[12]; },
     [](T& t) { return std::string(t.app.open_popup() == &t.app.get<procent_menu>().procentmenu ? "open" : "-"); },
     "open", glowne_nie_liczylo},
    {"menu_stalych", [](T& t) -> Control& { return t.glowne().c11; },
     [](T& t) { return std::string(t.app.open_popup() == &t.app.get<zmienne_menu>().zmiennemenu ? "open" : "-"); },
     "open", glowne_nie_liczylo},
    {"menu_glowne", [](T& t) -> Control& { return t.glowne().menu; },
     [](T& t) { return std::string(t.app.open_popup() == &t.app.get<glowne_menu>().menu ? "open" : "-"); }, "open",
     glowne_nie_liczylo},
    {"przelicznik", [](T& t) -> Control& { return t.glowne().jednostkiq; },
     [](T& t) { return t.widoczne(t.app.form(u"jednostki")); }, "shown", glowne_nie_liczylo},
    {"wykresy", [](T& t) -> Control& { return t.glowne().wykresyq; },
     [](T& t) { return t.widoczne(t.app.form(u"wykresy")); }, "shown", glowne_nie_liczylo},
    {"maly_kalkulator", [](T& t) -> Control& { return t.glowne().bok[1]; },
     [](T& t) { return t.widoczne(t.app.form(u"kalkulator_maly")); }, "shown", nic},
    {"edytor", [](T& t) -> Control& { return t.glowne().dodajwzór; },
     [](T& t) { return t.widoczne(t.app.form(u"wzory")); }, "shown", nic},
    {"strona_logo", [](T& t) -> Control& { return t.glowne().logo; },
     [](T& t) {
         const auto& strony = t.fakes.urls.opened;
         return std::to_string(strony.size()) + " " + (strony.empty() ? "" : s(strony.back()));
     },
     "1 https://numerion.example/", glowne_nie_liczylo},
    {"koniec_programu", [](T& t) -> Control& { return t.glowne().koniec; },
     [](T& t) { return std::string(t.app.ended() ? "ended" : "runs"); }, "ended", nic},

    {"przelicz_jednostki",
     [](T& t) -> Control& {
         // The list picks and the typed 1 leave only the convert key to press; the expected value
         // uses the fixture's comma separator.
         jednostki& w = t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq);
         t.drive.pick(w.wybor, 0);        // ciśnienie
         t.drive.pick(w.jednostka1, 2);   // bar
         t.drive.pick(w.jednostka2, 0);   // atmosfera fizyczna
         t.drive.type(w.ilosc1, u"1");
         return w.oblicz;
     },
     [](T& t) { return t.tekst(t.app.get<jednostki>().ilosc2); }, "0,986923266716013", nic},
    {"zamknij_przelicznik",
     [](T& t) -> Control& { return t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq).koniec; },
     [](T& t) { return t.widoczne(t.app.form(u"jednostki")); }, "not shown", nic},

    {"rysuj",
     [](T& t) -> Control& {
         wykresy& w = t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq);
         t.drive.type(w.T1, u"-1");
         // The typed "3.3" comes back in x1 as "3,3", written with the comma separator.
         t.drive.type(w.T2, u"3.3");
         return w.rysuj;
     },
     [](T& t) {
         wykresy& w = t.app.get<wykresy>();
         return t.tekst(w.x1) + (w.surface_state().picture() ? " drawn" : "");
     },
     "3,3 drawn", nic},
    {"wyczysc",
     [](T& t) -> Control& {
         wykresy& w = t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq);
         t.drive.click(w.rysuj);
         return w.wyczysc;
     },
     [](T& t) {
         // The surface counts as empty only when every pixel equals the first; a missing picture
         // counts as drawn.
         const platform::Picture* p = t.app.get<wykresy>().surface_state().picture();
         return std::string(p && std::all_of(p->pixels.begin(), p->pixels.end(),
                                             [&](auto px) { return px == p->pixels.front(); })
                                ? "empty"
                                : "drawn");
     },
     "empty", nic},
    {"zamknij_wykresy",
     [](T& t) -> Control& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq).koniec; },
     [](T& t) { return t.widoczne(t.app.form(u"wykresy")); }, "not shown", nic},

    {"dodaj_liczbe",
     [](T& t) -> Control& {
         // Key 4 is F5 (112 + 4) from the expression box. The guard watches kolejne, which a stray
         // key would change.
         statystyka& w = t.otworz_klawiszem<statystyka>(4);
         t.drive.type(w.Text1, u"5");
         return w.dodaj;
     },
     [](T& t) { return t.tekst(t.app.get<statystyka>().liczby); }, "5, ",
     [](T& t) { return t.tekst(t.app.get<statystyka>().kolejne); }},
    {"druga_strona_rownan",
     [](T& t) -> Control& {
         // Key 3 opens the equations window by F4.
         row& w = t.otworz_klawiszem<row>(3);
         t.drive.pick(w.rodzaj, 1);  // "2 niewiadome"
         return w.nast;
     },
     [](T& t) {
         row& w = t.app.get<row>();
         return std::string(w.wsx[1].props().visible ? "1-3" : "") + (w.wsx[4].props().visible ? "4-6" : "");
     },
     "4-6", [](T& t) { return t.tekst(t.app.get<row>().Text2); }},
    {"zamknij_dzielnik", [](T& t) -> Control& { return t.otworz_klawiszem<dziel>(1).koniec; },
     [](T& t) { return std::string(t.app.ended() ? "ended" : "runs"); }, "ended", nic},

    {"zapisz_wzor",
     [](T& t) -> Control& {
         wzory& w = t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór);
         // Clicking Text2 moves the keys there. The names and formulas files are each written with
         // CRLF endings, in the empty working directory of OknaDlaTabel.
         t.drive.type(w.Text1, u"2*a");
         t.drive.click(w.Text2);
         t.drive.type(w.Text2, u"b");
         return w.zapisz;
     },
     [](T&) { return KatalogRoboczy::bajty("nazwy.txt") + "|" + KatalogRoboczy::bajty("wzory.txt"); },
     "b\r\n|2*a\r\n",
     [](T& t) { return t.tekst(t.app.get<wzory>().Text1) + "|" + t.tekst(t.app.get<wzory>().Text2); }},
    {"powrot_z_edytora",
     [](T& t) -> Control& { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór).powrot; },
     [](T& t) { return t.widoczne(t.glowne()); }, "shown", nic},
    {"powrot_z_malego",
     [](T& t) -> Control& { return t.otworz_przyciskiem<kalkulator_maly>(t.glowne().bok[1]).plus; },
     [](T& t) { return t.widoczne(t.glowne()); }, "shown",
     [](T& t) { return t.tekst(t.app.get<kalkulator_maly>().Text2); }},
    {"zamknij_opis",
     [](T& t) -> Control& {
         // Opens the description window through the main menu's handler directly, then takes its
         // close key.
         t.app.get<glowne_menu>().opis_Click();
         return t.app.get<opis_p>().koniec;
     },
     [](T& t) { return t.widoczne(t.app.form(u"opis_p")); }, "not shown", nic},
};

// Each parameter is a task paired with the key that presses it.
class KazdaAkcja : public BezMyszy, public ::testing::WithParamInterface<std::tuple<Akcja, int>> {};

TEST_P(KazdaAkcja, TabReachesItsKeyAndSpaceOrEnterDoesItOnce) {
    const auto& [akcja, klawisz] = GetParam();
    // Preparation may already type and click, so the guard is read only after Tab has reached the
    // key.
    Control& cel = akcja.przygotuj(*this);
    Form& okno = cel.form();
    ASSERT_TRUE(tab_do(cel)) << "Tab never reaches " << s(cel.name());
    const std::string przed = akcja.straznik(*this);
    // Space types ' ' and Enter types '\r', each after its key down, as nacisnij sends them.
    nacisnij(okno, klawisz, klawisz == platform::key_space ? u' ' : u'\r');
    EXPECT_EQ(akcja.skutek(*this), akcja.oczekiwany);
    // When the task ends the program, every window disappears, so the guard is only compared while
    // it runs.
    if (!app.ended()) {
        EXPECT_EQ(akcja.straznik(*this), przed) << "the window's own key handlers saw the key";
    }
    // A handler that failed while the key was pressed counts here even when the effect looks
    // right.
    EXPECT_EQ(app.handler_errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Okna, KazdaAkcja,
                         ::testing::Combine(::testing::ValuesIn(akcje),
                                            ::testing::Values(platform::key_space, platform::key_enter)),
                         [](const auto& i) {
                             // Test names join the task and the key, such as funkcja_sin_spacja.
                             return std::string(std::get<0>(i.param).nazwa) +
                                    (std::get<1>(i.param) == platform::key_space ? "_spacja" : "_enter");
                         });

// The angle unit is a group of options: Tab stops on the chosen one, the arrows choose.
TEST_F(BezMyszy, TheArrowsChangeTheAngleUnit) {
    program& p = glowne();
    // The right arrow from deg chooses grads and moves the keys to o3; from o3 it chooses radians
    // at o2.
    ASSERT_TRUE(tab_do(p.o1));
    p.user_key_down(p.focused(), platform::key_right, 0);
    EXPECT_EQ(p.jednostka_kata(), wyliczenia::AngleUnit::grads);
    EXPECT_EQ(p.focused(), &p.o3);
    drive.click(p.tr[1]);
    drive.click(p.Text1);  // Tab passed through the places box, which took the typing
    pisz("100\r");
    // 100 grads is a quarter turn, so the sine is exactly 1.
    EXPECT_EQ(wynik(), "1") << "the sine of 100 grads";
    ASSERT_TRUE(tab_do(p.o3));
    p.user_key_down(p.focused(), platform::key_right, 0);
    EXPECT_EQ(p.jednostka_kata(), wyliczenia::AngleUnit::radians);
    EXPECT_EQ(p.focused(), &p.o2);
}

// A pick hands the keys to the expression, and typing goes on there, also after a click
// in a box that takes typing itself, or Tab through one.
TEST_F(BezMyszy, KeysTypedAfterAPickLandInTheExpression) {
    program& p = glowne();
    struct Przed {
        const char* co;
        void (*zrob)(T&);
    };
    const Przed przed[] = {
        {"click przybl", [](T& t) { t.drive.click(t.glowne().przybl); }},
        {"Tab through pierwiastek", [](T& t) { ASSERT_TRUE(t.tab_do(t.glowne().pierwiastek)); }},
        {"click a panel box",
         [](T& t) {
             t.pisz("x");
             t.drive.click(t.glowne().wsx[1]);
         }},
    };
    // Each way of stepping away is tried on an expression cleared by kasujc. The formula pick must
    // fill Text1 and give it the keys, so typed "*2" lands at its end.
    for (const Przed& krok : przed) {
        drive.click(p.kasujc);
        krok.zrob(*this);
        drive.pick(p.wzory1, 2);  // trygonometria
        drive.pick(p.wzory2, 0);
        const std::string wzor = tekst(p.Text1);
        ASSERT_FALSE(wzor.empty()) << krok.co;
        ASSERT_EQ(p.focused(), &p.Text1) << krok.co;
        drive.type_at_focus(p, u"*2");
        EXPECT_EQ(tekst(p.Text1), wzor + "*2") << krok.co;
    }
}

TEST_F(BezMyszy, KeysTypedAfterAHistoryPickLandInTheExpression) {
    program& p = glowne();
    // Evaluating 1+2 puts it at history index 0. Picking that entry restores the expression and
    // the keys, and "*2" then evaluates as 1 + 2 * 2 = 5.
    pisz("1+2\r");
    drive.click(p.przybl);
    drive.pick(p.Combo1, 0);
    ASSERT_EQ(p.focused(), &p.Text1);
    drive.type_at_focus(p, u"*2\r");
    EXPECT_EQ(dzialanie(), "1+2*2");
    EXPECT_EQ(wynik(), "5");
}

// The history's text lies under the expression: it takes no key and no paste, and its
// Tab stop shows on its arrow. A character typed there goes to the expression, and the
// keys with it.
TEST_F(BezMyszy, TheHistorysHiddenTextTakesNothing) {
    program& p = glowne();
    pisz("12\r");
    // Tab from the places box reaches the history's text.
    drive.click(p.przybl);  // typing went to the places box, which Tab now leaves
    p.user_tab(false);
    ASSERT_EQ(p.focused(), &p.Combo1);
    const std::string bylo = tekst(p.Combo1);
    p.user_key_down(p.focused(), platform::key_delete, 0);
    p.user_paste(p.focused(), u"99");
    // Delete and paste are refused by the history's text.
    EXPECT_EQ(tekst(p.Combo1), bylo);
    EXPECT_EQ(dzialanie(), "12");
    drive.type_at_focus(p, u"7\b");
    // The 7 and the Backspace cancel out in the expression, leaving "12".
    EXPECT_EQ(tekst(p.Combo1), bylo);
    EXPECT_EQ(dzialanie(), "12") << "the 7 and the Backspace both reached the expression";
    EXPECT_EQ(p.focused(), &p.Text1);
}

// The graph window's x3 lies exactly under x1: Tab passes it by.
TEST_F(BezMyszy, TabNeverStopsOnAControlNobodySees) {
    wykresy& w = otworz_przyciskiem<wykresy>(glowne().wykresyq);
    // x3 is reachable, yet a full round of Tab, one step more than the window has controls, must
    // never stop on it.
    ASSERT_TRUE(w.x3.reachable());
    for (std::size_t i = 0; i <= w.controls().size(); ++i) {
        w.user_tab(false);
        ASSERT_NE(w.focused(), &w.x3);
    }
    kalkulator_maly& m = otworz_przyciskiem<kalkulator_maly>(glowne().bok[1]);
    // The same full round in the small calculator must pass obliczanie by.
    for (std::size_t i = 0; i <= m.controls().size(); ++i) {
        m.user_tab(false);
        ASSERT_NE(m.focused(), &m.obliczanie) << "in the corner the round cut removes";
    }
}

}  // namespace
}  // namespace numerion::test
