// The tool windows from the keyboard alone: a choice from a list gives the keys back to
// the box typing goes to, Tab routes as a click does, and a paste into a number box obeys
// the box's filter.
#include "narzedzia.h"

namespace numerion::test {
namespace {

class Klawiatura : public Narzedzia {
protected:
    // Picks the item, then types: what is typed lands in `box` and the list keeps its item.
    void po_wyborze(platform::Form& f, platform::ComboBox& list, int item, platform::EditBase& box,
                    std::u16string_view typed, const char* box_text) {
        drive.pick(list, item);
        EXPECT_EQ(f.focused(), &box);
        drive.type_at_focus(f, typed);
        EXPECT_EQ(tekst(box), box_text);
        EXPECT_EQ(list.Text(), list.List(item));
    }
    void zamknij(platform::Form& f) {
        app.get<program>().Show();
        f.Hide();
        f.Unload();
    }
};

TEST_F(Klawiatura, APickGivesTheKeysBackToTheBoxTypingGoesTo) {
    {
        SCOPED_TRACE("systemy: the box the keypad writes into");
        systemy& w = otworz<systemy>();
        po_wyborze(w, w.rodzaj, 1, w.liczba1, u"+F12", "F12");
        drive.click(w.liczba2);
        po_wyborze(w, w.rodzaj, 0, w.liczba2, u"7", "7");
        zamknij(w);
    }
    {
        SCOPED_TRACE("statystyka: the number box, or przybl after a click there");
        statystyka& w = otworz<statystyka>();
        po_wyborze(w, w.rodzaj, 2, w.Text1, u"42", "42");
        drive.click(w.przybl);
        po_wyborze(w, w.rodzaj, 6, w.przybl, u"3", "35");
        zamknij(w);
    }
    {
        SCOPED_TRACE("lpierwsze: the number box");
        lpierwsze& w = otworz<lpierwsze>();
        po_wyborze(w, w.rodzaj, 3, w.Text1, u"42", "42");
        zamknij(w);
    }
    {
        SCOPED_TRACE("row: the first coefficient");
        row& w = otworz<row>();
        po_wyborze(w, w.rodzaj, 2, w.wsx[1], u"42", "42");
        zamknij(w);
    }
}

// Tab into przybl routes typing there as a click does, and Shift+Tab back to the number box
// routes it to the keys again.
TEST_F(Klawiatura, TabIntoABoxRoutesTypingThereAsAClickDoes) {
    statystyka& w = otworz<statystyka>();
    drive.click(w.Text1);
    drive.tab(w);
    ASSERT_EQ(w.focused(), &w.przybl);
    drive.type_at_focus(w, u"7");
    EXPECT_EQ(tekst(w.przybl), "7") << "Tab selected the places, so the digit replaced them";
    EXPECT_EQ(tekst(w.Text1), "") << "the digit went where the caret is, and nowhere else";
    drive.tab(w, true);
    ASSERT_EQ(w.focused(), &w.Text1);
    drive.type_at_focus(w, u"3");
    EXPECT_EQ(tekst(w.Text1), "3");
    EXPECT_EQ(tekst(w.przybl), "7");
}

// The whole paste or nothing: a number box takes only what its keys could have typed, so
// a decimal comma never reaches a reading that would stop at it.
TEST_F(Klawiatura, APasteIntoANumberBoxIsTakenOnlyIfItsKeysCouldTypeIt) {
    struct Case {
        const char* what;
        const char16_t* pasted;
        const char* shown;
    };
    auto wklej = [this](platform::EditBase& box, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            box.set_Text(u"");
            drive.paste(box, c.pasted);
            EXPECT_EQ(tekst(box), c.shown) << c.what;
        }
    };
    dziel& d = otworz<dziel>();
    wklej(d.liczba1, {{"gcd: a comma", u"12,5", ""}, {"gcd: digits", u"125", "125"}});
    wklej(d.liczba2, {{"gcd: a sign", u"-8", ""}, {"gcd: digits", u"8", "8"}});
    zamknij(d);
    statystyka& st = otworz<statystyka>();
    wklej(st.Text1, {{"statistics: an exponent", u"1,8E+308", ""}, {"statistics: digits", u"18", "18"}});
    wklej(st.liczby, {{"statistics: the list of values", u"5", ""}});
    wklej(st.kolejne, {{"statistics: the sorted list", u"5", ""}});
    zamknij(st);
    lpierwsze& lp = otworz<lpierwsze>();
    wklej(lp.Text1, {{"primes: letters", u"12a", ""}, {"primes: digits", u"97", "97"}});
    zamknij(lp);
    row& r = otworz<row>();
    drive.pick(r.rodzaj, 0);
    wklej(r.wsx[1], {{"equation: a comma", u"0,5", ""}, {"equation: point and sign", u"-0.5", "-0.5"}});
}

}  // namespace
}  // namespace numerion::test
