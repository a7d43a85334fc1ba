/*
 * Turns picks in the catalog lists into plain answers for a window. A category click is looked up
 * in that window's position table, sets the StanKatalogu flags and returns a KrokKategorii saying
 * what the item and quantity lists do. Later picks in the item list, the quantity list and mouse
 * moves over panel labels read those flags, so each is answered for the category chosen last.
 * Own-formula bodies are fetched by position from the hidden body list that the window filled from
 * the file pair.
 */
#include "formulas/wybor.h"

#include <array>
#include <utility>

namespace numerion::formulas {
namespace {

// Views into the name of each formula of the table, in the table's order.
std::vector<std::u16string_view> nazwy(std::span<const Wzor> wzory) {
    std::vector<std::u16string_view> wynik;
    wynik.reserve(wzory.size());
    for (const Wzor& w : wzory) wynik.push_back(w.nazwa);
    return wynik;
}

std::vector<std::u16string_view> pozycje(std::span<const std::u16string_view> lista) {
    return {lista.begin(), lista.end()};
}

// Every category step calls this with at most one flag set to 1, so the functions that read the
// flags see one category at a time.
void ustaw_flagi(StanKatalogu& stan, int geometria, int trygonometria, int kwadratowa,
                 int wlasne) {
    stan.flaga_geometria = geometria;
    stan.flaga_trygonometria = trygonometria;
    stan.flaga_funkcja_kwadratowa = kwadratowa;
    stan.flaga_wlasne_wzory = wlasne;
}

// The step leaves wzory2 empty and wzory2_wlaczona false, so the item list is emptied and
// disabled.
KrokKategorii zakoncz() {
    KrokKategorii krok;
    krok.dziala = true;
    krok.wzory3 = Wzory3::wylacz;   // keeps its items behind the disabled list
    return krok;
}

KrokKategorii lista_stala(std::vector<std::u16string_view> wzory2, Wzory3 wzory3) {
    KrokKategorii krok;
    krok.dziala = true;
    krok.wzory2_wlaczona = true;
    krok.wzory2 = std::move(wzory2);
    krok.wzory3 = wzory3;
    return krok;
}

// Nothing is read here: the window reads the pair through `pliki` after it has applied the step.
KrokKategorii z_plikow(const ParaPlikow& para) {
    KrokKategorii krok;
    krok.dziala = true;
    krok.wzory2_wlaczona = true;
    krok.wzory3 = Wzory3::oproznij_i_wylacz;
    krok.pliki = &para;
    return krok;
}

// What each position of a window's category list lists: the main window's and the
// editor's differ at position 3.
enum class Kategoria { zakoncz, geometria, trygonometria, funkcja_kwadratowa, inne, wlasne_wzory };
using K = Kategoria;
constexpr std::array<Kategoria, 5> kategorie_okna_glownego = {K::zakoncz, K::geometria, K::trygonometria,
                                                              K::funkcja_kwadratowa, K::wlasne_wzory};
constexpr std::array<Kategoria, 5> kategorie_okna_edytora = {K::zakoncz, K::geometria, K::trygonometria,
                                                             K::inne, K::wlasne_wzory};

// A position outside the table gives a default step with dziala false and leaves the flags as they
// were. Position 3 is funkcja_kwadratowa in the main window and inne in the editor.
KrokKategorii krok_kategorii(StanKatalogu& stan, std::span<const Kategoria> kategorie, int pozycja) {
    if (pozycja < 0 || std::size_t(pozycja) >= kategorie.size()) return {};
    const Kategoria k = kategorie[std::size_t(pozycja)];
    switch (k) {
        case Kategoria::zakoncz:
            ustaw_flagi(stan, 0, 0, 0, 0);
            return zakoncz();
        case Kategoria::geometria:
            ustaw_flagi(stan, 1, 0, 0, 0);
            return lista_stala(pozycje(lista_figur()), Wzory3::bez_zmian);
        case Kategoria::trygonometria:
            ustaw_flagi(stan, 0, 1, 0, 0);
            return lista_stala(nazwy(wzory_trygonometryczne()), Wzory3::oproznij_i_wylacz);
        case Kategoria::funkcja_kwadratowa:
            ustaw_flagi(stan, 0, 0, 1, 0);
            return lista_stala(nazwy(wzory_funkcji_kwadratowej()), Wzory3::oproznij_i_wylacz);
        // The further formulas set the own-formula flag as well, so a pick among them is answered
        // as an own formula, by its position in the body list.
        case Kategoria::inne:
            ustaw_flagi(stan, 0, 0, 0, 1);
            return z_plikow(pliki_inne);
        case Kategoria::wlasne_wzory:
            ustaw_flagi(stan, 0, 0, 0, 1);
            return z_plikow(pliki_wlasne);
    }
    return {};
}

struct Podpowiedz {
    std::u16string_view podpis;
    std::u16string_view tekst;
};
constexpr std::array<Podpowiedz, 9> podpowiedzi_geometrii = {{
    {u"a=", u"pierwszy bok"},
    {u"b=", u"drugi bok"},
    {u"c=", u"trzeci bok"},
    {u"d=", u"czwarty bok lub śerdnica"},
    {u"w=", u"pierwsza przekątna"},
    {u"z=", u"druga przekątna"},
    {u"h=", u"wysokość"},
    {u"p=", u"pole podstawy"},
    {u"r=", u"promień"},
}};
constexpr Podpowiedz podpowiedz_delty{u"d=", u"delta"};
constexpr int wierszy_z_podpowiedzia = 7;

}  // namespace

KrokKategorii wybierz_kategorie(StanKatalogu& stan, int pozycja) {
    return krok_kategorii(stan, kategorie_okna_glownego, pozycja);
}

KrokKategorii krok_kategorii_edytora(StanKatalogu& stan, int pozycja) {
    return krok_kategorii(stan, kategorie_okna_edytora, pozycja);
}

// The flags are tested in the order geometry, trigonometry, own, quadratic. A category step sets
// only one, so the order matters only for a state set some other way.
WyborPozycji wybierz_pozycje(StanKatalogu& stan, int pozycja) {
    WyborPozycji wybor;
    if (stan.flaga_geometria == 1) {
        // A position that names no figure returns nic and keeps the previous numer_figury.
        if (const Figura* f = figura(pozycja)) {
            stan.numer_figury = pozycja;
            wybor.rodzaj = WyborPozycji::Rodzaj::figura;
            wybor.wzory3 = nazwy(f->wielkosci);
        }
        return wybor;
    }
    auto wbudowany = [&](std::span<const Wzor> tabela) {
        if (pozycja >= 0 && std::size_t(pozycja) < tabela.size()) {
            wybor.rodzaj = WyborPozycji::Rodzaj::wzor;
            wybor.wzor = &tabela[std::size_t(pozycja)];
        }
        return wybor;
    };
    if (stan.flaga_trygonometria == 1) return wbudowany(wzory_trygonometryczne());
    if (stan.flaga_wlasne_wzory == 1) {
        // Any position from 0 up is accepted: tresc_wlasna checks it against the body list.
        if (pozycja >= 0) {
            wybor.rodzaj = WyborPozycji::Rodzaj::wlasny;
            wybor.pozycja_wlasna = pozycja;
        }
        return wybor;
    }
    if (stan.flaga_funkcja_kwadratowa == 1) return wbudowany(wzory_funkcji_kwadratowej());
    return wybor;
}

// This uses the figure of the last geometry pick, which numer_figury keeps across category
// changes.
const Wzor* wybierz_wielkosc(const StanKatalogu& stan, int pozycja) {
    return wzor_geometrii(stan.numer_figury, pozycja);
}

std::optional<std::u16string_view> tresc_wlasna(std::span<const std::u16string> tresci,
                                                int pozycja) {
    if (pozycja < 0 || std::size_t(pozycja) >= tresci.size()) return std::nullopt;
    return tresci[std::size_t(pozycja)];
}

// Only a to z count, and each letter counts once: "b*a+b2" gives "ba". Capitals, digits and other
// letters are skipped.
std::u16string litery_tresci(std::u16string_view tresc) {
    std::u16string litery;
    bool bylo[26] = {};
    for (char16_t c : tresc) {
        if (c < u'a' || c > u'z' || bylo[c - u'a']) continue;
        bylo[c - u'a'] = true;
        litery.push_back(c);
    }
    return litery;
}

std::optional<std::u16string_view> podpowiedz_etykiety(const StanKatalogu& stan, int wiersz,
                                                       int x, int y,
                                                       std::u16string_view podpis) {
    // The bound is the label's size in twips, compared with pixels: only the label's left
    // column and top row of pixels fail it.
    bool w_etykiecie = x > 0 && x < 315 && y > 0 && y < 315;
    // Rows from 1 to 7 are answered; any other row keeps its tooltip.
    if (wiersz < 1 || wiersz > wierszy_z_podpowiedzia || !w_etykiecie) return std::nullopt;
    std::optional<std::u16string_view> wynik;
    // Under geometry, "d=" takes the geometry table's text. Under the quadratic function it takes
    // "delta". In every other category no tooltip changes.
    if (stan.flaga_geometria == 1) {
        for (const Podpowiedz& p : podpowiedzi_geometrii)
            if (p.podpis == podpis) {
                wynik = p.tekst;
                break;
            }
    }
    if (stan.flaga_funkcja_kwadratowa == 1 && podpis == podpowiedz_delty.podpis)
        wynik = podpowiedz_delty.tekst;
    return wynik;
}

}  // namespace numerion::formulas
