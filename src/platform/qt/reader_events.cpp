#include "platform/qt/reader_events.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/qt/accessible.h"
#include "platform/qt/chunked_paragraph.h"
#include "platform/qt/reader_menus.h"
#include "platform/qt/reader_text.h"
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

// The view is telling a change of a box itself (BoxReports).
bool telling = false;

void tell(QAccessibleEvent& e) {
    const bool was = telling;
    telling = true;
    QAccessible::updateAccessibility(&e);
    telling = was;
}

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

bool is_text_kind(ControlKind k) {
    return k == ControlKind::text_box || k == ControlKind::rich_text_box || k == ControlKind::combo_box;
}

// What the view tells itself of a box's text and a list's change: Qt's own
// events of these are dropped.
bool told_by_the_view(const QAccessibleEvent& event) {
    const bool value = event.type() == QAccessible::ValueChanged;
    if (!value && !is_text_event(event.type())) return false;
    // A box, or a list and its text part.
    const ControlWidget* control = control_widget_of(event.object());
    if (!control) return false;
    const ControlKind kind = control->control().kind();
    return value ? kind == ControlKind::combo_box : is_text_kind(kind);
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
    auto* w = static_cast<QWidget*>(o);
    QWidget* window = w->window();
    if (w == window) {
        // Qt tells a window's activation as its native window takes or gives up
        // the keys, before it changes which window is active: on a switch it
        // tells the state from before (the desktop's bridge tells the switch
        // itself, from the window's activation), and where nothing switched it
        // tells the window active again: a menu or a list's items that open
        // over it or close and hand the keys back, which a reader announced as
        // the window coming back from elsewhere ("NUMERION – kalkulator").
        if (event.type() == QAccessible::StateChanged &&
            static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().active)
            return false;
        // A window says it went away also once it is unmapped.
        return event.type() == QAccessible::ObjectHide || on_screen(*window);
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

// The last menu or list's items open closed: the keys are back with the
// control that had them before.
bool popups_closed(const QAccessibleEvent& event) {
    QObject* o = event.object();
    return event.type() == QAccessible::ObjectHide && o && o->isWidgetType() &&
           static_cast<QWidget*>(o)->windowType() == Qt::Popup && !QApplication::activePopupWidget();
}

// Qt tells a reader that the keys came back only when the popup had taken them
// from the control (an arrow moved in the menu); a menu closed at once gives
// them back without a word, and the reader is left in the menu it heard last.
void tell_keys_back() {
    QWidget* keys = QApplication::focusWidget();
    if (!keys) return;
    if (keys_heard && (keys_heard == keys || keys->isAncestorOf(keys_heard))) return;
    QAccessibleEvent e(keys, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void only_what_is_shown(QAccessibleEvent* event) {
    // Qt has already brought its table of a list's items up to date, and the
    // desktop's bridge passes nothing of this one on.
    if (event->type() == QAccessible::TableModelChanged) return;
    if (!telling && told_by_the_view(*event)) return;
    if (!heard(*event)) return;
    if (event->type() == QAccessible::Focus && event->object() && event->object()->isWidgetType())
        keys_heard = static_cast<QWidget*>(event->object());
    pass_on(event);
    if (popups_closed(*event)) tell_keys_back();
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
    if (said) {
        // Gone first, so the next sentence shows anew: the desktop's library
        // passes on no word that an object shows which it knows shows already.
        QAccessibleEvent hides(said, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hides);
        // A client keeps the name it was told until it hears it changed.
        if (said->text != text) {
            said->text = text;
            QAccessibleEvent renamed(said, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    } else {
        said = new Said(&window);
        said->text = text;
    }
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

QString message_read_from(const Control& box) {
    const AnswerName* row = box.form().app().reader_names().answer(box);
    if (!row || row->message.empty()) return {};
    const Control* label = namesake_at_place_of(box, row->message);
    return label && label->props().visible ? shown(label->props()).simplified() : QString();
}

// ---- the boxes ----

namespace {

void tell_text_change(QObject* box, int at, const QString& removed, const QString& inserted) {
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent e(box, at, inserted);
        tell(e);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent e(box, at, removed);
        tell(e);
    } else {
        QAccessibleTextUpdateEvent e(box, at, removed, inserted);
        tell(e);
    }
}

}  // namespace

std::vector<const Control*> BoxReports::touched(const std::vector<const Control*>& changed) const {
    std::vector<const Control*> boxes;
    auto add = [&](const Control* c) {
        if (std::find(boxes.begin(), boxes.end(), c) == boxes.end()) boxes.push_back(c);
    };
    if (!QAccessible::isActive()) return boxes;
    for (const Control* c : changed) {
        if (is_text_kind(c->kind())) add(c);
        if (c->kind() != ControlKind::label) continue;
        for (const AnswerName& row : c->form().app().reader_names().answers)
            if (row.form == c->form().name() && row.message == c->name())
                if (const Control* box = namesake_at_place_of(*c, row.control)) add(box);
    }
    return boxes;
}

BoxReports::Told BoxReports::read_now(const Control& box, QWidget* w) {
    Told now;
    if (box.kind() == ControlKind::combo_box) {
        const auto& list = static_cast<const ComboBox&>(box);
        now.list_index = list.list_index_state();
        now.list_items = list.item_list_state().size();
    }
    // A list's text is told of by the list, which has the keys and which a
    // reader follows, as its text part's.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    if (!t) return now;
    now.text = t->text(0, t->characterCount());
    now.caret = t->cursorPosition();
    // No selection is the same wherever the caret is: moving the caret alone
    // selects nothing anew.
    if (t->selectionCount() > 0) t->selection(0, &now.selection_start, &now.selection_end);
    return now;
}

void BoxReports::before_sync(const std::vector<const Control*>& boxes, const WidgetOf& widget_of) {
    for (const Control* box : boxes)
        if (!told_.count(box))
            if (QWidget* w = widget_of(*box)) told_[box] = read_now(*box, w);
}

QStringList BoxReports::after_sync(const std::vector<const Control*>& boxes, const WidgetOf& widget_of) {
    QStringList written;
    if (!QAccessible::isActive()) {
        told_.clear();
        return written;
    }
    for (const Control* box : boxes) {
        QWidget* w = widget_of(*box);
        if (!w) continue;
        const Told now = read_now(*box, w);
        auto was = told_.find(box);
        if (was == told_.end()) {
            told_[box] = now;
            continue;
        }
        const Told before = std::exchange(was->second, now);
        const bool text_changed = now.text != before.text;
        // A pick shows its item whole and selected (an edit leaves no
        // selection); the program's choice in a list without the keys replaces
        // its text too.
        const bool whole_selected = !now.text.isEmpty() && now.selection_start == 0 &&
                                    now.selection_end == static_cast<int>(now.text.size());
        const bool picked = box->kind() == ControlKind::combo_box && now.list_index != before.list_index &&
                            (whole_selected || box->form().focused() != box);
        if (text_changed && picked) {
            // The new item comes in before the old goes: a reader that saw the
            // old text selected would take its going for the user's deleting it.
            // The caret and the selection go with the new text: a reader asks
            // for them as it hears it, and would take a later word of them,
            // heard after the user's next pick, for a change of the selection.
            if (!now.text.isEmpty()) tell_text_change(w, 0, {}, now.text);
            if (!before.text.isEmpty()) tell_text_change(w, static_cast<int>(now.text.size()), before.text, {});
        } else {
            if (text_changed) {
                const TextChange c = change_between(before.text, now.text, now.caret);
                tell_text_change(w, c.at, before.text.mid(c.at, c.removed), now.text.mid(c.at, c.inserted));
                if (c.inserted > 0 && box->form().is_keypad_box(*box) && box->form().focused() != box)
                    written << now.text.mid(c.at, c.inserted);
            }
            if (now.caret != before.caret) {
                QAccessibleTextCursorEvent e(w, now.caret);
                tell(e);
            }
            // A selection that went with the text it selected is no news.
            const bool selection_changed =
                now.selection_start != before.selection_start || now.selection_end != before.selection_end;
            if (selection_changed && !(text_changed && now.selection_start == now.selection_end)) {
                QAccessibleTextSelectionEvent e(w, now.selection_start, now.selection_end);
                tell(e);
            }
        }
        if (now.list_index != before.list_index || now.list_items != before.list_items) {
            QAccessibleValueChangeEvent e(w, now.text);
            tell(e);
        }
    }
    return written;
}

void BoxReports::note_all(const Form& form, const WidgetOf& widget_of) {
    told_.clear();
    if (!QAccessible::isActive()) return;
    for (const Control* c : form.controls())
        if (is_text_kind(c->kind()))
            if (QWidget* w = widget_of(*c)) told_[c] = read_now(*c, w);
}

// ---- answers ----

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
    for (Answer& a : answers_) {
        a.seen = answer_text(*a.control, widget_of(*a.control));
        a.writes = a.control->content_writes();
    }
}

bool SpokenAnswers::read_from_widget(const Control& c) const {
    return c.kind() != ControlKind::label &&
           std::any_of(answers_.begin(), answers_.end(), [&](const Answer& a) { return a.control == &c; });
}

void SpokenAnswers::say_changes(QWidget& window, const std::vector<const Control*>& changed,
                                const WidgetOf& widget_of) {
    if (!QAccessible::isActive()) return;
    QStringList news;
    for (Answer& a : answers_) {
        if (std::find(changed.begin(), changed.end(), a.control) == changed.end()) continue;
        QWidget* w = widget_of(*a.control);
        QString now = answer_text(*a.control, w);
        // Written again, the same answer is news: the action ran.
        const bool written_again = a.control->content_writes() != a.writes;
        if (now == a.seen && !written_again) continue;
        a.seen = now;
        a.writes = a.control->content_writes();
        if (now.isEmpty() || !answer_shown(*a.control, w)) continue;
        // A box says what it holds; a label's caption is the message itself.
        news << (a.control->kind() == ControlKind::label ? now : reader_name(*a.control) + QStringLiteral(": ") + now);
    }
    say_written(window, news);
}

void SpokenAnswers::say_written(QWidget& window, const QStringList& written) {
    if (!written.isEmpty() && QAccessible::isActive() && on_screen(window))
        say(window, written.join(QStringLiteral(", ")));
}

void speak_only_of_what_is_shown() {
    static const bool installed = [] {
        earlier = QAccessible::installUpdateHandler(&only_what_is_shown);
        // The keys coming back from a menu are no news of its window.
        read_menus_as_their_windows();
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt

