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
        po_wyborze(w, w.rodzaj, 1, w.liczba1, u"abc12", "12");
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

}  // namespace
}  // namespace numerion::test
