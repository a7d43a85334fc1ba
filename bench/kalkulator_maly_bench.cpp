// The small calculator's "=": its tokenizer's checks, the substitution and one evaluation;
// and the same through the window, with its buffers and the result box.
#include <benchmark/benchmark.h>

#include <string>

#include "evaluation/obliczenie_malego.h"
#include "platform/forms.h"
#include "shell/menu_okna.h"
#include "small_calculator/kalkulator_maly.h"

namespace {
using namespace numerion;

// Whole copies of the piece (46 characters) are added while one more still fits, then ones pad it
// to exactly length: 100 gives two copies (92) and eight ones, and 10 gives ten ones.
std::u16string small_expression(std::size_t length) {
    const std::u16string piece = u"2P*(3,5-1.25)/4^2-7MOD3+(3)Ö27+50%-1,5E-05+3!+";
    std::u16string out;
    while (out.size() + piece.size() < length) out += piece;
    while (out.size() < length) out += u'1';
    return out;
}

// Only the model's evaluation is timed, with no window, buffers or result box involved.
void small_road(benchmark::State& state) {
    const std::u16string text = small_expression(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        wyliczenia::Wynik w = wyliczenia::oblicz_maly(text, u"10", u',');
        benchmark::DoNotOptimize(w);
    }
}

// The window path: the expression is set once outside the timed loop, and each iteration sets
// oblicz2 to true, as the main-window benchmark does for each "=".
void small_window(benchmark::State& state) {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    app.add<procent_menu>();
    app.add<zmienne_menu>();
    kalkulator_maly& k = app.add<kalkulator_maly>();
    k.Show();
    k.Text1.set_Text(small_expression(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) k.oblicz2.set_Value(true);
}

}  // namespace

BENCHMARK(small_road)->Arg(10)->Arg(100)->Arg(1000)->Arg(100000);
BENCHMARK(small_window)->Arg(10)->Arg(1000)->Arg(100000);
