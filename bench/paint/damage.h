#pragma once
// The X DAMAGE extension over plain xcb: the server reports every drawing
// into a watched window, so the moment a frame reaches the X server is seen
// from outside the program (a map comes before anything is painted).
#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace paint {

using Clock = std::chrono::steady_clock;

class DamageWatch {
public:
    // Connects to the display; fails (ok() false) without the extension.
    DamageWatch();
    ~DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    bool ok() const { return ok_; }
    xcb_connection_t* connection() const { return c_; }
    int fd() const { return xcb_get_file_descriptor(c_); }

    // Every window created on the screen from now on is reported by next_event().
    void watch_new_windows();
    // Every drawing into `w` is reported.
    void watch(xcb_window_t w);
    // Round trip: every request so far has reached the server.
    void sync();

    struct Event {
        enum Kind { created, mapped, damaged, other } kind = other;
        xcb_window_t window = 0;
        Clock::time_point at;
    };
    // The next event, waiting at most `timeout`; nothing when none came.
    std::optional<Event> next_event(std::chrono::milliseconds timeout);
    // An event already read from the connection, without waiting.
    std::optional<Event> poll_event();
    // The next event, however long it takes; nothing once the connection is
    // closed. Another thread may wait here while this one sends requests.
    std::optional<Event> wait_event();
    // Wakes a thread waiting in wait_event() for good.
    void close_for_reading();

private:
    Event decode(xcb_generic_event_t* e) const;

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    bool ok_ = false;
    int first_event_ = 0;
};

}  // namespace paint
