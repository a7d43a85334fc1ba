// The unit converter window, driven as a user drives it: its lists, "=", the copy into the
// main window, DEL, C, the key filters and its lifetime.
#include "graphs_units/jednostki.h"

#include <iterator>
#include <vector>

#include "graphs_units/przypadki_przeliczen.h"

#include "shell/aplikacja.h"

namespace numerion::test {
namespace {

class Jednostki : public Okna {
protected:
    jednostki& otworz() {
        drive.click(glowne().jednostkiq);
        return app.get<jednostki>();
    }
    // Picks a kind, both units and types the amount, then presses "=".
    std::string przelicz(jednostki& w, int kind, int from, int to, std::string_view amount) {
        drive.pick(w.wybor, kind);
        drive.pick(w.jednostka1, from);
        drive.pick(w.jednostka2, to);
        w.ilosc1.set_Text(u"");
        drive.type(w.ilosc1, u(amount));
        drive.click(w.oblicz);
        return s(w.ilosc2.Text());
    }
    static std::vector<std::string> items(platform::ComboBox& list) {
        std::vector<std::string> out;
        for (const std::u16string& item : list.items_state()) out.push_back(s(item));
        return out;
    }
};

TEST_F(Jednostki, OpensRoundAtItsPlaceWithTheKindsAndDesignTexts) {
    jednostki& w = otworz();
    EXPECT_TRUE(w.is_shown());
    EXPECT_TRUE(glowne().is_shown());
    EXPECT_EQ(w.Left(), 105);
    EXPECT_EQ(w.Top(), 105);
    ASSERT_TRUE(w.state().region.has_value());
    EXPECT_EQ(w.wybor.ListCount(), 14);
    EXPECT_EQ(s(w.wybor.List(0)), "ciśnienie");
    EXPECT_EQ(s(w.wybor.List(13)), "temperatura");
    EXPECT_EQ(s(w.wybor.Text()), "Wybierz rodzaj jednostek");
    EXPECT_EQ(s(w.jednostka1.Text()), "Wybierz jednostke 1");
    EXPECT_EQ(s(w.jednostka2.Text()), "Wybierz jednostke 2");
    EXPECT_EQ(w.jednostka1.ListCount() + w.jednostka2.ListCount(), 0);
    EXPECT_EQ(s(w.Label3.Caption()), "Roszaj jednostek:");
    EXPECT_FALSE(w.ilosc2.design().accepts_paste);
    EXPECT_TRUE(w.ilosc1.design().accepts_paste);
}

TEST_F(Jednostki, AKindFillsBothUnitListsInTableOrderWithEmptyTexts) {
    jednostki& w = otworz();
    drive.pick(w.wybor, 1);
    const std::vector<std::string> czas = {"doba", "godzina", "minuta", "rok", "sekunda"};
    EXPECT_EQ(items(w.jednostka1), czas);
    EXPECT_EQ(items(w.jednostka2), czas);
    EXPECT_EQ(s(w.jednostka1.Text()), "");
    EXPECT_EQ(s(w.jednostka2.Text()), "");
    EXPECT_EQ(w.jednostka1.ListIndex(), -1);
    EXPECT_EQ(przelicz(w, 1, 1, 4, "2"), "7200");
    EXPECT_EQ(przelicz(w, 13, 1, 0, "100"), "373,15");
    EXPECT_EQ(przelicz(w, 2, 1, 0, "1"), "0,393700787401575");
}

TEST_F(Jednostki, EqualsConvertsOnlyBetweenTheTwoUnitsShown) {
    jednostki& w = otworz();
    EXPECT_EQ(przelicz(w, 2, 8, 0, "1"), "39,3700787401575");
    // another kind, or the same one again, forgets both units
    for (int kind : {1, 1}) {
        drive.pick(w.wybor, kind);
        drive.click(w.oblicz);
        EXPECT_EQ(s(w.ilosc2.Text()), "") << kind;
        w.ilosc2.set_Text(u"5");
    }
    // one unit is not enough, in either list
    drive.pick(w.jednostka1, 1);
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "");
    drive.pick(w.wybor, 1);
    drive.pick(w.jednostka2, 1);
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "");
    // Backspace in a list's text leaves it naming no unit
    drive.pick(w.jednostka1, 0);
    drive.select(w.jednostka1, 4, 0);
    drive.type(w.jednostka1, u"\b");
    EXPECT_EQ(s(w.jednostka1.Text()), "dob");
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "");
    drive.pick(w.jednostka1, 0);
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "24");
}

// Conversions a user can check against the units' definitions, made with the keys only:
// Tab to each list and its arrows to the item, the amount typed, Enter on "=".
TEST_F(Jednostki, ByKeysUnitsConvertAsTheirDefinitionsSay) {
    using Przypadek = przelicznik::dokladnie::PrzypadekPrzeliczenia;
    const Przypadek przypadki[] = {
        {"długość", "cal [inch]", "stopa angielska [foot]", "12", "1"},
        {"długość", "cal [inch]", "jard angielski", "36", "1"},
        {"czas", "doba", "rok", "365", "1"},
        {"masa", "funt angielski [Lb]", "kilogram [kg]", "1", "0,45359237"},
        {"masa", "cetnar [cwt]", "funt angielski [Lb]", "1", "112"},
        {"objętość", "galon amerykański", "litr [l]", "1", "3,785411784"},
        {"objętość", "galon angielski", "litr [l]", "1", "4,54609"},
        {"powierzchnia", "stopa kwadratowa [foot^2]", "cal kwadratowy [inch^2]", "1", "144"},
        {"długość", "cal [inch]", "stopa angielska [foot]", "-123456789012345678901234", "-1,02880657510288E+22"},
    };
    jednostki& w = otworz();
    // the arrows walk the list from where it stands to the item, each step a choice
    const auto wybierz = [&](platform::ComboBox& lista, const char* nazwa) {
        int cel = 0;
        while (cel < lista.ListCount() && s(lista.List(cel)) != nazwa) ++cel;
        ASSERT_LT(cel, lista.ListCount()) << nazwa;
        ASSERT_TRUE(tab_do(lista)) << nazwa;
        for (int krok = 0; krok <= lista.ListCount() && lista.ListIndex() != cel; ++krok)
            w.user_key_down(w.focused(), lista.ListIndex() < cel ? platform::key_down : platform::key_up, 0);
        ASSERT_EQ(s(lista.Text()), nazwa);
    };
    // the fifteenth digit is the exact value's, rounded once
    std::vector<Przypadek> wszystkie(std::begin(przypadki), std::end(przypadki));
    wszystkie.insert(wszystkie.end(), std::begin(przelicznik::dokladnie::przypadki_uzytkownika),
                     std::end(przelicznik::dokladnie::przypadki_uzytkownika));
    for (const Przypadek& p : wszystkie) {
        wybierz(w.wybor, p.rodzaj);
        wybierz(w.jednostka1, p.z);
        wybierz(w.jednostka2, p.na);
        ASSERT_TRUE(tab_do(w.kasujc));
        nacisnij(w, platform::key_enter, u'\r');
        ASSERT_TRUE(tab_do(w.ilosc1));
        klawiatura(w, p.ilosc);
        ASSERT_TRUE(tab_do(w.oblicz));
        nacisnij(w, platform::key_enter, u'\r');
        EXPECT_EQ(s(w.ilosc2.Text()), p.wynik) << p.ilosc << " " << p.z << " -> " << p.na;
    }
}

TEST_F(Jednostki, AFailedConversionEmptiesTheResult) {
    jednostki& w = otworz();
    EXPECT_EQ(przelicz(w, 11, 0, 14, "1"), "1E+30");
    w.ilosc1.set_Text(u"1" + std::u16string(300, u'0'));
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "");
}

TEST_F(Jednostki, AReopenedConverterStartsAfreshAndHasNoUnits) {
    jednostki& w = otworz();
    EXPECT_EQ(przelicz(w, 1, 0, 1, "1"), "24");
    w.Move(3000, 2000);
    drive.click(w.koniec);
    EXPECT_FALSE(w.is_loaded());
    EXPECT_TRUE(glowne().is_shown());
    otworz();
    EXPECT_EQ(w.Left(), 105);
    EXPECT_EQ(s(w.ilosc1.Text()), "");
    EXPECT_EQ(s(w.jednostka1.Text()), "Wybierz jednostke 1");
    drive.type(w.ilosc1, u"3");
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "");
}

TEST_F(Jednostki, OpeningItAgainLeavesItWhereItIs) {
    jednostki& w = otworz();
    w.Move(3000, 2000);
    drive.type(w.ilosc1, u"7");
    otworz();
    EXPECT_EQ(w.Left(), 3000);
    EXPECT_EQ(s(w.ilosc1.Text()), "7");
}

TEST_F(Jednostki, KeyFiltersLetOnlyTheAmountBeTyped) {
    jednostki& w = otworz();
    drive.type(w.ilosc1, u"12a.,E+-3\r");
    EXPECT_EQ(s(w.ilosc1.Text()), "12-3");
    w.ilosc2.set_Text(u"45");
    drive.type(w.ilosc2, u"6-");
    EXPECT_EQ(s(w.ilosc2.Text()), "45");
    drive.select(w.ilosc2, 2, 0);
    drive.type(w.ilosc2, u"\b");
    EXPECT_EQ(s(w.ilosc2.Text()), "4");
    drive.type(w.wybor, u"x1");
    EXPECT_EQ(s(w.wybor.Text()), "Wybierz rodzaj jednostek");
    // the converter has no key preview: nothing reaches the main window
    EXPECT_EQ(dzialanie(), "");
}

// Every list gives the keys back to the amount once a unit or a kind is chosen.
TEST_F(Jednostki, AfterAChoiceTypingGoesToTheAmount) {
    jednostki& w = otworz();
    drive.type(w.ilosc1, u"1");
    for (platform::ComboBox* list : {&w.wybor, &w.jednostka1, &w.jednostka2}) {
        drive.pick(*list, list == &w.wybor ? 1 : 2);
        EXPECT_EQ(w.focused(), &w.ilosc1);
        drive.type_at_focus(w, u"2");
    }
    EXPECT_EQ(s(w.ilosc1.Text()), "1222");
    EXPECT_EQ(s(w.jednostka2.Text()), "minuta");
}

// The amount takes a paste only if its keys could have typed it: a comma or a point
// would be read as the end of the number.
TEST_F(Jednostki, APasteIntoTheAmountObeysItsFilter) {
    jednostki& w = otworz();
    for (const char16_t* refused : {u"12,5", u"12.5", u"1e3"}) {
        drive.paste(w.ilosc1, refused);
        EXPECT_EQ(s(w.ilosc1.Text()), "");
    }
    drive.paste(w.ilosc1, u"-12");
    EXPECT_EQ(s(w.ilosc1.Text()), "-12");
}

// The lists' keys type nothing, so a paste into their text takes nothing either: a list
// never shows a unit that "=" does not convert from.
TEST_F(Jednostki, AListTakesNoPaste) {
    jednostki& w = otworz();
    EXPECT_EQ(przelicz(w, 0, 0, 1, "1"), "1,03322745279989");  // atmosfera -> atmosfera techniczna
    drive.paste(w.jednostka1, u"bar [bar]");
    EXPECT_EQ(s(w.jednostka1.Text()), "atmosfera fizyczna [atm]");
    EXPECT_EQ(w.jednostka1.ListIndex(), 0);
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "1,03322745279989");
    drive.paste(w.jednostka2, u"bar [bar]");
    EXPECT_EQ(s(w.jednostka2.Text()), "atmosfera techniczna [at]");
    drive.paste(w.wybor, u"12,5");
    EXPECT_EQ(s(w.wybor.Text()), "ciśnienie");
}

TEST_F(Jednostki, ClearEmptiesBothBoxesAndKeepsTheUnits) {
    jednostki& w = otworz();
    EXPECT_EQ(przelicz(w, 6, 5, 2, "180"), "3,14159265358979");  // π to fifteen digits
    drive.click(w.kasujc);
    EXPECT_EQ(s(w.ilosc1.Text()), "");
    EXPECT_EQ(s(w.ilosc2.Text()), "");
    drive.type(w.ilosc1, u"90");
    drive.click(w.oblicz);
    EXPECT_EQ(s(w.ilosc2.Text()), "1,5707963267949");
}

TEST_F(Jednostki, DeleteGoesOnLeftwardsFromWhereTheCaretStood) {
    struct Case {
        const char* text;
        int caret;
        std::vector<const char*> after;   // the text after each press
    };
    const Case cases[] = {
        {"987", 3, {"98", "9", "", ""}},
        {"123", 0, {"12", "1", ""}},
        {"12345", 3, {"1245", "145", "45", "4"}},
        {"-1E5", 4, {"-1E", "-1", "-", ""}},
    };
    for (const Case& c : cases) {
        jednostki& w = otworz();
        w.ilosc1.set_Text(u(c.text));
        drive.select(w.ilosc1, c.caret, 0);
        for (const char* expected : c.after) {
            drive.click(w.kasuj);
            EXPECT_EQ(s(w.ilosc1.Text()), expected) << c.text;
            EXPECT_EQ(w.ilosc1.SelStart(), 0) << c.text;
        }
        drive.click(w.koniec);
    }
}

TEST_F(Jednostki, DeleteAfterClearWithAShorterTextDeletesAtTheEnd) {
    jednostki& w = otworz();
    w.ilosc1.set_Text(u"123456");
    drive.select(w.ilosc1, 5, 0);
    drive.click(w.kasuj);   // remembers 4
    drive.click(w.kasujc);
    drive.type(w.ilosc1, u"12");
    drive.select(w.ilosc1, 0, 0);
    drive.click(w.kasuj);
    EXPECT_EQ(s(w.ilosc1.Text()), "1");
}

TEST_F(Jednostki, CopyGoesAfterTheSelectionOrAtTheCaretOfTheShownMainWindow) {
    jednostki& w = otworz();
    przelicz(w, 1, 1, 2, "1");   // 60
    program& p = glowne();
    pisz("2+3");
    drive.select(p.Text1, 1, 2);
    drive.click(w.dr_button1[0]);
    EXPECT_EQ(dzialanie(), "2+360");
    EXPECT_EQ(p.Text1.SelStart(), 5);
    EXPECT_EQ(p.Text1.SelLength(), 0);
    drive.select(p.Text1, 1, 0);
    drive.click(w.dr_button1[1]);
    EXPECT_EQ(dzialanie(), "260+360");
    EXPECT_EQ(p.Text1.SelStart(), 3);
    // the copied text is restyled like typed text
    EXPECT_EQ(p.Text1.runs().front().font.size, 20);
    // nothing to copy: nothing changes, the selection stays
    drive.click(w.kasujc);
    drive.select(p.Text1, 0, 2);
    drive.click(w.dr_button1[0]);
    EXPECT_EQ(dzialanie(), "260+360");
    EXPECT_EQ(p.Text1.SelLength(), 2);
}

TEST_F(Jednostki, CopyIntoAHiddenMainWindowWaitsThereUntilItIsShown) {
    jednostki& w = otworz();
    przelicz(w, 2, 1, 0, "1");
    program& p = glowne();
    pisz("2*");
    drive.click(p.dodajwzór);   // the editor hides the main window, which keeps everything
    ASSERT_FALSE(p.is_shown());
    drive.click(w.dr_button1[0]);
    EXPECT_FALSE(p.is_shown());
    EXPECT_EQ(dzialanie(), "2*0,393700787401575");
}

TEST_F(Jednostki, CopyIntoAnUnloadedMainWindowLoadsItHidden) {
    jednostki& w = otworz();
    przelicz(w, 13, 0, 1, "264");
    program& p = glowne();
    pisz("5");
    drive.key_down(p.Text1, 113);   // F2: to another tool, the main window unloads
    ASSERT_FALSE(p.is_loaded());
    ASSERT_TRUE(w.is_shown());
    drive.click(w.dr_button1[1]);
    EXPECT_TRUE(p.is_loaded());
    EXPECT_FALSE(p.is_shown());
    EXPECT_EQ(s(p.Text1.text_state()), "-9,15");
    EXPECT_EQ(p.wzory1.ListCount(), 5);   // its own load ran
    EXPECT_EQ(p.Text1.sel_start_state(), 5);
}

}  // namespace
}  // namespace numerion::test
