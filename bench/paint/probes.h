#pragma once
// What the frame benchmarks share: timing, fresh processes that report on
// fd 3, the damage connection read on a thread of its own, and the usage of a
// process as /proc has it.
#include <sys/types.h>

#include <QApplication>
#include <QObject>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "damage.h"

namespace paint {

double ms_between(Clock::time_point a, Clock::time_point b);
// CPU time of the calling thread: what the program's own thread spent,
// whatever else the machine was doing.
double thread_cpu_ms();
double median(std::vector<double> v);

// This benchmark's own program, which runs the probes in fresh processes.
extern std::string self_path;

// Starts a program; fd `out_fd` becomes its fd 3, and its stderr goes nowhere.
pid_t spawn(const std::vector<std::string>& argv, int out_fd = -1);
void end(pid_t pid);

// Runs this program with each of `flags` in turn, `runs` times over; every line
// the probes report on fd 3, by its first word, the numbers after it.
using Lines = std::map<std::string, std::vector<std::vector<double>>>;
Lines probe_runs(const std::vector<std::string>& flags, int runs);
std::vector<double> column(const std::vector<std::vector<double>>& rows, std::size_t i);

// Reads the damage connection on a thread of its own, which notes the moment
// each event arrives: the probe's own thread may be busy when a frame reaches
// the server, and a frame is timed by its arrival, not by when it is read.
class Watching {
public:
    // With `watch_created`, every window created from now on is watched as
    // soon as the server reports it, before the program can draw into it.
    explicit Watching(std::function<void(const DamageWatch::Event&)> seen, bool watch_created = false);
    ~Watching();
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
    DamageWatch& watch() { return watch_; }
    // Hands on every event that has arrived, in order.
    void read();

private:
    DamageWatch watch_;
    std::function<void(const DamageWatch::Event&)> seen_;
    QObject receiver_;
    std::mutex mutex_;
    std::vector<DamageWatch::Event> arrived_;
    std::thread reader_;
};

// The frames drawn into windows since a moment: a frame is complete when no
// drawing into its window followed its last piece within 10 ms. The server
// reports a round window's drawing as a rectangle per band of the ellipse, a
// thousand or more, whose reporting alone takes a few milliseconds: the first
// piece is when the program's drawing has reached the server.
class Frames {
public:
    void seen(const DamageWatch::Event& e) {
        if (e.kind == DamageWatch::Event::damaged) damage_.push_back(e);
    }
    void forget() { damage_.clear(); }
    // How many pieces of drawing came since the last forget().
    std::size_t count() const { return damage_.size(); }
    struct Frame {
        Clock::time_point first, complete;
    };
    // The first frame drawn into `window`, if it is complete and nothing has
    // been drawn into it for `quiet`.
    std::optional<Frame> first_frame(xcb_window_t window, std::chrono::milliseconds quiet) const;
    // Everything drawn into `window`, one frame or several, once nothing has
    // been drawn into it for `quiet`.
    std::optional<Frame> all_drawing(xcb_window_t window, std::chrono::milliseconds quiet) const;

private:
    std::vector<DamageWatch::Event> damage_;
};

struct Usage {
    double cpu_s = 0;                      // user and system time of every thread
    std::map<std::string, long> switches;  // per thread: times it went to sleep or was put off the CPU
    double rss_mb = 0;
};
Usage usage(pid_t pid);
// Wake-ups between two readings, of the threads alive at both.
long wakeups(const Usage& before, const Usage& after);

// A probe process: `Reference` (the plain Qt windows) or `Program`, each made
// with the stream of fd 3 to report on, run until it ends the event loop.
template <class Reference, class Program>
int run_probe_process(int argc, char** argv, bool reference) {
    QApplication qt(argc, argv);
    FILE* out = fdopen(3, "w");
    if (!out) return 2;
    if (reference) {
        Reference probe(out);
        return QApplication::exec();
    }
    Program probe(out);
    return QApplication::exec();
}

// The tool-switch benchmark's probes (switch_bench.cpp): the program, or the
// pair of QLabel windows.
int run_switch_probe(int argc, char** argv, bool pair);
// The typing benchmark's probe (typing_bench.cpp).
int run_typing_probe(int argc, char** argv);

}  // namespace paint
