#include "formulas/magazyn.h"

#include <algorithm>

#include "formulas/zmiana_pary.h"
#include "text/cp1250.h"

namespace numerion::formulas {
namespace {

constexpr std::string_view koniec_linii = "\r\n";

std::optional<std::string> zakodowane(std::u16string_view tekst) {
    return cp1250::encode(bez_znakow_sterujacych(tekst));
}

std::vector<std::u16string> zdekodowane(std::string_view bajty) {
    std::vector<std::u16string> pozycje;
    pozycje.reserve(policz_linie(bajty));
    dla_kazdej_linii(bajty, [&](std::string_view linia) { pozycje.push_back(cp1250::decode(linia)); });
    return pozycje;
}

// The pair a file belongs to, when it is one of the program's: its reading then repairs
// the pair like a reading of both.
std::optional<Para> para_pliku(const std::string& plik) {
    const std::string nazwa = nazwa_pliku(plik);
    for (const ParaPlikow& para : {pliki_wlasne, pliki_inne}) {
        if (nazwa == para.nazwy || nazwa == para.tresci)
            return Para{obok(plik, para.nazwy), obok(plik, para.tresci)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> linie(std::string_view bajty) {
    std::vector<std::string_view> wynik;
    dla_kazdej_linii(bajty, [&](std::string_view linia) { wynik.push_back(linia); });
    return wynik;
}

std::size_t policz_linie(std::string_view bajty) {
    std::size_t ile = 0;
    dla_kazdej_linii(bajty, [&](std::string_view) { ++ile; });
    return ile;
}

std::u16string bez_znakow_sterujacych(std::u16string_view tekst) {
    std::u16string wynik;
    wynik.reserve(tekst.size());
    for (char16_t c : tekst) {
        bool sterujacy = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
        if (!sterujacy) wynik.push_back(c);
    }
    return wynik;
}

std::string z_dopisanym(std::string_view stare, std::string_view wpis, std::size_t puste) {
    std::string wynik;
    // Each old line end grows by a byte at most, and a last line gains its end.
    wynik.reserve(stare.size() + policz_linie(stare) + 1 + (puste + 1) * koniec_linii.size() + wpis.size());
    dla_kazdej_linii(stare, [&](std::string_view linia) {
        wynik.append(linia);
        wynik.append(koniec_linii);
    });
    for (std::size_t i = 0; i < puste; ++i) wynik.append(koniec_linii);
    wynik.append(wpis);
    wynik.append(koniec_linii);
    return wynik;
}

Lista wczytaj_liste(SystemPlikow& pliki, const std::string& plik) noexcept {
    try {
        BlokadaOdczytu blokada(pliki, obok(plik, plik_blokady), para_pliku(plik));
        if (!blokada.mozna_czytac()) return {};
        Odczyt odczyt = pliki.czytaj(plik);
        Lista lista;
        lista.pozycje = zdekodowane(odczyt.bajty);
        lista.kompletna = odczyt.kompletny;
        return lista;
    } catch (...) {
        return {};
    }
}

WczytanaPara wczytaj_pare(SystemPlikow& pliki, const ParaPlikow& para) noexcept {
    // A file too large, or too little memory, makes the pair unusable: both lists empty.
    const WczytanaPara nieuzyteczna{{}, std::vector<std::u16string>{}, std::nullopt};
    try {
        const Para p{para.nazwy, para.tresci};
        BlokadaOdczytu blokada(pliki, obok(p.nazwy, plik_blokady), p);
        // Fails as a names file that cannot be read: no name, and the bodies stay as they were.
        if (!blokada.mozna_czytac()) return {};
        Odczyt nazwy = pliki.czytaj(p.nazwy);
        if (nazwy.za_duzy) return nieuzyteczna;
        // Names read in part would sit beside the bodies of an earlier reading: none is shown.
        if (!nazwy.kompletny) return {};
        WczytanaPara wynik;
        wynik.nazwy = zdekodowane(nazwy.bajty);
        Odczyt tresci = pliki.czytaj(p.tresci);
        if (tresci.za_duzy) return nieuzyteczna;
        // Bodies read in part would give names the wrong bodies or none: nothing is shown, as
        // when the names cannot be read. A missing file simply holds no bodies.
        if (!tresci.kompletny && !tresci.brak) return {};
        wynik.tresci = zdekodowane(tresci.bajty);
        if (nazwy.znacznik && tresci.znacznik) wynik.znaczniki = {{*nazwy.znacznik, *tresci.znacznik}};
        return wynik;
    } catch (...) {
        return nieuzyteczna;
    }
}

bool dopisz_do_pliku(SystemPlikow& pliki, const ParaPlikow& para, std::u16string_view nazwa,
                     std::u16string_view tresc) noexcept {
    try {
        const std::optional<std::string> nazwa_bajty = zakodowane(nazwa);
        const std::optional<std::string> tresc_bajty = zakodowane(tresc);
        if (!nazwa_bajty || !tresc_bajty) return false;
        const Para p{para.nazwy, para.tresci};
        return zmien_pare(pliki, p, KolejnoscZmiany::nazwy_najpierw,
                          [&](const Odczyt (&stare)[2], std::string (&nowe)[2]) {
                              const std::size_t ile[2] = {policz_linie(stare[0].bajty),
                                                          policz_linie(stare[1].bajty)};
                              const std::size_t wiecej = std::max(ile[0], ile[1]);
                              // An out-of-step pair is evened out first, so the new name
                              // and body share one line number.
                              nowe[0] = z_dopisanym(stare[0].bajty, *nazwa_bajty, wiecej - ile[0]);
                              nowe[1] = z_dopisanym(stare[1].bajty, *tresc_bajty, wiecej - ile[1]);
                          });
    } catch (...) {
        return false;
    }
}

bool wyczysc_pliki(SystemPlikow& pliki, const ParaPlikow& para) noexcept {
    try {
        const Para p{para.nazwy, para.tresci};
        return zmien_pare(pliki, p, KolejnoscZmiany::tresci_najpierw, nullptr);
    } catch (...) {
        return false;
    }
}

}  // namespace numerion::formulas
