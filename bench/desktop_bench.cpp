// What a user of the main window waits for, with the Qt view attached (on the
// offscreen platform): the "=" when the history is long, a long paste, long
// typing, and the memory a tool switch leaves behind.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qt/view.h"
#include "platform/test_driver.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {
using namespace numerion;

QApplication& qt_application() {
    static int argc = 1;
    static char name[] = "numerion_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

// The program's windows with the view, the main window shown.
struct Program {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    std::unique_ptr<platform::qt::View> view;
    platform::Driver drive{app, fakes.clock};
    Program() {
        qt_application();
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
    for (auto _ : state) {
        state.PauseTiming();
        p.main().kasujc.set_Value(true);
        p.view->sync();
        p.main().Text1.SetFocus();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            p.main().user_type(&p.main().Text1, keys[static_cast<std::size_t>(i) % keys.size()]);
            if (each_shown) p.view->sync();
        }
        p.view->sync();
    }
    state.counters["chars"] = static_cast<double>(p.main().Text1.text_state().size());
}

long rss_kb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// F2 then F1, a thousand times: the memory after them stays within 3 MB of
// the memory after twenty.
void tool_switch_memory(benchmark::State& state) {
    Program p;
    auto round_trip = [&] {
        p.drive.key_down(p.main(), 113);  // F2
        p.view->sync();
        p.drive.key_down(p.app.form(u"dziel"), 112);  // F1
        p.view->sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    long after_20 = 0, after_1000 = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) round_trip();
        after_20 = rss_kb();
        for (int i = 20; i < 1000; ++i) round_trip();
        after_1000 = rss_kb();
    }
    state.counters["rss_after_20_kB"] = static_cast<double>(after_20);
    state.counters["rss_after_1000_kB"] = static_cast<double>(after_1000);
    state.counters["growth_kB"] = static_cast<double>(after_1000 - after_20);
    if (after_1000 - after_20 > 3 * 1024) state.SkipWithError("memory grows with every tool switch");
}

}  // namespace

BENCHMARK(equals_with_history)->Arg(0)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(paste_100000)->Unit(benchmark::kMillisecond);
BENCHMARK(type_10000)->Arg(0)->Arg(1)->ArgName("each_shown")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(tool_switch_memory)->Iterations(1)->Unit(benchmark::kMillisecond);
