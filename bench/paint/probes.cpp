/*
 * Implements the helpers the frame benchmarks share: timing and medians, forking probe processes
 * whose fd 3 is a pipe that probe_runs reads to its end and splits into keyed rows of numbers, and
 * a Watching object whose own thread reads the damage connection and passes events to the thread
 * that built it through a queued call. Frames groups the collected drawing into frames by the gaps
 * between pieces. The /proc readers turn a process's stat and status files into CPU seconds,
 * per-thread context switches and resident memory.
 */
#include "probes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <fstream>
#include <iterator>
#include <sstream>

namespace paint {

std::string self_path;

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Takes its argument by value, so sorting leaves the caller's vector as it was; empty gives 0.
// Example: {3, 1, 2, 4} sorts to 1, 2, 3, 4, n = 4 is even, so the result is (2 + 3) / 2 = 2.5.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// execv does no PATH search, so argv[0] must be a path. A child whose exec fails exits with 127
// and reports nothing. The parent gets the child's pid, or -1 when fork fails.
pid_t spawn(const std::vector<std::string>& argv, int out_fd) {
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

// SIGKILL cannot be caught, and waitpid then reaps the child so it does not linger as a zombie.
void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Each run starts one process per flag in order, so two flags and 16 runs make 32 processes,
// alternating. A pipe failure returns the rows gathered so far.
Lines probe_runs(const std::vector<std::string>& flags, int runs) {
    Lines lines;
    for (int i = 0; i < runs; ++i)
        for (const std::string& flag : flags) {
            int fds[2];
            if (pipe(fds) != 0) return lines;
            const pid_t pid = spawn({self_path, flag}, fds[1]);
            // The parent must close its own write end, or read would never see end-of-file and the
            // loop below would block for ever.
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
                // Reading stops at the first word that is not a number; a line with only a key
                // still adds an empty row.
                for (double v; words >> v;) values.push_back(v);
                lines[key].push_back(values);
            }
        }
    return lines;
}

// Rows too short to have index i are skipped, so the result can be shorter than rows.
std::vector<double> column(const std::vector<std::vector<double>>& rows, std::size_t i) {
    std::vector<double> out;
    for (const auto& r : rows)
        if (i < r.size()) out.push_back(r[i]);
    return out;
}

// New windows are watched before the reader thread starts, so no creation reported after
// construction is missed.
Watching::Watching(std::function<void(const DamageWatch::Event&)> seen, bool watch_created) : seen_(std::move(seen)) {
    if (watch_created) watch_.watch_new_windows();
    reader_ = std::thread([this, watch_created] {
        // A round window's frame comes as a thousand rectangles: those read
        // together are handed on together, so that handing them on does not
        // delay the reading of the last.
        std::vector<DamageWatch::Event> batch;
        while (auto e = watch_.wait_event()) {
            for (std::optional<DamageWatch::Event> next = e; next; next = watch_.poll_event()) {
                // Watching a new window here, on the reader thread, happens as soon as the server
                // reports it, without waiting for the probe's busy thread.
                if (watch_created && next->kind == DamageWatch::Event::created) watch_.watch(next->window);
                batch.push_back(*next);
            }
            {
                const std::lock_guard lock(mutex_);
                arrived_.insert(arrived_.end(), batch.begin(), batch.end());
            }
            batch.clear();
            // receiver_ belongs to the thread that built this object, so read() runs there.
            // Several queued calls may find arrived_ already empty, which just hands on nothing.
            QMetaObject::invokeMethod(&receiver_, [this] { read(); }, Qt::QueuedConnection);
        }
    });
}

// close_for_reading makes wait_event return nothing, which ends the reader's loop so that join can
// return.
Watching::~Watching() {
    watch_.close_for_reading();
    reader_.join();
}

// Swapping under the lock and calling seen_ outside it lets the reader thread keep appending while
// events are handed on.
void Watching::read() {
    std::vector<DamageWatch::Event> events;
    {
        const std::lock_guard lock(mutex_);
        events.swap(arrived_);
    }
    for (const auto& e : events) seen_(e);
}

// Pieces are taken in arrival order; a gap of more than 10 ms after the current frame's last piece
// ends it. Example: pieces at 0, 4, 8 and 30 ms give first 0 and complete 8, and the piece at 30
// is left out. Quiet is measured from that frame's last piece.
std::optional<Frames::Frame> Frames::first_frame(xcb_window_t window, std::chrono::milliseconds quiet) const {
    std::optional<Frame> frame;
    for (const auto& e : damage_) {
        if (e.window != window) continue;
        if (frame && e.at - frame->complete > std::chrono::milliseconds(10)) break;
        if (!frame) frame = Frame{e.at, e.at};
        frame->complete = e.at;
    }
    if (!frame || Clock::now() - frame->complete < quiet) return std::nullopt;
    return frame;
}

// Unlike first_frame, no gap ends the frame: complete is the last piece drawn into the window at
// all.
std::optional<Frames::Frame> Frames::all_drawing(xcb_window_t window, std::chrono::milliseconds quiet) const {
    std::optional<Frame> frame;
    for (const auto& e : damage_) {
        if (e.window != window) continue;
        if (!frame) frame = Frame{e.at, e.at};
        frame->complete = e.at;
    }
    if (!frame || Clock::now() - frame->complete < quiet) return std::nullopt;
    return frame;
}

// The command name may hold spaces or parentheses, so fields are split after the last ')'; the + 2
// skips ") ". After the name, f[11] and f[12] are the user and system ticks, which the clock tick
// rate turns into seconds.
Usage usage(pid_t pid) {
    Usage u;
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream stat(dir + "/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    // Fields after the command name, which ends at the last ')'.
    std::istringstream rest(s.substr(s.rfind(')') + 2));
    std::vector<std::string> f{std::istream_iterator<std::string>(rest), {}};
    if (f.size() > 13) u.cpu_s = (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
    // Each thread's status has both voluntary_ctxt_switches and nonvoluntary_ctxt_switches; both
    // contain "ctxt_switches:", so their sum is kept under the thread id.
    if (DIR* tasks = opendir((dir + "/task").c_str())) {
        while (dirent* t = readdir(tasks)) {
            if (t->d_name[0] == '.') continue;
            std::ifstream status(dir + "/task/" + t->d_name + "/status");
            for (std::string line; std::getline(status, line);)
                if (line.find("ctxt_switches:") != std::string::npos)
                    u.switches[t->d_name] += std::stol(line.substr(line.find(':') + 1));
        }
        closedir(tasks);
    }
    std::ifstream status(dir + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) u.rss_mb = std::stod(line.substr(6)) / 1024;
    return u;
}

// Threads that started or ended between the two readings are left out. Example: before {100: 50,
// 101: 10}, after {100: 80, 102: 5} gives 30.
long wakeups(const Usage& before, const Usage& after) {
    long n = 0;
    for (const auto& [thread, count] : after.switches)
        if (auto it = before.switches.find(thread); it != before.switches.end()) n += count - it->second;
    return n;
}

}  // namespace paint
