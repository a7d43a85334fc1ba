// The main window's formula catalog headless: the three lists, built-in and own formulas
// appended to the expression, the panel rows they give out, the labels' tooltips.
#include <cmath>
#include <filesystem>
#include <string>

#include "formulas/magazyn.h"
#include "formula_editor/wzory.h"
#include "tool_windows/okno_narzedzia.h"
#include "aplikacja.h"
#include "support/katalog_roboczy.h"
#include "support/odczyt_uciety.h"

namespace numerion::test {
namespace {

namespace fs = std::filesystem;

enum Kategoria { zakoncz, geometria, trygonometria, kwadratowa, wlasne };

// The main window working in an empty temporary directory, where its own-formula files are.
class KatalogWOknie : public Okna {
protected:
    void kategoria(int p) { drive.pick(glowne().wzory1, p); }
    void pozycja(int k) { drive.pick(glowne().wzory2, k); }
    void wielkosc(int k) { drive.pick(glowne().wzory3, k); }
    // Captions of rows 1 to n, blank-separated.
    std::string wiersze(int n) {
        std::string w;
        for (int k = 1; k <= n; ++k) w += (k > 1 ? " " : "") + s(glowne().qaz[k].Caption());
        return w;
    }
    std::string elementy(platform::ComboBox& lista) {
        std::string w;
        for (int i = 0; i < lista.ListCount(); ++i) w += (i > 0 ? "|" : "") + s(lista.List(i));
        return w;
    }
    static void plik(const char* nazwa, std::string_view bajty) { KatalogRoboczy::zapisz(nazwa, bajty); }
    static bool zapisz_wlasny(std::string_view nazwa, std::string_view tresc) {
        formulas::PlikiPosix pliki;
        return formulas::dopisz_do_pliku(pliki, formulas::pliki_wlasne, u(nazwa), u(tresc));
    }
    void ustaw_dzialanie(std::string_view tekst, int kursor) {
        glowne().Text1.set_Text(u(tekst));
        glowne().Text1.set_SelStart(kursor);
    }
    std::string podpowiedz(int k) { return s(glowne().qaz[k].ToolTipText()); }
    void najedz(int k, double x = 5, double y = 5) { glowne().qaz[k].user_mouse(1, 0, 0, x, y); }

    KatalogRoboczy katalog_;
};

struct Wybor {
    Kategoria kategoria;
    int pozycja, wielkosc;   // wielkosc -1: the pick is in the item list
    const char* przed;       // the expression before, caret at its start
    const char* po;
    const char* wiersze;
};

TEST_F(KatalogWOknie, EachCategoryAppendsItsBodyAtTheEndAndGivesRowsOneToN) {
    const Wybor cases[] = {
        {geometria, 4, 1, "", "2*a+2*b", "a= b="},              // prostokąt, obwód
        {geometria, 4, 1, "5", "52*a+2*b", "a= b="},             // nothing is put between
        {geometria, 7, 1, "1+", "1+a+b+c+d", "a= b= c= d="},     // trapez, the one four-row entry
        {geometria, 22, 0, "", "4/3*PI*r^3", "r="},              // kula, objętość
        {trygonometria, 0, -1, "2", "21/COS(x)", "x="},
        {trygonometria, 4, -1, "", "LOGN(x+Ö(x*x+1))", "x="},
        {kwadratowa, 1, -1, "", "(-b-Öd)/(2*a)", "b= d= a="},
        {kwadratowa, 6, -1, "7*", "7*c/a", "c= a="},
    };
    for (const Wybor& c : cases) {
        SCOPED_TRACE(c.po);
        drive.click(glowne().kasujc);
        ustaw_dzialanie(c.przed, 0);
        kategoria(c.kategoria);
        pozycja(c.pozycja);
        if (c.wielkosc >= 0) wielkosc(c.wielkosc);
        EXPECT_EQ(dzialanie(), c.po);
        EXPECT_EQ(glowne().Text1.SelStart(), static_cast<int>(glowne().Text1.Text().size()));
        const int n = static_cast<int>(std::string(c.wiersze).size() + 1) / 3;
        EXPECT_EQ(wiersze(n), c.wiersze);
        EXPECT_EQ(glowne().v.licznik_zmiennych, n);
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(glowne().qaz[k].Enabled());
            EXPECT_TRUE(glowne().wsx[k].Enabled());
            EXPECT_EQ(glowne().v.litera_uzyta[glowne().qaz[k].Caption()[0] - u'a'], 1);
        }
        EXPECT_FALSE(glowne().qaz[n + 1].Enabled());
    }
}

TEST_F(KatalogWOknie, RePicksAppendAgainAndLeaveThePanelAsBefore) {
    kategoria(trygonometria);
    pozycja(0);
    pozycja(0);
    EXPECT_EQ(dzialanie(), "1/COS(x)1/COS(x)");
    drive.click(glowne().kasujc);
    kategoria(geometria);
    pozycja(4);
    wielkosc(0);
    drive.click(glowne().wsx[1]);
    drive.type(glowne().wsx[1], u"3");
    wielkosc(0);
    EXPECT_EQ(dzialanie(), "a*ba*b");
    EXPECT_EQ(wiersze(2), "a= b=");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 2);
    EXPECT_EQ(s(glowne().wsx[1].Text()), "3");   // a value typed in stays
}

TEST_F(KatalogWOknie, CategorySwitchesKeepOrClearTheQuantityList) {
    auto& w2 = glowne().wzory2;
    auto& w3 = glowne().wzory3;
    EXPECT_FALSE(w2.Enabled());
    kategoria(geometria);
    EXPECT_TRUE(w2.Enabled());
    EXPECT_EQ(w2.ListCount(), 23);
    EXPECT_EQ(s(w2.List(19)), "graniastosłup praw. czworokątny");
    pozycja(3);   // kwadrat
    EXPECT_TRUE(w3.Enabled());
    EXPECT_EQ(elementy(w3), "pole powierzchni|obwód|pzekątna");
    EXPECT_EQ(s(w3.Text()), "wybierz wzór");
    for (int naglowek : {0, 10, 11}) pozycja(naglowek);   // headings and the spacer do nothing
    EXPECT_EQ(glowne().v.katalog.numer_figury, 3);
    EXPECT_EQ(w3.ListCount(), 3);

    kategoria(geometria);   // a fresh figure list; the quantities and the figure stay
    EXPECT_EQ(s(w2.Text()), "wybierz wzór");
    EXPECT_EQ(elementy(w3), "pole powierzchni|obwód|pzekątna");
    EXPECT_TRUE(w3.Enabled());
    wielkosc(2);
    EXPECT_EQ(dzialanie(), "a*V2");

    kategoria(zakoncz);   // both lists off; the quantities stay behind the disabled list
    EXPECT_FALSE(w2.Enabled());
    EXPECT_FALSE(w3.Enabled());
    EXPECT_EQ(w2.ListCount(), 0);
    EXPECT_EQ(w3.ListCount(), 3);
    EXPECT_EQ(s(w3.Text()), "wybierz wzór");
    EXPECT_EQ(dzialanie(), "a*V2");
    EXPECT_EQ(wiersze(1), "a=");
    kategoria(geometria);   // and keeps its enabled state
    EXPECT_FALSE(w3.Enabled());

    for (int k : {trygonometria, kwadratowa, wlasne}) {
        kategoria(geometria);
        pozycja(8);
        kategoria(k);
        EXPECT_EQ(w3.ListCount(), 0) << k;
        EXPECT_FALSE(w3.Enabled()) << k;
        EXPECT_TRUE(w2.Enabled()) << k;
        EXPECT_EQ(glowne().v.katalog.numer_figury, 8) << k;
    }
    kategoria(trygonometria);
    EXPECT_EQ(w2.ListCount(), 10);
    kategoria(kwadratowa);
    EXPECT_EQ(elementy(w2), "delta|x1 (1 miejsce zerowe)|x2 (2 miejsce zerowe)|p|q|x1+x2|x1*x2");
}

TEST_F(KatalogWOknie, ARecaptionedRowTakesItsLettersMarkAndLetterKeysGoOn) {
    drive.click(glowne().Text1);
    pisz("abc");
    kategoria(trygonometria);
    pozycja(0);   // secant: row 1 becomes x=
    EXPECT_EQ(wiersze(3), "x= b= c=");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 1);
    EXPECT_TRUE(glowne().wsx[3].Enabled());
    EXPECT_EQ(glowne().v.litera_uzyta[0], 0);   // a lost its row
    EXPECT_EQ(glowne().v.litera_uzyta['x' - 'a'], 1);
    pisz("a");   // the next new letter takes row 2
    EXPECT_EQ(wiersze(3), "x= a= c=");
    EXPECT_EQ(glowne().v.litera_uzyta[1], 0);   // b lost its row
    pisz("x");   // x has row 1: it is only inserted
    EXPECT_EQ(dzialanie(), "abc1/COS(x)ax");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 2);

    drive.click(glowne().kasujc);
    kategoria(geometria);
    pozycja(1);
    wielkosc(0);   // trójkąt: 1/2*a*h
    pisz("hx");
    EXPECT_EQ(wiersze(3), "a= h= x=");
    EXPECT_EQ(dzialanie(), "1/2*a*hhx");
}

TEST_F(KatalogWOknie, TheClearKeyAndTheEditorKeepTheCatalogAndASwitchStartsItAfresh) {
    program& p = glowne();
    kategoria(geometria);
    pozycja(3);
    wielkosc(0);
    drive.click(p.kasujc);
    drive.click(p.dodajwzór);
    drive.click(app.get<wzory>().powrot);
    EXPECT_EQ(p.wzory2.ListCount(), 23);
    EXPECT_EQ(p.wzory3.ListCount(), 3);
    EXPECT_EQ(p.v.katalog.flaga_geometria, 1);
    EXPECT_EQ(p.v.katalog.numer_figury, 3);
    wielkosc(1);
    EXPECT_EQ(dzialanie(), "a*4");

    drive.key_down(p.Text1, 113);   // F2: a tool window takes the main window's place
    drive.click(dynamic_cast<OknoNarzedzia&>(app.form(u"dziel")).kalkulator);
    EXPECT_EQ(p.wzory1.ListCount(), 5);
    EXPECT_FALSE(p.wzory2.Enabled());
    EXPECT_EQ(p.wzory2.ListCount(), 0);
    EXPECT_EQ(p.wzory3.ListCount(), 0);
    EXPECT_EQ(p.v.katalog.flaga_geometria, 0);
    EXPECT_EQ(p.v.katalog.numer_figury, 0);
}

// ---- own formulas ----

TEST_F(KatalogWOknie, OwnFormulasAreReadFromTheFilesAndInsertedWhole) {
    ASSERT_TRUE(zapisz_wlasny("pole koła", "PI*r^2"));
    ASSERT_TRUE(zapisz_wlasny("", "a*b+a"));
    ASSERT_TRUE(zapisz_wlasny("pusty", ""));
    kategoria(wlasne);
    EXPECT_EQ(elementy(glowne().wzory2), "pole koła||pusty");
    EXPECT_EQ(elementy(glowne().wzor), "PI*r^2|a*b+a|");

    ustaw_dzialanie("5+", 0);
    pozycja(0);
    EXPECT_EQ(dzialanie(), "5+PI*r^2");   // at the end, capitals without rows
    EXPECT_EQ(glowne().Text1.SelStart(), 8);
    EXPECT_EQ(wiersze(1), "r=");
    pozycja(0);   // the same formula again inserts again
    EXPECT_EQ(dzialanie(), "5+PI*r^2PI*r^2");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 1);
    pozycja(1);   // an empty name is a formula like any other
    EXPECT_EQ(dzialanie(), "5+PI*r^2PI*r^2a*b+a");
    EXPECT_EQ(wiersze(3), "r= a= b=");
    EXPECT_TRUE(glowne().qaz[3].Enabled());
    EXPECT_TRUE(glowne().wsx[3].Enabled());
    EXPECT_EQ(glowne().v.litera_uzyta[0], 1);
    EXPECT_EQ(glowne().v.litera_uzyta[1], 1);
    pozycja(2);   // an empty body appends nothing
    EXPECT_EQ(dzialanie(), "5+PI*r^2PI*r^2a*b+a");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 3);

    // Saved after the choice: seen only when the category is chosen again.
    ASSERT_TRUE(zapisz_wlasny("nowy", "q"));
    EXPECT_EQ(glowne().wzory2.ListCount(), 3);
    kategoria(wlasne);
    EXPECT_EQ(s(glowne().wzory2.List(3)), "nowy");
    pozycja(3);
    EXPECT_EQ(dzialanie(), "5+PI*r^2PI*r^2a*b+aq");
}

TEST_F(KatalogWOknie, OwnFormulaLettersWithoutARowTakeTheNextRows) {
    ASSERT_TRUE(zapisz_wlasny("w", "d*a+e-a"));
    drive.click(glowne().Text1);
    pisz("abc");
    kategoria(wlasne);
    pozycja(0);
    EXPECT_EQ(dzialanie(), "abcd*a+e-a");
    EXPECT_EQ(wiersze(5), "a= b= c= d= e=");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 5);
    EXPECT_TRUE(glowne().wsx[5].Enabled());
    EXPECT_FALSE(glowne().wsx[5].Visible());   // given out, not paged to
}

TEST_F(KatalogWOknie, OwnFormulaFilesAsTheyComeFromDisk) {
    // CR LF, a lone LF and a last line without an end; CP1250 bytes.
    plik("nazwy.txt", "pierwszy\r\ndrugi\n\xd3sma");
    plik("wzory.txt", "x^2\r\n(y)\xd6z\r\n");
    kategoria(wlasne);
    EXPECT_EQ(elementy(glowne().wzory2), "pierwszy|drugi|Ósma");
    EXPECT_EQ(elementy(glowne().wzor), "x^2|(y)Öz");
    pozycja(2);   // a name without a body does nothing
    EXPECT_EQ(dzialanie(), "");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 0);
    pozycja(1);
    EXPECT_EQ(dzialanie(), "(y)Öz");
    EXPECT_EQ(wiersze(2), "y= z=");

    // No names file: an empty list, enabled; the bodies of the last reading stay.
    fs::remove("nazwy.txt");
    kategoria(wlasne);
    EXPECT_EQ(glowne().wzory2.ListCount(), 0);
    EXPECT_TRUE(glowne().wzory2.Enabled());
    EXPECT_EQ(s(glowne().wzory2.Text()), "wybierz wzór");
    EXPECT_EQ(glowne().wzor.ListCount(), 2);
    // No bodies file: the names are listed and no pick inserts.
    plik("nazwy.txt", "a\r\n");
    fs::remove("wzory.txt");
    kategoria(wlasne);
    EXPECT_EQ(elementy(glowne().wzory2), "a");
    EXPECT_EQ(glowne().wzor.ListCount(), 0);
    const std::string przed = dzialanie();
    pozycja(0);
    EXPECT_EQ(dzialanie(), przed);
    // A directory where the names file should be reads as no file.
    fs::remove("nazwy.txt");
    fs::create_directory("nazwy.txt");
    kategoria(wlasne);
    EXPECT_EQ(glowne().wzory2.ListCount(), 0);
}

TEST_F(KatalogWOknie, EveryOwnFormulaCanBePickedHoweverManyThereAre) {
    std::string nazwy, tresci;
    for (int i = 0; i < 120; ++i) {
        nazwy += "n" + std::to_string(i) + "\r\n";
        tresci += std::to_string(i) + "+\r\n";
    }
    plik("nazwy.txt", nazwy);
    plik("wzory.txt", tresci);
    kategoria(wlasne);
    EXPECT_EQ(glowne().wzory2.ListCount(), 120);
    pozycja(119);
    EXPECT_EQ(dzialanie(), "119+");
}

// A file that ends while it is read, before the size it had when it was opened (cut short
// in place by another program), lists no names, none cut; the bodies of the last whole
// reading stay. Then a whole reading lists every one.
TEST_F(KatalogWOknie, AnOwnFormulaFileThatEndsBeforeItsSizeListsNoNames) {
    const ParaLinii para = para_linii(3000);
    plik("nazwy.txt", para.nazwy);
    plik("wzory.txt", para.tresci);
    kategoria(wlasne);
    ASSERT_EQ(glowne().wzory2.ListCount(), 3000);
    for (const Uciecie& u : uciecia(para)) {
        SCOPED_TRACE(u.plik + " after " + std::to_string(u.po));
        OdczytUciety wywolania(u.plik, u.po);
        formulas::PlikiPosix pliki{wywolania};
        glowne().katalog.czytaj_z(pliki);
        kategoria(wlasne);
        EXPECT_GT(wywolania.uciecia, 0);
        EXPECT_EQ(glowne().wzory2.ListCount(), 0);
        EXPECT_TRUE(glowne().wzory2.Enabled());
        EXPECT_EQ(glowne().wzor.ListCount(), 3000) << "the bodies of the last whole reading";
        glowne().katalog.czytaj_z(pliki_robocze());
    }
    kategoria(wlasne);
    EXPECT_EQ(glowne().wzory2.ListCount(), 3000);
    EXPECT_EQ(s(glowne().wzory2.List(2999)), "N1_2999");
}

// ---- the labels' tooltips ----

TEST_F(KatalogWOknie, LabelTooltipsNameTheQuantityUnderGeometryAndTheQuadraticFunction) {
    kategoria(geometria);
    pozycja(1);
    wielkosc(0);   // trójkąt: rows a, h
    najedz(1, 0, 5);   // the label's left column of pixels
    najedz(2, 5, 0);   // and its top row
    najedz(1, std::nan(""), 5);
    najedz(2, 5, 1e300);
    EXPECT_EQ(podpowiedz(1), "");
    EXPECT_EQ(podpowiedz(2), "");
    najedz(1, 0.5, 0.5);
    najedz(2);
    EXPECT_EQ(podpowiedz(1), "pierwszy bok");
    EXPECT_EQ(podpowiedz(2), "wysokość");

    pozycja(13);
    wielkosc(6);   // prostopadłościan wysokość: rows v, p
    najedz(1);
    najedz(2);
    EXPECT_EQ(podpowiedz(1), "pierwszy bok");   // v= gives none; the old one stays
    EXPECT_EQ(podpowiedz(2), "pole podstawy");

    pozycja(7);
    wielkosc(1);   // trapez obwód: row 4 is d=, on the next page
    drive.click(glowne().nast);
    najedz(4);
    EXPECT_EQ(podpowiedz(4), "czwarty bok lub śerdnica");
    drive.click(glowne().poprz[27]);

    glowne().qaz[8].set_Caption(u"a=");
    glowne().qaz_MouseMove(8, 0, 0, 5, 5);   // rows past 7 never get one
    EXPECT_EQ(podpowiedz(8), "");

    kategoria(kwadratowa);
    pozycja(4);   // q: rows d, a
    najedz(1);
    najedz(2);
    EXPECT_EQ(podpowiedz(1), "delta");
    EXPECT_EQ(podpowiedz(2), "pole podstawy");

    kategoria(trygonometria);
    pozycja(0);   // x=
    najedz(1);
    EXPECT_EQ(podpowiedz(1), "delta");   // nothing changes under the other categories
}

// ---- through the calculation ----

struct Obliczenie {
    Kategoria kategoria;
    int pozycja, wielkosc;
    const char* wartosci[3];
    const char* wynik;
};

TEST_F(KatalogWOknie, PickedFormulasEvaluateWithThePanelsValues) {
    const Obliczenie cases[] = {
        {geometria, 3, 2, {"5"}, "7,0710678119"},                // kwadrat, pzekątna
        {geometria, 19, 6, {"2", "2", "1"}, "3"},                // graniastosłup praw. czworokątny, przekątna
        {geometria, 12, 5, {"2"}, "3,4641016151"},               // sześcian, przekątna
        {trygonometria, 4, -1, {"1"}, "0,881373587"},            // arcus sinus hiperboliczny
        {kwadratowa, 1, -1, {"5", "1", "1"}, "-3"},              // x1 with b=5, delta=1, a=1
    };
    for (const Obliczenie& c : cases) {
        SCOPED_TRACE(c.wynik);
        drive.click(glowne().kasujc);
        kategoria(c.kategoria);
        pozycja(c.pozycja);
        if (c.wielkosc >= 0) wielkosc(c.wielkosc);
        for (int k = 1; k <= 3 && c.wartosci[k - 1] != nullptr; ++k) {
            drive.click(glowne().wsx[k]);
            drive.type(glowne().wsx[k], u(c.wartosci[k - 1]));
        }
        drive.type(glowne().wsx[1], u"\r");
        EXPECT_EQ(wynik(), c.wynik);
        EXPECT_EQ(komunikat(), "");
    }
}

TEST_F(KatalogWOknie, AnOwnFormulaEvaluatesLikeTypedText) {
    ASSERT_TRUE(zapisz_wlasny("pole koła", "PI * r ^ 2"));   // blanks are dropped
    kategoria(wlasne);
    pozycja(0);
    drive.click(glowne().wsx[1]);
    drive.type(glowne().wsx[1], u"2\r");
    EXPECT_EQ(wynik(), "12,5663706144");
}

// Own formulas can hold any text CP1250 allows: what is no element of the grammar fails the
// calculation instead of reading as 0, and blanks never split a name or a number.
TEST_F(KatalogWOknie, AnOwnFormulaOutsideTheGrammarFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"SIN30*ł", ""}, {"S I N30", "0,5"}, {"1 E+20*2", "2E+20"}, {"ASINH0.5", ""}, {"2+[3]", ""},
        {"5-+3", "2"}, {"2**3", ""}, {"SIN30=ł", "0,5"},
    };
    for (const auto& [tresc, pokazany] : cases) {
        SCOPED_TRACE(tresc);
        drive.click(glowne().kasujc);
        formulas::PlikiPosix pliki;
        ASSERT_TRUE(formulas::wyczysc_pliki(pliki, formulas::pliki_wlasne));
        ASSERT_TRUE(zapisz_wlasny("wzór", tresc));
        kategoria(wlasne);
        pozycja(0);
        EXPECT_EQ(dzialanie(), tresc);
        pisz("\r");
        EXPECT_EQ(wynik(), pokazany);
        EXPECT_EQ(komunikat(), *pokazany ? "" : "BŁĄD: Nieprawidłowe liczby");
    }
}

}  // namespace
}  // namespace numerion::test
