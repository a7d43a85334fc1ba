// What a user of the running program waits for, seen from the X server:
//  - first_frame: process start to the start-up window's first frame, against
//    a window with one QLabel, the two started in turn;
//  - handover: the start-up timer firing to the main window's first frame;
//  - equals: Enter with a 100-character expression to the new frame, against
//    Enter putting a new number into a QLabel;
//  - idle_minute: CPU time and wake-ups of a minute of idling after the
//    hand-over, and the memory with the main window open, against the QLabel
//    window idling beside it;
//  - tool_switch (switch_bench.cpp): going from window to window;
//  - typing (typing_bench.cpp): one edit in a long text, in every wrapping box.
// A frame is seen when its drawing reaches the server (DAMAGE). Needs an X
// server (`make bench` runs it under xvfb-run) and the program's build.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/art.h"
#include "app/start.h"
#include "probes.h"
#include "platform/qt/form_window.h"
#include "platform/qt/services.h"
#include "shell/program.h"

namespace {

using namespace std::chrono_literals;
using namespace paint;

// ---------------------------------------------------------------------------
// first_frame

// Milliseconds from fork to the first drawing into any window the program
// made; negative when none came.
double first_frame_ms(DamageWatch& watch, const std::string& program) {
    while (watch.poll_event()) {
    }
    const auto start = Clock::now();
    const pid_t pid = spawn({program});
    double ms = -1;
    while (auto e = watch.next_event(5s)) {
        if (e->kind == DamageWatch::Event::created) watch.watch(e->window);
        if (e->kind == DamageWatch::Event::damaged) {
            ms = ms_between(start, e->at);
            break;
        }
    }
    end(pid);
    watch.sync();
    return ms;
}

void first_frame(benchmark::State& state) {
    DamageWatch watch;
    if (!watch.ok()) return state.SkipWithError("no X server with DAMAGE");
    watch.watch_new_windows();
    const int runs = static_cast<int>(state.range(0));
    std::vector<double> program, label;
    for (auto _ : state) {
        // A first run of each warms the disk cache alike.
        first_frame_ms(watch, NUMERION_PROGRAM);
        first_frame_ms(watch, QLABEL_WINDOW);
        for (int i = 0; i < runs; ++i) {
            // In turn, alternating which goes first, so a busy machine weighs on both alike.
            const bool program_first = i % 2 == 0;
            const double a = first_frame_ms(watch, program_first ? NUMERION_PROGRAM : QLABEL_WINDOW);
            const double b = first_frame_ms(watch, program_first ? QLABEL_WINDOW : NUMERION_PROGRAM);
            (program_first ? program : label).push_back(a);
            (program_first ? label : program).push_back(b);
        }
        state.SetIterationTime(median(program) / 1000);
    }
    state.counters["numerion_ms"] = median(program);
    state.counters["qlabel_ms"] = median(label);
    state.counters["ratio"] = median(program) / median(label);
}

// ---------------------------------------------------------------------------
// handover and equals: measured inside fresh processes, which report on fd 3:
// the program started as main() starts it, and a window with one QLabel
// whose text Enter changes.

// 100 characters with RND first, so that every "=" shows a new result.
std::u16string expression() {
    std::u16string text = u"RND+2*3-4/5+";
    while (text.size() < 90) text += u"1+2*3-4/5+";
    return text + u"1+2*3-4/56";
}

// Presses Enter in a window, as the keyboard delivers it, again and again,
// and times each frame it brings: complete when no drawing followed its last
// piece for 50 ms. The thread's CPU time over those 50 ms is what the key,
// the window's update, the paint and its flush cost.
class EnterFrames {
public:
    EnterFrames(DamageWatch& watch, FILE* out, const char* name) : watch_(watch), out_(out), name_(name) {}

    void start(QWidget& window, int presses) {
        window_ = &window;
        id_ = static_cast<xcb_window_t>(window.winId());
        left_ = presses;
        watch_.watch(id_);
        watch_.sync();
        QTimer::singleShot(200, [this] { press(); });
    }
    void seen(const DamageWatch::Event& e) {
        if (!waiting_ || e.kind != DamageWatch::Event::damaged || e.window != id_) return;
        if (!first_) first_ = e.at;
        last_ = e.at;
    }
    std::function<void()> read_events;

private:
    void press() {
        first_.reset();
        last_.reset();
        waiting_ = true;
        pressed_ = Clock::now();
        cpu_at_press_ = thread_cpu_ms();
        QCoreApplication::postEvent(window_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(window_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
        QTimer::singleShot(50, [this] { done(); });
    }
    void done() {
        const double cpu = thread_cpu_ms() - cpu_at_press_;
        if (read_events) read_events();
        waiting_ = false;
        if (first_)
            std::fprintf(out_, "%s %f %f %f\n", name_, cpu, ms_between(pressed_, *first_), ms_between(pressed_, *last_));
        if (--left_ > 0) {
            QTimer::singleShot(50, [this] { press(); });
            return;
        }
        std::fflush(out_);
        QCoreApplication::exit(0);
    }

    DamageWatch& watch_;
    FILE* out_;
    const char* name_;
    QWidget* window_ = nullptr;
    xcb_window_t id_ = 0;
    int left_ = 0;
    bool waiting_ = false;
    Clock::time_point pressed_;
    std::optional<Clock::time_point> first_, last_;
    double cpu_at_press_ = 0;
};

class ProgramProbe {
public:
    explicit ProgramProbe(FILE* out) : out_(out) {
        numerion::prepare_qt();
        view_ = std::make_unique<platform::qt::View>(app_, draw_picture);
        numerion::start(app_, *view_);
        equals_.read_events = [this] { watching_.read(); };
        // The main window is built ahead 300 ms in; the start-up timer fires at 2 s.
        QTimer::singleShot(1000, [this] { before_handover(); });
        QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    }

private:
    platform::qt::FormWindow& main_window() { return *view_->window_of(app_.form(u"program")); }

    void before_handover() {
        main_id_ = static_cast<xcb_window_t>(main_window().winId());
        watching_.watch().watch(main_id_);
        watching_.watch().sync();
        const auto due = app_.next_timer_due();
        if (!due) QCoreApplication::exit(1);
        fires_at_ = Clock::time_point(std::chrono::milliseconds(*due));
        watching_.read();
    }

    void seen(const DamageWatch::Event& e) {
        if (handed_over_) return equals_.seen(e);
        if (e.kind != DamageWatch::Event::damaged || e.window != main_id_) return;
        handed_over_ = true;
        std::fprintf(out_, "handover_ms %f\n", ms_between(fires_at_, e.at));
        QTimer::singleShot(500, [this] {
            static_cast<numerion::program&>(app_.form(u"program")).Text1.set_Text(expression());
            equals_.start(main_window(), 30);
        });
    }

    FILE* out_;
    platform::qt::DesktopServices services_;
    platform::Application app_{services_.services()};
    std::unique_ptr<platform::qt::View> view_;
    Watching watching_{[this](const DamageWatch::Event& e) { seen(e); }};
    EnterFrames equals_{watching_.watch(), out_, "equals"};
    xcb_window_t main_id_ = 0;
    Clock::time_point fires_at_;
    bool handed_over_ = false;
};

// The yardstick for "=": Enter puts a new number into a QLabel.
class LabelProbe : public QObject {
public:
    explicit LabelProbe(FILE* out) : out_(out) {
        label_.resize(667, 667);
        label_.installEventFilter(this);
        label_.show();
        QTimer::singleShot(500, [this] { enter_.start(label_, 30); });
        QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
        enter_.read_events = [this] { watching_.read(); };
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            label_.setText(QString::number(++presses_ * 7919.123456789, 'f', 10));
        return false;
    }

private:
    FILE* out_;
    QLabel label_{QStringLiteral("NUMERION")};
    int presses_ = 0;
    Watching watching_{[this](const DamageWatch::Event& e) { enter_.seen(e); }};
    EnterFrames enter_{watching_.watch(), out_, "label_equals"};
};

int run_probe(int argc, char** argv, bool label) {
    return run_probe_process<LabelProbe, ProgramProbe>(argc, argv, label);
}

void handover_and_equals(benchmark::State& state) {
    Lines lines;
    for (auto _ : state) {
        lines = probe_runs({"--probe", "--label-probe"}, static_cast<int>(state.range(0)));
        state.SetIterationTime(median(column(lines["handover_ms"], 0)) / 1000);
    }
    if (lines["handover_ms"].empty()) return state.SkipWithError("the probe reported nothing");
    state.counters["handover_ms"] = median(column(lines["handover_ms"], 0));
    state.counters["handover_worst_ms"] = std::ranges::max(column(lines["handover_ms"], 0));
    state.counters["equals_cpu_ms"] = median(column(lines["equals"], 0));
    state.counters["equals_frame_ms"] = median(column(lines["equals"], 2));
    state.counters["qlabel_cpu_ms"] = median(column(lines["label_equals"], 0));
    state.counters["qlabel_frame_ms"] = median(column(lines["label_equals"], 2));
    state.counters["equals_frame_ratio"] = median(column(lines["equals"], 2)) / median(column(lines["label_equals"], 2));
}

// ---------------------------------------------------------------------------
// idle_minute

void idle_minute(benchmark::State& state) {
    const auto seconds = std::chrono::seconds(state.range(0));
    Usage program_before, program_after, label_before, label_after;
    for (auto _ : state) {
        const pid_t program = spawn({NUMERION_PROGRAM});
        const pid_t label = spawn({QLABEL_WINDOW});
        // The hand-over comes at 2 s; what follows is idling.
        std::this_thread::sleep_for(3s);
        program_before = usage(program);
        label_before = usage(label);
        std::this_thread::sleep_for(seconds);
        program_after = usage(program);
        label_after = usage(label);
        end(program);
        end(label);
        state.SetIterationTime(program_after.cpu_s - program_before.cpu_s);
    }
    const double s = static_cast<double>(seconds.count());
    state.counters["numerion_cpu_s"] = program_after.cpu_s - program_before.cpu_s;
    state.counters["qlabel_cpu_s"] = label_after.cpu_s - label_before.cpu_s;
    state.counters["numerion_wakeups_per_s"] = static_cast<double>(wakeups(program_before, program_after)) / s;
    state.counters["qlabel_wakeups_per_s"] = static_cast<double>(wakeups(label_before, label_after)) / s;
    state.counters["numerion_rss_mb"] = program_before.rss_mb;
    state.counters["qlabel_rss_mb"] = label_before.rss_mb;
}

}  // namespace

BENCHMARK(first_frame)->Arg(20)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(handover_and_equals)->Arg(16)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idle_minute)->Arg(60)->ArgName("seconds")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    self_path = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : argv[0];
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0) return run_probe(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--label-probe") == 0) return run_probe(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], "--switch-probe") == 0) return run_switch_probe(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--pair-probe") == 0) return run_switch_probe(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], "--typing-probe") == 0) return run_typing_probe(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
