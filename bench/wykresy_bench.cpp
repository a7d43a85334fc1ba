// One full "Rysuj" of each kind in the graph window, headless: properties, every sample
// and every line drawn into the picture. Each must take well under 20 ms, the tangent's
// 41,000 lines too.
#include <benchmark/benchmark.h>

#include "graphs_units/wykresy.h"
#include "platform/forms.h"

namespace {

void rysuj(benchmark::State& state) {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    auto& w = app.add<numerion::wykresy>();
    w.Show();
    w.T1.set_Text(u"1");
    w.T2.set_Text(u"5");
    w.T3.set_Text(u"1");
    w.T4.set_Text(u"-2");
    w.T5.set_Text(u"-3");
    w.T6.set_Text(u"1");
    w.T7.set_Text(u"1");
    w.T8.set_Text(u"1");
    w.T20.set_Text(u"2");
    w.v.rodzaj_funkcji = static_cast<int>(state.range(0));
    w.v.nr_koloru = 4;
    for (auto _ : state) {
        w.surface().Cls();
        w.rysuj.set_Value(true);
        benchmark::DoNotOptimize(w.surface_state().picture());
    }
}
// 0 linear, 1 quadratic, 2 rational, 5 sine, 6 cosine, 7 tangent, 8 cotangent
BENCHMARK(rysuj)->Arg(0)->Arg(1)->Arg(2)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
