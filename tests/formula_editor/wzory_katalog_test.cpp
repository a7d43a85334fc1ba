// The editor's item and quantity lists by keys: a formula chosen goes to the end of the
// body box, the caret after it, and its letters take the editor's rows as the main
// window's catalog gives its own; a figure chosen fills the quantity list.
#include <array>
#include <string>

#include "edytor.h"
#include "formulas/magazyn.h"

namespace numerion::test {
namespace {

using platform::key_down;

class Katalog : public Edytor {
protected:
    // Captions of rows 1 to n, blank-separated.
    static std::string wiersze(platform::ControlArray<platform::Label>& qaz, int n) {
        std::string w;
        for (int k = 1; k <= n; ++k) w += (k > 1 ? " " : "") + s(qaz[k].Caption());
        return w;
    }
    static std::string elementy(platform::ComboBox& lista) {
        std::string w;
        for (int i = 0; i < lista.ListCount(); ++i) w += (i > 0 ? "|" : "") + s(lista.List(i));
        return w;
    }
    // The arrows choose the category, and Backspace at the list runs its step.
    void kategoria_klawiszami(int pozycja) {
        wzory& w = e();
        w.user_focus(w.wzory1);
        while (w.wzory1.ListIndex() > pozycja) w.user_key_down(w.focused(), platform::key_up, 0);
        while (w.wzory1.ListIndex() < pozycja) w.user_key_down(w.focused(), key_down, 0);
        nacisnij(w, platform::key_backspace, u'\b');
    }
    // Tab to the list, then Down the given number of times.
    static void w_dol(platform::ComboBox& lista, int ile) {
        ASSERT_TRUE(tab_do(lista));
        for (int i = 0; i < ile; ++i) lista.form().user_key_down(lista.form().focused(), key_down, 0);
    }
};

struct Wybor {
    const char* opis;
    int kategoria;       // in the editor's category list
    int figura;          // Down presses in the item list that reach the figure; 0: none
    int pozycja;         // Down presses in the item (or, after a figure, quantity) list
    const char* wzor;    // the body appended
    const char* wiersze; // the rows it leaves, from row 1
};

// Each kind of formula the lists hold, chosen by the arrows after "5" with the caret at its
// start: the body goes after the 5, the keys stay in the list, and a digit typed next
// lands after the body.
TEST_F(Katalog, AFormulaChosenByTheArrowsGoesToTheEndOfTheBodyWithItsRows) {
    KatalogRoboczy::zapisz("nazwy_inne.txt", "pole ko\xb3" "a\r\nobj\xeato\x9c\xe6 walca\r\n");   // CP1250
    KatalogRoboczy::zapisz("wzory_inne.txt", "PI*r^2\r\nPI*r^2*h\r\n");
    KatalogRoboczy::zapisz("nazwy.txt", "moja\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "a*b+c\r\n");
    const Wybor wybory[] = {
        {"trygonometria: secant", 2, 0, 1, "1/COS(x)", "x="},
        {"trygonometria: cosecant hiperboliczny", 2, 0, 4, "2/(E^(x)-E^(-x))", "x="},
        {"geometria: trójkąt, pole powierzchni", 1, 2, 1, "1/2*a*h", "a= h="},
        {"geometria: trapez, pole powierzchni", 1, 8, 1, "1/2*(a+b)*h", "a= b= h="},
        {"inne: pole koła", 3, 0, 1, "PI*r^2", "r="},
        {"własne wzory: moja", 4, 0, 1, "a*b+c", "a= b= c="},
    };
    wzory& w = e();
    for (const Wybor& c : wybory) {
        SCOPED_TRACE(c.opis);
        drive.click(w.kasujc);
        ustaw(w.Text1, "5", 0);
        kategoria_klawiszami(c.kategoria);
        if (c.figura > 0) {
            w_dol(w.wzory2, c.figura);
            EXPECT_TRUE(w.wzory3.Enabled());
            EXPECT_EQ(s(w.wzory3.Text()), "wybierz wzór");
            EXPECT_EQ(wzor(), "5") << "a figure brings no formula";
            w_dol(w.wzory3, c.pozycja);
        } else {
            w_dol(w.wzory2, c.pozycja);
        }
        // Each arrow choice appends what it chooses, as in the main window.
        const std::string cialo = wzor().substr(1);
        EXPECT_EQ(cialo.substr(cialo.size() - std::string(c.wzor).size()), c.wzor);
        EXPECT_EQ(w.Text1.SelStart(), static_cast<int>(w.Text1.Text().size())) << "the caret after it";
        const int n = static_cast<int>(std::string(c.wiersze).size() + 1) / 3;
        EXPECT_EQ(wiersze(w.qaz, n), c.wiersze);
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(w.qaz[k].Enabled()) << k;
            EXPECT_TRUE(w.wsx[k].Enabled()) << k;
        }
        EXPECT_FALSE(w.qaz[n + 1].Enabled());
        EXPECT_EQ(w.v.licznik_zmiennych, n);
        platform::ComboBox& lista = c.figura > 0 ? w.wzory3 : w.wzory2;
        EXPECT_EQ(w.focused(), &lista) << "the keys stay in the list";
        klawiatura(w, "7");
        EXPECT_EQ(wzor(), "5" + cialo + "7");
        EXPECT_EQ(app.handler_errors(), 0);
    }
}

// A user bases an own formula on built-in ones: the secant and the volume of a cylinder
// brought in by the editor's lists, joined and saved, then picked in the main window,
// give sec 60° · π·1²·3 = 6π.
TEST_F(Katalog, FormulasBroughtInBuildAnOwnFormulaThatEvaluatesAsTheirNamesSay) {
    wzory& w = e();
    kategoria_klawiszami(2);   // trygonometria
    w_dol(w.wzory2, 1);        // secant
    klawiatura(w, "*");
    kategoria_klawiszami(1);   // geometria
    w_dol(w.wzory2, 22);       // walec
    w_dol(w.wzory3, 1);        // objętość
    EXPECT_EQ(wzor(), "1/COS(x)*PI*r^2*h");
    EXPECT_EQ(wiersze(w.qaz, 2), "r= h=");
    zapisz_i_wybierz_w_glownym(u"walec");
    EXPECT_EQ(wiersze(glowne().qaz, 3), "x= r= h=");
    oblicz_z_wartosciami({u"60", u"1", u"3"});
    EXPECT_EQ(wynik(), "18,8495559215");   // 6π = 18.84955592153876, to the ten places shown
    EXPECT_EQ(komunikat(), "");
}

// One rule gives the rows in both windows: the same picks, with the mouse, leave the same
// text and the same rows, marks and count in the editor as in the main window. A built-in
// formula takes rows 1 to n; an own formula's letters keep the rows they have and the others
// take the next ones, a row given again taking its old letter's mark.
TEST_F(Katalog, TheSamePicksLeaveTheSameRowsInTheEditorAsInTheMainWindow) {
    KatalogRoboczy::zapisz("nazwy.txt", "x i a\r\nr i x\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "a+x\r\nx*r\r\n");
    struct Krok {
        int kategoria, pozycja, wielkosc;   // wielkosc -1: the pick is in the item list
    };
    const Krok kroki[] = {{2, 0, -1}, {4, 0, -1}, {1, 8, 0}, {4, 1, -1}};   // secant, a+x, koło, x*r
    program& p = glowne();
    wzory& w = e();
    for (const Krok& k : kroki) {
        drive.click(w.powrot);
        drive.pick(p.wzory1, k.kategoria);
        drive.pick(p.wzory2, k.pozycja);
        if (k.wielkosc >= 0) drive.pick(p.wzory3, k.wielkosc);
        drive.click(p.dodajwzór);
        drive.pick(w.wzory1, k.kategoria);
        w.user_focus(w.wzory1);
        nacisnij(w, platform::key_backspace, u'\b');   // the editor's lists follow an edit
        drive.pick(w.wzory2, k.pozycja);
        if (k.wielkosc >= 0) drive.pick(w.wzory3, k.wielkosc);
        EXPECT_EQ(wzor(), dzialanie());
        EXPECT_EQ(wiersze(w.qaz, 3), wiersze(p.qaz, 3));
        EXPECT_EQ(w.v.licznik_zmiennych, p.v.licznik_zmiennych);
        EXPECT_EQ(w.v.litera_uzyta, p.v.litera_uzyta);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(w.qaz[r].Enabled(), p.qaz[r].Enabled()) << r;
            EXPECT_EQ(w.wsx[r].Enabled(), p.wsx[r].Enabled()) << r;
        }
    }
    EXPECT_EQ(wzor(), "1/COS(x)a+xPI*r^2x*r");
    EXPECT_EQ(wiersze(w.qaz, 2), "r= x=");
    EXPECT_EQ(w.v.licznik_zmiennych, 2);
    EXPECT_EQ(w.v.litera_uzyta['x' - 'a'], 1);
    EXPECT_EQ(w.v.litera_uzyta['r' - 'a'], 1);
    EXPECT_EQ(w.v.litera_uzyta['a' - 'a'], 0) << "a lost its row to x";
    EXPECT_EQ(app.handler_errors(), 0);
}

// The editor has nine rows: an own formula's letters take them in order, the rest go in
// with the body and take none; C gives them all back, so the next formula starts at row 1.
TEST_F(Katalog, OwnFormulaLettersFillTheNineRowsAndCGivesThemBack) {
    KatalogRoboczy::zapisz("nazwy.txt", "dziesi\xea\xe6 liter\r\nkr\xf3tki\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "a+b+c+d+e+f+g+h+i+j\r\nj*k\r\n");
    wzory& w = e();
    drive.click(w.odswiez);
    drive.pick(w.wzory2, 0);
    EXPECT_EQ(wzor(), "a+b+c+d+e+f+g+h+i+j");
    EXPECT_EQ(wiersze(w.qaz, 9), "a= b= c= d= e= f= g= h= i=");
    EXPECT_EQ(w.v.licznik_zmiennych, 9);
    EXPECT_EQ(w.v.litera_uzyta['j' - 'a'], 0);
    EXPECT_TRUE(w.wsx[9].Enabled());
    drive.click(w.kasujc);
    EXPECT_EQ(w.v.licznik_zmiennych, 0);
    EXPECT_EQ(w.v.litera_uzyta, (std::array<int, 26>{}));
    drive.pick(w.wzory2, 1);
    EXPECT_EQ(wzor(), "j*k");
    EXPECT_EQ(wiersze(w.qaz, 3), "j= k= ");
    EXPECT_EQ(w.v.licznik_zmiennych, 2);
}

}  // namespace
}  // namespace numerion::test
