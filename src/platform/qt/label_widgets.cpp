#include "platform/qt/widget_kinds.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/look.h"

namespace platform::qt {

namespace {

// How far inside a key's face its focus mark runs: clear of the raised edge.
constexpr int focus_inset = edge_width + 1;

// ---- labels and frames ----
class LabelWidget : public QLabel, public ControlWidget {
public:
    LabelWidget(Control& c, QWidget* parent) : QLabel(parent), ControlWidget(c) {
        setWordWrap(true);
        if (c.kind() == ControlKind::frame) setFrameShape(QFrame::Box);
    }
    QWidget* widget() override { return this; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (caption_changed(p, was, all) || p.height != was.height) {
            // The whole caption shows: a longer one gets a smaller font.
            const QString text = breaking_only_at_blanks(shown(p));
            const QSize room(p.width - 2 * frameWidth(), p.height - 2 * frameWidth());
            setFont(font_for_caption(qt_font(p.font), text, room));
            setText(text);
            prepare_caption();
        }
        if (all || p.alignment != was.alignment) setAlignment(qt_alignment(p.alignment) | Qt::AlignTop);
        if (colours_changed(p, was, all)) {
            setAutoFillBackground(p.back_colour != default_colour);
            set_colours(*this, p, QPalette::WindowText, QPalette::Window);
        }
    }
    // A caption on one line is drawn from its prepared layout, with the
    // pixels QLabel gives it; anything else QLabel draws itself. A label
    // that acts as a key shows the focus mark round it.
    void paintEvent(QPaintEvent* e) override {
        if (!one_line_ || !isEnabled()) {
            QLabel::paintEvent(e);
        } else {
            QPainter painter(this);
            QStyleOption opt;
            opt.initFrom(this);
            painter.setPen(QPen(opt.palette.brush(foregroundRole()), painter.pen().widthF()));
            painter.setFont(font());
            caption_.draw(painter, contentsRect(), alignment());
        }
        if (hasFocus()) {
            QPainter painter(this);
            draw_focus_mark(painter, rect(), palette().color(QPalette::WindowText));
        }
    }
    // A press on a label is the label's, never the window's background.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }

private:
    // Plain text that fits on one line of a label without a frame, where the
    // layout QLabel would make is a single line at the top.
    void prepare_caption() {
        const QString t = text();
        one_line_ = frameWidth() == 0 && !t.isEmpty() && !Qt::mightBeRichText(t) && !t.contains(QLatin1Char('\n')) &&
                    !t.front().isSpace() && !t.back().isSpace();
        if (!one_line_) return;
        caption_.prepare(t, font());
        one_line_ = caption_.width() <= contentsRect().width();
    }
    PreparedCaption caption_;
    bool one_line_ = false;
};

// A label's plain caption laid out as QLabel draws it (QPainter::drawText in
// its contents, less its margin and a frame's indent): broken into lines at
// its width when it wraps, the lines one under another from the top, each
// aligned on its own. A caption on one line is drawn at the same places.
class CaptionLines {
public:
    explicit CaptionLines(const QLabel& label) : layout_(drawn_text(label), label.font()) {
        room_ = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        align_ = QStyle::visualAlignment(Qt::LeftToRight, label.alignment());
        const int indent = label.indent() < 0 && label.frameWidth() > 0
                               ? label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin()
                               : label.indent();
        if (indent > 0) {
            if (align_ & Qt::AlignLeft) room_.setLeft(room_.left() + indent);
            else if (align_ & Qt::AlignRight) room_.setRight(room_.right() - indent);
            else if (align_ & Qt::AlignTop) room_.setTop(room_.top() + indent);
            else if (align_ & Qt::AlignBottom) room_.setBottom(room_.bottom() - indent);
        }
        QTextOption option = layout_.textOption();
        option.setTextDirection(Qt::LeftToRight);
        layout_.setTextOption(option);
        const qreal width = label.wordWrap() ? std::max(0, room_.width()) : qreal(0x01000000);
        const qreal leading = QFontMetricsF(label.font()).leading();
        qreal height = -leading;
        layout_.beginLayout();
        for (QTextLine l = layout_.createLine(); l.isValid(); l = layout_.createLine()) {
            l.setLineWidth(width);
            height = std::ceil(height + leading);
            l.setPosition(QPointF(0, height));
            height += l.ascent() + l.descent();
            if (height >= room_.height()) break;  // what follows is not drawn
        }
        layout_.endLayout();
        top_ = align_ & Qt::AlignBottom    ? room_.height() - height
               : align_ & Qt::AlignVCenter ? (room_.height() - height) / 2
                                           : 0;
    }
    // In the label; nothing for a character not drawn.
    QRect character(int at) const {
        const QTextLine l = layout_.lineForTextPosition(at);
        if (!l.isValid()) return {};
        const qreal x = l.cursorToX(at);
        const qreal next = at < l.textStart() + l.textLength() ? l.cursorToX(at + 1) : x + 1;
        const QPoint corner = QPointF(room_.left() + left_of(l) + std::min(x, next), room_.top() + top_ + l.y()).toPoint();
        return {corner, QSize(std::max(1, qRound(std::abs(next - x))), qRound(l.ascent() + l.descent()))};
    }
    // The position nearest a point of the label, on the line drawn there or the nearest one.
    int position_at(QPoint p) const {
        const int lines = layout_.lineCount();
        if (lines == 0) return 0;
        int n = 0;
        while (n + 1 < lines && room_.top() + top_ + layout_.lineAt(n + 1).y() <= p.y()) ++n;
        const QTextLine l = layout_.lineAt(n);
        return l.xToCursor(p.x() - room_.left() - left_of(l));
    }

private:
    // As drawText takes it: a line break breaks the line, a return is a blank.
    static QString drawn_text(const QLabel& label) {
        QString t = label.text();
        if (Qt::mightBeRichText(t)) return {};
        for (QChar& c : t) {
            if (c == u'\r') c = u' ';
            else if (c == u'\n') c = QChar::LineSeparator;
        }
        return t;
    }
    qreal left_of(const QTextLine& l) const {
        if (align_ & Qt::AlignRight) return room_.width() - l.horizontalAdvance();
        if (align_ & Qt::AlignHCenter) return (room_.width() - l.horizontalAdvance()) / 2;
        return 0;
    }
    QTextLayout layout_;
    QRect room_;
    Qt::Alignment align_;
    qreal top_ = 0;
};

// ---- keys ----
class ButtonWidget : public QPushButton, public ControlWidget {
public:
    ButtonWidget(Control& c, QWidget* parent) : QPushButton(parent), ControlWidget(c) {
        // A key has the keys only from Tab: a click leaves them in the box.
        // Space and Enter reach it only through the model, which presses it.
        // One that does nothing never has them.
        setFocusPolicy(c.can_have_keys() ? Qt::TabFocus : Qt::NoFocus);
        QObject::connect(this, &QPushButton::clicked, [&c] { c.user_click(); });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (caption_changed(p, was, all)) {
            const QString text = shown(p);
            setFont(fitted_font(qt_font(p.font), text, p.width - 2 * edge_width - 2));
            setText(text);
            // One line: line breaks would show as blanks.
            QString line = text;
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
            caption_.prepare(line, font());
        }
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::ButtonText, QPalette::Button);
    }
    // A flat face in the design's back colour with a raised edge; the caption
    // centred on the whole key. A key designed without an edge shows one only
    // while it is held down, so a press is still seen.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        if (isDown())
            draw_edge(painter, rect(), Edge::pressed);
        else if (control().design().border)
            draw_edge(painter, rect(), Edge::raised);
        painter.setFont(font());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const int shift = isDown() ? 1 : 0;
        caption_.draw(painter, rect().translated(shift, shift), Qt::AlignCenter);
        if (hasFocus())
            draw_focus_mark(painter, rect().adjusted(focus_inset, focus_inset, -focus_inset, -focus_inset),
                            palette().color(QPalette::Active, QPalette::ButtonText));
    }

private:
    PreparedCaption caption_;
};

class OptionWidget : public QRadioButton, public ControlWidget {
public:
    OptionWidget(OptionButton& c, QWidget* parent) : QRadioButton(parent), ControlWidget(c), option_(c) {
        setAutoExclusive(false);  // the model keeps the group
        setFocusPolicy(Qt::TabFocus);
        setBackgroundRole(QPalette::Window);
        setAutoFillBackground(true);
        QObject::connect(this, &QRadioButton::clicked, [this] {
            option_.user_click();
            // The model decides; show its value, not Qt's toggle.
            const QSignalBlocker b(this);
            setChecked(option_.value_state());
        });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (caption_changed(p, was, all)) {
            setFont(qt_font(p.font));
            setText(shown(p));
        }
        if (isChecked() != option_.value_state()) setChecked(option_.value_state());
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::WindowText, QPalette::Window);
    }
    // The focus mark round the caption.
    void paintEvent(QPaintEvent* e) override {
        QRadioButton::paintEvent(e);
        if (!hasFocus()) return;
        QStyleOptionButton o;
        initStyleOption(&o);
        const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &o, this);
        const int width = fontMetrics().horizontalAdvance(text()) + 4;
        const QRect caption = room.intersected(QRect(room.left(), room.top(), width, room.height()));
        QPainter painter(this);
        // A pixel inside the top and bottom, which a frame round the option may cover.
        draw_focus_mark(painter, caption.adjusted(0, 1, 0, -2), palette().color(QPalette::WindowText));
    }

private:
    OptionButton& option_;
};

// ---- pictures and lines ----
class PictureWidget : public QWidget, public ControlWidget {
public:
    PictureWidget(PictureBox& c, QWidget* parent, const PicturePainter& pictures)
        : QWidget(parent), ControlWidget(c), picture_(c), pictures_(pictures) {
        setFocusPolicy(c.can_have_keys() ? Qt::TabFocus : Qt::NoFocus);
    }
    QWidget* widget() override { return this; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        const auto& r = picture_.region();
        const QRegion mask = r ? QRegion(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top),
                                         QRegion::Ellipse)
                               : QRegion();
        if (mask != this->mask()) mask.isEmpty() ? clearMask() : setMask(mask);
        if (colours_changed(p, was, all)) update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Props& p = control().props();
        if (p.back_colour != default_colour) painter.fillRect(rect(), qt_colour(p.back_colour));
        if (pictures_) pictures_(painter, rect(), picture_.picture());
        if (!hasFocus()) return;
        // Inside the picture's own shape, where it shows.
        const auto& r = picture_.region();
        const QRect shape = r ? QRect(r->left, r->top, r->right - r->left, r->bottom - r->top) : rect();
        draw_focus_mark(painter, shape.adjusted(focus_inset, focus_inset, -focus_inset, -focus_inset),
                        QColor(Qt::black), r.has_value());
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }

private:
    PictureBox& picture_;
    const PicturePainter& pictures_;
};

// A line covers its bounding box and lets the mouse through to what lies below.
class LineWidget : public QWidget, public ControlWidget {
public:
    LineWidget(LineShape& c, QWidget* parent) : QWidget(parent), ControlWidget(c), line_(c) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QWidget* widget() override { return this; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        const auto e = line_.ends_state();
        const bool moved = all || e.x1 != ends_.x1 || e.y1 != ends_.y1 || e.x2 != ends_.x2 || e.y2 != ends_.y2;
        if (moved) {
            ends_ = e;
            // Room for the whole pen, which lies on both sides of the line.
            const int w = std::max(1, line_.design().border_width);
            setGeometry(QRect(QPoint(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                              QPoint(std::max(e.x1, e.x2), std::max(e.y1, e.y2)))
                            .adjusted(-w, -w, w, w));
        }
        if (moved || colours_changed(p, was, all)) update();
    }
    void paintEvent(QPaintEvent*) override {
        const auto e = line_.ends_state();
        const Props& p = control().props();
        QPainter painter(this);
        QPen pen(p.fore_colour == default_colour ? QColor(Qt::black) : qt_colour(p.fore_colour));
        pen.setWidth(std::max(1, line_.design().border_width));
        painter.setPen(pen);
        const QPoint o = geometry().topLeft();
        painter.drawLine(QPoint(e.x1, e.y1) - o, QPoint(e.x2, e.y2) - o);
    }

private:
    LineShape& line_;
    LineShape::Ends ends_{};
};

}  // namespace

ControlWidget* make_label_widget(Control& c, QWidget* parent) { return new LabelWidget(c, parent); }
ControlWidget* make_button_widget(Control& c, QWidget* parent) { return new ButtonWidget(c, parent); }
ControlWidget* make_option_widget(OptionButton& c, QWidget* parent) { return new OptionWidget(c, parent); }
ControlWidget* make_picture_widget(PictureBox& c, QWidget* parent, const PicturePainter& pictures) {
    return new PictureWidget(c, parent, pictures);
}
ControlWidget* make_line_widget(LineShape& c, QWidget* parent) { return new LineWidget(c, parent); }

QRect shown_caption_character(const QLabel& label, int at) { return CaptionLines(label).character(at); }

int caption_position_at(const QLabel& label, QPoint at) { return CaptionLines(label).position_at(at); }

}  // namespace platform::qt
