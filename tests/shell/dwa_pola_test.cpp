// The keypad and delete key of a window with two input boxes, on a small window built the
// way the tool windows and the formula editor build theirs.
#include "shell/dwa_pola.h"

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/test_driver.h"
#include "support/u16.h"
#include "text/liczby.h"

namespace numerion {
namespace {
using test::s;
using test::u;

namespace design {
inline const platform::FormDesign okno{.name = u"okno", .width = 667, .height = 667, .key_preview = true};
inline const platform::Design liczba1{.name = u"liczba1", .width = 200, .height = 40, .tag = u"1"};
inline const platform::Design liczba2{.name = u"liczba2", .top = 50, .width = 200, .height = 40};
inline platform::Design key(std::u16string name) { return {.name = std::move(name), .top = 100}; }
}  // namespace design

struct okno_vars {
    PozycjeDwochPol pozycje;   // remembered between presses, as in the formula editor
};

class okno : public platform::Form {
public:
    explicit okno(platform::Application& app) : Form(app, design::okno) {
        liczba1.Click = [this] { wybierz_pole(liczba1, liczba2); };
        liczba2.Click = [this] { wybierz_pole(liczba2, liczba1); };
        liczba1.Change = [this] { ++zmiany; };
        liczba2.Change = [this] { ++zmiany; };
        cy5.Click = [this] { wstaw_znak(liczba1, liczba2, u"5"); };
        mod.Click = [this] { wstaw_znak(liczba1, liczba2, u"MOD"); };
        kasuj.Click = [this] {   // a fresh caret at every press, as in the tool windows
            PozycjeDwochPol jednorazowe;
            usun_znak(liczba1, liczba2, jednorazowe);
        };
        kasuj_pamietajacy.Click = [this] { usun_znak(liczba1, liczba2, v.pozycje); };
    }
    platform::RichTextBox liczba1{*this, design::liczba1};
    platform::RichTextBox liczba2{*this, design::liczba2};
    platform::Button cy5{*this, design::key(u"cy5")};
    platform::Button mod{*this, design::key(u"mod")};
    platform::Button kasuj{*this, design::key(u"kasuj")};
    platform::Button kasuj_pamietajacy{*this, design::key(u"kasuj_pamietajacy")};
    platform::Variables<okno_vars> v{*this};
    int zmiany = 0;
};

class DwaPola : public ::testing::Test {
protected:
    DwaPola() {
        set_decimal_separator(u',');
        app.add<okno>();
        w().Show();
    }
    okno& w() { return app.get<okno>(); }
    // Puts a text into a box, then the caret and selection where the case wants them.
    void przygotuj(platform::RichTextBox& box, const char* text, int start, int length) {
        box.set_Text(u(text));
        drive.select(box, start, length);
    }

    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    platform::Driver drive{app, fakes.clock};
};

TEST_F(DwaPola, TheTargetIsTheBoxWhoseTagReadsAsOne) {
    struct Case {
        const char* tag1;
        const char* tag2;
        const char* target;   // "1", "2" or "" for none
    };
    const Case cases[] = {
        {"1", "", "1"},     // as loaded
        {"1", "1", "1"},    // the first box is tested first
        {"0", "1", "2"},    // after a click in the second box
        {"0", "0", ""},
        {"", "1", ""},      // a first Tag that is no number ends the choice
        {"x", "1", ""},
        {"1,0", "0", "1"},  // read as a number in the system's format
        {"0", "01", "2"},
        {"2", "1", "2"},
    };
    okno& o = w();
    for (const Case& c : cases) {
        o.liczba1.set_Tag(u(c.tag1));
        o.liczba2.set_Tag(u(c.tag2));
        platform::EditBase* target = pole_docelowe(o.liczba1, o.liczba2);
        const std::string got = target == &o.liczba1 ? "1" : target == &o.liczba2 ? "2" : "";
        EXPECT_EQ(got, c.target) << c.tag1 << " / " << c.tag2;
    }
}

TEST_F(DwaPola, AClickInABoxMovesTheKeypadThere) {
    okno& o = w();
    drive.click(o.cy5);
    EXPECT_EQ(s(o.liczba1.Text()), "5");
    drive.click(o.liczba2);
    EXPECT_EQ(s(o.liczba1.Tag()), "0");
    EXPECT_EQ(s(o.liczba2.Tag()), "1");
    drive.click(o.cy5);
    drive.click(o.mod);
    EXPECT_EQ(s(o.liczba1.Text()), "5");
    EXPECT_EQ(s(o.liczba2.Text()), "5MOD");
    o.set_focus(&o.liczba1);   // focus moved without a click keeps the target
    drive.click(o.cy5);
    EXPECT_EQ(s(o.liczba2.Text()), "5MOD5");
    drive.click(o.liczba1);
    drive.click(o.cy5);
    EXPECT_EQ(s(o.liczba1.Text()), "55");
}

TEST_F(DwaPola, TheKeypadInsertsAtTheCaretOrRightAfterTheSelection) {
    struct Case {
        const char* text;
        int start, length;
        const char* after;
        int caret;
    };
    const Case cases[] = {
        {"", 0, 0, "5", 1},
        {"13", 1, 0, "153", 2},
        {"123", 1, 1, "1253", 3},   // the selected 2 stays
        {"45", 0, 2, "455", 3},     // the whole text selected: nothing is removed
        {"45", 0, 0, "545", 1},
    };
    okno& o = w();
    for (const Case& c : cases) {
        przygotuj(o.liczba1, c.text, c.start, c.length);
        const int changes = o.zmiany;
        drive.click(o.cy5);
        EXPECT_EQ(s(o.liczba1.Text()), c.after) << c.text;
        EXPECT_EQ(o.liczba1.SelStart(), c.caret) << c.text;
        EXPECT_EQ(o.liczba1.SelLength(), 0) << c.text;
        EXPECT_EQ(o.zmiany, changes + 1) << "one write, one change: " << c.text;
    }
}

TEST_F(DwaPola, WithoutATargetNoKeyChangesAnything) {
    okno& o = w();
    o.liczba1.set_Text(u"12");
    o.liczba2.set_Text(u"34");
    o.liczba1.set_Tag(u"0");
    o.liczba2.set_Tag(u"0");
    const int changes = o.zmiany;
    drive.click(o.cy5);
    drive.click(o.kasuj);
    drive.click(o.kasuj_pamietajacy);
    EXPECT_EQ(s(o.liczba1.Text()), "12");
    EXPECT_EQ(s(o.liczba2.Text()), "34");
    EXPECT_EQ(o.zmiany, changes);
}

// A fresh caret at every press: with the caret at the start the last token always goes.
TEST_F(DwaPola, TheDeleteKeyWithoutMemoryWorksAtTheCaretOrFromTheEnd) {
    struct Press {
        const char* text;
        int caret;
    };
    struct Case {
        const char* text;
        int start, length;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"1234", 4, 0, {{"123", 3}, {"12", 2}, {"1", 1}, {"", 0}, {"", 0}}},
        {"1234", 3, 0, {{"124", 2}, {"14", 1}}},
        {"1234", 1, 0, {{"234", 0}, {"23", 0}, {"2", 0}}},
        {"1234", 1, 2, {{"234", 0}}},   // a selection counts as a caret at its start
        {"1234", 0, 0, {{"123", 0}, {"12", 0}}},
        {"2ASIN", 5, 0, {{"2", 1}}},
        {"3PI", 3, 0, {{"3", 1}}},
        {"5MOD", 4, 0, {{"5", 1}}},
        {"LOGN", 4, 0, {{"", 0}}},
        {"2sin", 4, 0, {{"2si", 3}}},
        {"12X", 3, 0, {{"12", 2}}},     // a sign outside every row goes alone
    };
    okno& o = w();
    for (const Case& c : cases) {
        przygotuj(o.liczba1, c.text, c.start, c.length);
        for (const Press& p : c.presses) {
            drive.click(o.kasuj);
            EXPECT_EQ(s(o.liczba1.Text()), p.text) << c.text;
            EXPECT_EQ(o.liczba1.SelStart(), p.caret) << c.text << " -> " << p.text;
            EXPECT_EQ(o.liczba1.SelLength(), 0) << c.text;
        }
    }
}

TEST_F(DwaPola, TheDeleteKeyActsOnTheTargetOnly) {
    okno& o = w();
    o.liczba1.set_Text(u"111");
    drive.click(o.liczba2);
    o.liczba2.set_Text(u"222");
    drive.click(o.kasuj);
    EXPECT_EQ(s(o.liczba1.Text()), "111");
    EXPECT_EQ(s(o.liczba2.Text()), "22");
}

// The editor's key: each box remembers its own place, so a place remembered in one box is
// never used in the other.
TEST_F(DwaPola, EachBoxKeepsItsOwnRememberedCaret) {
    okno& o = w();
    przygotuj(o.liczba1, "SIN(30)+COS", 8, 0);   // caret after the "+"
    drive.click(o.kasuj_pamietajacy);
    EXPECT_EQ(s(o.liczba1.Text()), "SIN(30)COS");
    EXPECT_EQ(o.liczba1.SelStart(), 7);
    EXPECT_EQ(o.v.pozycje.pierwsze, 7);

    drive.click(o.liczba2);
    przygotuj(o.liczba2, "abcdefghij", 0, 0);
    drive.click(o.kasuj_pamietajacy);   // nothing remembered here: the last token goes
    EXPECT_EQ(s(o.liczba2.Text()), "abcdefghi");
    EXPECT_EQ(o.liczba2.SelStart(), 0);
    drive.click(o.kasuj_pamietajacy);   // the place below 0 counts as the end, then the caret goes there
    EXPECT_EQ(s(o.liczba2.Text()), "abcdefgh");
    EXPECT_EQ(o.liczba2.SelStart(), 8);
    EXPECT_EQ(o.v.pozycje.pierwsze, 7);   // the first box's place is untouched

    drive.click(o.liczba1);
    drive.select(o.liczba1, 0, 0);
    drive.click(o.kasuj_pamietajacy);   // its own place 7: the token before it, ")"
    EXPECT_EQ(s(o.liczba1.Text()), "SIN(30COS");
    EXPECT_EQ(o.liczba1.SelStart(), 6);
}

TEST_F(DwaPola, ARememberedCaretPastTheEndOfAShortenedTextCountsAsTheEnd) {
    okno& o = w();
    przygotuj(o.liczba1, "123456", 6, 0);
    drive.click(o.kasuj_pamietajacy);   // remembers 5
    o.liczba1.set_Text(u"12");          // shortened by other means, caret at 0
    drive.click(o.kasuj_pamietajacy);
    EXPECT_EQ(s(o.liczba1.Text()), "1");
    EXPECT_EQ(o.liczba1.SelStart(), 1);
}

}  // namespace
}  // namespace numerion
