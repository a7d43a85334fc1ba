// The equation window: the kinds, the coefficient rows and their pages, the clear key, the
// result's Delta and the keyboard.
#include "narzedzia.h"

namespace numerion::test {
namespace {

class Row : public Narzedzia {
protected:
    // Which rows 1..6 are on screen, captioned and enabled, as one text: "a=+" a shown
    // enabled row, "-" a hidden one, "." a shown disabled one without caption.
    static std::string wiersze(row& w) {
        std::string out;
        for (int k = 1; k <= 6; ++k) {
            if (k > 1) out += ' ';
            if (!w.qaz[k].Visible()) {
                out += '-';
                continue;
            }
            const std::string caption = s(w.qaz[k].Caption());
            out += caption.empty() ? "." : caption;
            if (w.wsx[k].Enabled()) out += '+';
        }
        return out;
    }
    static std::string stan_ukryty(row& w, int k) {
        return s(w.qaz[k].Caption()) + (w.wsx[k].Enabled() ? "+" : "");
    }
};

TEST_F(Row, TheQuadraticOneMinusThreeTwo) {
    row& w = otworz<row>();
    drive.pick(w.rodzaj, 2);
    drive.type(w.wsx[1], u"1");
    drive.type(w.wsx[2], u"-3");
    drive.type(w.wsx[3], u"2\r");
    EXPECT_EQ(tekst(w.wsx[3]), "2");
    EXPECT_EQ(tekst(w.Text2), "D=1, x1=1 ; x2=2");
    EXPECT_EQ(podpis(w.blad), "");
    // the "D" as a bold Delta, every other character as it was written
    EXPECT_EQ(w.Text2.char_font(0).name, u"symbol");
    EXPECT_TRUE(w.Text2.char_font(0).bold);
    EXPECT_EQ(w.Text2.char_font(5).name, w.Text2.char_font(1).name);
    EXPECT_NE(w.Text2.char_font(1).name, u"symbol");
    EXPECT_EQ(w.Text2.char_font(3).size, 20);
    EXPECT_EQ(w.Text2.alignment_state(), platform::align_centre);
}

TEST_F(Row, KindsSetTheRowsAndThePagesSwitchThem) {
    struct Step {
        const char* action;   // "0".."3" a kind, ">" nast, "<" poprz
        const char* rows;
    };
    const Step steps[] = {
        {"", ". . . - - -"},
        {">", "- - - . . ."},   // the empty, disabled second page
        {"<", ". . . - - -"},
        {"1", "a=+ b=+ c=+ - - -"},   // page 1 stays on screen
        {">", "- - - d=+ e=+ f=+"},
        {"2", "- - - d=+ e=+ f=+"},   // the quadratic keeps page 2 and rows 4-6
        {"<", "a=+ b=+ c=+ - - -"},
        {"<", "a=+ b=+ c=+ - - -"},   // nothing on page 1
        {"0", "a=+ b=+ c=+ - - -"},
        {">", "- - - . . ."},
        {"3", "- - - . . ."},   // after the linear kind rows 4-6 stay empty and disabled
        {"0", "a=+ b=+ c=+ - - -"},   // the linear kind returns to page 1
    };
    row& w = otworz<row>();
    for (const Step& st : steps) {
        const std::string a = st.action;
        if (a == ">") drive.click(w.nast);
        else if (a == "<") drive.click(w.poprz[27]);
        else if (!a.empty()) drive.pick(w.rodzaj, a[0] - '0');
        EXPECT_EQ(wiersze(w), st.rows) << "after " << a;
    }
}

TEST_F(Row, AChoiceEmptiesEveryBoxAndShowsItsTemplate) {
    const char* templates[] = {"ax=bx+c", "aX+bY=c dX+eY=f", "ax^2+bx+c=0", "ax^4+bx^2+c=0"};
    row& w = otworz<row>();
    drive.pick(w.rodzaj, 1);
    for (int k = 1; k <= 6; ++k) w.wsx[k].set_Text(u"7");
    drive.type(w.wsx[1], u"\r");
    ASSERT_EQ(podpis(w.blad), "BŁĄD: Błędne równanie");   // W = 0
    for (int i = 0; i < 4; ++i) {
        w.wsx[1].set_Text(u"1");
        w.Text2.set_Text(u"x");
        drive.pick(w.rodzaj, i);
        EXPECT_EQ(tekst(w.Text1), templates[i]);
        EXPECT_EQ(w.v.rodzaj_rownania, i + 1);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(tekst(w.wsx[k]), "") << i << " " << k;
        EXPECT_EQ(tekst(w.Text2), "");
        EXPECT_EQ(podpis(w.blad), "");
        EXPECT_EQ(w.blad.ForeColor(), czerwony);   // only the solver sets the colour
        EXPECT_EQ(w.Text1.char_font(0).size, 20);
    }
}

TEST_F(Row, TheClearKeyEmptiesThePageOfABC) {
    row& w = otworz<row>();
    drive.pick(w.rodzaj, 1);
    for (int k = 1; k <= 6; ++k) w.wsx[k].set_Text(u"1");
    w.Text2.set_Text(u"x=1");
    drive.click(w.kasujc);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(tekst(w.wsx[k]), k <= 3 ? "" : "1") << k;
    EXPECT_EQ(tekst(w.Text2), "");
    EXPECT_EQ(tekst(w.Text1), "aX+bY=c dX+eY=f");
    EXPECT_EQ(stan_ukryty(w, 4), "d=+");
}

// The coefficient boxes take digits, "." and "-" anywhere; Enter and "=" solve without
// entering the box; the space bar and everything else are cancelled.
TEST_F(Row, TypingIntoTheCoefficients) {
    row& w = otworz<row>();
    drive.pick(w.rodzaj, 0);
    drive.type(w.wsx[1], u"1.2.3,+a 5-");
    EXPECT_EQ(tekst(w.wsx[1]), "1.2.35-");
    EXPECT_EQ(tekst(w.Text2), "");
    drive.type(w.wsx[3], u"3");
    drive.type(w.wsx[2], u"0=");
    EXPECT_EQ(tekst(w.wsx[2]), "0");
    EXPECT_EQ(tekst(w.Text2), "x=2,5");   // 3 / 1.2
    drive.select(w.Text1, 7, 0);
    drive.type(w.Text1, u"1\b");
    EXPECT_EQ(tekst(w.Text1), "ax=bx+");   // only Backspace reaches the template
}

TEST_F(Row, EnterBeforeAnyKindEmptiesTheAnswerAndShowsNothing) {
    row& w = otworz<row>();
    EXPECT_FALSE(w.wsx[1].Enabled());
    w.Text2.set_Text(u"x");
    drive.type(w.przybl, u"\r");
    EXPECT_EQ(tekst(w.Text2), "");
    EXPECT_EQ(podpis(w.blad), "");
    EXPECT_EQ(tekst(w.przybl), "5");
    drive.key_down(w.przybl, F1 + 3);   // its own F4 changes nothing
    EXPECT_TRUE(w.is_shown());
}

TEST_F(Row, ADeltaInALongResultIsStillDrawn) {
    row& w = otworz<row>();
    std::u16string text(420, u'1');
    text[400] = u'D';
    w.Text2.set_Text(text);
    EXPECT_EQ(w.Text2.char_font(400).name, u"symbol");
    EXPECT_TRUE(w.Text2.char_font(400).bold);
}

TEST_F(Row, TheDigitKeysAndDeleteAreInert) {
    row& w = otworz<row>();
    drive.pick(w.rodzaj, 0);
    for (int k = 1; k <= 10; ++k) drive.click(w.cy[k]);
    drive.click(w.kasuj);
    EXPECT_EQ(tekst(w.Text1), "ax=bx+c");
    EXPECT_EQ(tekst(w.wsx[1]), "");
    EXPECT_TRUE(w.nast.Enabled());
    EXPECT_EQ(w.rodzaj.Left() * 15, 6120);
    EXPECT_FALSE(w.Text1.design().accepts_paste);
    EXPECT_FALSE(w.Text2.design().accepts_paste);
}

}  // namespace
}  // namespace numerion::test
