// The number systems on the largest inputs they accept, in both directions: each must
// compute in well under 0.1 s.
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "tools/number_systems.h"

namespace {
using namespace numerion::tools;

// A decimal number of the most digits accepted, its digits spread over 1 to 9.
std::u16string longest_decimal() {
    std::u16string number;
    for (std::size_t i = 0; i < max_number_length; ++i)
        number.push_back(static_cast<char16_t>(u'1' + (i * 7 + i / 13) % 9));
    return number;
}

void decimal_to_base(benchmark::State& state) {
    const std::u16string number = longest_decimal();
    const std::string digits = std::to_string(state.range(0));
    const std::u16string base(digits.begin(), digits.end());
    for (auto _ : state) {
        KonwersjaResult r = konwertuj_system(Kierunek::z_dziesietnego, number, base, u',');
        if (!r.blad.text || !r.blad.text->empty()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(decimal_to_base)->Arg(2)->Arg(16)->Arg(201)->Unit(benchmark::kMillisecond);

// A digit string whose decimal value has close to the most digits accepted: as many copies
// of the character as the base allows.
void base_to_decimal(benchmark::State& state, char16_t digit, std::u16string base, double base_value) {
    const auto count = static_cast<std::size_t>(static_cast<double>(max_number_length) / std::log10(base_value));
    const std::u16string digits(count, digit);
    for (auto _ : state) {
        KonwersjaResult r = konwertuj_system(Kierunek::na_dziesietny, digits, base, u',');
        if (!r.blad.text || !r.blad.text->empty()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_CAPTURE(base_to_decimal, ones_base_10, u'1', u"10", 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(base_to_decimal, highest_digit_base_201, u'˙', u"201", 201)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(base_to_decimal, ones_base_4294967295, u'1', u"4294967295", 4294967295.0)
    ->Unit(benchmark::kMillisecond);

// The longest digit string in the largest base: its value has about 963,000 decimal
// digits, so it is refused before any arithmetic.
void base_to_decimal_refused(benchmark::State& state) {
    const std::u16string digits(max_number_length, u'1');
    for (auto _ : state) {
        KonwersjaResult r = konwertuj_system(Kierunek::na_dziesietny, digits, u"4294967295", u',');
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(base_to_decimal_refused)->Unit(benchmark::kMillisecond);

}  // namespace
