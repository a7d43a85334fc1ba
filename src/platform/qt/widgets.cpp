#include "platform/qt/widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "platform/qt/fonts.h"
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
    void sync_kind() override {
        const Props& p = control().props();
        const QString text = shown(p);
        setFont(fitted_font(qt_font(p.font), text, p.width - 2 * frameWidth()));
        setText(breaking_only_at_blanks(text));
        setAlignment(qt_alignment(p.alignment) | Qt::AlignTop);
        setAutoFillBackground(p.back_colour != default_colour);
        set_colours(*this, p, QPalette::WindowText, QPalette::Window);
    }
    // A press on a label is the label's, never the window's background.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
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
    void sync_kind() override {
        const Props& p = control().props();
        const QString text = shown(p);
        setFont(fitted_font(qt_font(p.font), text, p.width - 2 * edge_width - 2));
        setText(text);
        set_colours(*this, p, QPalette::ButtonText, QPalette::Button);
    }
    // A flat face in the design's back colour with a raised edge; the caption
    // centred on the whole key.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        draw_edge(painter, rect(), isDown() ? Edge::pressed : Edge::raised);
        painter.setFont(font());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const int shift = isDown() ? 1 : 0;
        painter.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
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
    void sync_kind() override {
        const Props& p = control().props();
        setFont(qt_font(p.font));
        setText(shown(p));
        setChecked(option_.value_state());
        set_colours(*this, p, QPalette::WindowText, QPalette::Window);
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
    void sync_kind() override {
        const auto& r = picture_.region();
        const QRegion mask = r ? QRegion(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top),
                                         QRegion::Ellipse)
                               : QRegion();
        if (mask != this->mask()) mask.isEmpty() ? clearMask() : setMask(mask);
        update();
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
    void sync_kind() override {
        const auto e = line_.ends_state();
        const int w = std::max(1, line_.design().border_width);
        const QRect box = QRect(QPoint(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                                QPoint(std::max(e.x1, e.x2), std::max(e.y1, e.y2)))
                              .adjusted(0, 0, w, w);
        setGeometry(box);
        update();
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
    void sync_kind() override {
        const Props& p = control().props();
        setFont(qt_font(p.font));
        setAlignment(qt_alignment(p.alignment) | Qt::AlignVCenter);
        set_colours(*this, p, QPalette::Text, QPalette::Base);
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
    void sync_kind() override {
        const Props& p = control().props();
        set_colours(*this, p, QPalette::Text, QPalette::Base);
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
// Follows the model's items one insert at a time where it can: a history of
// thousands of entries costs the same per "=" as an empty one.
class ItemFollower {
public:
    // `list` is a QComboBox or a QListWidget: both insert, clear and add alike.
    template <class QtList>
    void follow(QtList& list, const ItemList& items, const std::u16string& font) {
        auto insert = [&](int at, const std::u16string& item) { list.insertItem(at, shown_text(font, item)); };
        auto rebuild = [&] {
            list.clear();
            QStringList all;
            for (const auto& item : items.items()) all << shown_text(font, item);
            list.addItems(all);
        };
        if (items.revision() == revision_ && font == font_) return;
        const auto inserts = font == font_ ? items.inserts_since(revision_) : std::nullopt;
        if (inserts && seen_ + inserts->size() == static_cast<std::size_t>(items.size())) {
            // Replay the inserts: each index is the item's place at the time,
            // so the items it names are found by replaying backwards.
            std::vector<int> places(inserts->begin(), inserts->end());
            for (std::size_t i = 0; i < places.size(); ++i) insert(places[i], item_after(items, places, i));
        } else {
            rebuild();
        }
        revision_ = items.revision();
        seen_ = static_cast<std::size_t>(items.size());
        font_ = font;
    }

private:
    // The item inserted by the i-th of `places`: its place now, after the later inserts.
    static const std::u16string& item_after(const ItemList& items, const std::vector<int>& places, std::size_t i) {
        int at = places[i];
        for (std::size_t j = i + 1; j < places.size(); ++j)
            if (places[j] <= at) ++at;
        return items[at];
    }
    std::uint64_t revision_ = static_cast<std::uint64_t>(-1);
    std::size_t seen_ = 0;
    std::u16string font_;
};

class ComboWidget : public QComboBox, public ControlWidget {
public:
    ComboWidget(ComboBox& c, QWidget* parent) : QComboBox(parent), ControlWidget(c), combo_(c) {
        setEditable(true);
        setFocusPolicy(Qt::ClickFocus);
        setInsertPolicy(QComboBox::NoInsert);
        leave_editing_to_the_model(*lineEdit());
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
    void sync_kind() override {
        // the edit part is a child: its signals are not blocked with the combo's
        const QSignalBlocker edit_blocked(lineEdit());
        const Props& p = control().props();
        setFont(qt_font(p.font));
        set_colours(*this, p, QPalette::Text, QPalette::Base);
        items_.follow(*this, combo_.item_list_state(), p.font.name);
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
    ItemFollower items_;
};

class ListWidget : public QListWidget, public ControlWidget {
public:
    ListWidget(ListBox& c, QWidget* parent) : QListWidget(parent), ControlWidget(c), list_(c) {
        QObject::connect(this, &QListWidget::itemClicked,
                         [this](QListWidgetItem* item) { list_.user_pick(row(item)); });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }

protected:
    void sync_kind() override {
        const Props& p = control().props();
        setFont(qt_font(p.font));
        set_colours(*this, p, QPalette::Text, QPalette::Base);
        items_.follow(*this, list_.item_list_state(), p.font.name);
        if (currentRow() != list_.list_index_state()) setCurrentRow(list_.list_index_state());
    }

private:
    ListBox& list_;
    ItemFollower items_;
};

}  // namespace

void ControlWidget::sync() {
    QWidget* w = widget();
    const QSignalBlocker block(w);
    const Props& p = control_.props();
    const bool line = control_.kind() == ControlKind::line;
    const QRect g(p.left, p.top, p.width, p.height);
    if (!line && w->geometry() != g) w->setGeometry(g);
    if (container_) {
        // A control in a frame is clipped to the frame's inside, so the
        // frame's outline stays whole.
        const Props& f = container_->props();
        const QRect inside = QRect(f.left + 1, f.top + 1, f.width - 2, f.height - 2).intersected(g);
        const QRegion clip(inside.translated(-g.topLeft()));
        if (w->mask() != clip) w->setMask(clip);
    }
    if (w->isEnabled() != p.enabled) w->setEnabled(p.enabled);
    const QString tip = QString::fromStdU16String(p.tooltip);
    if (w->toolTip() != tip) w->setToolTip(tip);
    sync_kind();
    if (w->isVisibleTo(w->parentWidget()) != p.visible) w->setVisible(p.visible);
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
