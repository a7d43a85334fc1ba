// The graph window headless, opened from the main window and driven as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "okno_wykresow.h"

namespace numerion::test {
namespace {

// Checks the window as it first opens, before any choice. It sits at a fixed place in twips with
// an elliptical region. Both lists show their prompt and have nothing chosen. Only the linear
// template and the upper value row are visible, and no picture exists yet.
TEST_F(Wykresy, OpensAtItsPlaceWithTheLinearTemplateAndEmptyLists) {
    wykresy& w = okno();
    EXPECT_TRUE(w.is_shown());
    EXPECT_TRUE(app.get<program>().is_shown()) << "the opener stays";
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 135);
    EXPECT_EQ(w.Width(), 10005);
    EXPECT_EQ(w.scale(), platform::ScaleUnit::twips);
    EXPECT_EQ(w.state().region, (platform::Ellipse{0, 0, 667, 667}));
    EXPECT_EQ(s(w.Combo1.Text()), "Rodzaj funkcji");
    // Nine kinds in Combo1. Index 4 is a heading and index 3 an empty item (see the next tests);
    // 0–2 are the linear, quadratic and rational kinds, and 5–8 are sine, cosine, tangent and
    // cotangent.
    EXPECT_EQ(w.Combo1.ListCount(), 9);
    EXPECT_EQ(s(w.Combo1.List(4)), "F. TRYGONOMETRYCZNE");
    EXPECT_EQ(s(w.kolor.Text()), "Wybierz kolor");
    // The six colours. List index i becomes colour number i + 1, so kolor(5) later gives nr_koloru
    // 6.
    EXPECT_EQ(w.kolor.ListCount(), 6);
    EXPECT_EQ(s(w.kolor.List(4)), "żółty");
    // Nothing is chosen, yet v.rodzaj_funkcji reads 0 after a reopen and Rysuj then draws a linear
    // graph.
    EXPECT_EQ(w.Combo1.ListIndex(), -1);
    for (const Control* c : Lista{&w.Label4, &w.T1, &w.Label3, &w.T2, &w.Text3, &w.Text1}) EXPECT_TRUE(widac(*c));
    for (const Control* c : Lista{&w.T3, &w.T7, &w.T6, &w.try_, &w.Text7, &w.Text8, &w.Line17}) EXPECT_FALSE(widac(*c));
    for (const Control* c : Lista{&w.x1, &w.alfa, &w.d, &w.kanoniczna, &w.iloczynowa, &w.Label13})
        EXPECT_TRUE(wlaczone(*c)) << s(c->name());
    // The quadratic's panel boxes start greyed, while x1, alfa, d and the two forms start enabled.
    for (const Control* c : Lista{&w.x2, &w.delta, &w.p, &w.q, &w.w}) EXPECT_FALSE(wlaczone(*c)) << s(c->name());
    EXPECT_EQ(w.surface_state().picture(), nullptr) << "nothing drawn";
}

// The rows mix the kinds so that each one is chosen after a different one. The quadratic comes
// twice, once after the rational and once after the cosine. vertex covers the whole quadratic
// panel; lower_row means the rational's Text7/Text8 row replaces Text3/Text1.
TEST_F(Wykresy, EachKindShowsItsTemplateValueRowAndPanel) {
    struct Case {
        int index;
        const char* group;   // which template group shows
        const char* formula;
        bool lower_row, x1, x2, alfa, vertex;
    };
    const Case cases[] = {
        {8, "try", "y=ctg(x)", false, false, false, false, false},
        {0, "liniowa", "", false, true, false, true, false},
        {1, "kwadratowa", "", false, true, true, false, true},
        {2, "wymierna", "", true, false, false, false, false},
        {5, "try", "y=sin(x)", false, false, false, false, false},
        {6, "try", "y=cos(x)", false, false, false, false, false},
        {1, "kwadratowa", "", false, true, true, false, true},
        {7, "try", "y=tan(x)", false, false, false, false, false},
    };
    wykresy& w = okno();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        rodzaj(c.index);
        // For every real kind the stored kind equals the Combo1 index.
        EXPECT_EQ(w.v.rodzaj_funkcji, c.index);
        const std::string g = c.group;
        for (const Control* x : Lista{&w.Label4, &w.T1, &w.Label3, &w.T2}) EXPECT_EQ(widac(*x), g == "liniowa");
        for (const Control* x : Lista{&w.Label1, &w.T3, &w.Label2, &w.Label5, &w.Label6, &w.T4, &w.Label7, &w.T5})
            EXPECT_EQ(widac(*x), g == "kwadratowa");
        for (const Control* x : Lista{&w.Label19, &w.T7, &w.Label8, &w.T8, &w.Line17, &w.T6, &w.Label18, &w.T20})
            EXPECT_EQ(widac(*x), g == "wymierna");
        EXPECT_EQ(widac(w.try_), g == "try");
        if (g == "try") {
            EXPECT_EQ(s(w.try_.Caption()), c.formula);
        }
        // Exactly one of the two value rows is visible for each kind.
        for (const Control* x : Lista{&w.Label14, &w.Text3, &w.Label17, &w.Text1}) EXPECT_EQ(widac(*x), !c.lower_row);
        for (const Control* x : Lista{&w.Label21, &w.Text7, &w.Label22, &w.Text8}) EXPECT_EQ(widac(*x), c.lower_row);
        EXPECT_EQ(wlaczone(w.x1), c.x1);
        EXPECT_EQ(wlaczone(w.Label11), c.x1);
        EXPECT_EQ(wlaczone(w.x2), c.x2);
        EXPECT_EQ(wlaczone(w.alfa), c.alfa);
        EXPECT_EQ(wlaczone(w.Label45), c.alfa);
        for (const Control* x : Lista{&w.delta, &w.Label9, &w.p, &w.Label15, &w.q, &w.w, &w.Label10, &w.kanoniczna,
                                 &w.pkanoniczna, &w.iloczynowa, &w.piloczynowa})
            EXPECT_EQ(wlaczone(*x), c.vertex) << s(x->name());
        // The domain box and its label stay enabled whatever the kind.
        EXPECT_TRUE(wlaczone(w.d));
        EXPECT_TRUE(wlaczone(w.dziedzina));
    }
    EXPECT_FALSE(widac(w.x3)) << "hidden by the quadratic, kept by the kinds after it";
    // Choosing the linear kind is what shows x3 again.
    rodzaj(0);
    EXPECT_TRUE(widac(w.x3));
}

TEST_F(Wykresy, TheEmptyItemAndTheHeadingChangeNothing) {
    wykresy& w = okno();
    wpisz(w.T1, "2");
    rodzaj(7);
    // The trigonometric x is in degrees: tan 45° shows as 1.
    wpisz(w.Text3, "45");
    EXPECT_EQ(s(w.Text1.Text()), "1");
    // Index 3 (empty) and index 4 (heading) leave kind 7, its template, its computed row and the
    // typed coefficient all untouched.
    for (int index : {3, 4}) {
        rodzaj(index);
        EXPECT_EQ(w.v.rodzaj_funkcji, 7);
        EXPECT_TRUE(widac(w.try_));
        EXPECT_EQ(s(w.try_.Caption()), "y=tan(x)");
        EXPECT_EQ(s(w.Text1.Text()), "1");
        EXPECT_EQ(s(w.T1.Text()), "2");
    }
}

// After a choice of kind or colour, typing goes to the kind's first box, or to the x box
// where a kind has none.
TEST_F(Wykresy, AfterAChoiceTypingGoesToTheFirstBox) {
    wykresy& w = okno();
    struct Case {
        int kind;
        platform::TextBox& box;
    };
    // Each kind's first box: a for the quadratic, T7 for the rational, the x box for a
    // trigonometric kind with no coefficients, T1 for the linear.
    const Case cases[] = {{1, w.T3}, {2, w.T7}, {5, w.Text3}, {0, w.T1}};
    for (const Case& c : cases) {
        rodzaj(c.kind);
        EXPECT_EQ(w.focused(), &c.box) << c.kind;
        // Typing at the focus, not into a named box, proves where the focus went.
        drive.type_at_focus(w, u"5");
        EXPECT_EQ(s(c.box.Text()), "5") << c.kind;
        kolor(2);
        EXPECT_EQ(w.focused(), &c.box) << "after a colour, " << c.kind;
    }
}

TEST_F(Wykresy, SwitchingKindEmptiesSomeBoxesAndGreysTheRest) {
    wykresy& w = okno();
    // For a = 1, b = -2, c = -3: delta = 4 + 12 = 16, vertex p = 2/2 = 1, q = -16/4 = -4. This
    // gives the canonical y=1(x-1)^2-4 and the roots -1 and 3.
    kwadratowa("1", "-2", "-3");
    EXPECT_EQ(s(w.kanoniczna.Text()), "y=1(x-1)^2-4");
    rodzaj(0);
    // The linear kind empties x1, x2, q and delta. p, w and the factored form keep the quadratic's
    // text and are only greyed.
    for (auto* box : {&w.x1, &w.x2, &w.q, &w.delta}) EXPECT_EQ(s(box->Text()), "") << s(box->name());
    EXPECT_EQ(s(w.p.Text()), "1");
    EXPECT_EQ(s(w.w.Text()), "(1 ; -4)");
    EXPECT_EQ(s(w.iloczynowa.Text()), "y=1(x+1)(x-3)");
    EXPECT_EQ(s(w.d.Text()), "R");
    EXPECT_FALSE(wlaczone(w.kanoniczna));
    EXPECT_EQ(s(w.T3.Text()), "1") << "coefficients stay";
    rodzaj(2);
    wpisz(w.T20, "5");
    wpisz(w.T7, "1");
    rodzaj(2);   // the kind in force again: the denominator's constant goes, the rest stays
    EXPECT_EQ(s(w.T20.Text()), "");
    EXPECT_EQ(s(w.T7.Text()), "1");
}

// T2 = 4 makes the linear row non-empty at x = 30. Each switch, including to the kind already
// chosen (0→0, 1→1, 8→8), must empty both x and value.
TEST_F(Wykresy, TheValueRowEndsEmptyAfterASwitchOrAClearForEveryKind) {
    wykresy& w = okno();
    wpisz(w.T2, "4");
    for (int from : {0, 1, 5, 6, 7, 8}) {
        for (int to : {0, 1, 2, 8}) {
            rodzaj(from);
            wpisz(w.Text3, "30");
            EXPECT_NE(s(w.Text1.Text()), "") << from;
            rodzaj(to);
            EXPECT_EQ(s(w.Text3.Text()), "");
            EXPECT_EQ(s(w.Text1.Text()), "") << from << " -> " << to;
        }
        rodzaj(from);
        wpisz(w.Text3, "30");
        drive.click(w.wyczysc);
        EXPECT_EQ(s(w.Text1.Text()), "") << from;
    }
    rodzaj(2);
    wpisz(w.T7, "1");
    wpisz(w.T6, "1");
    // The rational values in these tests fit (T7·x + T8)/(T6·x + T20). Here that is 2/2 = 1.
    wpisz(w.Text7, "2");
    EXPECT_EQ(s(w.Text8.Text()), "1");
    drive.click(w.wyczysc);
    EXPECT_EQ(s(w.Text7.Text()), "");
    EXPECT_EQ(s(w.Text8.Text()), "");
}

TEST_F(Wykresy, ValueRowsAsTheUserTypes) {
    wykresy& w = okno();
    wpisz(w.T1, "3");
    wpisz(w.T2, "1");
    wpisz(w.Text3, "2");   // before any kind: the linear row
    EXPECT_EQ(s(w.Text1.Text()), "7");
    // Backspace leaves the x box empty. The empty box reads as 0, so the row shows f(0) = 3·0 + 1
    // = 1.
    drive.type(w.Text3, u"\b");
    EXPECT_EQ(s(w.Text1.Text()), "1");
    rodzaj(7);
    wpisz(w.Text3, "90");
    EXPECT_EQ(s(w.Text1.Text()), "");
    // tan 90° shows nothing, tan 9° shows 0,158: a comma separator and three decimals. The
    // rational row below shows full precision, 2/6 = 0,333333333333333.
    drive.type(w.Text3, u"\b");   // 9
    EXPECT_EQ(s(w.Text1.Text()), "0,158");
    rodzaj(2);
    wpisz(w.T7, "1");
    wpisz(w.T6, "3");
    wpisz(w.Text7, "2");
    EXPECT_EQ(s(w.Text8.Text()), "0,333333333333333");
    drive.type(w.Text7, u"\b");
    EXPECT_EQ(s(w.Text8.Text()), "") << "an empty x shows nothing";
    wpisz(w.Text7, "0");
    // x = 0 with T20 empty makes the denominator 0·3 + 0.
    EXPECT_EQ(s(w.Text8.Text()), "") << "the denominator is 0";
}

TEST_F(Wykresy, KeyFiltersLetOnlyNumbersIntoTheInputBoxesAndNothingIntoTheOthers) {
    wykresy& w = okno();
    // Letters, the comma, the space and Enter are dropped. Minus signs and dots pass anywhere,
    // however many.
    wpisz(w.T2, "a1, -2.3.4x\r");
    EXPECT_EQ(s(w.T2.Text()), "1-2.3.4");
    wpisz(w.T1, "-2");
    rysuj();
    EXPECT_EQ(s(w.alfa.Text()), "-63,4");
    // For a = -2, x1 = 0,5 = -1/-2, so the box's text reads as 1. alfa = atan(-2) ≈ -63,4°.
    EXPECT_EQ(s(w.x1.Text()), "0,5");
    wpisz(w.alfa, "12a,");
    EXPECT_EQ(s(w.alfa.Text()), "-63,4");
    // A caret at 5 with nothing selected, after "-63,4". Backspace still edits an output box,
    // although typed characters do not.
    drive.select(w.alfa, 5, 0);
    drive.type(w.alfa, u"\b");
    EXPECT_EQ(s(w.alfa.Text()), "-63,");
    for (const platform::TextBox* box : {&w.x1, &w.x2, &w.x3, &w.d, &w.delta, &w.alfa, &w.p, &w.q, &w.w,
                                         &w.kanoniczna, &w.iloczynowa, &w.Text1, &w.Text8})
        EXPECT_FALSE(box->design().accepts_paste) << s(box->name());
    for (const platform::TextBox* box : {&w.T1, &w.T20, &w.Text3, &w.Text7}) EXPECT_TRUE(box->design().accepts_paste);
}

TEST_F(Wykresy, APasteIsOneEditInTheInputBoxesIfItsKeysCouldTypeItAndNothingInTheOutputBoxes) {
    wykresy& w = okno();
    rodzaj(7);
    drive.paste(w.Text3, u"4\r\n5");
    // Line breaks in a paste are dropped and the rest goes in as one edit, so tan 45° shows at
    // once.
    EXPECT_EQ(s(w.Text3.Text()), "45");
    EXPECT_EQ(s(w.Text1.Text()), "1");
    drive.paste(w.Text1, u"99");
    EXPECT_EQ(s(w.Text1.Text()), "1");
    rodzaj(0);
    // The whole paste or nothing: a character the filter refuses keeps the box as it was.
    drive.paste(w.T1, u"2,5 x");
    // The comma refuses the whole paste, so T1 keeps its old (empty) text.
    EXPECT_EQ(s(w.T1.Text()), "");
    drive.paste(w.Text3, u"0,5");
    EXPECT_EQ(s(w.Text3.Text()), "");
    EXPECT_EQ(s(w.Text1.Text()), "");
    drive.paste(w.T1, u"2");
    EXPECT_EQ(s(w.T1.Text()), "2");
    rysuj();
    EXPECT_EQ(s(w.alfa.Text()), "63,4");
    drive.paste(w.alfa, u"7");
    drive.paste(w.x1, u"7");
    EXPECT_EQ(s(w.alfa.Text()), "63,4");
    // With T2 empty, x1 = -0/2 shows 0 and alfa = atan 2 ≈ 63,4°. Pastes into either output box
    // change nothing.
    EXPECT_EQ(s(w.x1.Text()), "0");
}

TEST_F(Wykresy, RysujDrawsALinearGraphWithItsProperties) {
    wykresy& w = okno();
    // With no kind and empty boxes the function is y = 0. It is drawn along row 0 from the column
    // of x = -21.99 to that of 20.99.
    rysuj();   // no kind, empty boxes: y = 0
    EXPECT_EQ(s(w.d.Text()), "R");
    EXPECT_EQ(s(w.alfa.Text()), "");
    EXPECT_EQ(s(w.x1.Text()), "");
    Rysunek r = rysunek();
    EXPECT_EQ(r.kolory, std::set{czarne});
    EXPECT_EQ(r.wiersze, std::set{wiersz(0)});
    EXPECT_EQ(r.lewy, kolumna(-21.99));
    EXPECT_EQ(r.prawy, kolumna(20.99));

    drive.click(w.wyczysc);
    EXPECT_EQ(rysunek().piksele, 0);
    // List index 3 is colour number 4, which the test reads back as red.
    kolor(3);
    wpisz(w.T1, "1");
    wpisz(w.T2, "5");
    rysuj();
    EXPECT_EQ(s(w.alfa.Text()), "45");
    EXPECT_EQ(s(w.x1.Text()), "-5");
    r = rysunek();
    EXPECT_EQ(r.kolory, std::set{czerwone});
    EXPECT_EQ(r.lewy, kolumna(-21.99));
    // y = x + 5 reaches 19.99 at x = 14.99.
    EXPECT_EQ(r.prawy, kolumna(14.99)) << "up to where it leaves the band";
    EXPECT_TRUE(narysowany(0, 5, czerwone));
    EXPECT_FALSE(narysowany(0, -5, czerwone));
    EXPECT_EQ(w.surface_state().ForeColor(), czerwony) << "a linear drawing keeps its colour";
    // The text is set directly, not typed; Rysuj still reads it, and no Wyczyść comes between the
    // two drawings.
    w.T2.set_Text(u"-5");
    rysuj();
    EXPECT_TRUE(narysowany(0, 5, czerwone)) << "graphs accumulate";
    EXPECT_TRUE(narysowany(0, -5, czerwone));
}

// Each drawing computes the value at x anew, for the function drawn, whether Enter in a
// box or "Rysuj" draws it; an empty x stays empty. y = 3.3 at x = 2, then a = -1: 1.3.
TEST_F(Wykresy, EachDrawingComputesTheValueAtXAnew) {
    using Pole = platform::TextBox wykresy::*;
    using W = wykresy;
    // A case types its coefficients and x, draws, checks the row, then changes one coefficient and
    // draws again.
    struct Przypadek {
        const char* opis;
        int rodzaj;
        std::vector<std::pair<Pole, const char*>> wspolczynniki;  // then x, then the first drawing
        Pole x, wartosc;
        const char* x_tekst;
        const char* pierwsza;
        std::pair<Pole, const char*> zmiana;  // then the second drawing
        const char* druga;
    };
    // Quadratic: c = 1 at x = 2 gives 1; a = 1 makes it 4 + 1 = 5; b = 1 instead gives 2 + 1 = 3
    // with a still 0. Rational: (0·2 + 3)/1 = 3, then (2 + 3)/1 = 5.
    const Przypadek przypadki[] = {
        {"linear", 0, {{&W::T2, "3.3"}}, &W::Text3, &W::Text1, "2", "3,3", {&W::T1, "-1"}, "1,3"},
        {"quadratic", 1, {{&W::T5, "1"}}, &W::Text3, &W::Text1, "2", "1", {&W::T3, "1"}, "5"},
        {"quadratic with a = 0, not drawn", 1, {{&W::T5, "1"}}, &W::Text3, &W::Text1, "2", "1", {&W::T4, "1"}, "3"},
        {"rational", 2, {{&W::T8, "3"}, {&W::T20, "1"}}, &W::Text7, &W::Text8, "2", "3", {&W::T7, "1"}, "5"},
        {"linear, no x", 0, {{&W::T2, "3.3"}}, &W::Text3, &W::Text1, "", "", {&W::T1, "-1"}, ""},
    };
    // Enter sends both the key down and its '\r' character to whatever box has the focus, as a
    // keyboard would.
    for (const bool enter : {true, false}) {
        auto rysuj_teraz = [&] {
            wykresy& w = okno();
            if (!enter) return rysuj();
            w.user_key_down(w.focused(), platform::key_enter, 0);
            w.user_type(w.focused(), u'\r');
        };
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + (enter ? ", Enter" : ", Rysuj"));
            wykresy& w = okno();
            drive.click(w.wyczysc);
            rodzaj(p.rodzaj);
            for (const auto& [pole, tekst] : p.wspolczynniki) wpisz(w.*pole, tekst);
            if (*p.x_tekst) wpisz(w.*p.x, p.x_tekst);
            rysuj_teraz();
            EXPECT_EQ(s((w.*p.wartosc).Text()), p.pierwsza);
            wpisz(w.*p.zmiana.first, p.zmiana.second);
            rysuj_teraz();
            EXPECT_EQ(s((w.*p.x).Text()), p.x_tekst);
            EXPECT_EQ(s((w.*p.wartosc).Text()), p.druga);
        }
    }
    // The last case leaves y = -x + 3.3: root 3,3 and slope angle -45°.
    EXPECT_EQ(s(okno().x1.Text()), "3,3") << "the last drawing: y = -x + 3.3";
    EXPECT_EQ(s(okno().alfa.Text()), "-45");
}

// An x box emptied by Backspace reads 0 and its row shows f(0); the next drawing computes
// that row anew for the function drawn. The rational row empties its value with its x, and
// a row the window emptied ("Wyczyść", a change of kind) stays empty when drawn.
TEST_F(Wykresy, DrawingComputesTheRowOfAnEmptiedXBoxAnew) {
    using Pole = platform::TextBox wykresy::*;
    using W = wykresy;
    enum class Jak { backspace, wyczysc, zmiana_rodzaju };
    struct Przypadek {
        const char* opis;
        int rodzaj;
        std::vector<std::pair<Pole, const char*>> wspolczynniki;   // a = 1, b = 2, then x = 3
        Pole x, wartosc, b;
        Jak jak;
        const char* po_oproznieniu;   // the row once its x box is empty
        const char* po_rysowaniu;     // the row after b = 7 and Enter
    };
    // Each case gives 5 at x = 3 first: 1·3 + 2 for the linear kind, (3 + 2)/(0·3 + 1) for the
    // rational.
    const Przypadek przypadki[] = {
        {"linear", 0, {{&W::T1, "1"}, {&W::T2, "2"}}, &W::Text3, &W::Text1, &W::T2, Jak::backspace, "2", "7"},
        {"rational", 2, {{&W::T7, "1"}, {&W::T8, "2"}, {&W::T20, "1"}}, &W::Text7, &W::Text8, &W::T8,
         Jak::backspace, "", ""},
        {"linear, Wyczyść", 0, {{&W::T1, "1"}, {&W::T2, "2"}}, &W::Text3, &W::Text1, &W::T2, Jak::wyczysc, "", ""},
        {"linear, the kind chosen again", 0, {{&W::T1, "1"}, {&W::T2, "2"}}, &W::Text3, &W::Text1, &W::T2,
         Jak::zmiana_rodzaju, "", ""},
        {"rational, Wyczyść", 2, {{&W::T7, "1"}, {&W::T8, "2"}, {&W::T20, "1"}}, &W::Text7, &W::Text8, &W::T8,
         Jak::wyczysc, "", ""},
    };
    // A key down and the character it types, where the keys are.
    auto klawisz = [this](int kod, char16_t znak) {
        wykresy& w = okno();
        w.user_key_down(w.focused(), kod, 0);
        w.user_type(w.focused(), znak);
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykresy& w = okno();
        drive.click(w.wyczysc);
        rodzaj(p.rodzaj);
        for (const auto& [pole, tekst] : p.wspolczynniki) wpisz(w.*pole, tekst);
        wpisz(w.*p.x, "3");
        klawisz(platform::key_enter, u'\r');
        // ASSERT ends this case if the first drawing is wrong, since the rest builds on it.
        ASSERT_EQ(s((w.*p.wartosc).Text()), "5");
        switch (p.jak) {
        case Jak::backspace: klawisz(platform::key_backspace, u'\b'); break;
        case Jak::wyczysc:
            drive.click(w.wyczysc);
            // Wyczyść empties the coefficient boxes too, so they are typed again and only x stays
            // empty.
            for (const auto& [pole, tekst] : p.wspolczynniki) wpisz(w.*pole, tekst);
            break;
        case Jak::zmiana_rodzaju: rodzaj(p.rodzaj); break;
        }
        EXPECT_EQ(s((w.*p.x).Text()), "");
        EXPECT_EQ(s((w.*p.wartosc).Text()), p.po_oproznieniu);
        drive.click(w.*p.b);
        // Selecting b's one character lets the typed 7 replace it. For the linear kind the row
        // then shows f(0) = 7.
        drive.select(w.*p.b, 0, 1);
        klawisz('7', u'7');
        klawisz(platform::key_enter, u'\r');
        EXPECT_EQ(s((w.*p.b).Text()), "7");
        EXPECT_EQ(s((w.*p.wartosc).Text()), p.po_rysowaniu);
    }
}

TEST_F(Wykresy, EachRysujFirstEmptiesTheBoxesItsKindWrites) {
    wykresy& w = okno();
    kwadratowa("1", "-2", "-3");
    const std::vector<std::uint32_t> drawn = piksele();
    EXPECT_TRUE(narysowany(3, 0, czarne));
    // Deleting the 1 leaves a empty, which reads as 0. delta = (-2)² - 4·0·(-3) = 4 is still
    // shown.
    drive.type(w.T3, u"\b");   // a = 0: the vertex divides by zero
    rysuj();
    EXPECT_EQ(s(w.d.Text()), "R");
    EXPECT_EQ(s(w.delta.Text()), "4");
    for (auto* box : {&w.p, &w.q, &w.w, &w.kanoniczna, &w.x1, &w.x2, &w.iloczynowa})
        EXPECT_EQ(s(box->Text()), "") << s(box->name());
    EXPECT_EQ(piksele(), drawn) << "nothing more is drawn";
}

TEST_F(Wykresy, TheTangentInRedIsDrawnBranchByBranchAndLeavesThePenBlack) {
    wykresy& w = okno();
    kolor(3);
    rodzaj(7);
    rysuj();
    const Rysunek r = rysunek();
    EXPECT_EQ(r.kolory, std::set{czerwone});
    EXPECT_EQ(r.lewy, kolumna(-21.999));
    EXPECT_EQ(r.prawy, kolumna(20.37));
    // Unlike the linear drawing, the tangent leaves the surface's pen colour at 0.
    EXPECT_EQ(w.surface_state().ForeColor(), 0);
    // No line crosses an asymptote: near y = 0 its column stays empty.
    for (int k = -7; k <= 6; ++k)
        for (int y = wiersz(3); y <= wiersz(-3); ++y)
            ASSERT_NE(piksel(kolumna((k + 0.5) * 3.14159265358979), y), czerwone) << k << " " << y;
    EXPECT_EQ(s(w.d.Text()), "");
}

TEST_F(Wykresy, TheCotangentStopsAt18Point8AndDrawsTheBranchOfCommand24) {
    okno();
    rodzaj(8);
    rysuj();
    EXPECT_EQ(rysunek().prawy, kolumna(18.8));
    // cot(4.5π) = 0, so the point (14.137, 0) lies on that branch.
    EXPECT_TRUE(narysowany(4.5 * 3.14159265358979, 0, czarne)) << "the branch of Command24";
}

TEST_F(Wykresy, TheSpareBranchKeyDrawsNothing) {
    wykresy& w = okno();
    // Setting the key's value alone draws, with no Rysuj.
    w.Command[26].set_Value(true);
    EXPECT_EQ(rysunek().piksele, 0);
    w.Command[24].set_Value(true);
    const Rysunek r = rysunek();
    // The branch spans 14.137 ± 1.52, around the cotangent's zero at 4.5π.
    EXPECT_EQ(r.lewy, kolumna(12.617));
    EXPECT_EQ(r.prawy, kolumna(15.657));
}

TEST_F(Wykresy, ClearKeepsKindColourAndTemplate) {
    wykresy& w = okno();
    // Colour index 5 (number 6) and kind 5, the sine.
    kolor(5);
    rodzaj(5);
    rysuj();
    EXPECT_GT(rysunek().piksele, 0);
    drive.click(w.wyczysc);
    EXPECT_EQ(rysunek().piksele, 0);
    // Wyczyść also returns the pen's x to 0.
    EXPECT_EQ(w.surface_state().CurrentX(), 0);
    EXPECT_EQ(w.v.rodzaj_funkcji, 5);
    EXPECT_EQ(w.v.nr_koloru, 6);
    EXPECT_EQ(s(w.Combo1.Text()), "sinus");
    EXPECT_TRUE(widac(w.try_));
    EXPECT_EQ(s(w.d.Text()), "");
    rysuj();
    EXPECT_EQ(rysunek().kolory, std::set{zielone});
}

TEST_F(Wykresy, ClosingForgetsEverythingAndReopeningStartsAfresh) {
    wykresy& w = okno();
    wpisz(w.T1, "2");
    kolor(3);
    rodzaj(8);
    rysuj();
    // Clicking the opener while the window is open keeps its kind and its picture.
    drive.click(app.get<program>().wykresyq);   // the opener only shows it again
    EXPECT_EQ(w.v.rodzaj_funkcji, 8);
    EXPECT_GT(rysunek().piksele, 0);
    // koniec unloads the window but keeps the main window shown. The next open starts from the
    // design's state.
    drive.click(w.koniec);
    EXPECT_FALSE(w.is_loaded());
    EXPECT_TRUE(app.get<program>().is_shown());
    drive.click(app.get<program>().wykresyq);
    EXPECT_EQ(w.Top(), 135);
    EXPECT_EQ(w.surface_state().picture(), nullptr);
    EXPECT_EQ(s(w.Combo1.Text()), "Rodzaj funkcji");
    EXPECT_EQ(s(w.kolor.Text()), "Wybierz kolor");
    EXPECT_EQ(s(w.T1.Text()), "");
    EXPECT_EQ(w.v.rodzaj_funkcji, 0);
    EXPECT_EQ(w.v.nr_koloru, 0);
    rysuj();   // the linear function, in the fresh window's black
    const Rysunek r = rysunek();
    EXPECT_EQ(r.kolory, std::set{czarne});
    EXPECT_EQ(r.wiersze, std::set{wiersz(0)});
}

TEST_F(Wykresy, TheWindowOutlivesSwitchesBetweenTheLargeWindows) {
    wykresy& w = okno();
    rodzaj(6);
    // Key code 113 is F2.
    drive.key_down(app.get<program>().Text1, 113);   // F2: the main window goes
    EXPECT_FALSE(app.get<program>().is_loaded());
    EXPECT_TRUE(w.is_shown());
    EXPECT_EQ(w.v.rodzaj_funkcji, 6);
}

TEST_F(Wykresy, DraggingByTheBackgroundMovesTheWindowWithThePointer) {
    wykresy& w = okno();
    w.Move(3000, 1500);
    // The pointer moves 40 pixels right and 20 up, giving +600 and -300 twips. That is 15 twips a
    // pixel, the same ratio the recording canvas divides by.
    drive.drag(w, 7000, 1000, 40, -20);   // twips on the plot area, pixels on the screen
    EXPECT_EQ(w.Left(), 3000 + 600);
    EXPECT_EQ(w.Top(), 1500 - 300);
    drive.drag(w, 7000, 1000, 40, 20, 4, platform::button_right);
    EXPECT_EQ(w.Left(), 3600) << "the right button does not drag";
}

}  // namespace
}  // namespace numerion::test
