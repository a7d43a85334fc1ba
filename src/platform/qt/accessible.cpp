#include "platform/qt/accessible.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "platform/qt/chunked_paragraph.h"
#include "platform/qt/form_window.h"
#include "platform/qt/reader_events.h"
#include "platform/qt/reader_geometry.h"
#include "platform/qt/reader_text.h"
#include "platform/qt/widget_kinds.h"

namespace platform::qt {

namespace {

QString from_view(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

bool is_box(const Control& c) {
    switch (c.kind()) {
    case ControlKind::text_box:
    case ControlKind::rich_text_box:
    case ControlKind::combo_box:
    case ControlKind::list_box: return true;
    default: return false;
    }
}

// What a screen reader reads: no invisible format characters (the word
// joiners that keep a label's line from breaking after a sign, and the like).
QString readable(QString s) {
    s.removeIf([](QChar ch) { return ch.category() == QChar::Other_Format; });
    return s;
}

bool is_letter(const QString& caption) { return caption.size() == 1 && caption.front().isLetter(); }

// Words or digits say what a key does; so does one arithmetic sign, which a
// screen reader speaks. A bare arrow, a cross or "<<" says nothing, and a
// single letter ("M", "C") says less than a tooltip, where there is one.
bool says_something(const QString& caption) {
    if (is_letter(caption)) return false;
    if (std::any_of(caption.begin(), caption.end(), [](QChar ch) { return ch.isLetterOrNumber(); })) return true;
    return caption.size() == 1 && QStringView(u"+-\u2212*/^\u221A=.,()!%").contains(caption.front());
}

// A table's name, with the caption of the label beside the box ("a=" gives
// "a"), else the box's place where the row gives a word for it.
QString table_name(const Control& c, const ControlName& row) {
    const QString name = from_view(row.name);
    const Control* label = row.label.empty() ? nullptr : namesake_at_place_of(c, row.label);
    QString caption = label ? shown(label->props()).simplified() : QString();
    while (caption.endsWith(QLatin1Char('='))) caption.chop(1);
    caption = caption.trimmed();
    if (!caption.isEmpty()) return name + QLatin1Char(' ') + caption;
    if (row.place.empty()) return name;
    return name + QStringLiteral(", ") + from_view(row.place) + QLatin1Char(' ') +
           QString::number(place_among_namesakes(c) + 1);
}

// What a tooltip adds to a control's name: nothing where the program's table
// names it first, since the tooltip would not tell it apart (a list's
// "wybierz wzór", which it also shows until a pick) or is misspelt.
QString reader_description(const Control& c) {
    const ControlName* row = c.form().app().reader_names().control(c);
    if (row && row->first) return {};
    return readable(from_view(c.props().tooltip));
}

// The view's own interfaces carry this mark.
class Own {
public:
    virtual ~Own() = default;
};

// A window that Escape closes (an information window) is a dialog, whose
// text a screen reader reads as it opens, as a desktop's message window's.
class WindowAccessible : public QAccessibleWidget, public Own {
public:
    explicit WindowAccessible(FormWindow* w)
        : QAccessibleWidget(w, w->form().design().escape_closes ? QAccessible::Dialog : QAccessible::Window),
          form_(w->form()) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? window_name(form_) : QAccessibleWidget::text(t);
    }

private:
    const Form& form_;
};

// A control the user acts on: its name is the one the view gave the widget
// (a control the keys never come to keeps the name it was made with); the
// keys come to it only through the model, as Tab brings them, and it is
// offered as focusable only while they can. One out of sight (under another
// control, outside the window's shape) is not shown to a reader either.
class ControlAccessible : public QAccessibleWidget, public Own {
public:
    ControlAccessible(QWidget* w, Control& c, QAccessible::Role role) : QAccessibleWidget(w, role), control_(c) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !control_.can_have_keys()) return reader_name(control_);
        if (t == QAccessible::Description) return reader_description(control_);
        return readable(QAccessibleWidget::text(t));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const Form& f = control_.form();
        s.focusable = f.within_reach(control_);
        if (f.out_of_sight(control_)) s.invisible = true;
        return s;
    }
    void doAction(const QString& action) override {
        if (action == setFocusAction()) control_.form().user_focus(control_);
    }

protected:
    Control& control_;
};

// A key, or a label or picture that acts as one: pressed, it is clicked.
class KeyAccessible : public ControlAccessible {
public:
    KeyAccessible(QWidget* w, Control& c) : ControlAccessible(w, c, QAccessible::Button) {}
    QStringList actionNames() const override {
        QStringList names;
        if (control_.reachable()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) control_.user_click();
        else ControlAccessible::doAction(action);
    }
};

// An option is a radio button, checked as the model has it: Qt would call
// it a check box, since the model and not Qt keeps its group, and Qt's toggle
// would change only what it shows.
class OptionAccessible : public ControlAccessible {
public:
    OptionAccessible(QWidget* w, OptionButton& c) : ControlAccessible(w, c, QAccessible::RadioButton), option_(c) {}
    QAccessible::State state() const override {
        QAccessible::State s = ControlAccessible::state();
        s.checkable = true;
        s.checked = option_.value_state();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (control_.reachable()) names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) option_.user_click();
        else ControlAccessible::doAction(action);
    }

private:
    OptionButton& option_;
};

// The label whose message a box reads while it holds nothing, as the view
// shows it in the box's window; null if it shows none.
const QLabel* message_label(const Control& box, const QWidget& shown_in) {
    const AnswerName* row = box.form().app().reader_names().answer(box);
    const Control* label = row && !row->message.empty() ? namesake_at_place_of(box, row->message) : nullptr;
    const auto* window = dynamic_cast<const FormWindow*>(shown_in.window());
    ControlWidget* w = label && window ? window->widget_of(*label) : nullptr;
    return w ? qobject_cast<const QLabel*>(w->widget()) : nullptr;
}

// A box: text whose every character a screen reader can read, editable or,
// for an output box, read-only. Edits come only from the keys through the
// model, so no editing interface is offered; the caret and the selection
// are the model's, and a box without the keys shows no selection.
class BoxAccessible : public ControlAccessible, public ReadText {
public:
    // `named` carries the name: the box itself, or the list whose text it is.
    BoxAccessible(QWidget* w, EditBase& box, QWidget* named)
        : ControlAccessible(w, box, QAccessible::EditableText), box_(box), named_(named) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return named_->accessibleName();
        if (t == QAccessible::Value) return read_text();
        if (t == QAccessible::Description) return reader_description(box_);
        return ControlAccessible::text(t);
    }
    using ReadText::text;
    QAccessible::State state() const override {
        QAccessible::State s = ControlAccessible::state();
        if (box_.accepts_paste()) s.editable = true;
        else s.readOnly = true;
        s.multiLine = box_.kind() == ControlKind::rich_text_box;
        return s;
    }

    // ---- the caret and the selection ----
    void selection(int index, int* start, int* end) const override {
        const bool any = index == 0 && selectionCount() > 0;
        *start = any ? box_.sel_start_state() : 0;
        *end = any ? box_.sel_start_state() + box_.sel_length_state() : 0;
    }
    // Only the box with the keys shows its selection.
    int selectionCount() const override {
        return shows_text() && box_.form().focused() == &box_ && box_.sel_length_state() > 0 ? 1 : 0;
    }
    void addSelection(int start, int end) override { select(start, end); }
    void removeSelection(int index) override {
        if (index == 0) select(box_.caret_state(), box_.caret_state());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) select(start, end);
    }
    int cursorPosition() const override { return shows_text() ? box_.caret_state() : 0; }
    void setCursorPosition(int position) override { select(position, position); }

    // A result box that holds nothing reads the error its window shows.
    QString read_text() const override {
        QString text = all_text();
        return text.isEmpty() ? message_read_from(box_) : text;
    }
    // Where a character shows on the screen: in the box, or where the message
    // it reads shows; nothing outside the text it reads.
    QRect characterRect(int offset) const final {
        const QString read = read_text();
        if (offset < 0 || offset > read.size()) return {};
        if (all_text().isEmpty() && !read.isEmpty()) return message_character(read, offset);
        return own_character(offset);
    }
    int offsetAtPoint(const QPoint& point) const final {
        const QString read = read_text();
        if (all_text().isEmpty() && !read.isEmpty()) return message_offset_at(read, point);
        return own_offset_at(point);
    }

protected:
    // The text as the box shows it (signs of the symbol fonts mapped).
    virtual QString all_text() const = 0;
    // False for text nobody sees, which reads as nothing.
    virtual bool shows_text() const { return true; }
    // On the screen, a character of that text from 0 to its length, and the one at a point.
    virtual QRect own_character(int offset) const = 0;
    virtual int own_offset_at(const QPoint& point) const = 0;

private:
    // The label the message shows on, and where each character read stands in its caption.
    struct ShownMessage {
        const QLabel* label = nullptr;
        std::vector<int> at;
    };
    ShownMessage shown_message(const QString& message) const {
        const QLabel* label = message_label(box_, *widget());
        if (!label) return {};
        return {label, places_in_shown(message, label->text())};
    }
    QRect message_character(const QString& message, int offset) const {
        const ShownMessage m = shown_message(message);
        const QRect r = m.at.empty() ? QRect() : shown_caption_character(*m.label, m.at[offset]);
        return r.isNull() ? r : QRect(m.label->mapToGlobal(r.topLeft()), r.size());
    }
    int message_offset_at(const QString& message, const QPoint& point) const {
        const ShownMessage m = shown_message(message);
        if (m.at.empty()) return -1;
        const int p = caption_position_at(*m.label, m.label->mapFromGlobal(point));
        const auto near = static_cast<int>(std::lower_bound(m.at.begin(), m.at.end() - 1, p) - m.at.begin());
        return character_holding(point, near, static_cast<int>(message.size()),
                                 [&](int k) { return message_character(message, k); });
    }
    // As a click that puts the caret there: the box gets the keys, typing
    // goes where the caret is.
    void select(int start, int end) {
        box_.user_select(start, end - start);
        box_.route_typing_here();
    }
    EditBase& box_;
    QWidget* named_;
};

// Whether the text part of a list lies wholly under a control in front of it
// (the history's, under the expression): the eye sees only the arrow.
bool text_part_out_of_sight(const QComboBox& list, const Control& c) {
    const QRect part = list.lineEdit()->geometry();
    const Props& p = c.props();
    return c.form().out_of_sight(c, {p.left + part.left(), p.top + part.top(), part.width(), part.height()});
}

class LineAccessible : public BoxAccessible {
public:
    // `list`: the list whose text part it is, or null.
    LineAccessible(QLineEdit* w, EditBase& box, QWidget* named, const QComboBox* list = nullptr)
        : BoxAccessible(w, box, named), edit_(w), list_(list) {}
    QAccessible::State state() const override {
        QAccessible::State s = BoxAccessible::state();
        if (!shows_text()) s.invisible = true;
        return s;
    }
    QRect own_character(int offset) const override {
        if (!shows_text()) return {};
        const QRect r = shown_line_character(*edit_, offset);
        return r.isNull() ? r : QRect(edit_->mapToGlobal(r.topLeft()), r.size());
    }
    int own_offset_at(const QPoint& point) const override {
        return shows_text() ? line_character_at(*edit_, edit_->mapFromGlobal(point)) : -1;
    }

protected:
    QString all_text() const override { return shows_text() ? edit_->text() : QString(); }
    bool shows_text() const override { return !list_ || !text_part_out_of_sight(*list_, control_); }

private:
    QLineEdit* edit_;
    const QComboBox* list_;
};

class RichAccessible : public BoxAccessible {
public:
    RichAccessible(QTextEdit* w, EditBase& box) : BoxAccessible(w, box, w), edit_(w) {}
    QRect own_character(int offset) const override {
        const QRect r = shown_character(*edit_, offset);
        return r.isNull() ? r : QRect(edit_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int own_offset_at(const QPoint& point) const override {
        const int near = caret_for_click(*edit_, edit_->viewport()->mapFromGlobal(point));
        return character_holding(point, near, static_cast<int>(all_text().size()),
                                 [this](int k) { return own_character(k); });
    }
protected:
    QString all_text() const override { return paragraph_of(*edit_).text(); }
    // A line is a line the box shows; a box that holds nothing reads its
    // window's message (an error) as one line.
    LineRound line_round() const override {
        if (all_text().isEmpty()) return {};
        return [edit = edit_](int at) {
            const ShownLine l = shown_line_round(*edit, at);
            return Piece{l.start, l.end};
        };
    }

private:
    QTextEdit* edit_;
};

// A list: a combo box named as the view names it (Qt would name it by its
// text), its value and its text what it shows, its children its items and its text part; a
// text part nobody sees (under another control) is neither read nor offered.
// Its action opens the items as a click does; a pick from them reaches the
// model as the user's pick.
class ListAccessible : public ControlAccessible {
public:
    ListAccessible(QComboBox* w, Control& c) : ControlAccessible(w, c, QAccessible::ComboBox), list_(w) {}
    // Its text, caret and selection are its text part's: the list has the
    // keys, and a reader that follows it is told of its edits there.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            QAccessibleInterface* part = QAccessible::queryAccessibleInterface(list_->lineEdit());
            return part ? part->textInterface() : nullptr;
        }
        return ControlAccessible::interface_cast(t);
    }
    // What it shows, as a desktop's list offers its current item: a reader
    // that finds no item chosen reads the list's text.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return ControlAccessible::text(t);
        return shows_text() ? list_->lineEdit()->text() : QString();
    }
    int childCount() const override { return shows_text() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list_->view());
        return index == 1 && shows_text() ? QAccessible::queryAccessibleInterface(list_->lineEdit()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == list_->view()) return 0;
        return child->object() == list_->lineEdit() && shows_text() ? 1 : -1;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (control_.reachable()) names << showMenuAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return ControlAccessible::doAction(action);
        if (!control_.reachable()) return;
        if (list_->view()->isVisible()) list_->hidePopup();
        else list_->showPopup();
    }

private:
    bool shows_text() const { return !text_part_out_of_sight(*list_, control_); }
    QComboBox* list_;
};

// A label that says something, as it shows, without the marks that only
// keep its lines from breaking after a sign; not read where nobody sees it.
class LabelAccessible : public QAccessibleWidget, public Own {
public:
    LabelAccessible(QLabel* w, const Control& c) : QAccessibleWidget(w, QAccessible::StaticText), label_(w), control_(c) {}
    QString text(QAccessible::Text t) const override {
        return readable(t == QAccessible::Name ? label_->text() : QAccessibleWidget::text(t));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (control_.form().out_of_sight(control_)) s.invisible = true;
        return s;
    }

private:
    QLabel* label_;
    const Control& control_;
};

// The text part of a list: the list's own widget, when the object is one.
ControlWidget* list_of_text_part(QObject* o) {
    QObject* parent = o->parent();
    auto* list = parent ? dynamic_cast<ControlWidget*>(parent) : nullptr;
    return list && list->control().kind() == ControlKind::combo_box ? list : nullptr;
}

// The view's interface for an object; null leaves it to Qt (labels, lines,
// frames, list boxes).
QAccessibleInterface* own_interface(QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    if (auto* window = dynamic_cast<FormWindow*>(o)) return new WindowAccessible(window);
    if (auto* cw = dynamic_cast<ControlWidget*>(o)) {
        Control& c = cw->control();
        QWidget* w = cw->widget();
        switch (c.kind()) {
        case ControlKind::option_button: return new OptionAccessible(w, static_cast<OptionButton&>(c));
        case ControlKind::text_box:
            return new LineAccessible(static_cast<QLineEdit*>(w), static_cast<EditBase&>(c), w);
        case ControlKind::rich_text_box:
            return new RichAccessible(static_cast<QTextEdit*>(w), static_cast<EditBase&>(c));
        case ControlKind::combo_box: return new ListAccessible(static_cast<QComboBox*>(w), c);
        // A key that does nothing is one still, as a click finds it.
        case ControlKind::button: return new KeyAccessible(w, c);
        case ControlKind::label:
        case ControlKind::frame:
            if (c.acts_as_key()) return new KeyAccessible(w, c);
            if (auto* label = qobject_cast<QLabel*>(w)) return new LabelAccessible(label, c);
            return nullptr;
        case ControlKind::picture_box: return c.acts_as_key() ? new KeyAccessible(w, c) : nullptr;
        default: return nullptr;
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        if (ControlWidget* list = list_of_text_part(o))
            return new LineAccessible(edit, static_cast<EditBase&>(list->control()), list->widget(),
                                      static_cast<QComboBox*>(list->widget()));
    return nullptr;
}

QAccessibleInterface* factory(const QString&, QObject* o) { return own_interface(o); }

}  // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void renew_accessible_interface(QObject* widget) {
    // Only an active bridge asks for interfaces while widgets are built; the
    // next question after this one gets the view's.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Own*>(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QString window_name(const Form& f) {
    const std::u16string_view name = f.app().reader_names().window(f);
    return readable(from_view(name.empty() ? std::u16string_view(f.state().caption) : name));
}

QString reader_name(const Control& c) {
    const ControlName* row = c.form().app().reader_names().control(c);
    if (row && row->first) return readable(table_name(c, *row));
    const QString caption = is_box(c) ? QString() : shown(c.props()).simplified();
    if (says_something(caption)) return readable(caption);
    if (!c.props().tooltip.empty()) return readable(from_view(c.props().tooltip));
    if (row) return readable(table_name(c, *row));
    // A letter key without a tooltip types its letter.
    return is_letter(caption) ? caption : QString();
}

void report_text_changes_from_the_model(QTextEdit& box) {
    // Qt's text control, which made the box's document (its parent) and
    // edits it for the box, hears of the document's changes only to tell a
    // screen reader.
    QObject* control = box.document()->parent();
    if (control && control->inherits("QWidgetTextControl"))
        QObject::disconnect(box.document(), &QTextDocument::contentsChange, control, nullptr);
}

void for_each_named_by(const Control& label, const std::function<void(const Control&)>& f) {
    for (const ControlName& row : label.form().app().reader_names().controls) {
        if (row.label != label.name() || (!row.form.empty() && row.form != label.form().name())) continue;
        if (const Control* box = namesake_at_place_of(label, row.control)) f(*box);
    }
}

}  // namespace platform::qt
