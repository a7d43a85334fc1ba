// The frame the five tool windows share: switching, the side and beside buttons, the menu,
// the links, the close key, the load and the leftover keys.
#include "narzedzia.h"

#include <array>

#include "shell/informacje.h"
#include "shell/strony.h"

namespace numerion::test {
namespace {

// The windows of the tool row, in its order; 0 is the main window.
constexpr std::array<const char16_t*, 6> okna = {u"program", u"dziel", u"systemy", u"row", u"statystyka", u"lpierwsze"};

// Fixture that loads tool windows straight by form name rather than through the main window's
// F-keys, so each test can put a window at a known place before it switches away.
class Rama : public Narzedzia {
protected:
    // Opens the tool window with index `i` of the tool row at a place of its own.
    OknoNarzedzia& okno(int i) {
        // Tests pass 1 to 5 here: the tool windows, never the main window at index 0.
        platform::Form& f = app.form(okna[static_cast<std::size_t>(i)]);
        f.Load();
        // 4500, 900 is the place the switching tests expect the next window to take over.
        f.Move(4500, 900);
        f.Show();
        // A reference dynamic_cast throws std::bad_cast for a form that is no OknoNarzedzia, so a
        // wrong name fails the test instead of returning a bad reference.
        return dynamic_cast<OknoNarzedzia&>(f);
    }
    platform::OptionButton& przycisk(OknoNarzedzia& w, int i) {
        // Kept in the order of okna, so przycisk(w, i) is the button of the window okna[i]; index
        // 0, kalkulator, leads to the main window.
        std::array<platform::OptionButton*, 6> row = {&w.kalkulator, &w.dzielnik, &w.systemy_licz,
                                                      &w.rownania,   &w.stat,     &w.pierwsze};
        return *row[static_cast<std::size_t>(i)];
    }
};

// Each F-key of each tool window, pressed inside the window's own key handler: the target
// takes its place and the window goes, except for the window's own key.
TEST_F(Rama, FunctionKeysSwitchInPlaceAndTheOwnKeyDoesNothing) {
    // From covers the five tool windows, to all six windows, so F1 (to = 0) back to the main
    // window is checked too; e.g. to = 3 sends 112 + 3 = 115, F4, which opens row.
    for (int from = 1; from <= 5; ++from) {
        for (int to = 0; to <= 5; ++to) {
            // A fresh window each pass, since every switch away unloads the one before.
            OknoNarzedzia& w = okno(from);
            // Sent at kasuj, a control inside the window, so the window's own key handler receives
            // it.
            drive.key_down(w.kasuj, F1 + to);
            platform::Form& target = app.form(okna[static_cast<std::size_t>(to)]);
            if (to == from) {
                EXPECT_TRUE(w.is_shown()) << from;
                // The window's own key must leave its own option button set.
                EXPECT_TRUE(przycisk(w, from).Value());
                continue;
            }
            EXPECT_FALSE(w.is_loaded()) << from << " F" << to + 1;
            ASSERT_TRUE(target.is_shown()) << from << " F" << to + 1;
            EXPECT_EQ(target.Left(), 4500);
            EXPECT_EQ(target.Top(), 900);
            // The target is hidden and unloaded too, so the next pass opens its source from
            // nothing; for to = 0 this closes the main window.
            target.Hide();
            target.Unload();
        }
    }
}

// Moving dziel to 3000, 1500 first lets the test see that row, and later the main window, take
// that place.
TEST_F(Rama, ToolButtonsSwitchAndAWindowComesBackFresh) {
    dziel& d = otworz<dziel>();
    drive.type(d.liczba1, u"12");
    drive.click(d.liczba2);
    d.Move(3000, 1500);
    drive.click(d.rownania);
    row& r = app.get<row>();
    EXPECT_TRUE(r.is_shown());
    EXPECT_EQ(r.Left(), 3000);
    drive.click(r.dzielnik);
    EXPECT_FALSE(r.is_loaded());
    EXPECT_EQ(tekst(d.liczba1), "");
    // These are the design values even though liczba2 was the box clicked last, so the reopened
    // dziel kept nothing of its earlier state.
    EXPECT_EQ(s(d.liczba1.Tag()), "1");   // the design Tags again
    EXPECT_EQ(s(d.liczba2.Tag()), "");
    drive.click(d.dzielnik);   // its own button: no handler
    EXPECT_TRUE(d.is_shown());
    drive.click(d.kalkulator);
    EXPECT_TRUE(app.get<program>().is_shown());
    EXPECT_EQ(app.get<program>().Left(), 3000);
}

TEST_F(Rama, BothSideButtonsOpenTheSmallCalculatorAndTheWindowGoes) {
    for (int i = 1; i <= 5; ++i) {
        // k covers both side buttons, bok[1] and bok[2].
        for (int k = 1; k <= 2; ++k) {
            OknoNarzedzia& w = okno(i);
            drive.click(w.bok[k]);
            platform::Form& maly = app.form(u"kalkulator_maly");
            EXPECT_TRUE(maly.is_shown()) << i;
            // The small calculator opens at 90, 0, not at the tool window's 4500, 900.
            EXPECT_EQ(maly.Left(), 90);
            EXPECT_EQ(maly.Top(), 0);
            EXPECT_FALSE(w.is_loaded()) << i;
            maly.Hide();
            maly.Unload();
        }
    }
}

TEST_F(Rama, TheWindowsBesideLeaveTheToolWindowAsItWas) {
    lpierwsze& l = otworz<lpierwsze>();
    // 12 Enter shows 3, the count of prime factors 2, 2, 3, which must still show after the two
    // windows beside open.
    drive.type(l.Text1, u"12\r");
    drive.click(l.jednostkiq);
    drive.click(l.wykresyq);
    EXPECT_TRUE(app.form(u"jednostki").is_shown());
    EXPECT_TRUE(app.form(u"wykresy").is_shown());
    EXPECT_TRUE(l.is_shown());
    EXPECT_EQ(tekst(l.Text1), "12");
    EXPECT_EQ(tekst(l.Text2), "3");
}

TEST_F(Rama, MenuLinksAndTheCloseKey) {
    statystyka& w = otworz<statystyka>();
    drive.click(w.menu);
    // The menu opens as the main menu's popup while the statistics window stays shown.
    EXPECT_EQ(app.open_popup(), &app.get<glowne_menu>().menu);
    EXPECT_TRUE(w.is_shown());
    drive.click(w.logo);
    drive.click(w.strona1);
    drive.click(w.strona2);
    drive.click(w.strona3);
    const std::vector<std::u16string> expected = {std::u16string(strony::domowa), std::u16string(strony::kalkulatory),
                                                  std::u16string(strony::portal_b2b),
                                                  std::u16string(strony::serwis_studentow)};
    // The whole list is compared, so the links must open in click order: logo, then strona1 to
    // strona3.
    EXPECT_EQ(fakes.urls.opened, expected);
    drive.click(w.koniec);
    EXPECT_TRUE(app.ended());
    // The fake program end counts calls; exactly one is expected from koniec.
    EXPECT_EQ(fakes.program_end.ends, 1);
}

TEST_F(Rama, TheLoadCutsTheWindowRoundAndShowsTheTaskbarWindow) {
    for (int i = 1; i <= 5; ++i) {
        // Hidden before each load, so the check below proves that the load itself showed the
        // taskbar window.
        app.form(u"pasek").Hide();
        OknoNarzedzia& w = okno(i);
        // 667 pixels matches the width below: 667 * 15 = 10005 twips.
        EXPECT_EQ(w.state().region, (platform::Ellipse{0, 0, 667, 667})) << i;
        EXPECT_EQ(w.logo.region(), (platform::Ellipse{6, 6, 69, 69}));
        EXPECT_TRUE(app.form(u"pasek").is_shown());
        EXPECT_TRUE(przycisk(w, i).Value());
        EXPECT_EQ(w.Width(), 10005);
        w.Hide();
        w.Unload();
    }
}

// The tooltips differ a little from window to window, as each was laid out on its own.
TEST_F(Rama, EachWindowsToolRowHasItsOwnTooltips) {
    // One row per window, dziel to lpierwsze, columns in przycisk order; dziel's row spells
    // "rownań" without its accent, and systemy, row and statystyka leave the number-system tooltip
    // empty.
    const std::array<std::array<const char*, 6>, 5> expected = {{
        {"kalkulator", "największy wspólny dzielnik", "systemy liczbowe", "rozwiązywanie rownań", "statystyka",
         "liczby pierwsze"},
        {"kalkulator", "największy wspólny dzielnik", "", "rozwiązywanie równań", "statystyka", "liczby pierwsze"},
        {"kalkulator", "największy wspólny dzielnik", "", "rozwiązywanie równań", "statystyka", "liczby pierwsze"},
        {"kalkulator", "największy wspólny dzielnik", "", "rozwiązywanie równań", "statystyka", "liczby pierwsze"},
        {"kalkulator", "największy wspólny dzielnik", "systemy liczbowe", "rozwiązywanie równań", "statystyka",
         "liczby pierwsze"},
    }};
    for (int i = 1; i <= 5; ++i) {
        OknoNarzedzia& w = okno(i);
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(s(przycisk(w, b).ToolTipText()), expected[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(b)])
                << i << " " << b;
    }
}

// Leftover keys of the main window's layout: the enabled ones answer no click, the others
// cannot be clicked at all.
TEST_F(Rama, TheLeftoverKeysDoNothing) {
    struct Case {
        int okno;
        int pierwszy_wlaczony_me;
    };
    // The index of the first enabled me key per window: systemy and row have me[1] to me[8]
    // disabled, the other windows none.
    const Case cases[] = {{1, 1}, {2, 9}, {3, 9}, {4, 1}, {5, 1}};
    for (const Case& c : cases) {
        OknoNarzedzia& w = okno(c.okno);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_EQ(w.me[k].Enabled(), k >= c.pierwszy_wlaczony_me) << c.okno << " me" << k;
            // Only enabled keys are clicked; the handler_errors check after the loop confirms that
            // none of their clicks raised an error.
            if (w.me[k].Enabled()) drive.click(w.me[k]);
        }
        for (int k = 1; k <= 12; ++k) EXPECT_FALSE(w.zn[k].Enabled());
        for (int k = 1; k <= 26; ++k) EXPECT_FALSE(w.li[k].Enabled());
        EXPECT_FALSE(w.dz[1].Enabled());
        EXPECT_FALSE(w.tr[10].Enabled());
        EXPECT_EQ(s(w.tr[10].Caption()), "CosH");
        EXPECT_EQ(s(w.dz[2].Caption()), "LogN");
        EXPECT_FALSE(w.wzory1.Enabled());
        EXPECT_FALSE(w.qaz[1].Enabled());
        EXPECT_FALSE(w.wsx[4].Visible());
        EXPECT_TRUE(w.is_shown());
        EXPECT_EQ(app.handler_errors(), 0);
        w.Hide();
        w.Unload();
    }
}

// The places of the frame are the main window's, in pixels of the 667-pixel window.
TEST_F(Rama, TheFramesControlsStandWhereTheLayoutPutsThem) {
    struct Place {
        // Captureless lambdas convert to this plain function pointer, so one table can reach a
        // different member in each row.
        platform::Control* (*of)(OknoNarzedzia&);
        int left, top, width, height;   // twips
    };
    const Place places[] = {
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.blad; }, 5040, 2790, 3975, 255},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.oblicz; }, 4320, 6540, 1305, 405},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.kasuj; }, 4980, 7020, 645, 345},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.cy[6]; }, 1560, 6960, 525, 405},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.bok[1]; }, 9180, 3960, 405, 2205},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.bok[2]; }, 420, 3960, 405, 2205},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.pierwsze; }, 7695, 6165, 1335, 285},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.me[9]; }, 5580, 2280, 585, 405},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.me[6]; }, 6165, 1860, 585, 405},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.koniec; }, 4680, 9330, 645, 525},
        {[](OknoNarzedzia& w) -> platform::Control* { return &w.strona3; }, 3840, 9030, 2325, 240},
    };
    // Only dziel is measured, on the premise stated above that the frame is shared.
    OknoNarzedzia& w = okno(1);
    for (const Place& p : places) {
        platform::Control& c = *p.of(w);
        // Positions are read in pixels and multiplied by 15 into twips; e.g. blad's 336-pixel left
        // gives 5040.
        EXPECT_EQ(c.Left() * 15, p.left) << s(c.name());
        EXPECT_EQ(c.Top() * 15, p.top) << s(c.name());
        EXPECT_EQ(c.Width() * 15, p.width) << s(c.name());
        EXPECT_EQ(c.Height() * 15, p.height) << s(c.name());
    }
    EXPECT_EQ(s(w.me[6].Caption()), "MR2");
    EXPECT_EQ(s(w.me[10].Caption()), "MR4");
    EXPECT_EQ(s(w.bok[1].Caption()), ">>");
}

}  // namespace
}  // namespace numerion::test
