// The own-formula store on a filesystem in memory, with a fuzzed pair, entry, size limit and
// fault: one call fails, or the process is cut at one call and the next run reads the pair. A
// failure leaves every byte and mode of both files as they were, a success leaves exactly the
// pair a faultless run gives, a crash leaves the old pair or the new one, and nothing is left
// over. A save never leaves a file that the limit makes unreadable; the limit is made small,
// so that the files reach it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "formulas/magazyn.h"
#include "support/pliki_w_pamieci.h"
#include "text/utf8.h"

using namespace numerion;
using namespace numerion::formulas;
using test::PlikiWPamieci;

namespace {

const ParaPlikow para{"nazwy.txt", "wzory.txt"};

struct StanPary {
    std::optional<PlikiWPamieci::Plik> nazwy, tresci;
};

bool rowne(const std::optional<PlikiWPamieci::Plik>& a, const std::optional<PlikiWPamieci::Plik>& b) {
    return a.has_value() == b.has_value() && (!a || (a->bajty == b->bajty && a->tryb == b->tryb));
}
bool rowne(const StanPary& a, const StanPary& b) { return rowne(a.nazwy, b.nazwy) && rowne(a.tresci, b.tresci); }

StanPary stan(const PlikiWPamieci& fs) { return {fs.plik(para.nazwy), fs.plik(para.tresci)}; }

void sprawdz(bool warunek) {
    if (!warunek) __builtin_trap();
}

void bez_pozostalosci(const PlikiWPamieci& fs) {
    for (const std::string& nazwa : fs.nazwy()) sprawdz(nazwa == para.nazwy || nazwa == para.tresci);
}

std::optional<PlikiWPamieci::Plik> fuzzowany_plik(FuzzedDataProvider& d) {
    if (!d.ConsumeBool()) return std::nullopt;
    static constexpr unsigned tryby[] = {0644, 0600, 0444, 07755};
    const unsigned tryb = d.PickValueInArray(tryby);
    return PlikiWPamieci::Plik{d.ConsumeRandomLengthString(120), tryb};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    const std::size_t granica = d.ConsumeBool() ? najwiekszy_plik : d.ConsumeIntegralInRange<std::size_t>(0, 160);
    const StanPary przed{fuzzowany_plik(d), fuzzowany_plik(d)};
    enum { zapis, czyszczenie, odczyt_pary, odczyt_listy };
    const int operacja = d.ConsumeIntegralInRange(0, 3);
    const std::u16string nazwa = from_utf8(d.ConsumeRandomLengthString(40));
    const std::u16string tresc = from_utf8(d.ConsumeRandomLengthString(40));
    const bool przerwij = d.ConsumeBool();
    const int krok = d.ConsumeIntegralInRange(0, 80);   // 0: no fault

    auto ustaw = [&](PlikiWPamieci& fs) {
        fs.granica = granica;
        if (przed.nazwy) fs.dodaj(para.nazwy, przed.nazwy->bajty, przed.nazwy->tryb);
        if (przed.tresci) fs.dodaj(para.tresci, przed.tresci->bajty, przed.tresci->tryb);
    };
    auto wykonaj = [&](PlikiWPamieci& fs) {
        switch (operacja) {
            case zapis: return dopisz_do_pliku(fs, para, nazwa, tresc);
            case czyszczenie: return wyczysc_pliki(fs, para);
            case odczyt_pary: {
                WczytanaPara wynik = wczytaj_pare(fs, para);
                return wynik.tresci.has_value();
            }
            default: return wczytaj_liste(fs, nazwa.size() % 2 ? para.nazwy : para.tresci).kompletna;
        }
    };

    // The faultless run: what a success must give.
    PlikiWPamieci wzorzec;
    ustaw(wzorzec);
    const bool udany = wykonaj(wzorzec);
    const StanPary nowy = stan(wzorzec);
    bez_pozostalosci(wzorzec);
    if (operacja >= odczyt_pary || !udany) sprawdz(rowne(nowy, przed));
    if (udany && operacja == zapis) {
        sprawdz(linie(nowy.nazwy->bajty).size() == linie(nowy.tresci->bajty).size());
        sprawdz(nowy.nazwy->bajty.size() <= granica && nowy.tresci->bajty.size() <= granica);
        WczytanaPara wczytana = wczytaj_pare(wzorzec, para);
        sprawdz(wczytana.tresci && wczytana.nazwy.size() == wczytana.tresci->size());
        sprawdz(!wczytana.nazwy.empty());
        sprawdz(wczytana.nazwy.back() == bez_znakow_sterujacych(nazwa));
        sprawdz(wczytana.tresci->back() == bez_znakow_sterujacych(tresc));
    }

    PlikiWPamieci fs;
    ustaw(fs);
    if (przerwij) {
        fs.przerwane = krok;
        wykonaj(fs);
        fs.od_nowa();
        wczytaj_pare(fs, para);
        sprawdz(rowne(stan(fs), przed) || rowne(stan(fs), nowy));
    } else {
        fs.nieudane = krok;
        if (wykonaj(fs)) {
            if (operacja < odczyt_pary) sprawdz(udany && rowne(stan(fs), nowy));
            fs.od_nowa();
            wczytaj_pare(fs, para);   // tidies what a failing tidy step left
        } else {
            sprawdz(rowne(stan(fs), przed));
        }
    }
    bez_pozostalosci(fs);
    return 0;
}
