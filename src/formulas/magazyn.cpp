#include "formulas/magazyn.h"

#include <sys/stat.h>

#include "text/cp1250.h"

namespace numerion::formulas {
namespace {

constexpr std::string_view koniec_linii = "\r\n";

std::string zakodowane(std::u16string_view tekst, bool& dobrze) {
    auto bajty = cp1250::encode(bez_znakow_sterujacych(tekst));
    if (!bajty) {
        dobrze = false;
        return {};
    }
    return *bajty;
}

// One file of a pair change: where it really is, what it becomes, and what it was.
struct Zmiana {
    std::string cel;
    std::string bajty;
    std::optional<unsigned> tryb;   // the old mode, kept by the replacement
    bool istnial = false;
    std::optional<std::string> nowy;
    std::optional<std::string> kopia;
};

// An existing file must be a regular, owner-writable file. The mode bits are checked here,
// not left to the system, so that the superuser is refused too.
bool przygotuj(SystemPlikow& pliki, const char* plik, Zmiana& zmiana) {
    Wpis wpis = pliki.opisz(plik);
    switch (wpis.rodzaj) {
        case Wpis::Rodzaj::brak:
            zmiana.cel = plik;
            return true;
        case Wpis::Rodzaj::inny:
            return false;
        case Wpis::Rodzaj::zwykly:
            if ((wpis.tryb & S_IWUSR) == 0) return false;
            zmiana.cel = wpis.sciezka;
            zmiana.tryb = wpis.tryb;
            zmiana.istnial = true;
            return true;
    }
    return false;
}

void sprzatnij(SystemPlikow& pliki, Zmiana& zmiana) {
    if (zmiana.nowy) pliki.usun(*zmiana.nowy);
    if (zmiana.kopia) pliki.usun(*zmiana.kopia);
    zmiana.nowy.reset();
    zmiana.kopia.reset();
}

// Both new files are written completely beside their targets, then renamed over them. If
// the second rename fails, the first file is put back from its kept copy.
bool zastap_pare(SystemPlikow& pliki, Zmiana& pierwsza, Zmiana& druga) {
    auto porazka = [&] {
        sprzatnij(pliki, pierwsza);
        sprzatnij(pliki, druga);
        return false;
    };
    pierwsza.nowy = pliki.utworz_obok(pierwsza.cel, pierwsza.bajty, pierwsza.tryb);
    if (!pierwsza.nowy) return porazka();
    druga.nowy = pliki.utworz_obok(druga.cel, druga.bajty, druga.tryb);
    if (!druga.nowy) return porazka();
    if (pierwsza.istnial) {
        pierwsza.kopia = pliki.zachowaj(pierwsza.cel);
        if (!pierwsza.kopia) return porazka();
    }
    if (!pliki.zmien_nazwe(*pierwsza.nowy, pierwsza.cel)) return porazka();
    pierwsza.nowy.reset();
    if (!pliki.zmien_nazwe(*druga.nowy, druga.cel)) {
        if (pierwsza.kopia) {
            // Put back; should even that fail, the kept copy stays on disk, the only one left.
            pliki.zmien_nazwe(*pierwsza.kopia, pierwsza.cel);
            pierwsza.kopia.reset();
        } else {
            pliki.usun(pierwsza.cel);
        }
        return porazka();
    }
    druga.nowy.reset();
    sprzatnij(pliki, pierwsza);
    return true;
}

}  // namespace

std::vector<std::string_view> linie(std::string_view bajty) {
    std::vector<std::string_view> wynik;
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        char c = bajty[i];
        if (c != '\r' && c != '\n') continue;
        wynik.push_back(bajty.substr(poczatek, i - poczatek));
        if (c == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n') ++i;
        poczatek = i + 1;
    }
    if (poczatek < bajty.size()) wynik.push_back(bajty.substr(poczatek));
    return wynik;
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

std::string z_dopisanym(std::string_view stare, std::string_view wpis) {
    std::string wynik;
    wynik.reserve(stare.size() + wpis.size() + 4);
    for (std::string_view linia : linie(stare)) {
        wynik.append(linia);
        wynik.append(koniec_linii);
    }
    wynik.append(wpis);
    wynik.append(koniec_linii);
    return wynik;
}

Lista wczytaj_liste(SystemPlikow& pliki, const std::string& plik) {
    Lista lista;
    Odczyt odczyt = pliki.czytaj(plik);
    for (std::string_view linia : linie(odczyt.bajty)) lista.pozycje.push_back(cp1250::decode(linia));
    lista.kompletna = odczyt.kompletny;
    return lista;
}

WczytanaPara wczytaj_pare(SystemPlikow& pliki, const ParaPlikow& para) {
    WczytanaPara wynik;
    Lista nazwy = wczytaj_liste(pliki, para.nazwy);
    wynik.nazwy = std::move(nazwy.pozycje);
    if (!nazwy.kompletna) return wynik;
    wynik.tresci = wczytaj_liste(pliki, para.tresci).pozycje;
    return wynik;
}

bool dopisz_do_pliku(SystemPlikow& pliki, const ParaPlikow& para, std::u16string_view nazwa,
                     std::u16string_view tresc) {
    bool dobrze = true;
    std::string nazwa_bajty = zakodowane(nazwa, dobrze);
    std::string tresc_bajty = zakodowane(tresc, dobrze);
    Zmiana nazwy, tresci;
    if (!dobrze || !przygotuj(pliki, para.nazwy, nazwy) || !przygotuj(pliki, para.tresci, tresci))
        return false;
    for (Zmiana* z : {&nazwy, &tresci}) {
        if (!z->istnial) continue;
        Odczyt stare = pliki.czytaj(z->cel);
        if (!stare.kompletny) return false;
        z->bajty = std::move(stare.bajty);
    }
    nazwy.bajty = z_dopisanym(nazwy.bajty, nazwa_bajty);
    tresci.bajty = z_dopisanym(tresci.bajty, tresc_bajty);
    return zastap_pare(pliki, nazwy, tresci);
}

bool wyczysc_pliki(SystemPlikow& pliki, const ParaPlikow& para) {
    Zmiana tresci, nazwy;
    if (!przygotuj(pliki, para.tresci, tresci) || !przygotuj(pliki, para.nazwy, nazwy)) return false;
    return zastap_pare(pliki, tresci, nazwy);
}

}  // namespace numerion::formulas
