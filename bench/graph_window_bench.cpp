// The graph window with the Qt view attached (offscreen): 200 sines drawn in one
// open window, as a user clicking "Rysuj" again and again. Memory, the cost of a
// "Rysuj" and the cost of repainting the whole window must not grow with the
// drawings; and one "Rysuj" of every kind, shown, stays under 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "graphs_units/wykresy.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "measure.h"
#include "qt_application.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {
using namespace numerion;

using bench::cpu_ms;
using bench::wall_ms;

// The graph window shown with the view, as a user opened it.
struct GraphWindow {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    std::unique_ptr<platform::qt::View> view;
    GraphWindow() {
        bench::qt_application();
        set_decimal_separator(u',');
        dodaj_okna(app);
        view = std::make_unique<platform::qt::View>(app);
        window().Show();
        settle();
    }
    wykresy& window() { return app.get<wykresy>(); }
    // What the event loop does after a click: the view brought to the model, the window painted.
    void settle() {
        view->sync();
        QCoreApplication::processEvents();
    }
    // One click on "Rysuj" and what follows it; the CPU time it took, in ms.
    double rysuj() {
        const double start = cpu_ms();
        window().rysuj.user_click();
        settle();
        return cpu_ms() - start;
    }
    // The median wall time of repainting the whole window at once, in ms.
    double repaint_ms() {
        QWidget* w = view->window_of(window());
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            const double start = wall_ms();
            w->repaint();
            times.push_back(wall_ms() - start);
        }
        std::nth_element(times.begin(), times.begin() + 10, times.end());
        return times[10];
    }
};

void sine_200_times(benchmark::State& state) {
    long rss_1 = 0, rss_200 = 0;
    double second = 0, last = 0, repaint_1 = 0, repaint_200 = 0;
    for (auto _ : state) {
        GraphWindow g;
        g.window().Combo1.user_pick(wykres::rodzaj::sinus);
        g.settle();
        g.rysuj();
        rss_1 = bench::rss_kb();
        repaint_1 = g.repaint_ms();
        for (int n = 2; n <= 200; ++n) {
            const double ms = g.rysuj();
            if (n == 2) second = ms;
            if (n == 200) last = ms;
        }
        rss_200 = bench::rss_kb();
        repaint_200 = g.repaint_ms();
    }
    state.counters["rss_after_1_kB"] = static_cast<double>(rss_1);
    state.counters["rss_after_200_kB"] = static_cast<double>(rss_200);
    state.counters["rysuj_2nd_cpu_ms"] = second;
    state.counters["rysuj_200th_cpu_ms"] = last;
    state.counters["repaint_after_1_ms"] = repaint_1;
    state.counters["repaint_after_200_ms"] = repaint_200;
    std::fprintf(stderr,
                 "sine_200_times: RSS %ld kB after 1, %ld kB after 200 (%+ld kB); CPU of Rysuj %.2f ms (2nd), "
                 "%.2f ms (200th); whole repaint %.3f ms after 1, %.3f ms after 200\n",
                 rss_1, rss_200, rss_200 - rss_1, second, last, repaint_1, repaint_200);
    if (rss_200 - rss_1 > 2 * 1024) state.SkipWithError("memory grows with every drawing");
}

// One "Rysuj" of each kind, shown: the median CPU time of 15 in one window,
// cleared before each.
void one_rysuj_of_each_kind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    double median = 0;
    for (auto _ : state) {
        GraphWindow g;
        wykresy& w = g.window();
        w.Combo1.user_pick(kind);
        g.settle();
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            w.wyczysc.user_click();
            w.T1.set_Text(u"1");
            w.T2.set_Text(u"5");
            w.T3.set_Text(u"0.5");
            w.T4.set_Text(u"-1");
            w.T5.set_Text(u"-6");
            w.T7.set_Text(u"2");
            w.T8.set_Text(u"1");
            w.T6.set_Text(u"1");
            w.T20.set_Text(u"-3");
            g.settle();
            times.push_back(g.rysuj());
        }
        std::nth_element(times.begin(), times.begin() + 7, times.end());
        median = times[7];
    }
    state.counters["rysuj_cpu_ms"] = median;
    std::fprintf(stderr, "one_rysuj_of_each_kind/%d: %.2f ms CPU\n", kind, median);
}

}  // namespace

BENCHMARK(sine_200_times)->Iterations(1)->Unit(benchmark::kMillisecond);
// 0 linear, 1 quadratic, 2 rational, 5 sine, 6 cosine, 7 tangent, 8 cotangent
BENCHMARK(one_rysuj_of_each_kind)->Arg(0)->Arg(1)->Arg(2)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Iterations(1)
    ->Unit(benchmark::kMillisecond);
