/*
 * Records, in one file-wide list, every accessibility event Qt passes to the update handler
 * installed at static initialisation, copying from text, caret, selection and notification events
 * the fields a test checks. The query functions only read that list: whole, as notification
 * sentences, as one object's text events written as short strings, or as a count by type and
 * sender. The OnTheBus fixture switches accessibility on once per suite through the session's
 * accessibility bus. Each test then opens a window, which clears the list once the window is
 * active and settled. The destructor drops the view before clearing, so its teardown events are
 * not carried into the next test.
 */
#include "reader_bus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include "platform/qt/form_window.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace reader_bus {

namespace {

std::vector<Heard> everything;

void hear(QAccessibleEvent* e) {
    // The place starts at -1 and stays so for every type the switch leaves alone, such as a plain
    // ObjectShow or a focus event.
    Heard h{e->type(), e->object(), -1, {}, {}, {}};
    switch (e->type()) {
    case QAccessible::TextInserted: {
        const auto* t = static_cast<QAccessibleTextInsertEvent*>(e);
        h.at = t->changePosition();
        h.inserted = t->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* t = static_cast<QAccessibleTextRemoveEvent*>(e);
        h.at = t->changePosition();
        h.removed = t->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* t = static_cast<QAccessibleTextUpdateEvent*>(e);
        h.at = t->changePosition();
        h.removed = t->textRemoved();
        h.inserted = t->textInserted();
        break;
    }
    case QAccessible::TextCaretMoved: h.at = static_cast<QAccessibleTextCursorEvent*>(e)->cursorPosition(); break;
    case QAccessible::TextSelectionChanged: {
        const auto* t = static_cast<QAccessibleTextSelectionEvent*>(e);
        h.at = t->selectionStart();
        // The selection's end travels as decimal text in inserted, so a selection from 0 to 2 is
        // written by text_events_of as "selection 0 2".
        h.inserted = QString::number(t->selectionEnd());
        break;
    }
    case QAccessible::ObjectShow:
        // Only a shown object whose interface has the Notification role gives a sentence; any
        // other show is kept with said empty.
        if (QAccessibleInterface* i = e->accessibleInterface(); i && i->role() == QAccessible::Notification)
            h.said = i->text(QAccessible::Name);
        break;
    default: break;
    }
    // Events of every type are kept, not just the ones decoded above, so count_of can count any
    // type.
    everything.push_back(h);
}

// Installed before any view is made: the view's own handler passes here
// whatever it lets through to the bridge.
const bool hearing = (QAccessible::installUpdateHandler(hear), true);

}  // namespace

std::ostream& operator<<(std::ostream& o, const Heard& h) {
    o << "event " << h.type << " at " << h.at;
    if (!h.removed.isEmpty()) o << " removed '" << h.removed.toStdString() << "'";
    if (!h.inserted.isEmpty()) o << " inserted '" << h.inserted.toStdString() << "'";
    if (!h.said.isEmpty()) o << " said '" << h.said.toStdString() << "'";
    return o;
}

std::vector<Heard>& heard() {
    (void)hearing;
    return everything;
}

std::vector<QString> said() {
    std::vector<QString> out;
    for (const Heard& h : everything)
        if (!h.said.isEmpty()) out.push_back(h.said);
    return out;
}

std::vector<std::string> text_events_of(const QObject* o) {
    std::vector<std::string> out;
    for (const Heard& h : everything) {
        // Pointers are compared only, never followed, so an event from an object destroyed since
        // is skipped without touching it.
        if (h.from != o) continue;
        const std::string at = std::to_string(h.at);
        switch (h.type) {
        case QAccessible::TextInserted: out.push_back("insert " + at + " '" + h.inserted.toStdString() + "'"); break;
        case QAccessible::TextRemoved: out.push_back("remove " + at + " '" + h.removed.toStdString() + "'"); break;
        case QAccessible::TextUpdated:
            out.push_back("update " + at + " '" + h.removed.toStdString() + "' '" + h.inserted.toStdString() + "'");
            break;
        case QAccessible::TextCaretMoved: out.push_back("caret " + at); break;
        case QAccessible::TextSelectionChanged: out.push_back("selection " + at + " " + h.inserted.toStdString()); break;
        default: break;
        }
    }
    return out;
}

int count_of(QAccessible::Event type, const QObject* from) {
    int n = 0;
    for (const Heard& h : everything) n += h.type == type && h.from == from;
    return n;
}

bool switch_accessibility_on() {
    QDBusInterface status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.freedesktop.DBus.Properties"), QDBusConnection::sessionBus());
    status.call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"),
                QVariant::fromValue(QDBusVariant(true)));
    QElapsedTimer waited;
    waited.start();
    // Polls for up to deadline_ms, letting the event loop run so Qt can notice the bus's status
    // change; the result is whether Qt became active by then.
    while (!QAccessible::isActive() && waited.elapsed() < deadline_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return QAccessible::isActive();
}

void OnTheBus::SetUpTestSuite() { ASSERT_TRUE(switch_accessibility_on()) << "Qt reports to a screen reader"; }

OnTheBus::OnTheBus() {
    numerion::set_decimal_separator(u',');
    numerion::dodaj_okna(app);
    view = std::make_unique<platform::qt::View>(app);
}

OnTheBus::~OnTheBus() {
    view.reset();
    // The view goes first so that events raised while it is torn down are cleared too.
    everything.clear();
}

platform::Form& OnTheBus::open(std::u16string_view name) {
    platform::Form& f = app.form(name);
    f.Show();
    view->sync();
    QWidget* window = view->window_of(f);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, deadline_ms)) << "the window takes the keys";
    // Events raised by showing and activating are settled and then dropped, so a test hears only
    // what its own input raises.
    settle();
    everything.clear();
    return f;
}

QAccessibleInterface* OnTheBus::of(const QObject* o) const {
    return QAccessible::queryAccessibleInterface(const_cast<QObject*>(o));
}

void OnTheBus::keys(const QString& text) {
    for (QChar ch : text) {
        // The focus widget is read again for each character, since a key may move the keys to
        // another widget.
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "a widget has the keys";
        QTest::keyClick(w, ch.toLatin1());
        settle();
    }
}

void OnTheBus::key(Qt::Key k, Qt::KeyboardModifiers m) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "a widget has the keys";
    QTest::keyClick(w, k, m);
    settle();
}

void OnTheBus::settle() {
    // Pending events run before the sync, so the model sees what the widgets did before the view
    // brings the widgets back to the model.
    QCoreApplication::processEvents();
    view->sync();
}

}  // namespace reader_bus
