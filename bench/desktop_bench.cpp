// What a user of the main window waits for, with the Qt view attached (on the
// offscreen platform): the "=" when the history is long, a long paste, long
// typing, and the memory a tool switch leaves behind.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qt/view.h"
#include "measure.h"
#include "qt_application.h"
#include "platform/test_driver.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {
using namespace numerion;

// The program's windows with the view, the main window shown.
struct Program {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    std::unique_ptr<platform::qt::View> view;
    platform::Driver drive{app, fakes.clock};
    Program() {
        bench::qt_application();
        set_decimal_separator(u',');
        dodaj_okna(app);
        view = std::make_unique<platform::qt::View>(app);
        main().Show();
        view->sync();
    }
    program& main() { return app.get<program>(); }
};

// The "=" with a history of state.range(0) entries: no slower than with none.
void equals_with_history(benchmark::State& state) {
    Program p;
    p.main().Text1.set_Text(u"2+3*4");
    for (int i = 0; i < state.range(0); ++i) p.main().oblicz2.set_Value(true);
    p.view->sync();
    for (auto _ : state) {
        p.main().oblicz2.set_Value(true);
        p.view->sync();
    }
}

std::u16string pasted_text(std::size_t n) {
    const std::u16string piece = u"2 * (3+4) - SIN30 + PI/2 ";
    std::u16string out;
    while (out.size() < n) out += piece;
    out.resize(n);
    return out;
}

// A 100,000-character paste into the expression, shown.
void paste_100000(benchmark::State& state) {
    Program p;
    const std::u16string text = pasted_text(100000);
    for (auto _ : state) {
        state.PauseTiming();
        p.main().Text1.set_Text(u"");
        p.view->sync();
        state.ResumeTiming();
        p.drive.paste(p.main().Text1, text);
        p.view->sync();
    }
}

// 10,000 characters typed one key at a time through the key pipeline (the
// preview, the keypad insertion, the restyle of the whole text per key), then
// shown; with state.range(0) the box is shown after every key as well.
void type_10000(benchmark::State& state) {
    Program p;
    const bool each_shown = state.range(0) != 0;
    const std::u16string keys = u"12+34*(5-6)/78^9";
    // The first and the last thousand keys timed apart: a cost per key that
    // grows with the text shows as the one well above the other.
    using Clock = std::chrono::steady_clock;
    double first_ms = 0, last_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.main().kasujc.set_Value(true);
        p.view->sync();
        p.main().Text1.SetFocus();
        state.ResumeTiming();
        Clock::time_point mark = Clock::now();
        for (int i = 0; i < 10000; ++i) {
            if (i == 1000) first_ms = std::chrono::duration<double, std::milli>(Clock::now() - mark).count();
            if (i == 9000) mark = Clock::now();
            p.main().user_type(&p.main().Text1, keys[static_cast<std::size_t>(i) % keys.size()]);
            if (each_shown) p.view->sync();
        }
        last_ms = std::chrono::duration<double, std::milli>(Clock::now() - mark).count();
        p.view->sync();
    }
    state.counters["chars"] = static_cast<double>(p.main().Text1.text_state().size());
    state.counters["first_1000_keys_ms"] = first_ms;
    state.counters["last_1000_keys_ms"] = last_ms;
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

// F2 then F1, a thousand times: the memory after them stays within 3 MB of
// the memory after twenty. Between keys the events go round as in the event
// loop: a window shown again gets a new native window, and the window system's
// and the widgets' events for it pile up when nobody delivers them.
void tool_switch_memory(benchmark::State& state) {
    Program p;
    auto round_trip = [&] {
        p.drive.key_down(p.main(), 113);  // F2
        p.view->sync();
        QCoreApplication::processEvents();
        p.drive.key_down(p.app.form(u"dziel"), 112);  // F1
        p.view->sync();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    long rss_20 = 0, rss_1000 = 0;
    std::size_t heap_20 = 0, heap_1000 = 0, widgets_20 = 0, widgets_1000 = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) round_trip();
        rss_20 = bench::rss_kb();
        heap_20 = heap_in_use();
        widgets_20 = static_cast<std::size_t>(QApplication::allWidgets().size());
        for (int i = 20; i < 1000; ++i) round_trip();
        rss_1000 = bench::rss_kb();
        heap_1000 = heap_in_use();
        widgets_1000 = static_cast<std::size_t>(QApplication::allWidgets().size());
    }
    const long growth = rss_1000 - rss_20;
    const double heap_growth_kb = (static_cast<double>(heap_1000) - static_cast<double>(heap_20)) / 1024.0;
    state.counters["rss_after_20_kB"] = static_cast<double>(rss_20);
    state.counters["rss_after_1000_kB"] = static_cast<double>(rss_1000);
    state.counters["growth_kB"] = static_cast<double>(growth);
    state.counters["heap_growth_kB"] = heap_growth_kb;
    state.counters["widgets"] = static_cast<double>(widgets_1000);
    // A failed run shows no counters: they go to the error stream as well.
    std::fprintf(stderr,
                 "tool_switch_memory: RSS %ld kB after 20, %ld kB after 1000 (%+ld kB); heap %+.0f kB; "
                 "widgets %zu then %zu\n",
                 rss_20, rss_1000, growth, heap_growth_kb, widgets_20, widgets_1000);
    if (growth > 3 * 1024 || widgets_1000 != widgets_20)
        state.SkipWithError("memory grows with every tool switch");
}

}  // namespace

BENCHMARK(equals_with_history)->Arg(0)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(paste_100000)->Unit(benchmark::kMillisecond);
BENCHMARK(type_10000)->Arg(0)->Arg(1)->ArgName("each_shown")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(tool_switch_memory)->Iterations(1)->Unit(benchmark::kMillisecond);
