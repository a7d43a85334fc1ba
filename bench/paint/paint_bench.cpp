// What a user of the running program waits for, seen from the X server:
//  - first_frame: process start to the start-up window's first frame, against
//    a window with one QLabel, the two started in turn;
//  - handover: the start-up timer firing to the main window's first frame;
//  - equals: Enter with a 100-character expression to the new frame;
//  - idle_minute: CPU time and wake-ups of a minute of idling after the
//    hand-over, and the memory with the main window open, against the QLabel
//    window idling beside it.
// A frame is seen when its drawing reaches the server (DAMAGE). Needs an X
// server (`make bench` runs it under xvfb-run) and the program's build.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/art.h"
#include "app/start.h"
#include "damage.h"
#include "platform/qt/form_window.h"
#include "platform/qt/services.h"
#include "shell/program.h"

namespace {

using namespace std::chrono_literals;
using paint::Clock;
using paint::DamageWatch;

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time of the calling thread: what the program's own thread spent,
// whatever else the machine was doing.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string self_path;

pid_t spawn(const std::vector<std::string>& argv, int out_fd = -1) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (out_fd >= 0) dup2(out_fd, 3);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);  // Qt's warnings would only garble the table
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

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
// handover and equals: measured inside a fresh program started as main()
// starts it, which reports on fd 3.

// 100 characters with RND first, so that every "=" shows a new result.
std::u16string expression() {
    std::u16string text = u"RND+2*3-4/5+";
    while (text.size() < 90) text += u"1+2*3-4/5+";
    return text + u"1+2*3-4/56";
}

class Probe {
public:
    explicit Probe(FILE* out) : out_(out) {
        numerion::prepare_qt();
        view_ = std::make_unique<platform::qt::View>(app_, draw_picture);
        numerion::start(app_, *view_);
        notifier_ = std::make_unique<QSocketNotifier>(watch_.fd(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { read_events(); });
        // The main window is built ahead 300 ms in; the start-up timer fires at 2 s.
        QTimer::singleShot(1000, [this] { before_handover(); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    }

private:
    platform::qt::FormWindow& main_window() { return *view_->window_of(app_.form(u"program")); }

    void before_handover() {
        main_id_ = static_cast<xcb_window_t>(main_window().winId());
        watch_.watch(main_id_);
        watch_.sync();
        const auto due = app_.next_timer_due();
        if (!due) QCoreApplication::exit(1);
        fires_at_ = Clock::time_point(std::chrono::milliseconds(*due));
        read_events();
    }

    void read_events() {
        while (auto e = watch_.poll_event()) {
            if (e->kind != DamageWatch::Event::damaged || e->window != main_id_) continue;
            if (!handed_over_) {
                handed_over_ = true;
                std::fprintf(out_, "handover_ms %f\n", ms_between(fires_at_, e->at));
                QTimer::singleShot(500, [this] { prepare_equals(); });
            } else if (waiting_) {
                if (!first_) first_ = e->at;
                last_ = e->at;
            }
        }
    }

    void prepare_equals() {
        auto& p = static_cast<numerion::program&>(app_.form(u"program"));
        p.Text1.set_Text(expression());
        QTimer::singleShot(200, [this] { press_equals(); });
    }

    // Enter as the keyboard delivers it; the frame is complete when no
    // drawing followed its last piece for 50 ms. The thread's CPU time over
    // those 50 ms is what the key, the sync, the paint and its flush cost.
    void press_equals() {
        first_.reset();
        last_.reset();
        waiting_ = true;
        QWidget& w = main_window();
        pressed_ = Clock::now();
        cpu_at_press_ = thread_cpu_ms();
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
        QTimer::singleShot(50, [this] { equals_done(); });
    }

    void equals_done() {
        const double cpu = thread_cpu_ms() - cpu_at_press_;
        read_events();
        waiting_ = false;
        if (first_)
            std::fprintf(out_, "equals %f %f %f\n", cpu, ms_between(pressed_, *first_), ms_between(pressed_, *last_));
        if (++equals_ < 30) {
            QTimer::singleShot(50, [this] { press_equals(); });
            return;
        }
        std::fflush(out_);
        QCoreApplication::exit(0);
    }

    FILE* out_;
    platform::qt::DesktopServices services_;
    platform::Application app_{services_.services()};
    std::unique_ptr<platform::qt::View> view_;
    DamageWatch watch_;
    std::unique_ptr<QSocketNotifier> notifier_;
    xcb_window_t main_id_ = 0;
    Clock::time_point fires_at_, pressed_;
    std::optional<Clock::time_point> first_, last_;
    double cpu_at_press_ = 0;
    bool handed_over_ = false, waiting_ = false;
    int equals_ = 0;
};

int run_probe(int argc, char** argv) {
    QApplication qt(argc, argv);
    FILE* out = fdopen(3, "w");
    if (!out) return 2;
    Probe probe(out);
    return QApplication::exec();
}

// Runs the probe in fresh processes; every line it reports, by its first word.
std::map<std::string, std::vector<std::vector<double>>> probe_runs(int runs) {
    std::map<std::string, std::vector<std::vector<double>>> lines;
    for (int i = 0; i < runs; ++i) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = spawn({self_path, "--probe"}, fds[1]);
        close(fds[1]);
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string key;
            words >> key;
            std::vector<double> values;
            for (double v; words >> v;) values.push_back(v);
            lines[key].push_back(values);
        }
    }
    return lines;
}

std::vector<double> column(const std::vector<std::vector<double>>& rows, std::size_t i) {
    std::vector<double> out;
    for (const auto& r : rows)
        if (i < r.size()) out.push_back(r[i]);
    return out;
}

void handover_and_equals(benchmark::State& state) {
    std::map<std::string, std::vector<std::vector<double>>> lines;
    for (auto _ : state) {
        lines = probe_runs(static_cast<int>(state.range(0)));
        state.SetIterationTime(median(column(lines["handover_ms"], 0)) / 1000);
    }
    if (lines["handover_ms"].empty()) return state.SkipWithError("the probe reported nothing");
    state.counters["handover_ms"] = median(column(lines["handover_ms"], 0));
    state.counters["handover_worst_ms"] = std::ranges::max(column(lines["handover_ms"], 0));
    state.counters["equals_cpu_ms"] = median(column(lines["equals"], 0));
    state.counters["equals_first_draw_ms"] = median(column(lines["equals"], 1));
    state.counters["equals_frame_ms"] = median(column(lines["equals"], 2));
}

// ---------------------------------------------------------------------------
// idle_minute

struct Usage {
    double cpu_s = 0;       // user and system time of every thread
    long switches = 0;      // times a thread went to sleep or was put off the CPU
    double rss_mb = 0;
};

Usage usage(pid_t pid) {
    Usage u;
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream stat(dir + "/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    // Fields after the command name, which ends at the last ')'.
    std::istringstream rest(s.substr(s.rfind(')') + 2));
    std::vector<std::string> f{std::istream_iterator<std::string>(rest), {}};
    if (f.size() > 13) u.cpu_s = (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
    if (DIR* tasks = opendir((dir + "/task").c_str())) {
        while (dirent* t = readdir(tasks)) {
            if (t->d_name[0] == '.') continue;
            std::ifstream status(dir + "/task/" + t->d_name + "/status");
            for (std::string line; std::getline(status, line);)
                if (line.find("ctxt_switches:") != std::string::npos)
                    u.switches += std::stol(line.substr(line.find(':') + 1));
        }
        closedir(tasks);
    }
    std::ifstream status(dir + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) u.rss_mb = std::stod(line.substr(6)) / 1024;
    return u;
}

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
    state.counters["numerion_wakeups_per_s"] = static_cast<double>(program_after.switches - program_before.switches) / s;
    state.counters["qlabel_wakeups_per_s"] = static_cast<double>(label_after.switches - label_before.switches) / s;
    state.counters["numerion_rss_mb"] = program_before.rss_mb;
    state.counters["qlabel_rss_mb"] = label_before.rss_mb;
}

}  // namespace

BENCHMARK(first_frame)->Arg(20)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(handover_and_equals)->Arg(8)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idle_minute)->Arg(60)->ArgName("seconds")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    self_path = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : argv[0];
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0) return run_probe(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
