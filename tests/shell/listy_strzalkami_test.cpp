// Every list whose choice hands the keys to a box, walked with the arrow keys as a user
// walks it: a click into its text, then Down, Down and Up where the keyboard is. The
// keys stay in the list after each choice, so each arrow chooses the next item.
#include <string>

#include "formula_editor/wzory.h"
#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "shell/aplikacja.h"
#include "tool_windows/lpierwsze.h"
#include "tool_windows/row.h"
#include "tool_windows/statystyka.h"
#include "tool_windows/systemy.h"

namespace numerion::test {
namespace {

using platform::key_down;
using platform::key_up;

class ListyStrzalkami : public OknaDlaTabel {
public:
    // A press in the list's text gives it the keys.
    static void kliknij_w_tekst(platform::ComboBox& lista) {
        lista.user_mouse(0, platform::button_left, 0, 5, 5);
        lista.user_mouse(2, platform::button_left, 0, 5, 5);
    }
    static void strzalka(platform::Form& f, int key) { f.user_key_down(f.focused(), key, 0); }
};

struct Lista {
    const char* nazwa;
    platform::ComboBox& (*otworz)(ListyStrzalkami&);
};

void PrintTo(const Lista& l, std::ostream* o) { *o << l.nazwa; }

class KazdaLista : public ListyStrzalkami, public ::testing::WithParamInterface<Lista> {};

using L = ListyStrzalkami;
const Lista listy[] = {
    {"statystyka_rodzaj", [](L& t) -> platform::ComboBox& { return t.otworz_klawiszem<statystyka>(4).rodzaj; }},
    {"systemy_rodzaj", [](L& t) -> platform::ComboBox& { return t.otworz_klawiszem<systemy>(2).rodzaj; }},
    {"lpierwsze_rodzaj", [](L& t) -> platform::ComboBox& { return t.otworz_klawiszem<lpierwsze>(5).rodzaj; }},
    {"row_rodzaj", [](L& t) -> platform::ComboBox& { return t.otworz_klawiszem<row>(3).rodzaj; }},
    {"wykresy_Combo1", [](L& t) -> platform::ComboBox& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq).Combo1; }},
    {"wykresy_kolor", [](L& t) -> platform::ComboBox& { return t.otworz_przyciskiem<wykresy>(t.glowne().wykresyq).kolor; }},
    {"jednostki_wybor",
     [](L& t) -> platform::ComboBox& { return t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq).wybor; }},
    {"jednostki_jednostka1",
     [](L& t) -> platform::ComboBox& {
         jednostki& w = t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq);
         t.drive.pick(w.wybor, 0);
         return w.jednostka1;
     }},
    {"jednostki_jednostka2",
     [](L& t) -> platform::ComboBox& {
         jednostki& w = t.otworz_przyciskiem<jednostki>(t.glowne().jednostkiq);
         t.drive.pick(w.wybor, 1);
         return w.jednostka2;
     }},
    {"program_Combo1",
     [](L& t) -> platform::ComboBox& {
         t.pisz("1+1=");
         t.pisz("2+2=");  // the history
         return t.glowne().Combo1;
     }},
    {"program_wzory1", [](L& t) -> platform::ComboBox& { return t.glowne().wzory1; }},
    {"program_wzory2",
     [](L& t) -> platform::ComboBox& {
         t.drive.pick(t.glowne().wzory1, 1);  // geometria: the figures
         return t.glowne().wzory2;
     }},
    {"program_wzory3",
     [](L& t) -> platform::ComboBox& {
         t.drive.pick(t.glowne().wzory1, 1);
         t.drive.pick(t.glowne().wzory2, 2);  // a figure: its quantities
         return t.glowne().wzory3;
     }},
    {"wzory_wzory1", [](L& t) -> platform::ComboBox& { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór).wzory1; }},
    {"wzory_wzory2",
     [](L& t) -> platform::ComboBox& {
         KatalogRoboczy::zapisz("nazwy.txt", "pierwszy\r\ndrugi\r\n");
         KatalogRoboczy::zapisz("wzory.txt", "a+b\r\na-b\r\n");
         wzory& w = t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór);
         t.drive.click(w.odswiez);  // the own formulas
         return w.wzory2;
     }},
};

TEST_P(KazdaLista, EachArrowChoosesTheNextItemThoughTheClickHandsTheKeysOn) {
    platform::ComboBox& lista = GetParam().otworz(*this);
    platform::Form& f = lista.form();
    ASSERT_TRUE(lista.reachable());
    ASSERT_GE(lista.ListCount(), 2);
    ASSERT_EQ(lista.ListIndex(), -1);
    kliknij_w_tekst(lista);
    strzalka(f, key_down);
    strzalka(f, key_down);
    EXPECT_EQ(lista.ListIndex(), 1) << "the second Down chooses the second item";
    EXPECT_EQ(lista.Text(), lista.List(1));
    strzalka(f, key_up);
    EXPECT_EQ(lista.ListIndex(), 0);
    EXPECT_EQ(f.focused(), &lista) << "the keys are still in the list";
}

INSTANTIATE_TEST_SUITE_P(Okna, KazdaLista, ::testing::ValuesIn(listy),
                         [](const ::testing::TestParamInfo<Lista>& i) { return std::string(i.param.nazwa); });

// A pick from the open list still hands the keys on, as the window's Click says.
TEST_F(ListyStrzalkami, APickFromTheOpenListHandsTheKeysOn) {
    lpierwsze& w = otworz_klawiszem<lpierwsze>(5);
    kliknij_w_tekst(w.rodzaj);
    strzalka(w, key_down);
    drive.pick(w.rodzaj, 2);
    EXPECT_EQ(w.focused(), &w.Text1);
    drive.type_at_focus(w, u"42");
    EXPECT_EQ(s(w.Text1.Text()), "42");
    EXPECT_EQ(w.rodzaj.ListIndex(), 2);
}

}  // namespace
}  // namespace numerion::test
