/*
 * Tests the catalog's selection state machine built on StanKatalogu. A category step
 * (wybierz_kategorie, or krok_kategorii_edytora for the editor's list) sets at most one flag in
 * the state. It returns a KrokKategorii describing the second list's items, what to do with the
 * third list and which file pair to read. Item picks through wybierz_pozycje then read that flag
 * to decide whether a position is a figure, a formula, an own formula or nothing. A figure pick
 * stores numer_figury, which survives later category changes and is the only input
 * wybierz_wielkosc uses. Calls therefore go in order: category first, then picks.
 */
#include "formulas/wybor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/u16.h"

namespace numerion::formulas {
namespace {

using test::s;

// Joins the items with "|" so a whole list compares as one string. An empty vector yields "".
std::string razem(const std::vector<std::u16string_view>& pozycje) {
    std::string r;
    for (auto p : pozycje) r += (r.empty() ? "" : "|") + s(p);
    return r;
}

// With each flag 0 or 1, a sum of 1 means exactly one category is active and 0 means none.
int ile_flag(const StanKatalogu& st) {
    return st.flaga_geometria + st.flaga_trygonometria + st.flaga_funkcja_kwadratowa +
           st.flaga_wlasne_wzory;
}

TEST(Wybor, CategoriesSetOneFlagAndSayWhatTheListsDo) {
    StanKatalogu st;
    // Set beforehand so the check inside the loop proves no category step touches the figure.
    st.numer_figury = 3;
    struct Przypadek {
        int pozycja;
        int* flaga;
        bool wzory2_wlaczona;
        std::size_t pozycji;
        Wzory3 wzory3;
        const ParaPlikow* pliki;
    };
    // Each row gives a position, the flag it must raise, and the expected KrokKategorii. Positions
    // 1 to 4 list 23, 10, 7 and 0 items, and only position 4 names a file pair. Position 0 raises
    // no flag, disables the second list and only disables the third.
    const Przypadek przypadki[] = {
        {1, &st.flaga_geometria, true, 23, Wzory3::bez_zmian, nullptr},
        {2, &st.flaga_trygonometria, true, 10, Wzory3::oproznij_i_wylacz, nullptr},
        {3, &st.flaga_funkcja_kwadratowa, true, 7, Wzory3::oproznij_i_wylacz, nullptr},
        {4, &st.flaga_wlasne_wzory, true, 0, Wzory3::oproznij_i_wylacz, &pliki_wlasne},
        {0, nullptr, false, 0, Wzory3::wylacz, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        KrokKategorii krok = wybierz_kategorie(st, p.pozycja);
        EXPECT_TRUE(krok.dziala);
        EXPECT_EQ(krok.wzory2_wlaczona, p.wzory2_wlaczona);
        EXPECT_EQ(krok.wzory2.size(), p.pozycji);
        EXPECT_EQ(krok.wzory3, p.wzory3);
        EXPECT_EQ(krok.pliki, p.pliki);
        EXPECT_EQ(ile_flag(st), p.flaga ? 1 : 0);
        if (p.flaga) {
            EXPECT_EQ(*p.flaga, 1);
        }
        EXPECT_EQ(st.numer_figury, 3);   // a change of category keeps the figure
    }
    // A snapshot taken before the out-of-range positions -1 and 5 shows a failed step reports
    // dziala false and leaves the flags as they were.
    StanKatalogu przed = st;
    for (int zla : {-1, 5}) EXPECT_FALSE(wybierz_kategorie(st, zla).dziala);
    EXPECT_EQ(ile_flag(st), ile_flag(przed));
    EXPECT_EQ(razem(wybierz_kategorie(st, 3).wzory2),
              "delta|x1 (1 miejsce zerowe)|x2 (2 miejsce zerowe)|p|q|x1+x2|x1*x2");
}

TEST(Wybor, EditorCategoriesReadFurtherFormulasInPlaceOfTheQuadratic) {
    StanKatalogu st;
    // Position 3 differs between the two lists. The editor reads the pliki_inne files there, while
    // the main window offers the quadratic formulas.
    EXPECT_EQ(s(kategorie_edytora()[3]), "inne");
    EXPECT_EQ(s(kategorie_glowne()[3]), "funkcja kwadratowa");
    EXPECT_EQ(krok_kategorii_edytora(st, 3).pliki, &pliki_inne);
    EXPECT_EQ(krok_kategorii_edytora(st, 4).pliki, &pliki_wlasne);
    EXPECT_EQ(krok_kategorii_edytora(st, 2).wzory2.size(), 10u);
    EXPECT_EQ(krok_kategorii_edytora(st, 1).wzory3, Wzory3::bez_zmian);
    EXPECT_EQ(krok_kategorii_edytora(st, 0).wzory3, Wzory3::wylacz);
    EXPECT_FALSE(krok_kategorii_edytora(st, 0).wzory2_wlaczona);
    EXPECT_FALSE(krok_kategorii_edytora(st, 5).dziala);
}

// The editor's categories set the flags as the main window's do, so a pick in its item
// list means what it means there; its further formulas are picked as the own ones are.
TEST(Wybor, EditorCategoriesSetTheFlagsThePicksFollow) {
    StanKatalogu st;
    // Editor category 1 behaves like geometry: pick 8 is a figure and becomes numer_figury.
    krok_kategorii_edytora(st, 1);
    EXPECT_EQ(wybierz_pozycje(st, 8).rodzaj, WyborPozycji::Rodzaj::figura);
    EXPECT_EQ(st.numer_figury, 8);
    krok_kategorii_edytora(st, 2);
    const WyborPozycji sekans = wybierz_pozycje(st, 0);
    ASSERT_EQ(sekans.rodzaj, WyborPozycji::Rodzaj::wzor);
    EXPECT_EQ(s(sekans.wzor->tresc), "1/COS(x)");
    // Positions 3 and 4 both hand back the list position unchanged as an own-formula pick, each
    // with exactly one flag raised.
    for (int inne_lub_wlasne : {3, 4}) {
        krok_kategorii_edytora(st, inne_lub_wlasne);
        const WyborPozycji w = wybierz_pozycje(st, 7);
        EXPECT_EQ(w.rodzaj, WyborPozycji::Rodzaj::wlasny) << inne_lub_wlasne;
        EXPECT_EQ(w.pozycja_wlasna, 7) << inne_lub_wlasne;
        EXPECT_EQ(ile_flag(st), 1);
    }
    krok_kategorii_edytora(st, 0);
    EXPECT_EQ(wybierz_pozycje(st, 0).rodzaj, WyborPozycji::Rodzaj::nic);
    EXPECT_EQ(ile_flag(st), 0);
    // Category 0 cleared the flags, yet figure 8 is still stored, so its first quantity is still
    // readable.
    EXPECT_EQ(wybierz_wielkosc(st, 0)->tresc, u"PI*r^2") << "the figure stays";
}

TEST(Wybor, FigurePicksFillQuantitiesAndRememberTheFigure) {
    StanKatalogu st;
    wybierz_kategorie(st, 1);
    WyborPozycji w = wybierz_pozycje(st, 3);
    EXPECT_EQ(w.rodzaj, WyborPozycji::Rodzaj::figura);
    EXPECT_EQ(razem(w.wzory3), "pole powierzchni|obwód|pzekątna");
    EXPECT_EQ(st.numer_figury, 3);
    // These positions give nothing and leave numer_figury at 3. With 23 geometry items, 23 is one
    // past the end.
    for (int naglowek : {0, 10, 11, 23, -1}) {
        EXPECT_EQ(wybierz_pozycje(st, naglowek).rodzaj, WyborPozycji::Rodzaj::nic);
        EXPECT_EQ(st.numer_figury, 3);
    }
    // The figure survives other categories; a quantity pick reads only the figure.
    wybierz_kategorie(st, 2);
    // Figure 3 from the geometry pick is still used under trigonometry. Its quantities are the
    // three shown above, so index 3 is out of range. A fresh state has no figure and also gives
    // nullptr.
    EXPECT_EQ(s(wybierz_wielkosc(st, 2)->tresc), "a*V2");
    EXPECT_EQ(wybierz_wielkosc(st, 3), nullptr);
    EXPECT_EQ(wybierz_wielkosc(StanKatalogu{}, 0), nullptr);
}

TEST(Wybor, FormulaPicksGiveTheRecordEveryTime) {
    StanKatalogu st;
    wybierz_kategorie(st, 2);
    // Picking the same position twice returns the same record both times; a repeat pick does not
    // toggle anything.
    for (int raz = 0; raz < 2; ++raz) {
        WyborPozycji w = wybierz_pozycje(st, 0);
        ASSERT_EQ(w.rodzaj, WyborPozycji::Rodzaj::wzor);
        EXPECT_EQ(s(w.wzor->tresc), "1/COS(x)");
        EXPECT_EQ(s(w.wzor->litery), "x");
    }
    // 10 is one past the ten trigonometric formulas, as 7 further down is one past the seven
    // quadratic ones.
    EXPECT_EQ(wybierz_pozycje(st, 10).rodzaj, WyborPozycji::Rodzaj::nic);
    wybierz_kategorie(st, 3);
    WyborPozycji w = wybierz_pozycje(st, 1);
    ASSERT_EQ(w.rodzaj, WyborPozycji::Rodzaj::wzor);
    EXPECT_EQ(s(w.wzor->tresc), "(-b-Öd)/(2*a)");
    // The letters follow their first appearance in the body: b, then d, then a.
    EXPECT_EQ(s(w.wzor->litery), "bda");
    EXPECT_EQ(wybierz_pozycje(st, 7).rodzaj, WyborPozycji::Rodzaj::nic);
    wybierz_kategorie(st, 0);
    EXPECT_EQ(wybierz_pozycje(st, 1).rodzaj, WyborPozycji::Rodzaj::nic);
}

TEST(Wybor, OwnFormulaPicksHaveNoLimitAndNeedABody) {
    StanKatalogu st;
    wybierz_kategorie(st, 4);
    // Own-formula positions are passed through without a bound check. Only tresc_wlasna checks the
    // index against the loaded bodies.
    WyborPozycji w = wybierz_pozycje(st, 150);
    EXPECT_EQ(w.rodzaj, WyborPozycji::Rodzaj::wlasny);
    EXPECT_EQ(w.pozycja_wlasna, 150);
    std::vector<std::u16string> tresci = {u"a*b+a", u""};
    EXPECT_EQ(s(*tresc_wlasna(tresci, 0)), "a*b+a");
    // An empty body is still returned; only indices outside the vector give an empty result.
    EXPECT_EQ(s(*tresc_wlasna(tresci, 1)), "");
    EXPECT_FALSE(tresc_wlasna(tresci, 2));
    EXPECT_FALSE(tresc_wlasna(tresci, -1));
}

TEST(Wybor, OwnFormulaLettersInOrderOfFirstAppearance) {
    // Repeated letters count once, and uppercase names such as PI, E and SIN contribute no
    // letters.
    EXPECT_EQ(s(litery_tresci(u"a*b+a")), "ab");
    EXPECT_EQ(s(litery_tresci(u"PI/4+r")), "r");
    EXPECT_EQ(s(litery_tresci(u"SIN(x)+Öy*E+x")), "xy");
    EXPECT_EQ(s(litery_tresci(u"")), "");
}

TEST(Wybor, LabelTooltips) {
    StanKatalogu geo, kw, tryg;
    wybierz_kategorie(geo, 1);
    wybierz_kategorie(kw, 3);
    wybierz_kategorie(tryg, 2);
    struct Przypadek {
        const StanKatalogu* stan;
        int wiersz, x, y;
        const char* podpis;
        const char* podpowiedz;   // nullptr: the label keeps its tooltip
    };
    // The tooltip depends on the category, the row, the label text and the point. Geometry row 1
    // gets one only at x and y of 5, not at x 0, y 0 or x 315. A wrong caption for the row, such
    // as "v=" on row 3, gives none. Quadratic gives one only for "d=" on row 2, and trigonometry
    // gives none.
    const Przypadek przypadki[] = {
        {&geo, 1, 5, 5, "a=", "pierwszy bok"},
        {&geo, 2, 5, 5, "h=", "wysokość"},
        {&geo, 7, 1, 1, "d=", "czwarty bok lub śerdnica"},
        {&geo, 3, 5, 5, "r=", "promień"},
        {&geo, 3, 5, 5, "v=", nullptr},
        {&geo, 8, 5, 5, "a=", nullptr},
        {&geo, 1, 0, 5, "a=", nullptr},
        {&geo, 1, 5, 0, "a=", nullptr},
        {&geo, 1, 315, 5, "a=", nullptr},
        {&kw, 2, 5, 5, "d=", "delta"},
        {&kw, 1, 5, 5, "a=", nullptr},
        {&tryg, 1, 5, 5, "a=", nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.podpis) + " row " + std::to_string(p.wiersz));
        auto wynik = podpowiedz_etykiety(*p.stan, p.wiersz, p.x, p.y, test::u(p.podpis));
        if (p.podpowiedz) {
            ASSERT_TRUE(wynik);
            EXPECT_EQ(s(*wynik), p.podpowiedz);
        } else {
            EXPECT_FALSE(wynik);
        }
    }
}

}  // namespace
}  // namespace numerion::formulas
