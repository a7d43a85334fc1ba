// A power cut at every point of a save, a clear and a save whose second rename fails, also
// after one of their calls failed (once, or with every later change), after two failed, and
// after a create failed with its own clean-up and then any later call, and again at every
// point of the repair that follows, also after one of its calls failed. Every state the
// disk may be left in must read as a pair, with the old entries or the new ones and never
// half an entry; a change that returned success is never lost, and one that returned
// failure reads as old unless the disk refused to take its commit marker away; no reading
// shows an unpaired list, nor names whose bodies it could not read; and the next reading
// and save leave none of the store's own files behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "formulas/magazyn.h"
#include "support/dysk_w_pamieci.h"

namespace numerion::formulas {
namespace {

using test::DyskWPamieci;
using Katalog = DyskWPamieci::Katalog;

const ParaPlikow para{"nazwy.txt", "wzory.txt"};
const std::string znacznik_zmiany = ".nazwy.txt.zmiana";

struct Wpisy {
    std::vector<std::string> nazwy, tresci;
    bool operator==(const Wpisy&) const = default;
};

std::vector<std::string> linie_pliku(const Katalog& katalog, const std::string& nazwa) {
    std::vector<std::string> wynik;
    if (auto it = katalog.find(nazwa); it != katalog.end())
        dla_kazdej_linii(it->second->bajty, [&](std::string_view linia) { wynik.emplace_back(linia); });
    return wynik;
}

Wpisy wpisy(const Katalog& katalog) { return {linie_pliku(katalog, para.nazwy), linie_pliku(katalog, para.tresci)}; }

std::string opis(const Katalog& katalog) {
    std::string wynik;
    for (const auto& [nazwa, plik] : katalog)
        wynik += nazwa + " (" + std::to_string(policz_linie(plik->bajty)) + " lines) ";
    return wynik;
}

std::optional<std::string> pozostalosc(const Katalog& katalog) {
    for (const auto& [nazwa, plik] : katalog)
        if (nazwa != para.nazwy && nazwa != para.tresci) return nazwa;
    return std::nullopt;
}

// Which entries a state may hold.
enum Dozwolone { stare = 1, nowe = 2 };

bool dozwolony(const Wpisy& w, const Wpisy& przed, const Wpisy& po, int dozwolone) {
    return ((dozwolone & stare) && w == przed) || ((dozwolone & nowe) && w == po);
}

// A list a reading shows, against the lines of a file (every entry here is ASCII).
bool rowne(const std::vector<std::u16string>& pokazane, const std::vector<std::string>& linie) {
    return std::equal(pokazane.begin(), pokazane.end(), linie.begin(), linie.end(),
                      [](const std::u16string& a, const std::string& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); });
}

bool pokazuje(const WczytanaPara& wczytana, const Wpisy& w) {
    return wczytana.tresci && rowne(wczytana.nazwy, w.nazwy) && rowne(*wczytana.tresci, w.tresci);
}

// A reading that showed no list at all: it failed, as when the names cannot be read.
bool nic_nie_pokazuje(const WczytanaPara& wczytana) { return !wczytana.tresci && wczytana.nazwy.empty(); }

// What is wrong after a reading, a save and a reading again; nothing when all is well.
std::optional<std::string> usterka(const Katalog& stan, const Wpisy& przed, const Wpisy& po, int dozwolone) {
    DyskWPamieci dysk(stan);
    const WczytanaPara wczytana = wczytaj_pare(dysk, para);
    if (auto plik = pozostalosc(dysk.katalog())) return "the reading leaves " + *plik;
    Wpisy w = wpisy(dysk.katalog());
    if (w.nazwy.size() != w.tresci.size()) return "unpaired";
    if (!pokazuje(wczytana, w) && !(nic_nie_pokazuje(wczytana) && w.nazwy.empty()))
        return "the reading shows other entries";
    if (!dozwolony(w, przed, po, dozwolone))
        return w == przed || w == po ? "reads other than the change returned" : "neither the old entries nor the new";
    if (!dopisz_do_pliku(dysk, para, u"drugi", u"y")) return "the next save fails";
    if (auto plik = pozostalosc(dysk.katalog())) return "the next save leaves " + *plik;
    w.nazwy.push_back("drugi");
    w.tresci.push_back("y");
    if (wpisy(dysk.katalog()) != w) return "the next save does not append its entry";
    wczytaj_pare(dysk, para);
    if (wpisy(dysk.katalog()) != w || pozostalosc(dysk.katalog())) return "the last reading changes the pair";
    return std::nullopt;
}

// Calls made to fail, numbered from 1: each once, or the first with every later changing
// call.
struct Awaria {
    std::vector<int> wywolania;   // none: no failure
    bool trwala = false;
};

std::string opis_awarii(const Awaria& a) {
    if (a.wywolania.empty()) return "";
    std::string numery;
    for (std::size_t i = 0; i < a.wywolania.size(); ++i)
        numery += (i == 0 ? "" : i + 1 == a.wywolania.size() ? " and " : ", ") + std::to_string(a.wywolania[i]);
    return (a.wywolania.size() == 1 ? ", call " : ", calls ") + numery +
           (a.trwala ? " failing with every later change" : " failing");
}

// The disk refused to take the commit marker away: removing or turning it round failed, or
// a sync while that was not yet durable. A repair may then finish the change.
bool znacznik_odmowiony(const DyskWPamieci& dysk) {
    for (const DyskWPamieci::Porazka& p : dysk.porazki()) {
        if (p.co == "unlink " + znacznik_zmiany || p.co.rfind("rename " + znacznik_zmiany + " ", 0) == 0)
            return true;
        if (p.co != "sync") continue;
        for (const DyskWPamieci::Zmiana& z : p.niepewne)
            for (const auto& [nazwa, plik] : z.nazwy)
                if (nazwa == znacznik_zmiany && !plik) return true;
    }
    return false;
}

struct Stan {
    Katalog katalog;
    int dozwolone;
    std::string skad;   // how the cuts made it
};

using Uruchomienie = std::function<int(DyskWPamieci&)>;

// What a run did: how many calls it made, and which of them failed.
struct Przebieg {
    int wywolan = 0;
    std::vector<DyskWPamieci::Porazka> porazki;
};

// Every state a power cut may leave, from the first failing call on, that was not seen
// before: while the run goes on they may hold what `dozwolone` allows, once it has returned
// what it gives back.
Przebieg stany_w_trakcie(const Katalog& przed, const Uruchomienie& uruchom, int dozwolone, const Awaria& awaria,
                         std::unordered_set<std::string>& widziane, std::vector<Stan>& stany, const std::string& skad) {
    std::vector<std::pair<DyskWPamieci::Chwila, int>> chwile;
    DyskWPamieci dysk(przed);
    const int pierwsze = awaria.wywolania.empty() ? 0 : awaria.wywolania.front();
    if (awaria.trwala) dysk.od_nieudanego = pierwsze;
    else dysk.nieudane.insert(awaria.wywolania.begin(), awaria.wywolania.end());
    dysk.przy_chwili = [&](const DyskWPamieci::Chwila& c) { chwile.push_back({c, dysk.wywolania()}); };
    const int po = uruchom(dysk);
    dysk.chwila();
    for (std::size_t i = 0; i < chwile.size(); ++i) {
        if (chwile[i].second + 1 < pierwsze) continue;   // as without the failure
        const int teraz = i + 1 < chwile.size() ? dozwolone : po;
        for (test::PoAwarii& stan : stany_po_awarii(chwile[i].first))
            if (widziane.insert(klucz(stan.katalog) + std::to_string(teraz)).second)
                stany.push_back({std::move(stan.katalog), teraz,
                                 skad + opis_awarii(awaria) + "\n    cut " + std::to_string(i + 1) + ", " + stan.opis});
    }
    return {dysk.wywolania(), dysk.porazki()};
}

enum class Zmiana { zapis, czyszczenie, nieudany_zapis };

struct Przypadek {
    Zmiana zmiana;
    int wpisow;
};

bool wykonaj(Zmiana zmiana, DyskWPamieci& dysk) {
    if (zmiana == Zmiana::czyszczenie) return wyczysc_pliki(dysk, para);
    if (zmiana == Zmiana::nieudany_zapis) dysk.nieudana_zmiana_nazwy = 2;
    return dopisz_do_pliku(dysk, para, u"nowy", u"x+1");
}

Katalog para_z(int wpisow) {
    if (wpisow == 0) return {};
    std::string nazwy, tresci;
    for (int i = 0; i < wpisow; ++i) {
        nazwy += "wzor " + std::to_string(i) + "\r\n";
        tresci += "a*" + std::to_string(i) + "\r\n";
    }
    auto plik = [](std::string bajty) { return std::make_shared<const DyskWPamieci::Plik>(DyskWPamieci::Plik{std::move(bajty)}); };
    return {{para.nazwy, plik(std::move(nazwy))}, {para.tresci, plik(std::move(tresci))}};
}

std::string nazwa_przypadku(const ::testing::TestParamInfo<Przypadek>& info) {
    const char* co[] = {"save", "clear", "failed_save"};
    return std::string(co[int(info.param.zmiana)]) + "_" + std::to_string(info.param.wpisow) + "_entries";
}

// Each call of a run of `wywolan` calls failing, once and with every later change.
std::vector<Awaria> awarie(int wywolan) {
    std::vector<Awaria> wynik;
    for (int k = 1; k <= wywolan; ++k)
        for (bool trwala : {false, true}) wynik.push_back({{k}, trwala});
    return wynik;
}

bool tworzenie(const Przebieg& p) { return !p.porazki.empty() && p.porazki.front().co.rfind("create ", 0) == 0; }

class ZanikZasilania : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ZanikZasilania, EveryStateReadsAsTheOldPairOrTheNew) {
    const Przypadek& p = GetParam();
    const Katalog przed = para_z(p.wpisow);
    DyskWPamieci bez_awarii(przed);
    wykonaj(p.zmiana == Zmiana::czyszczenie ? Zmiana::czyszczenie : Zmiana::zapis, bez_awarii);
    const Wpisy stare_wpisy = wpisy(przed), nowe_wpisy = wpisy(bez_awarii.katalog());

    std::unordered_set<std::string> widziane;
    std::vector<Stan> stany;
    std::map<std::string, int> usterki;
    std::string przyklady;
    auto zglos = [&](const std::string& u, const std::string& gdzie) {
        if (usterki[u]++ == 0) przyklady += "\n  " + u + ": " + gdzie;
    };
    int przebiegow = 0;

    // The change, without a failure and with each of its calls failing. One that returned
    // success is never lost; one that failed left the pair as it was, unless the disk
    // refused to take its marker away.
    const auto zmiana = [&](DyskWPamieci& dysk) {
        if (wykonaj(p.zmiana, dysk)) return int(nowe);
        return znacznik_odmowiony(dysk) ? stare | nowe : int(stare);
    };
    const auto przebieg = [&](const Awaria& a) {
        ++przebiegow;
        return stany_w_trakcie(przed, zmiana, stare | nowe, a, widziane, stany, "");
    };
    for (const Awaria& a : awarie(przebieg({}).wywolan)) {
        const Przebieg pierwsza = przebieg(a);
        if (a.trwala) continue;
        // Two calls failing, each once.
        const int k = a.wywolania.front();
        for (int drugie = k + 1; drugie <= pierwsza.wywolan; ++drugie) {
            const Przebieg dwie = przebieg({{k, drugie}});
            // A create whose own clean-up failed leaves its name, half written; then each
            // later call fails in turn.
            if (drugie == k + 1 && tworzenie(pierwsza))
                for (int trzecie = k + 2; trzecie <= dwie.wywolan; ++trzecie) przebieg({{k, k + 1, trzecie}});
        }
    }
    const std::size_t po_pierwszej = stany.size();

    // The repair of each such state by a reading, cut again at each of its points, also
    // after each of its calls failed. A reading whose repair fails shows no unpaired list.
    for (std::size_t i = 0; i < po_pierwszej; ++i) {
        const Katalog stan = stany[i].katalog;
        const int dozwolone = stany[i].dozwolone;
        const std::string skad = stany[i].skad;
        const auto naprawa = [&](DyskWPamieci& dysk) {
            const WczytanaPara wczytana = wczytaj_pare(dysk, para);
            const std::string zawiodlo = dysk.porazki().empty() ? "" : dysk.porazki().front().co;
            if (nic_nie_pokazuje(wczytana)) return dozwolone;
            const std::string gdzie = opis(stan) + skad + "\n    then a reading" +
                                      (zawiodlo.empty() ? "" : ", " + zawiodlo + " failing");
            if (!wczytana.tresci || wczytana.nazwy.size() != wczytana.tresci->size())
                zglos("a reading shows an unpaired list", gdzie);
            else if (!((dozwolone & stare) && pokazuje(wczytana, stare_wpisy)) &&
                     !((dozwolone & nowe) && pokazuje(wczytana, nowe_wpisy)))
                zglos("a reading shows other entries", gdzie);
            return dozwolone;
        };
        const std::string potem = skad + "\n    then a reading";
        const int wywolan_naprawy = stany_w_trakcie(stan, naprawa, dozwolone, {}, widziane, stany, potem).wywolan;
        for (const Awaria& a : awarie(wywolan_naprawy))
            stany_w_trakcie(stan, naprawa, dozwolone, a, widziane, stany, potem);
        przebiegow += 1 + 2 * wywolan_naprawy;
    }

    for (const Stan& stan : stany)
        if (auto u = usterka(stan.katalog, stare_wpisy, nowe_wpisy, stan.dozwolone))
            zglos(*u, opis(stan.katalog) + stan.skad);
    std::cout << "[ states   ] " << po_pierwszej << " after a cut in the change, " << stany.size() - po_pierwszej
              << " more after a second cut in the repair; " << przebiegow << " runs\n";
    std::string ile;
    for (const auto& [u, n] : usterki) ile += " " + std::to_string(n) + " × " + u + ";";
    EXPECT_TRUE(usterki.empty()) << "broken (readings, or else states):" << ile << przyklady;
}

INSTANTIATE_TEST_SUITE_P(
    Zmiany, ZanikZasilania,
    ::testing::Values(Przypadek{Zmiana::zapis, 0}, Przypadek{Zmiana::zapis, 1}, Przypadek{Zmiana::zapis, 1000},
                      Przypadek{Zmiana::czyszczenie, 0}, Przypadek{Zmiana::czyszczenie, 1},
                      Przypadek{Zmiana::czyszczenie, 1000}, Przypadek{Zmiana::nieudany_zapis, 0},
                      Przypadek{Zmiana::nieudany_zapis, 1}, Przypadek{Zmiana::nieudany_zapis, 1000}),
    nazwa_przypadku);

}  // namespace
}  // namespace numerion::formulas
