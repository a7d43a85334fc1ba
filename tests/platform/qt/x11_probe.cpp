/*
 * Reads the X server's and the window manager's view of windows through Qt's own xcb connection,
 * making raw property, attribute and tree queries. Property reads all go through one helper that
 * interns the property name and keeps only 32-bit data. xcb allocates every reply with malloc, so
 * each is freed right after its fields are copied. window_manager_caught_up acts as a barrier, so
 * it only covers requests sent before it is called.
 */
#include "x11_probe.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QProcess>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include <QtGui/qguiapplication_platform.h>

namespace probe {

namespace {

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Uses the first screen's root only.
xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// With only_if_exists set to 0, the server creates a missing atom; a failed reply gives
// XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

std::vector<std::uint32_t> words(xcb_window_t w, const char* property, xcb_atom_t type) {
    std::vector<std::uint32_t> out;
    xcb_connection_t* c = connection();
    if (!c) return out;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(c, property), type, 0, 4096), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        // The value length is in bytes, so two window ids arrive as 8 bytes and give 2 words.
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
}

}  // namespace

bool window_manager_running() {
    xcb_connection_t* c = connection();
    // A compliant manager sets this on the root, so an empty read means none runs.
    return c && !words(root(c), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

std::uint32_t active_window() {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    const auto w = words(root(c), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return w.empty() ? 0 : w[0];
}

std::vector<std::uint32_t> client_list() {
    xcb_connection_t* c = connection();
    return c ? words(root(c), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW) : std::vector<std::uint32_t>{};
}

// For example, hints {1, 0} give false, and hints with bit 0 clear or fewer than two words give
// true.
bool takes_input(std::uint32_t window) {
    const auto hints = words(window, "WM_HINTS", atom(connection(), "WM_HINTS"));
    // flags bit 0 (InputHint) says whether the second word counts
    return hints.size() < 2 || !(hints[0] & 1) || hints[1] != 0;
}

bool viewable(std::uint32_t window) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return v;
}

std::uint32_t frame_of(std::uint32_t window) {
    xcb_connection_t* c = connection();
    // Climbs parents until the child just below the root; a failed query returns the window
    // reached so far.
    for (xcb_window_t w = window;;) {
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!r) return w;
        const xcb_window_t parent = r->parent, top = r->root;
        std::free(r);
        if (parent == top || parent == XCB_WINDOW_NONE) return w;
        w = parent;
    }
}

bool window_manager_caught_up(int ms) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // An unmapped window of the probe's own, which nothing else looks at.
    const xcb_window_t w = xcb_generate_id(c);
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The window is 1x1 at -10,-10 and never mapped.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = w;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // The redirect mask makes the manager, not the window, receive the request.
    xcb_send_event(c, 0, s->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    // qWaitFor processes events between polls of the property.
    const bool answered =
        QTest::qWaitFor([&] { return !words(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty(); }, ms);
    xcb_destroy_window(c, w);
    xcb_flush(c);
    // The manager's answers to the earlier requests came before this one.
    QCoreApplication::processEvents();
    return answered;
}

QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

bool xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // False on a failed start, a timeout or a nonzero exit.
    return p.waitForFinished(deadline_ms) && p.exitCode() == 0;
}

}  // namespace probe
