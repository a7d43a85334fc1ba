/*
 * Watches an X server for window creation, mapping and damage by opening its own connection and
 * talking to the DAMAGE extension through hand-built requests. The constructor connects, finds the
 * extension and asks its version, and ok_ becomes true only when that reply comes back without
 * error. watch_new_windows and watch choose what to report. poll_event, wait_event and next_event
 * turn each raw event into an Event stamped with the time it was taken off the connection.
 */
#include "damage.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <xcb/xcbext.h>

#include <cstdlib>

namespace paint {

namespace {
// The two requests of the extension that are needed, as its protocol has them.
xcb_extension_t damage_extension = {"DAMAGE", 0};
constexpr std::uint8_t query_version = 0, create = 1;
constexpr std::uint8_t report_raw_rectangles = 0;

struct QueryVersion {
    std::uint8_t major_opcode, minor_opcode;
    std::uint16_t length;
    std::uint32_t client_major, client_minor;
};
struct Create {
    std::uint8_t major_opcode, minor_opcode;
    std::uint16_t length;
    std::uint32_t damage, drawable;
    std::uint8_t level, pad[3];
};

// The iovec array has four slots and xcb gets parts + 2, because xcb_send_request writes its own
// header into the two slots before the pointer it is given. It also fills in the header's major
// opcode and length, which callers leave zero. The last slot pads the request to a multiple of
// four bytes: -len & 3 is 0 for both requests here (12 and 16 bytes).
template <class Request>
unsigned send(xcb_connection_t* c, std::uint8_t opcode, Request& r, bool has_reply) {
    const xcb_protocol_request_t request = {2, &damage_extension, opcode, static_cast<std::uint8_t>(!has_reply)};
    iovec parts[4];
    parts[2].iov_base = &r;
    parts[2].iov_len = sizeof r;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = -parts[2].iov_len & 3;
    return xcb_send_request(c, has_reply ? XCB_REQUEST_CHECKED : 0, parts + 2, &request);
}
}  // namespace

DamageWatch::DamageWatch() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &damage_extension);
    if (!ext || !ext->present) return;
    first_event_ = ext->first_event;
    // The server takes no other request of the extension before the version.
    QueryVersion q{0, query_version, 0, 1, 1};
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(c_, send(c_, query_version, q, true), &error);
    ok_ = reply && !error;
    std::free(reply);
    std::free(error);
}

DamageWatch::~DamageWatch() {
    if (c_) xcb_disconnect(c_);
}

// The round trip in sync makes sure the new event mask is in force before this returns, so no
// window created afterwards is missed.
void DamageWatch::watch_new_windows() {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    sync();
}

void DamageWatch::watch(xcb_window_t w) {
    Create r{0, create, 0, xcb_generate_id(c_), w, report_raw_rectangles, {}};
    send(c_, create, r, false);
    xcb_flush(c_);
}

// Any request with a reply makes the server handle everything sent before it.
void DamageWatch::sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

// The 0x7F mask drops the bit the server sets on events sent by another client. Unknown types get
// only a timestamp. The event is freed here, so callers must not use it again.
DamageWatch::Event DamageWatch::decode(xcb_generic_event_t* e) const {
    Event out;
    out.at = Clock::now();
    const int type = e->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        out.kind = Event::created;
        out.window = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
    } else if (type == XCB_MAP_NOTIFY) {
        out.kind = Event::mapped;
        out.window = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
    } else if (type == first_event_) {
        // DamageNotify: the drawable follows the sequence number.
        out.kind = Event::damaged;
        out.window = *reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(e) + 4);
    }
    std::free(e);
    return out;
}

std::optional<DamageWatch::Event> DamageWatch::poll_event() {
    if (xcb_generic_event_t* e = xcb_poll_for_event(c_)) return decode(e);
    return std::nullopt;
}

std::optional<DamageWatch::Event> DamageWatch::wait_event() {
    if (xcb_generic_event_t* e = xcb_wait_for_event(c_)) return decode(e);
    return std::nullopt;
}

// Once the socket's read side is shut down, xcb sees the connection end, so a wait_event blocked
// on it returns with nothing.
void DamageWatch::close_for_reading() { ::shutdown(fd(), SHUT_RD); }

// Checks the queue before each sleep, and returns nothing as soon as the connection has failed or
// the time is up. poll only wakes the loop; the next poll_event does the reading.
std::optional<DamageWatch::Event> DamageWatch::next_event(std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    for (;;) {
        if (auto e = poll_event()) return e;
        if (xcb_connection_has_error(c_)) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{fd(), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left));
    }
}

}  // namespace paint
