#pragma once
// A filesystem in memory for the own-formula store, that can fail any one call, or stop
// doing anything from a chosen call on, as a process killed at that point would.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "formulas/pliki.h"

namespace numerion::test {

// What stands at a path among files kept in memory: a map from names to pointers to files
// with their permission bits in `tryb`.
template <class Nazwy>
formulas::Wpis wpis_w_pamieci(const Nazwy& nazwy, const std::string& sciezka) {
    formulas::Wpis wpis;
    auto it = nazwy.find(sciezka);
    if (it == nazwy.end()) return wpis;
    wpis.rodzaj = formulas::Wpis::Rodzaj::zwykly;
    wpis.tryb = it->second->tryb;
    wpis.sciezka = sciezka;
    return wpis;
}

class PlikiWPamieci : public formulas::SystemPlikow {
public:
    struct Plik {
        std::string bajty;
        unsigned tryb = 0644;
    };
    // Every name and the file it stands for; hard links share one file.
    std::map<std::string, std::shared_ptr<Plik>> pliki;

    int wywolania = 0;    // calls so far
    int nieudane = 0;     // this call fails and does nothing (counted from 1); 0: none
    int przerwane = 0;    // from this call on nothing happens any more; 0: never
    std::size_t granica = formulas::najwiekszy_plik;   // the largest file read

    std::size_t najwiekszy() const override { return granica; }

    void dodaj(const std::string& sciezka, std::string bajty, unsigned tryb = 0644) {
        pliki[sciezka] = std::make_shared<Plik>(Plik{std::move(bajty), tryb});
    }
    std::optional<Plik> plik(const std::string& sciezka) const {
        auto it = pliki.find(sciezka);
        if (it == pliki.end()) return std::nullopt;
        return *it->second;
    }
    std::set<std::string> nazwy() const {
        std::set<std::string> wynik;
        for (const auto& [nazwa, plik] : pliki) wynik.insert(nazwa);
        return wynik;
    }
    // A new run of the program: nothing fails, the count starts again, no lock is held.
    void od_nowa() {
        wywolania = nieudane = przerwane = 0;
        wylaczna_ = false;
        wspolne_ = 0;
    }

    formulas::Wpis opisz(const std::string& sciezka) override {
        if (krok()) return wpis_w_pamieci(pliki, sciezka);
        formulas::Wpis wpis;
        wpis.rodzaj = formulas::Wpis::Rodzaj::inny;
        return wpis;
    }
    formulas::Odczyt czytaj(const std::string& sciezka) override {
        formulas::Odczyt odczyt;
        if (!krok()) return odczyt;
        auto it = pliki.find(sciezka);
        if (it == pliki.end()) {
            odczyt.brak = true;
            return odczyt;
        }
        if (it->second->bajty.size() > granica) {
            odczyt.za_duzy = true;
            return odczyt;
        }
        odczyt.bajty = it->second->bajty;
        odczyt.kompletny = true;
        return odczyt;
    }
    bool utworz(const std::string& sciezka, std::string_view bajty,
                std::optional<unsigned> tryb) override {
        if (!krok() || pliki.count(sciezka)) return false;
        dodaj(sciezka, std::string(bajty), tryb.value_or(0644));
        return true;
    }
    bool zachowaj(const std::string& sciezka, const std::string& kopia, unsigned) override {
        if (!krok() || !pliki.count(sciezka) || pliki.count(kopia)) return false;
        pliki[kopia] = pliki[sciezka];
        return true;
    }
    bool zmien_nazwe(const std::string& z, const std::string& na) override {
        if (!krok() || !pliki.count(z)) return false;
        if (z == na || (pliki.count(na) && pliki[na] == pliki[z])) return true;   // as rename(2)
        pliki[na] = pliki[z];
        pliki.erase(z);
        return true;
    }
    bool usun(const std::string& sciezka) override {
        return krok() && pliki.erase(sciezka) == 1;
    }
    bool synchronizuj_katalog(const std::string&) override { return krok(); }
    std::optional<int> zablokuj(const std::string&, formulas::Blokada rodzaj,
                                std::chrono::milliseconds) override {
        if (!krok() || wylaczna_) return std::nullopt;
        if (rodzaj == formulas::Blokada::wylaczna) {
            if (wspolne_ > 0) return std::nullopt;
            wylaczna_ = true;
            return 1;
        }
        ++wspolne_;
        return 2;
    }
    void odblokuj(int uchwyt) override {
        if (przerwane != 0 && wywolania >= przerwane) return;   // a dead process lets go by exiting
        if (uchwyt == 1) wylaczna_ = false;
        else --wspolne_;
    }

private:
    bool krok() {
        ++wywolania;
        if (przerwane != 0 && wywolania >= przerwane) return false;
        return wywolania != nieudane;
    }
    bool wylaczna_ = false;
    int wspolne_ = 0;
};

}  // namespace numerion::test
