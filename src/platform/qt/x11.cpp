/*
 * Asks the X server directly, over Qt's own xcb connection, for what Qt does not expose: the left
 * button's state, a window's place on the root, whether a window manager runs and what a window's
 * _NET_WM_STATE holds; it also hands a window move to the window manager and writes the
 * skip-taskbar state. Every public function first gets the connection and gives its off-X11 answer
 * when there is none. The atoms these requests name are interned together once per connection and
 * cached, so a later show costs no extra round trip. Each xcb reply is allocated by xcb and
 * released here with std::free once its fields are read.
 */
#include "platform/qt/x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QtGui/qguiapplication_platform.h>

namespace platform::qt {

namespace {

xcb_connection_t* connection() {
    // nativeInterface gives null off X11, which is what every caller's off-X11 branch rests on.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t intern_reply(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    // A failed request gives no reply, and the atom is then XCB_ATOM_NONE.
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

xcb_intern_atom_cookie_t intern(xcb_connection_t* c, const char* name) {
    // With only_if_exists at 0 the server creates the atom if it is not there yet; the length
    // leaves out the terminating null.
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) { return intern_reply(c, intern(c, name)); }

// The atoms every show needs, asked for together once per connection: each
// answer is a round trip to the server, and a window is shown waiting for them.
struct Atoms {
    xcb_atom_t state = XCB_ATOM_NONE, skip_taskbar = XCB_ATOM_NONE, skip_pager = XCB_ATOM_NONE,
               wm_check = XCB_ATOM_NONE, move_resize = XCB_ATOM_NONE;
};

const Atoms& atoms(xcb_connection_t* c) {
    // The cache holds the atoms of one connection; a different connection fills it again.
    static xcb_connection_t* known = nullptr;
    static Atoms a;
    if (known == c) return a;
    // All five requests go out before any reply is awaited, so the server answers them in one
    // round trip instead of five.
    const xcb_intern_atom_cookie_t cookies[] = {intern(c, "_NET_WM_STATE"), intern(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                                intern(c, "_NET_WM_STATE_SKIP_PAGER"),
                                                intern(c, "_NET_SUPPORTING_WM_CHECK"), intern(c, "_NET_WM_MOVERESIZE")};
    a = {intern_reply(c, cookies[0]), intern_reply(c, cookies[1]), intern_reply(c, cookies[2]),
         intern_reply(c, cookies[3]), intern_reply(c, cookies[4])};
    known = c;
    return a;
}

std::vector<xcb_atom_t> net_wm_state(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    std::vector<xcb_atom_t> atoms;
    // Asks for up to 1024 units of 32 bits (the length counts 4-byte units) without deleting the
    // property.
    auto cookie = xcb_get_property(c, 0, w, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply) return atoms;
    // Only a list of 32-bit atoms is read; any other type or format, like a missing reply, gives
    // an empty vector.
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so 8 bytes give 2 atoms.
        atoms.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return atoms;
}

xcb_window_t root_of(xcb_connection_t* c) {
    // The first screen of the setup is the one whose root is used.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

bool left_button_down() {
    xcb_connection_t* c = connection();
    // With no connection or no reply the button counts as down, so a press is not taken for a
    // click when the server cannot be asked.
    if (!c) return true;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root_of(c)), nullptr);
    if (!reply) return true;
    const bool down = (reply->mask & XCB_KEY_BUT_MASK_BUTTON_1) != 0;
    std::free(reply);
    return down;
}

bool move_by_window_manager(QWidget& window, QPoint press) {
    xcb_connection_t* c = connection();
    // Returning here comes before the ungrab, so the program keeps the pointer when no window
    // manager can take the move over.
    if (!c || !window_manager_running()) return false;
    // The window manager takes the pointer, which the press gave this program.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    // _NET_WM_MOVERESIZE: where the button went down, "move", the button, and
    // an application as the source.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    // The message names the window to move and is sent to the root with the substructure masks,
    // where window managers receive such client requests.
    e.window = static_cast<xcb_window_t>(window.winId());
    e.type = atoms(c).move_resize;
    e.data.data32[0] = static_cast<std::uint32_t>(press.x());
    e.data.data32[1] = static_cast<std::uint32_t>(press.y());
    e.data.data32[2] = 8;
    e.data.data32[3] = XCB_BUTTON_INDEX_1;
    e.data.data32[4] = 1;
    xcb_send_event(c, 0, root_of(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    // Flushed at once: no reply is awaited here that would push the request out.
    xcb_flush(c);
    return true;
}

QPoint place_on_screen(QWidget& window) {
    xcb_connection_t* c = connection();
    // Before the native window exists there is nothing to ask the server about, and winId() would
    // create it, so Qt's position is returned.
    if (!c || !window.testAttribute(Qt::WA_WState_Created)) return window.pos();
    const auto w = static_cast<xcb_window_t>(window.winId());
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root_of(c), 0, 0), nullptr);
    if (!reply) return window.pos();
    // Translating the window's origin (0,0) to the root gives its top-left corner as the server
    // has it, including a move the window manager made.
    const QPoint at(reply->dst_x, reply->dst_y);
    std::free(reply);
    return at;
}

void keep_out_of_taskbar(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const auto w = static_cast<xcb_window_t>(window.winId());
    // The window is withdrawn, so the state holds nothing a window manager
    // put there, and Qt adds its own states to these when it maps the window:
    // written without reading it first, which would be one more round trip.
    const Atoms& known = atoms(c);
    const xcb_atom_t state[] = {known.skip_taskbar, known.skip_pager};
    // Replace mode writes exactly these two atoms, as a list of two 32-bit values.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, known.state, XCB_ATOM_ATOM, 32, 2, state);
    xcb_flush(c);
}

bool window_manager_running() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    auto cookie = xcb_get_property(c, 0, screen->root, atoms(c).wm_check, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply) return false;
    // A window manager counts as running when the root holds one value of type WINDOW, 4 bytes
    // long.
    const bool found = reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return found;
}

bool has_net_wm_state(QWidget& window, const char* name) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // This atom is interned with its own round trip at each call, outside the cached set.
    const xcb_atom_t wanted = atom(c, name);
    for (xcb_atom_t a : net_wm_state(c, static_cast<xcb_window_t>(window.winId()), atoms(c).state))
        if (a == wanted) return true;
    return false;
}

}  // namespace platform::qt
