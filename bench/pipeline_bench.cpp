// The whole "=": tokenize, substitute, evaluate once, format; and the same through the
// main window, where the history, the buffers and the result box's restyle join in. The
// small calculator's road and window likewise, with its own grammar.
#include <benchmark/benchmark.h>

#include <string>

#include "evaluation/obliczenie.h"
#include "evaluation/obliczenie_malego.h"
#include "platform/forms.h"
#include "shell/menu_okna.h"
#include "shell/program.h"
#include "small_calculator/kalkulator_maly.h"

namespace {
using namespace numerion;

// One repeated unit of the main window's grammar. It ends in '+', so any '1' padding after it
// becomes an operand.
constexpr std::u16string_view main_piece = u"SIN30*2+(3.5-1.25)/4^2-COS60*12.75+7MOD3+10/5%+";
constexpr std::u16string_view small_piece = u"2P*(3,5-1.25)/4^2-7MOD3+(3)Ö27+50%-1,5E-05+3!+";

// Appends whole pieces only while one more still stays below length, then pads with '1' to exactly
// length. For length 10 no piece fits, so the text is ten '1's.
std::u16string expression(std::size_t length, std::u16string_view piece = main_piece) {
    std::u16string out;
    while (out.size() + piece.size() < length) out += piece;
    while (out.size() < length) out += u'1';
    return out;
}

void pipeline(benchmark::State& state) {
    const std::u16string text = expression(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        wyliczenia::Wynik w = wyliczenia::oblicz(text, {}, 10, u',', {});
        // Keeps the result alive so the evaluation is not optimized away.
        benchmark::DoNotOptimize(w);
    }
}

// The window and its text are built once, so each iteration measures only the calculation set off
// by oblicz2.
void main_window(benchmark::State& state) {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    app.add<procent_menu>();
    app.add<zmienne_menu>();
    program& p = app.add<program>();
    p.Show();
    p.Text1.set_Text(expression(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        // Each iteration sets oblicz2 again, running the whole road through the window, history
        // and result box included.
        p.oblicz2.set_Value(true);
        state.PauseTiming();
        p.Combo1.Clear();   // the history would otherwise grow without end
        state.ResumeTiming();
    }
}

void small_road(benchmark::State& state) {
    // Built from the small calculator's own piece, so its grammar is what gets measured.
    const std::u16string text = expression(static_cast<std::size_t>(state.range(0)), small_piece);
    for (auto _ : state) {
        wyliczenia::Wynik w = wyliczenia::oblicz_maly(text, u"10", u',');
        benchmark::DoNotOptimize(w);
    }
}

void small_window(benchmark::State& state) {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    app.add<procent_menu>();
    app.add<zmienne_menu>();
    kalkulator_maly& k = app.add<kalkulator_maly>();
    k.Show();
    k.Text1.set_Text(expression(static_cast<std::size_t>(state.range(0)), small_piece));
    // No history is cleared here, unlike main_window.
    for (auto _ : state) k.oblicz2.set_Value(true);
}

}  // namespace

// Only the small calculator's benchmarks go up to 100,000 characters. The main window's stop at
// 1,000.
BENCHMARK(small_road)->Arg(10)->Arg(100)->Arg(1000)->Arg(100000);
BENCHMARK(small_window)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(pipeline)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(main_window)->Arg(10)->Arg(100)->Arg(1000);
