#pragma once
// Files in memory that know what a power cut would keep. A file's bytes are durable once it
// is synced; a create, link, rename or unlink once its directory is synced. Until then each
// may be lost, whatever became of the others: POSIX promises no order between them.
//
// Before every call that changes something, and inside a new file's creation before its
// bytes are synced, the disk hands `przy_chwili` the moment: what a power cut there has to
// choose from. stany_po_awarii() lists every state it may leave.
//
// Any call may be made to fail, as a failing or full disk fails it: chosen calls only, or
// one and every later call that changes something. A failed call changes nothing, except a
// create, whose name is made, half written, and removed again by its clean-up (a write that
// ran out of space), neither synced. The clean-up is a call of its own, which may fail in
// turn: the name then stays. A failed description says "something else stands here"; a
// failed read is incomplete.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formulas/pliki.h"
#include "support/pliki_w_pamieci.h"

namespace numerion::test {

class DyskWPamieci : public formulas::SystemPlikow {
public:
    struct Plik {
        std::string bajty;
        unsigned tryb = 0644;
    };
    using Wezel = std::shared_ptr<const Plik>;
    // One directory: every name and its file. Hard links share one file.
    using Katalog = std::map<std::string, Wezel>;
    // One directory operation: the names it sets, each to a file or to nothing.
    struct Zmiana {
        std::string co;
        std::vector<std::pair<std::string, Wezel>> nazwy;
    };

    struct Chwila {
        Katalog trwaly;                 // the names as the last directory sync left them
        std::vector<Zmiana> niepewne;   // the directory operations since then, in order
        Wezel niezsynchronizowany;      // a new file whose bytes are not synced yet
    };

    // A call that failed, and the directory operations not yet synced when it did.
    struct Porazka {
        std::string co;
        std::vector<Zmiana> niepewne;
    };

    // A disk on which all of `stan` is durable.
    explicit DyskWPamieci(Katalog stan = {}) : nazwy_(stan), trwaly_(std::move(stan)) {}

    std::function<void(const Chwila&)> przy_chwili;
    int nieudana_zmiana_nazwy = 0;   // this rename fails and does nothing (from 1); 0: none
    std::set<int> nieudane;          // these calls fail (every call counted, from 1)
    int od_nieudanego = 0;           // this call and every later changing one fail; 0: none

    const Katalog& katalog() const { return nazwy_; }
    int wywolania() const { return wywolania_; }
    const std::vector<Porazka>& porazki() const { return porazki_; }
    void chwila(Wezel niezsynchronizowany = nullptr) const {
        if (przy_chwili) przy_chwili({trwaly_, niepewne_, std::move(niezsynchronizowany)});
    }

    formulas::Wpis opisz(const std::string& sciezka) override {
        if (!krok("stat " + sciezka, false)) return {formulas::Wpis::Rodzaj::inny, 0, sciezka};
        return wpis_w_pamieci(nazwy_, sciezka);
    }
    formulas::Odczyt czytaj(const std::string& sciezka) override {
        formulas::Odczyt odczyt;
        auto it = nazwy_.find(sciezka);
        if (!krok("read " + sciezka, false)) return odczyt;
        if (it == nazwy_.end()) {
            odczyt.brak = true;
            return odczyt;
        }
        odczyt.bajty = it->second->bajty;
        odczyt.kompletny = true;
        return odczyt;
    }
    bool utworz(const std::string& sciezka, std::string_view bajty,
                std::optional<unsigned> tryb) override {
        chwila();
        const bool dziala = krok("create " + sciezka, true);
        if (nazwy_.count(sciezka)) return false;
        if (!dziala) {
            // Half written, then removed again unless that fails too: neither is durable yet.
            const std::string_view polowa = bajty.substr(0, bajty.size() / 2);
            zmien({"create " + sciezka + " (failed)",
                   {{sciezka, std::make_shared<const Plik>(Plik{std::string(polowa), tryb.value_or(0644)})}}});
            chwila();
            const std::string sprzatanie = "unlink " + sciezka + " (clean-up of a failed create)";
            if (krok(sprzatanie, true)) zmien({sprzatanie, {{sciezka, nullptr}}});
            return false;
        }
        auto plik = std::make_shared<const Plik>(Plik{std::string(bajty), tryb.value_or(0644)});
        zmien({"create " + sciezka, {{sciezka, plik}}});
        chwila(plik);   // written, not yet synced
        return true;
    }
    bool zachowaj(const std::string& sciezka, const std::string& kopia, unsigned) override {
        chwila();
        if (!krok("link " + kopia, true) || !nazwy_.count(sciezka) || nazwy_.count(kopia)) return false;
        zmien({"link " + kopia, {{kopia, nazwy_[sciezka]}}});
        return true;
    }
    bool zmien_nazwe(const std::string& z, const std::string& na) override {
        chwila();
        const bool zaplanowana = ++zmiany_nazwy_ == nieudana_zmiana_nazwy;
        if (!krok("rename " + z + " " + na, true, zaplanowana) || !nazwy_.count(z)) return false;
        // As rename(2): two names of one file stay as they are.
        if (nazwy_.count(na) && nazwy_[na] == nazwy_[z]) return true;
        zmien({"rename " + z + " " + na, {{z, nullptr}, {na, nazwy_[z]}}});
        return true;
    }
    bool usun(const std::string& sciezka) override {
        chwila();
        if (!krok("unlink " + sciezka, true) || !nazwy_.count(sciezka)) return false;
        zmien({"unlink " + sciezka, {{sciezka, nullptr}}});
        return true;
    }
    bool synchronizuj_katalog(const std::string&) override {
        chwila();
        if (!krok("sync", true)) return false;
        trwaly_ = nazwy_;
        niepewne_.clear();
        return true;
    }
    std::optional<int> zablokuj(const std::string&, formulas::Blokada rodzaj,
                                std::chrono::milliseconds) override {
        if (!krok("lock", false)) return std::nullopt;
        if (wylaczna_ || (rodzaj == formulas::Blokada::wylaczna && wspolne_ > 0)) return std::nullopt;
        if (rodzaj == formulas::Blokada::wylaczna) return wylaczna_ = true, 1;
        return ++wspolne_, 2;
    }
    void odblokuj(int uchwyt) override {
        if (uchwyt == 1) wylaczna_ = false;
        else --wspolne_;
    }

    static void zastosuj(Katalog& katalog, const Zmiana& zmiana) {
        for (const auto& [nazwa, plik] : zmiana.nazwy) {
            if (plik) katalog[nazwa] = plik;
            else katalog.erase(nazwa);
        }
    }

private:
    void zmien(Zmiana zmiana) {
        zastosuj(nazwy_, zmiana);
        niepewne_.push_back(std::move(zmiana));
    }
    // False when this call is to fail.
    bool krok(std::string co, bool zmienia, bool zawodzi_i_tak = false) {
        ++wywolania_;
        const bool zawodzi = zawodzi_i_tak || nieudane.count(wywolania_) ||
                             (od_nieudanego != 0 && (wywolania_ == od_nieudanego ||
                                                     (zmienia && wywolania_ > od_nieudanego)));
        if (zawodzi) porazki_.push_back({std::move(co), niepewne_});
        return !zawodzi;
    }

    Katalog nazwy_, trwaly_;
    std::vector<Zmiana> niepewne_;
    std::vector<Porazka> porazki_;
    int wywolania_ = 0;
    int zmiany_nazwy_ = 0;
    bool wylaczna_ = false;
    int wspolne_ = 0;
};

// A state a power cut left, and what of the unsynced work it kept and lost.
struct PoAwarii {
    DyskWPamieci::Katalog katalog;
    std::string opis;
};

// Every state a power cut at the moment may leave: any subset of the unsynced directory
// operations (each name ends as the last one kept that sets it), and a file whose bytes are
// not synced whole, lost, cut half way or filled with zeros. States may repeat.
inline std::vector<PoAwarii> stany_po_awarii(const DyskWPamieci::Chwila& chwila) {
    struct Bajty {
        DyskWPamieci::Wezel plik;
        const char* opis;
    };
    std::vector<Bajty> bajty_po_awarii{{chwila.niezsynchronizowany, ""}};
    if (const auto& plik = chwila.niezsynchronizowany) {
        const std::string& b = plik->bajty;
        const std::pair<std::string, const char*> warianty[] = {
            {std::string(), "; bytes lost"}, {b.substr(0, b.size() / 2), "; bytes cut"},
            {std::string(b.size(), '\0'), "; bytes zeroed"}};
        for (const auto& [po, opis] : warianty)
            bajty_po_awarii.push_back({std::make_shared<const DyskWPamieci::Plik>(DyskWPamieci::Plik{po, plik->tryb}), opis});
    }
    std::vector<PoAwarii> stany;
    const std::size_t ile = chwila.niepewne.size();
    for (std::size_t podzbior = 0; podzbior < (std::size_t(1) << ile); ++podzbior) {
        PoAwarii stan{chwila.trwaly, "kept:"};
        for (std::size_t i = 0; i < ile; ++i)
            if (podzbior & (std::size_t(1) << i)) {
                DyskWPamieci::zastosuj(stan.katalog, chwila.niepewne[i]);
                stan.opis += " [" + chwila.niepewne[i].co + "]";
            }
        if (podzbior + 1 < (std::size_t(1) << ile)) stan.opis += "; lost the other unsynced ones";
        for (const Bajty& zamiast : bajty_po_awarii) {
            PoAwarii wariant = stan;
            for (auto& [nazwa, plik] : wariant.katalog)
                if (zamiast.plik && plik == chwila.niezsynchronizowany) plik = zamiast.plik;
            wariant.opis += zamiast.opis;
            stany.push_back(std::move(wariant));
        }
    }
    return stany;
}

// Equal for equal states: the names, each file's bytes and mode, and which names share one.
inline std::string klucz(const DyskWPamieci::Katalog& katalog) {
    std::unordered_map<const DyskWPamieci::Plik*, std::size_t> numery;
    std::string wynik;
    for (const auto& [nazwa, plik] : katalog) {
        const std::size_t numer = numery.emplace(plik.get(), numery.size()).first->second;
        wynik += nazwa + '\0' + std::to_string(numer) + '\0' + std::to_string(plik->tryb) + '\0' +
                 std::to_string(std::hash<std::string>{}(plik->bajty)) + '\0' +
                 std::to_string(plik->bajty.size()) + '\n';
    }
    return wynik;
}

}  // namespace numerion::test
