#pragma once
// What the catalog lists do on a pick, decided without a window: the window keeps a
// StanKatalogu, asks these functions and copies the answers into its controls.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formulas/katalog.h"
#include "formulas/magazyn.h"

namespace numerion::formulas {

// The main window's catalog state; all 0 at every load of the window.
struct StanKatalogu {
    int flaga_geometria = 0;
    int flaga_trygonometria = 0;
    int flaga_funkcja_kwadratowa = 0;
    int flaga_wlasne_wzory = 0;
    int numer_figury = 0;   // the last figure chosen; survives every change of category
};

enum class Wzory3 { bez_zmian, wylacz, oproznij_i_wylacz };

// One category step. When it happens, the window empties the item list, adds `wzory2`,
// enables or disables it, does to the quantity list what `wzory3` says and shows the
// placeholder in both. With `pliki` it then reads the pair (wczytaj_pare): the names go
// into the item list, and when the bodies were reached the hidden body list is emptied and
// takes them; otherwise the body list keeps what it held.
struct KrokKategorii {
    bool dziala = false;                       // false: a position outside the list, nothing
    bool wzory2_wlaczona = false;
    std::vector<std::u16string_view> wzory2;   // the new items of the item list
    Wzory3 wzory3 = Wzory3::bez_zmian;
    const ParaPlikow* pliki = nullptr;         // also read this pair: names into the item
                                               // list, bodies into the hidden body list
};

// Click of the main window's category list: sets the flags and says what the lists do.
KrokKategorii wybierz_kategorie(StanKatalogu& stan, int pozycja);
// The formula editor's category step for the category chosen, the same way. Its further
// formulas ("inne") are listed as the own ones are, their bodies in the hidden list, so a
// pick of either is handed over alike.
KrokKategorii krok_kategorii_edytora(StanKatalogu& stan, int pozycja);

// A pick in the item list of either window.
struct WyborPozycji {
    enum class Rodzaj { nic, figura, wzor, wlasny } rodzaj = Rodzaj::nic;
    std::vector<std::u16string_view> wzory3;  // figura: the quantities for the quantity list
    const Wzor* wzor = nullptr;               // wzor: insert this by the insertion rule
    int pozycja_wlasna = -1;                  // wlasny: the position of its body in the body list
};
WyborPozycji wybierz_pozycje(StanKatalogu& stan, int pozycja);

// A pick in the quantity list: the geometry formula to insert, or nullptr.
const Wzor* wybierz_wielkosc(const StanKatalogu& stan, int pozycja);

// The body of an own formula picked at a position, or nothing when it has no body.
std::optional<std::u16string_view> tresc_wlasna(std::span<const std::u16string> tresci,
                                                int pozycja);

// The distinct variable letters of a body, in the order in which they first appear: the
// rows an own formula registers, in order.
std::u16string litery_tresci(std::u16string_view tresc);

// Mouse move over panel label `wiersz` (1 to 26) at x, y pixels: the tooltip it takes, or
// nothing when it keeps the one it has.
std::optional<std::u16string_view> podpowiedz_etykiety(const StanKatalogu& stan, int wiersz,
                                                       int x, int y,
                                                       std::u16string_view podpis);

}  // namespace numerion::formulas
