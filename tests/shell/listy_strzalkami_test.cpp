// Every list whose choice hands the keys to a box, walked with the arrow keys as a user
// walks it: a click into its text, then Down, Down and Up where the keyboard is. The
// keys stay in the list after each choice, so each arrow chooses the next item. A formula
// list takes no typed text: a character typed after a choice goes where the choice sends
// typing, and Backspace, Delete and a paste go with it.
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
    using Okna::app;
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

// A formula list takes no typed text: after an arrow choice a character typed at it goes
// where the choice's Click sends typing, the keys with it, and so do Backspace, Delete and
// a paste, so Backspace right after a choice starts taking back what the choice appended.
// Ctrl+A types nothing anywhere, and the list's caption never changes.
struct WpisPoWyborze {
    const char* nazwa;
    // Opens the window and returns the list; the box typing reaches after a choice.
    platform::ComboBox& (*otworz)(ListyStrzalkami&);
    platform::EditBase& (*pole)(ListyStrzalkami&);
    const char* znak;
};
void PrintTo(const WpisPoWyborze& w, std::ostream* o) { *o << w.nazwa; }

class KazdaListaWzorow : public ListyStrzalkami, public ::testing::WithParamInterface<WpisPoWyborze> {};

platform::EditBase& dzialanie_glowne(L& t) { return t.glowne().Text1; }
wzory& edytor(L& t) { return t.otworz_przyciskiem<wzory>(t.glowne().dodajwzór); }
void wlasne_wzory() {
    KatalogRoboczy::zapisz("nazwy.txt", "m\xf3j\r\ndrugi\r\n");  // CP1250
    KatalogRoboczy::zapisz("wzory.txt", "3*4+13\r\na-b\r\n");
}

const WpisPoWyborze wpisy[] = {
    {"program_kategorie", [](L& t) -> platform::ComboBox& { return t.glowne().wzory1; }, dzialanie_glowne, "2"},
    {"program_wzory_wbudowane",
     [](L& t) -> platform::ComboBox& {
         t.drive.pick(t.glowne().wzory1, 2);  // trygonometria
         return t.glowne().wzory2;
     },
     dzialanie_glowne, "2"},
    {"program_wzory_wlasne",
     [](L& t) -> platform::ComboBox& {
         wlasne_wzory();
         t.drive.pick(t.glowne().wzory1, 4);
         return t.glowne().wzory2;
     },
     dzialanie_glowne, "1"},
    {"program_wielkosci",
     [](L& t) -> platform::ComboBox& {
         t.drive.pick(t.glowne().wzory1, 1);
         t.drive.pick(t.glowne().wzory2, 2);
         return t.glowne().wzory3;
     },
     dzialanie_glowne, "2"},
    {"wzory_wlasne",
     [](L& t) -> platform::ComboBox& {
         wlasne_wzory();
         t.drive.click(edytor(t).odswiez);
         return t.app.get<wzory>().wzory2;
     },
     [](L& t) -> platform::EditBase& { return t.app.get<wzory>().Text1; }, "2"},
    {"wzory_wlasne_do_nazwy",
     [](L& t) -> platform::ComboBox& {
         wlasne_wzory();
         wzory& w = edytor(t);
         t.drive.click(w.odswiez);
         t.drive.click(w.Text2);  // the name is the box the lists send typing to
         return w.wzory2;
     },
     [](L& t) -> platform::EditBase& { return t.app.get<wzory>().Text2; }, "a"},
};

TEST_P(KazdaListaWzorow, AfterAnArrowChoiceTypingBackspaceDeleteAndAPasteActInTheBox) {
    const WpisPoWyborze& p = GetParam();
    platform::ComboBox& lista = p.otworz(*this);
    platform::EditBase& pole = p.pole(*this);
    platform::Form& f = lista.form();
    drive.type(pole, u"12");
    ASSERT_TRUE(tab_do(lista));
    strzalka(f, key_down);
    strzalka(f, key_down);
    EXPECT_EQ(lista.ListIndex(), 1) << "before anything is typed the next arrow chooses the next item";
    ASSERT_EQ(f.focused(), &lista);
    const std::u16string napis = lista.Text(), przed = pole.Text();
    EXPECT_EQ(napis, lista.List(1));

    f.user_key_down(f.focused(), platform::key_a, platform::ctrl_key);
    f.user_type(f.focused(), u'\x01');
    EXPECT_EQ(pole.Text(), przed);
    EXPECT_EQ(f.focused(), &lista);

    nacisnij(f, platform::key_backspace, u'\b');
    std::u16string oczekiwany = przed.substr(0, przed.size() - 1);
    EXPECT_EQ(pole.Text(), oczekiwany) << "Backspace took the last character back";
    EXPECT_EQ(f.focused(), &pole) << "the keys went with it";

    ASSERT_TRUE(tab_do(lista));
    f.user_paste(f.focused(), u"7");
    oczekiwany += u"7";
    EXPECT_EQ(pole.Text(), oczekiwany) << "the paste went in at the box's caret";
    EXPECT_EQ(f.focused(), &pole);

    ASSERT_TRUE(tab_do(lista));
    const char16_t znak = static_cast<char16_t>(*p.znak);
    nacisnij(f, znak >= u'a' ? znak - u'a' + u'A' : znak, znak);
    oczekiwany += znak;
    EXPECT_EQ(pole.Text(), oczekiwany);
    EXPECT_EQ(f.focused(), &pole);

    drive.select(pole, 0, 0);
    ASSERT_TRUE(tab_do(lista));
    f.user_key_down(f.focused(), platform::key_delete, 0);
    oczekiwany.erase(0, 1);
    EXPECT_EQ(pole.Text(), oczekiwany) << "Delete took the character after the box's caret";
    EXPECT_EQ(f.focused(), &pole);

    EXPECT_EQ(lista.Text(), napis) << "nothing typed shows in two places";
    EXPECT_EQ(lista.ListIndex(), 1);
    EXPECT_EQ(app.handler_errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Okna, KazdaListaWzorow, ::testing::ValuesIn(wpisy),
                         [](const ::testing::TestParamInfo<WpisPoWyborze>& i) { return std::string(i.param.nazwa); });

// An own formula chosen by the arrows, then 1 and Backspace: the expression is the formula
// again, and Enter evaluates what it shows.
TEST_F(ListyStrzalkami, AnOwnFormulaThenADigitAndBackspaceEvaluatesTheFormula) {
    wlasne_wzory();
    program& p = glowne();
    drive.pick(p.wzory1, 4);
    ASSERT_TRUE(tab_do(p.wzory2));
    strzalka(p, key_down);
    EXPECT_EQ(dzialanie(), "3*4+13");
    klawiatura(p, "1");
    EXPECT_EQ(dzialanie(), "3*4+131");
    nacisnij(p, platform::key_backspace, u'\b');
    klawiatura(p, "\r");
    EXPECT_EQ(s(p.wzory2.Text()), "mój");
    EXPECT_EQ(historia(0), "3*4+13");
    EXPECT_EQ(wynik(), "25");
}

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
