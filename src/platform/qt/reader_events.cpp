#include "platform/qt/reader_events.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/qt/accessible.h"
#include "platform/qt/chunked_paragraph.h"
#include "platform/qt/widget_kinds.h"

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

// The line whose own text events are held back (LineReplaced), or null.
QObject* held_line = nullptr;

bool is_text_event(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged: return true;
    default: return false;
    }
}

// The control a screen reader last heard take the keys.
QPointer<QWidget> keys_heard;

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
    if (o == held_line && is_text_event(event.type())) return false;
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
    if (event.type() == QAccessible::ObjectHide) return true;
    if (!w->isVisible()) return false;
    // A box shows a caret or a selection only once a screen reader heard that
    // it has the keys: a box moves its caret and selects its text as it takes
    // the keys, before Qt says it has them, and a reader takes such a caret
    // for the keys and then says nothing of the box, or says the selection
    // ("10 selected") before the box's name. It reads both as the keys come.
    if (event.type() == QAccessible::TextCaretMoved || event.type() == QAccessible::TextSelectionChanged)
        return w->hasFocus() && keys_heard && (keys_heard == w || keys_heard->isAncestorOf(w) || w->isAncestorOf(keys_heard));
    return true;
}

void only_what_is_shown(QAccessibleEvent* event) {
    // Qt has already brought its table of a list's items up to date, and the
    // desktop's bridge passes nothing of this one on.
    if (event->type() == QAccessible::TableModelChanged) return;
    if (!heard(*event)) return;
    if (event->type() == QAccessible::Focus && event->object() && event->object()->isWidgetType())
        keys_heard = static_cast<QWidget*>(event->object());
    pass_on(event);
}

// ---- answers ----

// What a window says: a notification, which a screen reader speaks as it
// shows. It is no control and stands in no window's list of children, so
// nothing the reader moves through lands on it.
class Said : public QObject {
public:
    using QObject::QObject;
    QString text;
};

class SaidAccessible : public QAccessibleInterface {
public:
    explicit SaidAccessible(Said* said) : said_(said) {}
    bool isValid() const override { return !said_.isNull(); }
    QObject* object() const override { return said_; }
    QWindow* window() const override { return owner() ? owner()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && said_ ? said_->text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget* owner() const { return said_ ? static_cast<QWidget*>(said_->parent()) : nullptr; }
    QPointer<Said> said_;
};

QAccessibleInterface* said_interface(const QString&, QObject* o) {
    auto* said = dynamic_cast<Said*>(o);
    return said ? new SaidAccessible(said) : nullptr;
}

void say(QWidget& window, const QString& text) {
    static const bool installed = [] {
        QAccessible::installFactory(said_interface);
        return true;
    }();
    (void)installed;
    Said* said = nullptr;
    for (QObject* child : window.children())
        if (auto* s = dynamic_cast<Said*>(child)) said = s;
    if (!said) said = new Said(&window);
    said->text = text;
    QAccessibleEvent shows(said, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shows);
}

// What an answer holds as its widget shows it: a box its text, a label its caption.
QString answer_text(const Control& c, QWidget* w) {
    if (c.kind() == ControlKind::label) return shown(c.props()).simplified();
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return paragraph_of(*rich).text();
    return {};
}

bool answer_shown(const Control& c, QWidget* w) {
    return c.kind() == ControlKind::label ? c.props().visible : w && w->isVisible();
}

}  // namespace

// ---- a line's text replaced ----

LineReplaced::LineReplaced(QLineEdit& line)
    : line_(line), held_before_(held_line), text_(line.text()), caret_(line.cursorPosition()),
      selection_start_(line.selectionStart()), selection_length_(line.selectionLength()) {
    held_line = &line;
}

LineReplaced::~LineReplaced() {
    held_line = held_before_;
    if (!QAccessible::isActive()) return;
    const QString now = line_.text();
    if (now != text_) {
        // The new text comes in before the old goes: a reader that saw the
        // old text selected would take its going for the user's deleting it.
        // The caret and the selection go with the new text: a reader asks for
        // them as it hears it, and would take a later word of them, heard
        // after the user's next pick, for a change of the selection.
        if (!now.isEmpty()) report_text_change(&line_, 0, {}, now);
        if (!text_.isEmpty()) report_text_change(&line_, static_cast<int>(now.size()), text_, {});
        return;
    }
    if (line_.selectionStart() != selection_start_ || line_.selectionLength() != selection_length_) {
        const int start = line_.hasSelectedText() ? line_.selectionStart() : line_.cursorPosition();
        QAccessibleTextSelectionEvent selection(&line_, start, start + line_.selectionLength());
        QAccessible::updateAccessibility(&selection);
    }
    if (line_.cursorPosition() != caret_) {
        QAccessibleTextCursorEvent caret(&line_, line_.cursorPosition());
        QAccessible::updateAccessibility(&caret);
    }
}

QString message_read_from(const Control& box) {
    const AnswerName* row = box.form().app().reader_names().answer(box);
    if (!row || row->message.empty()) return {};
    const Control* label = namesake_at_place_of(box, row->message);
    return label && label->props().visible ? shown(label->props()).simplified() : QString();
}

SpokenAnswers::SpokenAnswers(const Form& form) {
    for (const AnswerName& row : form.app().reader_names().answers) {
        if (row.form != form.name()) continue;
        const auto& controls = form.controls();
        auto c = std::find_if(controls.begin(), controls.end(), [&](const Control* c) { return c->name() == row.control; });
        if (c != controls.end()) answers_.push_back({*c, {}});
    }
}

void SpokenAnswers::note_all(const WidgetOf& widget_of) {
    if (answers_.empty() || !QAccessible::isActive()) return;
    for (Answer& a : answers_) a.seen = answer_text(*a.control, widget_of(*a.control));
}

void SpokenAnswers::say_changes(QWidget& window, const std::vector<const Control*>& changed,
                                const WidgetOf& widget_of) {
    if (answers_.empty() || !QAccessible::isActive()) return;
    QStringList news;
    for (Answer& a : answers_) {
        if (std::find(changed.begin(), changed.end(), a.control) == changed.end()) continue;
        QWidget* w = widget_of(*a.control);
        QString now = answer_text(*a.control, w);
        if (now == a.seen) continue;
        a.seen = now;
        if (now.isEmpty() || !answer_shown(*a.control, w)) continue;
        // A box says what it holds; a label's caption is the message itself.
        news << (a.control->kind() == ControlKind::label ? now : reader_name(*a.control) + QStringLiteral(": ") + now);
    }
    if (!news.isEmpty() && on_screen(window)) say(window, news.join(QStringLiteral(", ")));
}

void speak_only_of_what_is_shown() {
    static const bool installed = [] {
        earlier = QAccessible::installUpdateHandler(&only_what_is_shown);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt

