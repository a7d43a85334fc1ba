// A power cut at every point of a save, a clear and a save whose second rename fails, and
// again at every point of the repair that follows it. Every state the disk may be left in
// must read as a pair, with the old entries or the new ones and never half an entry; a
// save that returned is never lost; and the next reading and save leave none of the
// store's own files behind.
#include <gtest/gtest.h>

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

// What is wrong after a reading, a save and a reading again; nothing when all is well.
std::optional<std::string> usterka(const Katalog& stan, const Wpisy& przed, const Wpisy& po, int dozwolone) {
    DyskWPamieci dysk(stan);
    const WczytanaPara wczytana = wczytaj_pare(dysk, para);
    if (auto plik = pozostalosc(dysk.katalog())) return "the reading leaves " + *plik;
    Wpisy w = wpisy(dysk.katalog());
    if (w.nazwy.size() != w.tresci.size()) return "unpaired";
    if (wczytana.nazwy.size() != w.nazwy.size()) return "the reading gives other names";
    if (!((dozwolone & stare) && w == przed) && !((dozwolone & nowe) && w == po))
        return w == przed || w == po ? "a returned change undone" : "neither the old entries nor the new";
    if (!dopisz_do_pliku(dysk, para, u"drugi", u"y")) return "the next save fails";
    if (auto plik = pozostalosc(dysk.katalog())) return "the next save leaves " + *plik;
    w.nazwy.push_back("drugi");
    w.tresci.push_back("y");
    if (wpisy(dysk.katalog()) != w) return "the next save does not append its entry";
    wczytaj_pare(dysk, para);
    if (wpisy(dysk.katalog()) != w || pozostalosc(dysk.katalog())) return "the last reading changes the pair";
    return std::nullopt;
}

struct Stan {
    Katalog katalog;
    int dozwolone;
    std::string skad;   // how the cuts made it
};

// Every state a power cut during the change may leave that was not seen before: while it
// runs they may hold what `dozwolone` allows, once it has returned what it gives back.
std::vector<Stan> stany_w_trakcie(const Katalog& przed, const std::function<int(DyskWPamieci&)>& zmiana,
                                  int dozwolone, std::unordered_set<std::string>& widziane,
                                  const std::string& skad = "") {
    std::vector<DyskWPamieci::Chwila> chwile;
    DyskWPamieci dysk(przed);
    dysk.przy_chwili = [&](const DyskWPamieci::Chwila& c) { chwile.push_back(c); };
    const int po = zmiana(dysk);
    dysk.chwila();
    std::vector<Stan> wynik;
    for (std::size_t i = 0; i < chwile.size(); ++i) {
        const int teraz = i + 1 < chwile.size() ? dozwolone : po;
        for (test::PoAwarii& stan : stany_po_awarii(chwile[i]))
            if (widziane.insert(klucz(stan.katalog) + std::to_string(teraz)).second)
                wynik.push_back({std::move(stan.katalog), teraz, skad + "\n    cut " + std::to_string(i + 1) + ", " + stan.opis});
    }
    return wynik;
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

class ZanikZasilania : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ZanikZasilania, EveryStateReadsAsTheOldPairOrTheNew) {
    const Przypadek& p = GetParam();
    const Katalog przed = para_z(p.wpisow);
    DyskWPamieci bez_awarii(przed);
    wykonaj(p.zmiana == Zmiana::czyszczenie ? Zmiana::czyszczenie : Zmiana::zapis, bez_awarii);
    const Wpisy stare_wpisy = wpisy(przed), nowe_wpisy = wpisy(bez_awarii.katalog());

    std::unordered_set<std::string> widziane;
    // A change that reported success is never lost; one that failed left the pair as it was.
    bool udana = false;
    const auto zmiana = [&](DyskWPamieci& dysk) { return (udana = wykonaj(p.zmiana, dysk)) ? nowe : stare; };
    std::vector<Stan> stany = stany_w_trakcie(przed, zmiana, stare | nowe, widziane);
    EXPECT_EQ(udana, p.zmiana != Zmiana::nieudany_zapis);
    const std::size_t po_pierwszej = stany.size();
    for (std::size_t i = 0; i < po_pierwszej; ++i) {
        const int dozwolone = stany[i].dozwolone;
        const auto naprawa = [&](DyskWPamieci& dysk) { return wczytaj_pare(dysk, para), dozwolone; };
        for (Stan& s : stany_w_trakcie(stany[i].katalog, naprawa, dozwolone, widziane, stany[i].skad))
            stany.push_back(std::move(s));
    }

    std::map<std::string, int> usterki;
    std::string przyklady;
    for (const Stan& stan : stany)
        if (auto u = usterka(stan.katalog, stare_wpisy, nowe_wpisy, stan.dozwolone); u && usterki[*u]++ == 0)
            przyklady += "\n  " + *u + ": " + opis(stan.katalog) + stan.skad;
    std::cout << "[ states   ] " << po_pierwszej << " after a cut in the change, " << stany.size() - po_pierwszej
              << " more after a second cut in the repair\n";
    std::string ile;
    for (const auto& [u, n] : usterki) ile += " " + std::to_string(n) + " × " + u + ";";
    EXPECT_TRUE(usterki.empty()) << "broken states:" << ile << przyklady;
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
