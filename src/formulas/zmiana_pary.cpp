#include "formulas/zmiana_pary.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace numerion::formulas {
namespace {

std::string katalog_pliku(const std::string& sciezka) {
    auto ukosnik = sciezka.rfind('/');
    if (ukosnik == std::string::npos) return ".";
    if (ukosnik == 0) return "/";
    return sciezka.substr(0, ukosnik);
}

std::string ukryta_obok(const std::string& sciezka, std::string_view przyrostek) {
    return obok(sciezka, "." + nazwa_pliku(sciezka) + std::string(przyrostek));
}

// Also when the path cannot be described: what may be there is treated as there.
bool istnieje(SystemPlikow& pliki, const std::string& sciezka) {
    return pliki.opisz(sciezka).rodzaj != Wpis::Rodzaj::brak;
}

// The markers of a change, beside the names file.
struct Znaczniki {
    std::string zatwierdzona;   // both new files are complete: the change goes through
    std::string cofana;         // it failed after its first rename: the old files come back
};

Znaczniki znaczniki(const Para& para) {
    return {ukryta_obok(para.nazwy, ".zmiana"), ukryta_obok(para.nazwy, ".cofanie")};
}

// One file of the pair: where it really is (or will be), and its leftovers' fixed names.
struct Cel {
    std::string sciezka;
    std::string nowy, kopia;
    bool istnial = false;
    unsigned tryb = 0;   // & 0777: a replacement never takes setuid, setgid or sticky
};

// Nothing when the path holds neither a regular file nor nothing.
std::optional<Cel> opisz_cel(SystemPlikow& pliki, const std::string& plik) {
    Wpis wpis = pliki.opisz(plik);
    if (wpis.rodzaj == Wpis::Rodzaj::inny) return std::nullopt;
    Cel cel;
    cel.istnial = wpis.rodzaj == Wpis::Rodzaj::zwykly;
    cel.sciezka = cel.istnial ? wpis.sciezka : plik;
    cel.tryb = wpis.tryb & 0777;
    cel.nowy = ukryta_obok(cel.sciezka, ".nowy");
    cel.kopia = ukryta_obok(cel.sciezka, ".kopia");
    return cel;
}

struct Cele {
    Cel c[2];   // the names, the bodies
};

std::optional<Cele> opisz_cele(SystemPlikow& pliki, const Para& para) {
    std::optional<Cel> nazwy = opisz_cel(pliki, para.nazwy);
    std::optional<Cel> tresci = opisz_cel(pliki, para.tresci);
    if (!nazwy || !tresci) return std::nullopt;
    return Cele{{std::move(*nazwy), std::move(*tresci)}};
}

std::vector<std::string> katalogi(const Cele& cele, const Znaczniki& znaczniki) {
    std::vector<std::string> wynik;
    for (const std::string& plik : {cele.c[0].sciezka, cele.c[1].sciezka, znaczniki.zatwierdzona}) {
        std::string katalog = katalog_pliku(plik);
        if (std::find(wynik.begin(), wynik.end(), katalog) == wynik.end()) wynik.push_back(katalog);
    }
    return wynik;
}

bool synchronizuj(SystemPlikow& pliki, const std::vector<std::string>& katalogi) {
    bool dobrze = true;
    for (const std::string& katalog : katalogi) dobrze = pliki.synchronizuj_katalog(katalog) && dobrze;
    return dobrze;
}

bool sa_pozostalosci(SystemPlikow& pliki, const Cele& cele, const Znaczniki& znaczniki) {
    if (istnieje(pliki, znaczniki.zatwierdzona) || istnieje(pliki, znaczniki.cofana)) return true;
    for (const Cel& cel : cele.c)
        if (istnieje(pliki, cel.nowy) || istnieje(pliki, cel.kopia)) return true;
    return false;
}

bool usun_jesli_jest(SystemPlikow& pliki, const std::string& sciezka) {
    return !istnieje(pliki, sciezka) || pliki.usun(sciezka);
}

// The commit marker exists: both new files were complete. The ones not yet renamed go over
// their targets, durably before the marker goes.
bool dokoncz(SystemPlikow& pliki, const Cele& cele, const Znaczniki& znaczniki,
             const std::vector<std::string>& katalogi) {
    for (const Cel& cel : cele.c)
        if (istnieje(pliki, cel.nowy) && !pliki.zmien_nazwe(cel.nowy, cel.sciezka)) return false;
    if (!synchronizuj(pliki, katalogi)) return false;
    for (const Cel& cel : cele.c)
        if (!usun_jesli_jest(pliki, cel.kopia)) return false;
    return pliki.usun(znaczniki.zatwierdzona);
}

// No marker: no target was touched yet, so the leftovers only go.
bool wycofaj(SystemPlikow& pliki, const Cele& cele) {
    for (const Cel& cel : cele.c)
        if (!usun_jesli_jest(pliki, cel.nowy) || !usun_jesli_jest(pliki, cel.kopia)) return false;
    return true;
}

// The change failed after its first rename. A file whose new version is still waiting was
// not touched; one with a kept copy gets it back; one that did not exist before goes.
// Repeating this after a crash half way does the rest and undoes nothing.
bool przywroc(SystemPlikow& pliki, const Cele& cele, std::string_view nowe_pliki) {
    for (int i = 0; i < 2; ++i) {
        const Cel& cel = cele.c[i];
        const bool byl_nowy = nowe_pliki.size() == 2 && nowe_pliki[std::size_t(i)] == '1';
        if (istnieje(pliki, cel.nowy)) {
            if (!pliki.usun(cel.nowy) || !usun_jesli_jest(pliki, cel.kopia)) return false;
        } else if (istnieje(pliki, cel.kopia)) {
            // A rename leaves two names of one file as they are: when the target is the kept
            // file already, only the copy's name goes.
            if (!pliki.zmien_nazwe(cel.kopia, cel.sciezka) || !usun_jesli_jest(pliki, cel.kopia))
                return false;
        } else if (byl_nowy) {
            if (!usun_jesli_jest(pliki, cel.sciezka)) return false;
        }
    }
    return true;
}

// The undo marker exists. It goes only once the old files are durably back: until then
// every repair puts back what is left.
bool cofnij(SystemPlikow& pliki, const Cele& cele, const Znaczniki& znaczniki,
            const std::vector<std::string>& katalogi) {
    // Which files are new the marker alone knows: unread, a new file could stay by an old one.
    const Odczyt nowe_pliki = pliki.czytaj(znaczniki.cofana);
    return nowe_pliki.kompletny && przywroc(pliki, cele, nowe_pliki.bajty) &&
           synchronizuj(pliki, katalogi) && pliki.usun(znaczniki.cofana);
}

// Only under the exclusive lock. True when no leftover stays. A step that fails leaves the
// marker, so that the next repair ends the work.
bool napraw(SystemPlikow& pliki, const Cele& cele, const Znaczniki& znaczniki) {
    if (!sa_pozostalosci(pliki, cele, znaczniki)) return true;
    const std::vector<std::string> dotkniete = katalogi(cele, znaczniki);
    using Rodzaj = Wpis::Rodzaj;
    const Rodzaj zatwierdzona = pliki.opisz(znaczniki.zatwierdzona).rodzaj;
    const Rodzaj cofana = pliki.opisz(znaczniki.cofana).rodzaj;
    bool dobrze;
    if (zatwierdzona == Rodzaj::zwykly && cofana == Rodzaj::brak) {
        dobrze = dokoncz(pliki, cele, znaczniki, dotkniete);
    } else if (cofana == Rodzaj::zwykly && zatwierdzona == Rodzaj::brak) {
        dobrze = cofnij(pliki, cele, znaczniki, dotkniete);
    } else if (zatwierdzona == Rodzaj::brak && cofana == Rodzaj::brak) {
        dobrze = wycofaj(pliki, cele);
    } else {
        return false;   // which way the change went cannot be told: nothing is touched
    }
    synchronizuj(pliki, dotkniete);   // the state is consistent either way
    return dobrze;
}

// A marker may still stand (or cannot be told not to): the pair may be half changed.
bool zostal_znacznik(SystemPlikow& pliki, const Znaczniki& znaczniki) {
    return istnieje(pliki, znaczniki.zatwierdzona) || istnieje(pliki, znaczniki.cofana);
}

// The change itself, on paths prepared beforehand: nothing here allocates, so a failure is
// always undone here. Only a marker that could not be removed is looked for, and finding
// one ends the undo anyway.
bool zastap(SystemPlikow& pliki, Cel& pierwszy, const std::string& pierwszy_bajty, Cel& drugi,
            const std::string& drugi_bajty, const Znaczniki& znaczniki,
            const std::string& nowe_pliki, const std::vector<std::string>& katalogi) {
    bool pierwszy_nowy = false, drugi_nowy = false, kopia = false;
    bool znacznik_tworzony = false, znacznik = false;
    // Before the first rename, the change is off once its marker is durably gone. Only then
    // may the new files go: a power cut could otherwise keep the marker (even one whose
    // creation failed) with one of them, and the repair would finish half the change. A
    // creation that failed may have failed to remove its own name as well, so the marker is
    // gone only when nothing stands there. If it cannot be removed, or cannot be told gone,
    // everything stays for the repair to finish, or to undo where it was gone after all:
    // the directory is synced either way, so that a power cut cannot make it come back.
    auto porazka = [&] {
        if (znacznik_tworzony) {
            const bool usuniety = pliki.usun(znaczniki.zatwierdzona) ||
                                  (!znacznik && !istnieje(pliki, znaczniki.zatwierdzona));
            if (!synchronizuj(pliki, katalogi) || !usuniety) return false;
        }
        if (pierwszy_nowy) pliki.usun(pierwszy.nowy);
        if (drugi_nowy) pliki.usun(drugi.nowy);
        if (kopia) pliki.usun(pierwszy.kopia);
        return false;
    };
    auto tryb = [](const Cel& cel) { return cel.istnial ? std::optional(cel.tryb) : std::nullopt; };

    if (!(pierwszy_nowy = pliki.utworz(pierwszy.nowy, pierwszy_bajty, tryb(pierwszy)))) return porazka();
    if (!(drugi_nowy = pliki.utworz(drugi.nowy, drugi_bajty, tryb(drugi)))) return porazka();
    if (pierwszy.istnial && !(kopia = pliki.zachowaj(pierwszy.sciezka, pierwszy.kopia, pierwszy.tryb)))
        return porazka();
    // A power cut may keep any unsynced name and lose any other: the marker vouches for
    // both new files, so their names are made durable first, and it before any rename.
    if (!synchronizuj(pliki, katalogi)) return porazka();
    znacznik_tworzony = true;
    if (!(znacznik = pliki.utworz(znaczniki.zatwierdzona, nowe_pliki, std::nullopt))) return porazka();
    if (!synchronizuj(pliki, katalogi)) return porazka();
    if (!pliki.zmien_nazwe(pierwszy.nowy, pierwszy.sciezka)) return porazka();

    if (!pliki.zmien_nazwe(drugi.nowy, drugi.sciezka)) {
        // The first file is new already. Nothing is put back before the marker is durably
        // turned round, so that a crash from here on is undone as well, never finished; a
        // marker that cannot be turned round stays, and the repair finishes the change. The
        // marker goes only once the old files are durably back; at any failing step it stays
        // for the repair to end the undo.
        if (!pliki.zmien_nazwe(znaczniki.zatwierdzona, znaczniki.cofana) || !synchronizuj(pliki, katalogi))
            return false;
        const bool z_powrotem = kopia ? pliki.zmien_nazwe(pierwszy.kopia, pierwszy.sciezka)
                                      : pliki.usun(pierwszy.sciezka);
        if (z_powrotem && pliki.usun(drugi.nowy) && synchronizuj(pliki, katalogi) &&
            pliki.usun(znaczniki.cofana))
            synchronizuj(pliki, katalogi);
        return false;
    }

    // The change is made. The marker goes only once both renames are durable; whatever
    // tidying is left undone here, the next change finishes.
    if (!synchronizuj(pliki, katalogi)) return true;
    if ((!kopia || pliki.usun(pierwszy.kopia)) && pliki.usun(znaczniki.zatwierdzona))
        synchronizuj(pliki, katalogi);
    return true;
}

}  // namespace

bool zmiana_niedokonczona(SystemPlikow& pliki, const Para& para) { return zostal_znacznik(pliki, znaczniki(para)); }

std::string nazwa_pliku(const std::string& sciezka) {
    auto ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
}

std::string obok(const std::string& sciezka, std::string_view nazwa) {
    auto ukosnik = sciezka.rfind('/');
    std::string wynik = ukosnik == std::string::npos ? std::string() : sciezka.substr(0, ukosnik + 1);
    wynik.append(nazwa);
    return wynik;
}

Trzymana::Trzymana(SystemPlikow& pliki, const std::string& sciezka, Blokada rodzaj)
    : pliki_(pliki), uchwyt_(pliki.zablokuj(sciezka, rodzaj, czekanie_na_blokade)) {}

void Trzymana::zwolnij() {
    if (uchwyt_) pliki_.odblokuj(*uchwyt_);
    uchwyt_.reset();
}

BlokadaOdczytu::BlokadaOdczytu(SystemPlikow& pliki, const std::string& blokada,
                               const std::optional<Para>& para) {
    trzymana_.emplace(pliki, blokada, Blokada::wspolna);
    if (!para) return;
    const Znaczniki z = znaczniki(*para);
    if (*trzymana_) {
        std::optional<Cele> cele = opisz_cele(pliki, *para);
        if (cele && !sa_pozostalosci(pliki, *cele, z)) return;
        if (cele) {
            // Changes hold the lock until they are tidy: leftovers seen under it are a crash's.
            trzymana_.reset();
            trzymana_.emplace(pliki, blokada, Blokada::wylaczna);
            if (*trzymana_ && (cele = opisz_cele(pliki, *para)) && napraw(pliki, *cele, z)) return;
        }
    }
    // Not repaired: a change neither finished nor undone may have left one file new and the
    // other old.
    mozna_czytac_ = !zostal_znacznik(pliki, z);
}

bool zmien_pare(SystemPlikow& pliki, const Para& para, KolejnoscZmiany kolejnosc,
                const NowePliki& nowe) {
    Trzymana blokada(pliki, obok(para.nazwy, plik_blokady), Blokada::wylaczna);
    if (!blokada) return false;
    const Znaczniki z = znaczniki(para);
    std::optional<Cele> cele = opisz_cele(pliki, para);
    if (!cele || !napraw(pliki, *cele, z)) return false;
    cele = opisz_cele(pliki, para);   // a repair may have replaced them
    if (!cele) return false;
    for (const Cel& cel : cele->c)
        if (cel.istnial && (cel.tryb & S_IWUSR) == 0) return false;
    if (cele->c[0].sciezka == cele->c[1].sciezka) return false;   // both names lead to one file

    std::string bajty[2];
    if (nowe) {
        Odczyt stare[2];
        for (int i = 0; i < 2; ++i) {
            if (!cele->c[i].istnial) continue;
            stare[i] = pliki.czytaj(cele->c[i].sciezka);
            if (!stare[i].kompletny) return false;
        }
        nowe(stare, bajty);
        // A file the next reading would refuse would take every formula with it.
        for (const std::string& b : bajty)
            if (b.size() > pliki.najwiekszy()) return false;
    }
    const std::string nowe_pliki{cele->c[0].istnial ? '0' : '1', cele->c[1].istnial ? '0' : '1'};
    const std::vector<std::string> dotkniete = katalogi(*cele, z);
    const int pierwszy = kolejnosc == KolejnoscZmiany::nazwy_najpierw ? 0 : 1;
    const int drugi = 1 - pierwszy;
    return zastap(pliki, cele->c[pierwszy], bajty[pierwszy], cele->c[drugi], bajty[drugi], z,
                  nowe_pliki, dotkniete);
}

}  // namespace numerion::formulas
