// tool_switch: what a user waits for when going from window to window, seen
// from the X server (each frame complete when its drawing stops):
//  - every window the user can open, from its key or click to its first
//    frame: the first visit of a run and the later ones;
//  - F1 from a tool window back to the main window;
//  - the program's own thread's CPU time per switch;
//  - the memory after start-up and after every window was visited once;
// against two kept QLabel windows that a key swaps, the two kinds of process
// taking turns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/art.h"
#include "app/start.h"
#include "platform/qt/form_window.h"
#include "platform/qt/services.h"
#include "platform/qt/view.h"
#include "probes.h"
#include "shell/informacje.h"
#include "shell/program.h"

namespace {

using namespace paint;
using platform::Form;

// Round 0 is the first visit in the process and rounds 1 to 3 the later ones; of_round splits the
// rows on round == 0.
constexpr int rounds = 4;  // the first visit, then the later ones

// Reads this process's own VmRSS in kB and returns MB; 0 when the line is not found.
double own_rss_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The program started as main() starts it; once the windows are made, every
// window is visited `rounds` times, each visit and each return timed.
class SwitchProbe {
public:
    // Builds the program as main() does. After 5 s it reports rss_start, plans the steps and runs
    // them one by one from the event loop; the 180 s timer ends a run that hangs, with exit code
    // 1.
    explicit SwitchProbe(FILE* out) : out_(out) {
        numerion::prepare_qt();
        view_ = std::make_unique<platform::qt::View>(app_, draw_picture);
        numerion::start(app_, *view_);
        // The hand-over comes at 2 s; whatever the program does once it has
        // shown the main window has had three seconds.
        QTimer::singleShot(5000, [this] {
            std::fprintf(out_, "rss_start %f\n", own_rss_mb());
            plan();
            next();
        });
        QTimer::singleShot(180000, [] { QCoreApplication::exit(1); });
    }

private:
    // The round is written as the first number after the name, which is how of_round tells the
    // first visit from the later ones.
    struct Step {
        std::string name;            // what is reported: visit_<window> or back_<window>; empty: not timed
        std::u16string shows;        // the form whose frame ends the step
        std::function<void()> act;   // what the user does
        int round = 0;
    };

    Form& form(const char16_t* name) { return app_.form(name); }
    platform::qt::FormWindow* window(Form& f) { return view_->window_of(f); }
    // Posts a press and a release to the form's window, as the keyboard would; nothing happens
    // when the form has no window.
    void key(const char16_t* from, int key) {
        if (platform::qt::FormWindow* w = window(form(from))) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
    }
    // Only the first control with that name is clicked; nothing happens when there is none.
    void click(const char16_t* on, const char16_t* control) {
        for (platform::Control* c : form(on).controls())
            if (c->name() == control) return c->user_click();
    }
    // The menu is opened on the main form first, and then the item is picked from it.
    void menu_pick(platform::MenuItem& item) {
        form(u"program").PopupMenu(app_.get<numerion::glowne_menu>().menu);
        item.user_pick();
    }

    // Each round has ten tool steps, four for kalkulator_maly and wzory, four for the two
    // click-opened windows and six for the three menu windows: 24 steps. Round 0 also gets the
    // rss_visited marker, so the plan holds 97 steps.
    void plan() {
        struct Tool {
            const char16_t* name;
            int key;
        };
        const Tool tools[] = {{u"dziel", Qt::Key_F2}, {u"systemy", Qt::Key_F3}, {u"row", Qt::Key_F4},
                              {u"statystyka", Qt::Key_F5}, {u"lpierwsze", Qt::Key_F6}};
        const char16_t* beside[][2] = {{u"jednostki", u"jednostkiq"}, {u"wykresy", u"wykresyq"}};
        struct Info {
            const char16_t* name;
            platform::MenuItem* item;
        };
        auto& menu = app_.get<numerion::glowne_menu>();
        const Info info[] = {{u"opis_p", &menu.opis}, {u"pomoc_p", &menu.pomoc}, {u"autor_p", &menu.autor}};
        for (int round = 0; round < rounds; ++round) {
            for (const Tool& t : tools) {
                const std::string n = name(t.name);
                // The lambdas capture the tool by value, so they stay valid after the local tools
                // array is gone; the names are string literals.
                steps_.push_back({"visit_" + n, t.name, [this, t] { key(u"program", t.key); }, round});
                steps_.push_back({"back_" + n, u"program", [this, t] { key(t.name, Qt::Key_F1); }, round});
            }
            steps_.push_back({"visit_kalkulator_maly", u"kalkulator_maly", [this] { click(u"program", u"bok"); }, round});
            steps_.push_back({"back_kalkulator_maly", u"program", [this] { click(u"kalkulator_maly", u"plus"); }, round});
            steps_.push_back({"visit_wzory", u"wzory", [this] { click(u"program", u"dodajwzór"); }, round});
            steps_.push_back({"back_wzory", u"program", [this] { click(u"wzory", u"powrot"); }, round});
            for (auto& b : beside) {
                steps_.push_back({"visit_" + name(b[0]), b[0], [this, b] { click(u"program", b[1]); }, round});
                // An unnamed step is not timed: it closes the window so that the next visit starts
                // from the main window again.
                steps_.push_back({"", {}, [this, b] { click(b[0], u"koniec"); }, round});
            }
            for (const Info& i : info) {
                steps_.push_back({"visit_" + name(i.name), i.name, [this, i] { menu_pick(*i.item); }, round});
                steps_.push_back({"", {}, [this, i] { click(i.name, u"koniec"); }, round});
            }
            // A marker step with no action; next() reports the memory and moves on without timing
            // anything.
            if (round == 0) steps_.push_back({"rss_visited", {}, {}, round});
        }
    }
    // QString converts the UTF-16 name, so the reported key is UTF-8.
    static std::string name(const char16_t* s) { return QString::fromUtf16(s).toStdString(); }

    // Finishing reports rss_end, flushes fd 3 so probe_runs sees every line, and exits with 0.
    void next() {
        if (at_ == steps_.size()) {
            std::fprintf(out_, "rss_end %f\n", own_rss_mb());
            std::fflush(out_);
            QCoreApplication::exit(0);
            return;
        }
        const Step& s = steps_[at_];
        if (s.name == "rss_visited") {
            std::fprintf(out_, "rss_visited %f\n", own_rss_mb());
            ++at_;
            QTimer::singleShot(100, [this] { next(); });
            return;
        }
        // Events that have already arrived are handed to frames_ and then forgotten, so drawing
        // from the previous step does not count toward this one.
        watching_.read();
        frames_.forget();
        started_ = Clock::now();
        cpu_at_start_ = thread_cpu_ms();
        polls_ = 0;
        // Input arrives from the event loop, as the user's does.
        QTimer::singleShot(0, [this] {
            steps_[at_].act();
            QTimer::singleShot(20, [this] { poll(); });
        });
    }

    // Waits for the step's frame; the next step comes 100 ms after it.
    void poll() {
        // The form must be shown and its native window already created: calling winId() on a
        // widget without one would create it.
        watching_.read();
        const Step& s = steps_[at_];
        std::optional<Frames::Frame> frame;
        if (!s.name.empty()) {
            Form& f = form(s.shows.c_str());
            platform::qt::FormWindow* w = f.is_shown() ? window(f) : nullptr;
            if (w && w->testAttribute(Qt::WA_WState_Created))
                frame = frames_.first_frame(static_cast<xcb_window_t>(w->winId()), std::chrono::milliseconds(30));
        }
        // 150 checks 20 ms apart give a step about 3 s; after that the step moves on without a
        // line.
        const bool waited_out = ++polls_ > 150;
        if (!s.name.empty() && !frame && !waited_out) {
            QTimer::singleShot(20, [this] { poll(); });
            return;
        }
        // The line is name, round, ms to the frame's completion, the thread's CPU ms, and ms to
        // its first piece. The CPU time runs up to the check that saw the frame, so it includes
        // the waiting.
        if (frame)
            std::fprintf(out_, "%s %d %f %f %f\n", s.name.c_str(), s.round, ms_between(started_, frame->complete),
                         thread_cpu_ms() - cpu_at_start_, ms_between(started_, frame->first));
        ++at_;
        // A 100 ms pause lets the last frame's drawing settle before the next step forgets it.
        QTimer::singleShot(100, [this] { next(); });
    }

    FILE* out_;
    platform::qt::DesktopServices services_;
    platform::Application app_{services_.services()};
    std::unique_ptr<platform::qt::View> view_;
    Frames frames_;
    // New windows are watched as soon as they are created, so a tool window's first frame is seen.
    // frames_ is declared earlier, so it is built before this callback can reach it and outlives
    // the reader thread.
    Watching watching_{[this](const DamageWatch::Event& e) { frames_.seen(e); }, true};
    std::vector<Step> steps_;
    std::size_t at_ = 0;
    Clock::time_point started_;
    double cpu_at_start_ = 0;
    int polls_ = 0;
};

// The yardstick: two QLabel windows, both made and kept; a key shows the
// other one and then hides its own.
class PairProbe : public QObject {
public:
    // Both labels are shown so that both native windows exist; after 500 ms b is hidden, a is
    // current, and pressing starts 200 ms later. The 60 s timer ends a run that hangs, with exit
    // code 1.
    explicit PairProbe(FILE* out) : out_(out) {
        for (QLabel* l : {&a_, &b_}) {
            l->resize(667, 667);
            l->installEventFilter(this);
            l->show();
        }
        QTimer::singleShot(500, [this] {
            b_.hide();
            shown_ = &a_;
            QTimer::singleShot(200, [this] { press(); });
        });
        QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    }

protected:
    // Only a key press on the shown label swaps. The other label is shown before the current one
    // is hidden, and the key is consumed; releases pass on untouched.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || o != shown_) return false;
        QLabel* other = shown_ == &a_ ? &b_ : &a_;
        other->show();
        shown_->hide();
        shown_ = other;
        return true;
    }

private:
    void press() {
        watching_.read();
        frames_.forget();
        started_ = Clock::now();
        cpu_at_start_ = thread_cpu_ms();
        polls_ = 0;
        // The target is chosen before the key is handled: it is the label the swap will show.
        QLabel* target = shown_ == &a_ ? &b_ : &a_;
        QCoreApplication::postEvent(shown_, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
        QCoreApplication::postEvent(shown_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
        QTimer::singleShot(20, [this, target] { poll(target); });
    }
    void poll(QLabel* target) {
        watching_.read();
        // Both labels were shown at start-up, so the target's native window already exists and
        // winId() creates nothing.
        const auto frame = frames_.first_frame(static_cast<xcb_window_t>(target->winId()), std::chrono::milliseconds(30));
        if (!frame && ++polls_ <= 150) {
            QTimer::singleShot(20, [this, target] { poll(target); });
            return;
        }
        // The line is swap, ms to completion, CPU ms, ms to the first piece: columns 0, 1 and 2.
        if (frame)
            std::fprintf(out_, "swap %f %f %f\n", ms_between(started_, frame->complete), thread_cpu_ms() - cpu_at_start_,
                         ms_between(started_, frame->first));
        // After 40 timed or timed-out swaps the probe flushes and exits with 0.
        if (++swaps_ == 40) {
            std::fflush(out_);
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(100, [this] { press(); });
    }

    FILE* out_;
    QLabel a_{QStringLiteral("NUMERION")}, b_{QStringLiteral("1.2")};
    QLabel* shown_ = nullptr;
    Frames frames_;
    Watching watching_{[this](const DamageWatch::Event& e) { frames_.seen(e); }, true};
    Clock::time_point started_;
    double cpu_at_start_ = 0;
    int polls_ = 0, swaps_ = 0;
};

// Example: the row {0, 35.2, 4.1, 12.0} is from round 0, so of_round(rows, true, 1) takes 35.2;
// rows too short for `value` are skipped.
std::vector<double> of_round(const std::vector<std::vector<double>>& rows, bool first, std::size_t value) {
    std::vector<double> out;
    for (const auto& r : rows)
        if (r.size() > value && (r[0] == 0) == first) out.push_back(r[value]);
    return out;
}

// Each run starts the switch probe and then the pair probe. Each visited window gets the median of
// its first and later visits and the later CPU time; the returns are pooled over every tool. All
// of these are compared with the QLabel swap, whose median is also the manual time.
void tool_switch(benchmark::State& state) {
    Lines lines;
    for (auto _ : state) {
        lines = probe_runs({"--switch-probe", "--pair-probe"}, static_cast<int>(state.range(0)));
        state.SetIterationTime(median(column(lines["swap"], 0)) / 1000);
    }
    // Without a swap or an rss_start line the comparison cannot be made, so the benchmark is
    // skipped.
    if (lines["swap"].empty() || lines["rss_start"].empty()) return state.SkipWithError("the probes reported nothing");
    const double swap = median(column(lines["swap"], 0)), swap_first_piece = median(column(lines["swap"], 2));
    std::printf("\nframes complete (ms), the first visit of a run and the later ones, CPU of a later one\n");
    std::printf("%-18s %9s %9s %7s %9s\n", "window", "first", "later", "ratio", "cpu");
    std::vector<double> cpu, back, back_cpu, back_first_piece;
    for (const auto& [key, rows] : lines) {
        if (key.rfind("visit_", 0) != 0) continue;
        // first / later shows how much slower the first visit in a process is than the later ones.
        const double first = median(of_round(rows, true, 1)), later = median(of_round(rows, false, 1));
        std::printf("%-18s %9.1f %9.1f %7.2f %9.1f\n", key.substr(6).c_str(), first, later, first / later,
                    median(of_round(rows, false, 2)));
        for (double c : of_round(rows, false, 2)) cpu.push_back(c);
    }
    for (const auto& [key, rows] : lines) {
        if (key.rfind("back_", 0) != 0) continue;
        for (double ms : of_round(rows, false, 1)) back.push_back(ms);
        for (double c : of_round(rows, false, 2)) back_cpu.push_back(c);
        for (double ms : of_round(rows, false, 3)) back_first_piece.push_back(ms);
    }
    // The switch CPU figure pools the later visits and the later returns into one median.
    cpu.insert(cpu.end(), back_cpu.begin(), back_cpu.end());
    std::printf("%-18s %9s %9.1f %7.2f %9.1f   (x the swap; its first piece %.1f ms, %.2fx)\n", "back to main (F1)",
                "", median(back), median(back) / swap, median(back_cpu), median(back_first_piece),
                median(back_first_piece) / swap_first_piece);
    std::printf("%-18s %9s %9.1f %7s %9.1f   (its first piece %.1f ms)\n", "qlabel swap", "", swap, "1.00",
                median(column(lines["swap"], 1)), swap_first_piece);
    std::printf("RSS after start-up %.1f MB, after visiting every window %.1f MB, at the end %.1f MB\n\n",
                median(column(lines["rss_start"], 0)), median(column(lines["rss_visited"], 0)),
                median(column(lines["rss_end"], 0)));
    std::fflush(stdout);
    state.counters["back_to_main_ms"] = median(back);
    state.counters["qlabel_swap_ms"] = swap;
    state.counters["back_ratio"] = median(back) / swap;
    state.counters["back_first_piece_ratio"] = median(back_first_piece) / swap_first_piece;
    state.counters["switch_cpu_ms"] = median(cpu);
    state.counters["qlabel_cpu_ms"] = median(column(lines["swap"], 1));
    state.counters["rss_start_mb"] = median(column(lines["rss_start"], 0));
    state.counters["rss_visited_mb"] = median(column(lines["rss_visited"], 0));
}

}  // namespace

// `pair` picks PairProbe, the plain QLabel windows; otherwise the program's SwitchProbe runs.
int paint::run_switch_probe(int argc, char** argv, bool pair) {
    return run_probe_process<PairProbe, SwitchProbe>(argc, argv, pair);
}

BENCHMARK(tool_switch)->Arg(10)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
