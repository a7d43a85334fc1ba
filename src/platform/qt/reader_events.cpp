#include "platform/qt/reader_events.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace platform::qt {

namespace {

void only_what_is_shown(QAccessibleEvent* event);

// Qt hands an event to the installed handler instead of the platform's
// bridge; with no handler installed, the bridge takes it.
QAccessible::UpdateHandler earlier = nullptr;

void pass_on(QAccessibleEvent* event) {
    if (earlier) return earlier(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&only_what_is_shown);
}

// The window is on the screen: its native window is mapped. While a window
// is shown, Qt shows its controls before it maps the window, and while it is
// hidden, unmaps the window first.
bool on_screen(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native && native->isVisible();
}

bool heard(const QAccessibleEvent& event) {
    QObject* o = event.object();
    if (!o || !o->isWidgetType()) return true;  // a menu's action, a window of Qt's own
    auto* w = static_cast<QWidget*>(o);
    QWidget* window = w->window();
    if (w == window) {
        // A window says it went away or lost the keys also once it is unmapped.
        const bool leaves = event.type() == QAccessible::ObjectHide ||
                            (event.type() == QAccessible::StateChanged &&
                             static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().active);
        return leaves || on_screen(*window);
    }
    if (!on_screen(*window)) return false;
    // A control hidden on a shown window says so; one that is hidden says nothing else.
    return event.type() == QAccessible::ObjectHide || w->isVisible();
}

void only_what_is_shown(QAccessibleEvent* event) {
    // Qt has already brought its table of a list's items up to date, and the
    // desktop's bridge passes nothing of this one on.
    if (event->type() == QAccessible::TableModelChanged) return;
    if (heard(*event)) pass_on(event);
}

}  // namespace

void speak_only_of_what_is_shown() {
    static const bool installed = [] {
        earlier = QAccessible::installUpdateHandler(&only_what_is_shown);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt

