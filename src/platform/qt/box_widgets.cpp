/*
 * A one-line text box built on QLineEdit whose text, font and selection come from the model's box.
 * sync_kind copies across only the properties that changed since the last sync, and show_selection
 * puts the model's selection onto the field. Caret moves made by the user go the other way,
 * through report_caret to user_select. The field's own edits, context menu and drops are turned
 * off.
 */
#include "platform/qt/widget_kinds.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/qt/look.h"

namespace platform::qt {

namespace {

class TextWidget : public QLineEdit, public ControlWidget {
public:
    TextWidget(TextBox& c, QWidget* parent) : QLineEdit(parent), ControlWidget(c), box_(c) {
        setFrame(false);
        setTextMargins(edge_width, 0, edge_width, 0);
        leave_editing_to_the_model(*this);
        // Both signals also fire when the program moves the caret, so those calls run with the
        // field's signals blocked.
        QObject::connect(this, &QLineEdit::cursorPositionChanged, [this] { report(); });
        QObject::connect(this, &QLineEdit::selectionChanged, [this] { report(); });
    }
    QWidget* widget() override { return this; }
    bool edits_text() const override { return true; }

protected:
    // The platform's value box: a sunken edge round the field.
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        QPainter painter(this);
        draw_edge(painter, rect(), Edge::sunken);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // Blocking signals keeps the selection shown here from reaching report() as if the user
        // had moved the caret.
        const QSignalBlocker b(this);
        show_selection(*this, box_);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        const QSignalBlocker b(this);
        show_selection(*this, box_);
    }
    void sync_kind(const Props& p, const Props& was, bool all) override {
        const QString t = shown_text(p.font.name, box_.text_state());
        if (!box_.design().accepts_paste) {
            // An output box shows its whole text: a longer one gets a smaller font.
            if (font_changed(p, was, all) || p.width != was.width || t != text())
                setFont(font_for_line(qt_font(p.font), t, text_room(p.width)));
        } else if (font_changed(p, was, all)) {
            setFont(qt_font(p.font));
        }
        if (all || p.alignment != was.alignment) setAlignment(qt_alignment(p.alignment) | Qt::AlignVCenter);
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        if (t != text()) setText(t);
        show_selection(*this, box_);
    }

private:
    // The edge is drawn inside the field, so its width comes off both sides before the text room
    // is worked out.
    static int text_room(int width) { return line_edit_room(width - 2 * edge_width); }
    void report() { report_caret(*this, box_); }
    TextBox& box_;
};

}  // namespace

void report_caret(QLineEdit& e, EditBase& box) {
    if (!e.hasFocus()) return;   // only the user's own caret moves
    // A selection goes to the model as its start and length, and a bare caret as its position with
    // length 0.
    if (e.hasSelectedText())
        box.user_select(e.selectionStart(), static_cast<int>(e.selectedText().size()));
    else
        box.user_select(e.cursorPosition(), 0);
}

void show_selection(QLineEdit& e, const EditBase& box) {
    if (!e.hasFocus()) {
        // Without focus, the field keeps the caret at 0 and drops any selection.
        if (e.cursorPosition() != 0 || e.hasSelectedText()) e.setCursorPosition(0);
        return;
    }
    int anchor, caret;
    position_of_selection(box, anchor, caret);
    // A backward selection gives a negative length. For example, anchor 5 and caret 2 give
    // setSelection(5, -3), which leaves the caret at 2.
    if (anchor == caret)
        e.setCursorPosition(caret);
    else
        e.setSelection(anchor, caret - anchor);
}

void leave_editing_to_the_model(QWidget& w) {
    // With click focus only, Tab never lands here; with no context menu and no drops, no text
    // reaches the field except through the model.
    w.setFocusPolicy(Qt::ClickFocus);
    w.setContextMenuPolicy(Qt::NoContextMenu);
    w.setAcceptDrops(false);
}

ControlWidget* make_text_widget(TextBox& c, QWidget* parent) { return new TextWidget(c, parent); }

}  // namespace platform::qt
