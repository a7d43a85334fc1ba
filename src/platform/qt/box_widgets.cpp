#include "platform/qt/widget_kinds.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <optional>

#include "platform/qt/look.h"
#include "platform/qt/reader_geometry.h"

namespace platform::qt {

namespace {

class TextWidget : public QLineEdit, public ControlWidget {
public:
    TextWidget(TextBox& c, QWidget* parent) : QLineEdit(parent), ControlWidget(c), box_(c) {
        setFrame(false);
        setTextMargins(edge_width, 0, edge_width, 0);
        leave_editing_to_the_model(*this);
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
    static int text_room(int width) { return line_edit_room(width - 2 * edge_width); }
    void report() { report_caret(*this, box_); }
    TextBox& box_;
};

// Where a line edit shows its characters: its text's caret places, measured
// once per text and font, from where its line starts, which it moves only as
// it paints (its scroll, which also aligns a short text, is set there).
class ShownCharacters : public QObject {
public:
    static ShownCharacters& of(QLineEdit& e) {
        for (QObject* child : e.children())
            if (auto* s = dynamic_cast<ShownCharacters*>(child)) return *s;
        return *new ShownCharacters(e);
    }
    QRect character(int at) {
        const QString t = edit_.text();
        const int n = static_cast<int>(t.size());
        if (at < 0 || at > n) return {};
        const std::vector<qreal>& x = places_.of(t, edit_.font());
        if (!start_ || start_->paints != paints_ || start_->contents != edit_.contentsRect() ||
            start_->margins != edit_.textMargins() || start_->font != edit_.font()) {
            // Qt's caret rectangle starts 5 pixels before the caret's line, at the top of the text's line.
            const QRect caret = edit_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
            start_ = Start{paints_, edit_.contentsRect(), edit_.textMargins(), edit_.font(),
                           QPoint(caret.left() + 5 - qRound(x[edit_.cursorPosition()]), caret.top()),
                           QFontMetrics(edit_.font()).height()};
        }
        const int left = qRound(x[at]), right = at < n ? qRound(x[at + 1]) : left + 1;
        return {start_->line.x() + std::min(left, right), start_->line.y(), std::max(1, std::abs(right - left)),
                start_->height};
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    explicit ShownCharacters(QLineEdit& e) : QObject(&e), edit_(e) { e.installEventFilter(this); }
    struct Start {
        unsigned paints;
        QRect contents;
        QMargins margins;
        QFont font;
        QPoint line;  // where caret place 0 shows
        int height;
    };
    QLineEdit& edit_;
    LinePlaces places_;
    unsigned paints_ = 0;
    std::optional<Start> start_;
};

}  // namespace

QRect shown_line_character(QLineEdit& e, int at) { return ShownCharacters::of(e).character(at); }

void report_caret(QLineEdit& e, EditBase& box) {
    if (!e.hasFocus()) return;   // only the user's own caret moves
    if (e.hasSelectedText())
        box.user_select(e.selectionStart(), static_cast<int>(e.selectedText().size()));
    else
        box.user_select(e.cursorPosition(), 0);
}

void show_selection(QLineEdit& e, const EditBase& box) {
    if (!e.hasFocus()) {
        if (e.cursorPosition() != 0 || e.hasSelectedText()) e.setCursorPosition(0);
        return;
    }
    int anchor, caret;
    position_of_selection(box, anchor, caret);
    if (anchor == caret)
        e.setCursorPosition(caret);
    else
        e.setSelection(anchor, caret - anchor);
}

void leave_editing_to_the_model(QWidget& w) {
    w.setFocusPolicy(Qt::ClickFocus);
    w.setContextMenuPolicy(Qt::NoContextMenu);
    w.setAcceptDrops(false);
}

ControlWidget* make_text_widget(TextBox& c, QWidget* parent) { return new TextWidget(c, parent); }

}  // namespace platform::qt
