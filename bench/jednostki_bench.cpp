// The unit converter's "=": what one conversion costs, with the amount read and the result
// written, for everyday amounts and for the longest amount the box takes. An everyday one
// must stay well under a microsecond or two; the longest well under 10 ms.
#include <string>

#include <benchmark/benchmark.h>

#include "graphs_units/jednostki_przeliczanie.h"

namespace {
using namespace numerion::przelicznik;

struct Przypadek {
    const char16_t* ilosc;
    int rodzaj, z, na;
};

// atm -> psi, kWh -> cal, akr -> km^2, parsek -> cal (π in the factor), doba -> godzina
constexpr Przypadek przypadki[] = {
    {u"1", 0, 0, 7}, {u"1000", 3, 4, 2}, {u"123456", 10, 0, 7}, {u"1", 2, 14, 0}, {u"365", 1, 0, 1},
};

void jedno_przeliczenie(benchmark::State& state) {
    const Przypadek& p = przypadki[state.range(0)];
    const Jednostka* z = jednostka(p.rodzaj, p.z);
    const Jednostka* na = jednostka(p.rodzaj, p.na);
    for (auto _ : state) {
        std::u16string wynik = wynik_przeliczenia(p.ilosc, z, na, u',');
        benchmark::DoNotOptimize(wynik);
    }
}
BENCHMARK(jedno_przeliczenie)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

// The view's line edit holds 32,767 characters; a paste may bring the model more. Nines
// throughout give a result beyond a double (nothing shown); zeros before a 20-digit amount
// give one that is shown.
std::u16string dluga_ilosc(std::size_t dlugosc, bool zera) {
    std::u16string ilosc(dlugosc, zera ? u'0' : u'9');
    if (zera) ilosc.replace(dlugosc - 20, 20, u"12345678901234567890");
    return ilosc;
}

void najdluzsza_ilosc(benchmark::State& state) {
    const std::u16string ilosc = dluga_ilosc(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const Jednostka* z = jednostka(2, 14);  // parsek
    const Jednostka* na = jednostka(2, 9);  // mikrometr
    for (auto _ : state) {
        std::u16string wynik = wynik_przeliczenia(ilosc, z, na, u',');
        benchmark::DoNotOptimize(wynik);
    }
}
BENCHMARK(najdluzsza_ilosc)
    ->Args({32767, 0})
    ->Args({32767, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
