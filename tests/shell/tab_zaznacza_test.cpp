// Tab into a box made for one value selects its text, so what is typed next replaces it;
// the boxes the keypad writes into keep their caret, since the keypad inserts behind a
// selection. The keys go where the keyboard is, as a user's do.
#include <string>

#include "formula_editor/wzory.h"
#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "shell/aplikacja.h"
#include "shell/pasek.h"
#include "small_calculator/kalkulator_maly.h"
#include "tool_windows/dziel.h"
#include "tool_windows/row.h"
#include "tool_windows/statystyka.h"
#include "tool_windows/systemy.h"

namespace numerion::test {
namespace {

class TabWPole : public OknaDlaTabel {
public:
    TabWPole() { app.add<pasek>(); }
    // Tab until the box has the keys, at least once.
    static void tab_do(platform::EditBase& box) {
        platform::Form& f = box.form();
        for (std::size_t i = 0; i <= f.controls().size(); ++i) {
            f.user_tab(false);
            if (f.focused() == &box) return;
        }
        FAIL() << "Tab never reaches " << s(box.name());
    }
};

struct Pole {
    const char* nazwa;
    platform::EditBase& (*otworz)(TabWPole&);
};
void PrintTo(const Pole& p, std::ostream* o) { *o << p.nazwa; }

using T = TabWPole;

// ---- a box made for one value: its text is selected, and a digit replaces it ----
class PoleNaWartosc : public TabWPole, public ::testing::WithParamInterface<Pole> {};

const Pole na_wartosc[] = {
    {"program_przybl", [](T& t) -> platform::EditBase& { return t.glowne().przybl; }},  // "10"
    {"program_pierwiastek", [](T& t) -> platform::EditBase& { return t.glowne().pierwiastek; }},
    {"program_panel",
     [](T& t) -> platform::EditBase& {
         t.pisz("a");  // the letter's row
         return t.glowne().wsx[1];
     }},
    {"statystyka_przybl", [](T& t) -> platform::EditBase& { return t.otworz_klawiszem<statystyka>(4).przybl; }},
    {"row_wspolczynnik",
     [](T& t) -> platform::EditBase& {
         row& w = t.otworz_klawiszem<row>(3);
         t.drive.pick(w.rodzaj, 0);
         return w.wsx[1];
     }},
    {"wykresy_wspolczynnik",
     [](T& t) -> platform::EditBase& {
         wykresy& w = t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq);
         t.drive.pick(w.Combo1, 0);
         return w.T1;
     }},
    {"wykresy_x", [](T& t) -> platform::EditBase& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq).Text3; }},
    {"jednostki_ilosc1",
     [](T& t) -> platform::EditBase& { return t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq).ilosc1; }},
    {"maly_przybl", [](T& t) -> platform::EditBase& { return t.otworz_przyciskiem<kalkulator_maly>(t.glowne().bok[1]).przybl; }},
};

TEST_P(PoleNaWartosc, TabSelectsItsTextAndADigitReplacesIt) {
    platform::EditBase& pole = GetParam().otworz(*this);
    if (pole.Text().empty()) pole.set_Text(u"10");
    const std::u16string bylo = pole.Text();
    tab_do(pole);
    EXPECT_EQ(pole.SelStart(), 0);
    EXPECT_EQ(pole.SelLength(), static_cast<int>(bylo.size())) << "the whole text is selected";
    drive.type_at_focus(pole.form(), u"2");
    EXPECT_EQ(s(pole.Text()), "2");
}

INSTANTIATE_TEST_SUITE_P(Okna, PoleNaWartosc, ::testing::ValuesIn(na_wartosc),
                         [](const ::testing::TestParamInfo<Pole>& i) { return std::string(i.param.nazwa); });

// ---- a list: its text is selected ----
TEST_F(TabWPole, TabIntoAListSelectsItsText) {
    jednostki& w = otworz_przyciskiem<jednostki>(glowne().jednostkiq);
    for (platform::EditBase* lista : {&w.wybor, &w.jednostka1}) {
        tab_do(*lista);
        EXPECT_EQ(lista->SelStart(), 0) << s(lista->name());
        EXPECT_EQ(lista->SelLength(), static_cast<int>(lista->Text().size())) << s(lista->name());
    }
}

// ---- a box the keypad writes into: the caret stays where it was ----
class PoleKlawiatury : public TabWPole, public ::testing::WithParamInterface<Pole> {};

const Pole klawiatury[] = {
    {"program_Text1", [](T& t) -> platform::EditBase& { return t.glowne().Text1; }},
    {"dziel_liczba1", [](T& t) -> platform::EditBase& { return t.otworz_klawiszem<dziel>(1).liczba1; }},
    {"dziel_liczba2", [](T& t) -> platform::EditBase& { return t.otworz_klawiszem<dziel>(1).liczba2; }},
    {"systemy_liczba1", [](T& t) -> platform::EditBase& { return t.otworz_klawiszem<systemy>(2).liczba1; }},
    {"statystyka_Text1", [](T& t) -> platform::EditBase& { return t.otworz_klawiszem<statystyka>(4).Text1; }},
    {"maly_Text1", [](T& t) -> platform::EditBase& { return t.otworz_przyciskiem<kalkulator_maly>(t.glowne().bok[1]).Text1; }},
    {"wzory_Text1", [](T& t) -> platform::EditBase& { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór).Text1; }},
};

TEST_P(PoleKlawiatury, TabKeepsTheCaretAndTheKeypadInsertsThere) {
    platform::EditBase& pole = GetParam().otworz(*this);
    pole.set_Text(u"1234");
    drive.select(pole, 1, 0);
    tab_do(pole);
    EXPECT_EQ(pole.SelStart(), 1);
    EXPECT_EQ(pole.SelLength(), 0) << "nothing selected";
    drive.type_at_focus(pole.form(), u"5");
    EXPECT_EQ(s(pole.Text()), "15234");
}

INSTANTIATE_TEST_SUITE_P(Okna, PoleKlawiatury, ::testing::ValuesIn(klawiatury),
                         [](const ::testing::TestParamInfo<Pole>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace numerion::test
