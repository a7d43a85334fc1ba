#include "platform/qt/widget_kinds.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/qt/look.h"

namespace platform::qt {

namespace {

bool same_runs(const std::vector<Run>& a, const std::vector<Run>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Run& x, const Run& y) {
        return x.start == y.start && x.length == y.length && x.font == y.font;
    });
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
        // Lines break at the box's edge, whatever the character there. Qt's
        // default looks for a break opportunity first, which a long run of
        // digits and operators does not have: every line then scans the rest
        // of the text, and a long expression costs time squared per key.
        setWordWrapMode(QTextOption::WrapAnywhere);
        // The padding is the widget's, so the text scrolls by whole lines and
        // a box shows only whole lines; it is painted in the box's colour.
        document()->setDocumentMargin(0);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        QObject::connect(this, &QTextEdit::cursorPositionChanged, [this] { report(); });
        QObject::connect(this, &QTextEdit::selectionChanged, [this] { report(); });
    }
    QWidget* widget() override { return this; }
    bool edits_text() const override { return true; }
    std::optional<int> caret_by_lines(int key_code) override {
        const bool up = key_code == key_up || key_code == key_page_up;
        const bool vertical = up || key_code == key_down || key_code == key_page_down;
        if (!vertical && key_code != key_home && key_code != key_end) return std::nullopt;
        // The lines of the model's text as they show now, the caret where the model has it.
        sync();
        const int from = box_.caret_state();
        // The end of a line broken inside a word is also where the next line
        // starts: a caret put there at the end of a line goes on from that line.
        const bool at_line_end = from == line_end_ && from > 0;
        line_end_ = -1;
        QTextCursor c(document());
        c.setPosition(at_line_end ? from - 1 : from);
        if (!vertical) {
            const int line = line_number(c.position());
            c.movePosition(key_code == key_home ? QTextCursor::StartOfLine : QTextCursor::EndOfLine);
            if (line_number(c.position()) != line) line_end_ = c.position();
            return c.position();
        }
        // Steps up and down keep to the column they started from, across shorter lines.
        int x = from == goal_caret_ ? goal_x_ : at_line_end ? x_on_line(from, from - 1) : -1;
        const bool page = key_code == key_page_up || key_code == key_page_down;
        const int lines = page ? std::max(1, viewport()->height() / line_height()) : 1;
        for (int step = 0; step < lines; ++step) {
            const int line = line_number(c.position()) + (up ? -1 : 1);
            if (x >= 0) c.setVerticalMovementX(x);
            if (!c.movePosition(up ? QTextCursor::Up : QTextCursor::Down)) break;
            x = c.verticalMovementX();
            line_end_ = line_number(c.position()) != line ? c.position() : -1;
            if (line_end_ >= 0 && step + 1 < lines) c.setPosition(line_end_ - 1);
        }
        if (line_end_ >= 0) c.setPosition(line_end_);
        goal_caret_ = c.position();
        goal_x_ = x;
        return c.position();
    }

protected:
    // The wheel scrolls by whole lines too.
    void wheelEvent(QWheelEvent* e) override {
        const int steps = e->angleDelta().y() / 120;
        if (steps != 0) scroll_to(line_top_from(verticalScrollBar()->value(), -steps));
        e->accept();
    }
    void resizeEvent(QResizeEvent* e) override {
        QTextEdit::resizeEvent(e);
        fit_whole_lines();
        keep_caret_in_view();
    }
    // Qt draws a caret at the end of a line broken inside a word at the start
    // of the next line; the box draws it where the line ends.
    void paintEvent(QPaintEvent* e) override {
        QTextEdit::paintEvent(e);
        if (drawn_line_end_ < 0 || drawn_line_end_ != line_end_ || !hasFocus()) return;
        QPainter painter(viewport());
        painter.fillRect(caret_at_line_end(), palette().color(QPalette::Text));
    }
    // A click puts the caret where it lands, on the line Qt shows it on.
    void mousePressEvent(QMouseEvent* e) override {
        line_end_ = -1;
        QTextEdit::mousePressEvent(e);
    }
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
        if (line_end_ != caret) line_end_ = -1;
        if (line_end_ != drawn_line_end_) {
            drawn_line_end_ = line_end_;
            setCursorWidth(line_end_ < 0 ? 1 : 0);
            viewport()->update();
        }
        // An edit may have moved the caret with the text, so Qt's cursor already
        // stood where the model's is and nothing above scrolled to it.
        fit_whole_lines();
        keep_caret_in_view();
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
        // The shaped text outlives the layout, so drawing and finding the
        // caret do not shape the whole paragraph again after every edit.
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
        cur.endEditBlock();
    }
    void report() {
        const QTextCursor c = textCursor();
        box_.user_select(c.anchor(), c.position() - c.anchor());
    }

    // The shown line a position is on (counted through the whole text), and
    // the x of a position on the line of another.
    int line_number(int at) const {
        const QTextBlock b = document()->findBlock(at);
        const QTextLayout* l = b.layout();
        int before = 0;
        for (QTextBlock p = document()->begin(); p != b; p = p.next()) before += p.layout() ? p.layout()->lineCount() : 0;
        return l ? before + l->lineForTextPosition(at - b.position()).lineNumber() : before;
    }
    int x_on_line(int at, int on) const {
        const QTextBlock b = document()->findBlock(on);
        const QTextLine line = b.layout()->lineForTextPosition(on - b.position());
        return line.isValid() ? static_cast<int>(line.cursorToX(at - b.position())) : -1;
    }
    // The lines of the text, top and height in the document, in order.
    template <class F>
    void for_each_line(F&& f) const {
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            const qreal block_top = layout->blockBoundingRect(b).top();
            const QTextLayout* l = b.layout();
            for (int i = 0; l && i < l->lineCount(); ++i)
                if (!f(qRound(block_top + l->lineAt(i).y()), qRound(l->lineAt(i).height()))) return;
        }
    }
    int line_height() const {
        int h = 0;
        for_each_line([&](int, int height) {
            h = height;
            return false;
        });
        return h > 0 ? h : QFontMetrics(qt_font(box_.insertion_font())).height();
    }
    // As many whole lines as fit, at least one, under a padding of up to four
    // pixels; what is left over stays empty below them.
    void fit_whole_lines() {
        constexpr int padding = 4;
        const int lh = line_height(), h = height();
        const int lines = std::max(1, (h - 2) / lh);
        const int top = std::clamp((h - lines * lh) / 2, 0, padding);
        const int bottom = std::max(0, h - top - lines * lh);
        const QMargins m(padding, top, padding, bottom);
        if (viewportMargins() != m) setViewportMargins(m);
    }
    // The top of the line `steps` lines from the one at `y` (down when positive).
    int line_top_from(int y, int steps) const {
        std::vector<int> tops;
        for_each_line([&](int top, int) {
            tops.push_back(top);
            return true;
        });
        if (tops.empty()) return 0;
        const auto at = std::upper_bound(tops.begin(), tops.end(), y) - tops.begin() - 1;
        const auto to = std::clamp<std::ptrdiff_t>(std::max<std::ptrdiff_t>(at, 0) + steps, 0,
                                                    static_cast<std::ptrdiff_t>(tops.size()) - 1);
        return tops[static_cast<std::size_t>(to)];
    }
    void scroll_to(int top) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(std::min(top, bar->maximum()));
    }
    // The shown line the caret stands on, and the top of its block.
    QTextLine caret_line(qreal& block_top) const {
        const int at = line_end_ >= 0 ? line_end_ - 1 : textCursor().position();
        const QTextBlock b = document()->findBlock(at);
        block_top = document()->documentLayout()->blockBoundingRect(b).top();
        return b.layout() ? b.layout()->lineForTextPosition(at - b.position()) : QTextLine();
    }
    QRect caret_at_line_end() const {
        qreal block_top = 0;
        const QTextLine line = caret_line(block_top);
        if (!line.isValid()) return {};
        const int in_block = line_end_ - document()->findBlock(line_end_ - 1).position();
        return QRectF(line.cursorToX(in_block) - horizontalScrollBar()->value(),
                      block_top + line.y() - verticalScrollBar()->value(), 1, line.height())
            .toAlignedRect();
    }
    // Scrolls by whole lines so that the caret's line shows.
    void keep_caret_in_view() {
        qreal block_top = 0;
        const QTextLine line = caret_line(block_top);
        if (!line.isValid()) return;
        const int top = qRound(block_top + line.y());
        const int bottom = top + qRound(line.height());
        const int shown = viewport()->height();
        const int now = verticalScrollBar()->value();
        int want = now;
        if (top < now) want = top;
        else if (bottom > now + shown) want = bottom - shown;
        // A whole line at the top: the first line starting at or below `want`,
        // unless that would hide the caret's line.
        int snapped = line_top_from(want, 0);
        if (snapped < want) {
            const int next = line_top_from(want, 1);
            snapped = bottom <= next + shown ? next : snapped;
        }
        if (snapped != now) scroll_to(snapped);
    }
    RichTextBox& box_;
    int goal_caret_ = -1, goal_x_ = -1;  // where the last step up or down left the caret, and its column
    int line_end_ = -1;                  // the caret, put at the end of a line broken inside a word
    int drawn_line_end_ = -1;            // the one drawn there, Qt's own caret hidden
    QString shown_;
    std::vector<Run> runs_;
    int alignment_ = -1;
    Font insertion_{u"", -1, false};
};

}  // namespace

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
ControlWidget* make_rich_widget(RichTextBox& c, QWidget* parent) { return new RichWidget(c, parent); }

}  // namespace platform::qt
