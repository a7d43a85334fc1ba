// The number tools on their largest everyday inputs: each must answer at once.
#include <string>

#include <benchmark/benchmark.h>

#include "tools/number_systems.h"
#include "tools/primes.h"

namespace {
using namespace numerion::tools;

// Argument 0 times Lista::A and 1 times Lista::B on the same prime, 2^31 − 1, so the two lists are
// compared on one input.
void factorise_largest_prime(benchmark::State& state) {
    const Lista lista = state.range(0) == 0 ? Lista::A : Lista::B;
    for (auto _ : state) {
        Rozklad r = rozloz_na_czynniki(u"2147483647", lista);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(factorise_largest_prime)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 2147483646 = 2·3²·7·11·31·151·331 has 192 divisors, so the factor and divisor texts are long
// rather than near empty.
void factorise_many_divisors(benchmark::State& state) {
    for (auto _ : state) {
        Rozklad r = rozloz_na_czynniki(u"2147483646", Lista::A);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(factorise_many_divisors)->Unit(benchmark::kMicrosecond);

void convert_300_digits_to_base_2(benchmark::State& state) {
    std::u16string number;
    // The digits follow '1' + (i·7) mod 9 (1, 8, 6, 4, ...), always 1–9, so the number has no
    // leading zero.
    for (int i = 0; i < 300; ++i) number.push_back(static_cast<char16_t>(u'1' + (i * 7) % 9));
    for (auto _ : state) {
        KonwersjaResult r = konwertuj_system(Kierunek::z_dziesietnego, number, u"2", u',');
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(convert_300_digits_to_base_2)->Unit(benchmark::kMicrosecond);

void convert_1000_binary_digits_to_decimal(benchmark::State& state) {
    // A thousand ones in base 2 is 2^1000 − 1, whose decimal form has 302 digits.
    std::u16string digits(1000, u'1');
    for (auto _ : state) {
        KonwersjaResult r = konwertuj_system(Kierunek::na_dziesietny, digits, u"2", u',');
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(convert_1000_binary_digits_to_decimal)->Unit(benchmark::kMicrosecond);

}  // namespace
