#include "platform/qt/widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "platform/qt/fonts.h"
#include "platform/qt/item_model.h"
#include "platform/qt/look.h"

namespace platform::qt {

bool is_lightweight(ControlKind k) { return k == ControlKind::label || k == ControlKind::line; }

namespace {

Qt::Alignment qt_alignment(int a) {
    switch (a) {
    case align_right: return Qt::AlignRight;
    case align_centre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QString shown(const Props& p) { return shown_text(p.font.name, p.caption); }

// What a caption's look depends on: its text, its font and the room it has.
bool caption_changed(const Props& p, const Props& was, bool all) {
    return all || p.caption != was.caption || !(p.font == was.font) || p.width != was.width;
}
bool colours_changed(const Props& p, const Props& was, bool all) {
    return all || p.fore_colour != was.fore_colour || p.back_colour != was.back_colour;
}
bool font_changed(const Props& p, const Props& was, bool all) { return all || !(p.font == was.font); }

bool same_runs(const std::vector<Run>& a, const std::vector<Run>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Run& x, const Run& y) {
        return x.start == y.start && x.length == y.length && x.font == y.font;
    });
}

void position_of_selection(const EditBase& e, int& anchor, int& caret) {
    anchor = e.sel_start_state();
    caret = anchor + e.sel_length_state();
}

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
        if (caption_changed(p, was, all)) {
            const QString text = shown(p);
            setFont(fitted_font(qt_font(p.font), text, p.width - 2 * frameWidth()));
            setText(breaking_only_at_blanks(text));
            prepare_caption();
        }
        if (all || p.alignment != was.alignment) setAlignment(qt_alignment(p.alignment) | Qt::AlignTop);
        if (colours_changed(p, was, all)) {
            setAutoFillBackground(p.back_colour != default_colour);
            set_colours(*this, p, QPalette::WindowText, QPalette::Window);
        }
    }
    // A caption on one line is drawn from its prepared layout, with the
    // pixels QLabel gives it; anything else QLabel draws itself.
    void paintEvent(QPaintEvent* e) override {
        if (!one_line_ || !isEnabled()) return QLabel::paintEvent(e);
        QPainter painter(this);
        QStyleOption opt;
        opt.initFrom(this);
        painter.setPen(QPen(opt.palette.brush(foregroundRole()), painter.pen().widthF()));
        painter.setFont(font());
        caption_.draw(painter, contentsRect(), alignment());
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

// ---- keys ----
class ButtonWidget : public QPushButton, public ControlWidget {
public:
    ButtonWidget(Control& c, QWidget* parent) : QPushButton(parent), ControlWidget(c) {
        // A focused key would also be clicked by Space and Enter.
        setFocusPolicy(Qt::NoFocus);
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
    }

private:
    PreparedCaption caption_;
};

class OptionWidget : public QRadioButton, public ControlWidget {
public:
    OptionWidget(OptionButton& c, QWidget* parent) : QRadioButton(parent), ControlWidget(c), option_(c) {
        setAutoExclusive(false);  // the model keeps the group
        setFocusPolicy(Qt::NoFocus);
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

private:
    OptionButton& option_;
};

// ---- pictures and lines ----
class PictureWidget : public QWidget, public ControlWidget {
public:
    PictureWidget(PictureBox& c, QWidget* parent, const PicturePainter& pictures)
        : QWidget(parent), ControlWidget(c), picture_(c), pictures_(pictures) {}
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
            const int w = std::max(1, line_.design().border_width);
            setGeometry(QRect(QPoint(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                              QPoint(std::max(e.x1, e.x2), std::max(e.y1, e.y2)))
                            .adjusted(0, 0, w, w));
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

// ---- boxes ----
// Every edit reaches the model through the view's key routing; the widget
// only reports where the user put the caret or the selection.
void report_caret(QLineEdit& e, EditBase& box) {
    if (!e.hasFocus()) return;   // only the user's own caret moves
    if (e.hasSelectedText())
        box.user_select(e.selectionStart(), static_cast<int>(e.selectedText().size()));
    else
        box.user_select(e.cursorPosition(), 0);
}

// A box takes the keys only when the model says so, and no edit reaches it but
// through the model: no context menu, no drops.
void leave_editing_to_the_model(QWidget& w) {
    w.setFocusPolicy(Qt::ClickFocus);
    w.setContextMenuPolicy(Qt::NoContextMenu);
    w.setAcceptDrops(false);
}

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
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (font_changed(p, was, all)) setFont(qt_font(p.font));
        if (all || p.alignment != was.alignment) setAlignment(qt_alignment(p.alignment) | Qt::AlignVCenter);
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        const QString t = shown_text(p.font.name, box_.text_state());
        if (t != text()) setText(t);
        int anchor, caret;
        position_of_selection(box_, anchor, caret);
        if (anchor == caret) setCursorPosition(caret);
        else setSelection(anchor, caret - anchor);
    }

private:
    void report() { report_caret(*this, box_); }
    TextBox& box_;
};

class RichWidget : public QTextEdit, public ControlWidget {
public:
    RichWidget(RichTextBox& c, QWidget* parent) : QTextEdit(parent), ControlWidget(c), box_(c) {
        setUndoRedoEnabled(false);
        leave_editing_to_the_model(*this);
        setFrameShape(QFrame::NoFrame);
        // The boxes have no scroll bars: the caret scrolls the text, as in a one-line list box.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAcceptRichText(false);
        QObject::connect(this, &QTextEdit::cursorPositionChanged, [this] { report(); });
        QObject::connect(this, &QTextEdit::selectionChanged, [this] { report(); });
    }
    QWidget* widget() override { return this; }
    bool edits_text() const override { return true; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        std::vector<Run> runs = box_.runs();
        const QString shown = shown_rich_text(box_.text_state(), runs);
        if (shown != shown_ || !same_runs(runs, runs_)) {
            update_document(shown, runs);
            shown_ = shown;
            runs_ = std::move(runs);
        }
        if (box_.alignment_state() != alignment_) {
            alignment_ = box_.alignment_state();
            QTextBlockFormat b;
            b.setAlignment(qt_alignment(alignment_));
            QTextCursor all(document());
            all.select(QTextCursor::Document);
            all.mergeBlockFormat(b);
        }
        const int anchor = box_.caret_state() == box_.sel_start_state()
                               ? box_.sel_start_state() + box_.sel_length_state()
                               : box_.sel_start_state();
        const int caret = box_.caret_state();
        QTextCursor cur = textCursor();
        if (cur.anchor() != anchor || cur.position() != caret) {
            cur.setPosition(anchor);
            cur.setPosition(caret, QTextCursor::KeepAnchor);
            setTextCursor(cur);
        }
        // What typing at the caret gets, so the caret has the right height.
        const Font insertion = box_.insertion_font();
        if (!(insertion == insertion_)) {
            insertion_ = insertion;
            QTextCharFormat f;
            f.setFont(qt_font(insertion));
            setCurrentCharFormat(f);
        }
    }

private:
    static QString shown_rich_text(const std::u16string& text, const std::vector<Run>& runs) {
        QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        for (const Run& r : runs) {
            const SignFont sf = sign_font(r.font.name);
            if (sf == SignFont::none) continue;
            for (int i = r.start; i < r.start + r.length; ++i) s[i] = QChar(shown_char(sf, s[i].unicode()));
        }
        return s;
    }
    static QTextCharFormat char_format(const Font& font) {
        QTextCharFormat f;
        f.setFont(qt_font(font));
        return f;
    }
    // Touches only what changed, so a long text costs little per key: the
    // edited stretch of text, then the characters whose format changed.
    void update_document(const QString& shown, const std::vector<Run>& runs) {
        const qsizetype old_n = shown_.size(), new_n = shown.size();
        qsizetype head = 0;
        while (head < old_n && head < new_n && shown_[head] == shown[head]) ++head;
        qsizetype tail = 0;
        while (tail < old_n - head && tail < new_n - head && shown_[old_n - 1 - tail] == shown[new_n - 1 - tail]) ++tail;
        QTextCursor cur(document());
        cur.beginEditBlock();
        if (head != old_n || head != new_n) {
            cur.setPosition(static_cast<int>(head));
            cur.setPosition(static_cast<int>(old_n - tail), QTextCursor::KeepAnchor);
            cur.insertText(shown.mid(head, new_n - head - tail));
        }
        // The old formats where the text was kept, at their new places; the
        // edited stretch has none.
        std::vector<Run> kept;
        const int edit_end = static_cast<int>(new_n - tail), shift = static_cast<int>(new_n - old_n);
        for (const Run& r : runs_) {
            const int a = r.start, b = r.start + r.length;
            if (a < head) kept.push_back({a, std::min<int>(b, static_cast<int>(head)) - a, r.font});
            const int ta = std::max<int>(a, static_cast<int>(old_n - tail));
            if (b > ta) kept.push_back({ta + shift, b - ta, r.font});
        }
        std::size_t k = 0;
        for (const Run& r : runs) {
            int at = r.start;
            const int end = r.start + r.length;
            while (at < end) {
                while (k < kept.size() && kept[k].start + kept[k].length <= at) ++k;
                int next;
                bool same;
                if (k < kept.size() && kept[k].start <= at) {
                    next = std::min(end, kept[k].start + kept[k].length);
                    same = kept[k].font == r.font;
                } else {
                    next = k < kept.size() ? std::min(end, kept[k].start) : end;
                    same = false;
                }
                if (!same || (at < edit_end && next > head)) {
                    cur.setPosition(at);
                    cur.setPosition(next, QTextCursor::KeepAnchor);
                    cur.setCharFormat(char_format(r.font));
                }
                at = next;
            }
        }
        cur.endEditBlock();
    }
    void report() {
        const QTextCursor c = textCursor();
        box_.user_select(c.anchor(), c.position() - c.anchor());
    }
    RichTextBox& box_;
    QString shown_;
    std::vector<Run> runs_;
    int alignment_ = -1;
    Font insertion_{u"", -1, false};
};

// ---- lists ----
// Both list kinds show their items through an ItemModel over the forms
// model's list: a history of thousands of entries costs the same per "=" as
// an empty one.

class ComboWidget : public QComboBox, public ControlWidget {
public:
    ComboWidget(ComboBox& c, QWidget* parent) : QComboBox(parent), ControlWidget(c), combo_(c) {
        setEditable(true);
        setFocusPolicy(Qt::ClickFocus);
        setInsertPolicy(QComboBox::NoInsert);
        setModel(&items_);
        leave_editing_to_the_model(*lineEdit());
        // The widget never edits by itself, so nothing would ever be completed.
        lineEdit()->setCompleter(nullptr);
        // A pick of the item already chosen is a click too.
        QObject::connect(this, &QComboBox::activated, [this](int i) { combo_.user_pick(i); });
        QObject::connect(lineEdit(), &QLineEdit::cursorPositionChanged, [this] { report(); });
        QObject::connect(lineEdit(), &QLineEdit::selectionChanged, [this] { report(); });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }
    bool edits_text() const override { return true; }

protected:
    // A closed list changes only by a pick from the open list, which the model sees.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    void sync_kind(const Props& p, const Props& was, bool all) override {
        // the edit part is a child: its signals are not blocked with the combo's
        const QSignalBlocker edit_blocked(lineEdit());
        if (font_changed(p, was, all)) setFont(qt_font(p.font));
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        items_.follow(p.font.name);
        if (currentIndex() != combo_.list_index_state()) setCurrentIndex(combo_.list_index_state());
        const QString t = shown_text(p.font.name, combo_.text_state());
        if (t != lineEdit()->text()) lineEdit()->setText(t);
        int anchor, caret;
        position_of_selection(combo_, anchor, caret);
        if (anchor == caret) lineEdit()->setCursorPosition(caret);
        else lineEdit()->setSelection(anchor, caret - anchor);
    }

private:
    void report() { report_caret(*lineEdit(), combo_); }
    ComboBox& combo_;
    ItemModel items_{combo_.item_list_state(), this};
};

class ListWidget : public QListView, public ControlWidget {
public:
    ListWidget(ListBox& c, QWidget* parent) : QListView(parent), ControlWidget(c), list_(c) {
        setModel(&items_);
        QObject::connect(this, &QListView::clicked, [this](const QModelIndex& i) { list_.user_pick(i.row()); });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (font_changed(p, was, all)) setFont(qt_font(p.font));
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        items_.follow(p.font.name);
        if (currentIndex().row() != list_.list_index_state()) setCurrentIndex(items_.index(list_.list_index_state()));
    }

private:
    ListBox& list_;
    ItemModel items_{list_.item_list_state(), this};
};

}  // namespace

void ControlWidget::sync() {
    QWidget* w = widget();
    const QSignalBlocker block(w);
    const Props& p = control_.props();
    const bool all = !synced_;
    const QRect g(p.left, p.top, p.width, p.height);
    if (control_.kind() != ControlKind::line &&
        (all || p.left != shown_.left || p.top != shown_.top || p.width != shown_.width || p.height != shown_.height))
        w->setGeometry(g);
    if (container_) {
        // A control in a frame is clipped to the frame's inside, so the
        // frame's outline stays whole.
        const Props& f = container_->props();
        const QRect inside = QRect(f.left + 1, f.top + 1, f.width - 2, f.height - 2).intersected(g);
        const QRegion clip(inside.translated(-g.topLeft()));
        if (w->mask() != clip) w->setMask(clip);
    }
    if (all || p.enabled != shown_.enabled) w->setEnabled(p.enabled);
    if (all || p.tooltip != shown_.tooltip) w->setToolTip(QString::fromStdU16String(p.tooltip));
    sync_kind(p, shown_, all);
    if (all || p.visible != shown_.visible) w->setVisible(p.visible);
    shown_ = p;
    synced_ = true;
}

bool draws_something(const Control& c, Colour form_back, bool drawing_below) {
    const Props& p = c.props();
    if (!p.visible) return false;
    if (c.kind() != ControlKind::label) return true;
    const bool own_colour = p.back_colour != default_colour && (p.back_colour != form_back || drawing_below);
    return !p.caption.empty() || !p.tooltip.empty() || own_colour;
}

ControlWidget* make_control_widget(Control& c, QWidget* parent, const PicturePainter& pictures) {
    switch (c.kind()) {
    case ControlKind::label:
    case ControlKind::frame: return new LabelWidget(c, parent);
    case ControlKind::button: return new ButtonWidget(c, parent);
    case ControlKind::option_button: return new OptionWidget(static_cast<OptionButton&>(c), parent);
    case ControlKind::picture_box: return new PictureWidget(static_cast<PictureBox&>(c), parent, pictures);
    case ControlKind::line: return new LineWidget(static_cast<LineShape&>(c), parent);
    case ControlKind::text_box: return new TextWidget(static_cast<TextBox&>(c), parent);
    case ControlKind::rich_text_box: return new RichWidget(static_cast<RichTextBox&>(c), parent);
    case ControlKind::combo_box: return new ComboWidget(static_cast<ComboBox&>(c), parent);
    case ControlKind::list_box: return new ListWidget(static_cast<ListBox&>(c), parent);
    case ControlKind::timer:
    case ControlKind::menu:
    case ControlKind::menu_item: return nullptr;
    }
    return nullptr;
}

ControlWidget* control_widget_of(QObject* o) {
    for (; o; o = o->parent()) {
        if (auto* cw = dynamic_cast<ControlWidget*>(o)) return cw;
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) return nullptr;
    }
    return nullptr;
}

}  // namespace platform::qt
