// The rich-text box: a QTextEdit that shows the model's text, formats,
// alignment, caret and selection, scrolls by whole lines and moves the caret
// by the lines it shows. A long text is held in blocks (chunked_paragraph.h);
// where Qt's own handling stops at a block boundary, the box works out what
// it would do in the one paragraph: the line keys, the mouse, the selection's
// look, the input method's, the clipboard's and a screen reader's view of the
// text.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QBasicTimer>
#include <QBitmap>
#include <QBuffer>
#include <QClipboard>
#include <QDrag>
#include <QElapsedTimer>
#include <QInputMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/qt/accessible.h"
#include "platform/qt/chunked_paragraph.h"
#include "platform/qt/look.h"
#include "platform/qt/widget_kinds.h"

namespace platform::qt {

namespace {

bool same_runs(const std::vector<Run>& a, const std::vector<Run>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Run& x, const Run& y) {
        return x.start == y.start && x.length == y.length && x.font == y.font;
    });
}

class RichWidget : public QTextEdit, public ControlWidget {
public:
    RichWidget(RichTextBox& c, QWidget* parent)
        : QTextEdit(parent), ControlWidget(c), box_(c), paragraph_(*document()) {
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
        report_text_changes_from_the_model(*this);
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
        int at = at_line_end ? from - 1 : from;
        QTextCursor c(document());
        c.setPosition(shown_at(at));
        if (!vertical) {
            const int line = line_number(c.position());
            c.movePosition(key_code == key_home ? QTextCursor::StartOfLine : QTextCursor::EndOfLine);
            at = paragraph_.text_at(c.position());
            // A block's last line is a line in the middle of the paragraph,
            // whose end stops before a blank that it breaks at.
            if (key_code == key_end && paragraph_.ends_inner_block(c.position()) && paragraph_.text()[at - 1].isSpace())
                --at;
            if (line_number(shown_at(at)) != line) line_end_ = at;
            return at;
        }
        // Steps up and down keep to the column they started from, across shorter lines.
        int x = from == goal_caret_ ? goal_x_ : at_line_end ? x_at_line_end(from) : -1;
        const bool page = key_code == key_page_up || key_code == key_page_down;
        const int lines = page ? std::max(1, viewport()->height() / line_height()) : 1;
        for (int step = 0; step < lines; ++step) {
            const int line = line_number(c.position()) + (up ? -1 : 1);
            // A cursor with no column yet takes the caret's own, unrounded.
            const qreal column = x >= 0 ? x : x_of(c.position());
            if (x >= 0) c.setVerticalMovementX(x);
            if (!c.movePosition(up ? QTextCursor::Up : QTextCursor::Down)) break;
            x = c.verticalMovementX();
            at = paragraph_.text_at(c.position());
            if (right_of_inner_line_end(c.position(), column)) c.setPosition(shown_at(--at));
            line_end_ = line_number(shown_at(at)) != line ? at : -1;
            if (line_end_ >= 0 && step + 1 < lines) c.setPosition(shown_at(line_end_ - 1));
        }
        if (line_end_ >= 0) at = line_end_;
        goal_caret_ = at;
        goal_x_ = x;
        return at;
    }

    const ChunkedParagraph& paragraph() const { return paragraph_; }
    // Where a click at a point of the text area puts the caret, in the text.
    int caret_for_click(QPoint at) const {
        return paragraph_.chunked() ? hit_test(in_document(at)) : cursorForPosition(at).position();
    }
    // The shown line a position of the text is on, from its start to the
    // next line's (the end of the text, for the last).
    ShownLine line_round(int at) const {
        at = std::clamp(at, 0, static_cast<int>(paragraph_.text().size()));
        const Placed p = placed(at);
        if (!p.line.isValid()) return {at, at};
        const int start = p.block.position() + p.line.textStart();
        return {paragraph_.text_at(start), paragraph_.text_at(start + p.line.textLength())};
    }
    // Where a character of the text shows in the text area: on its line,
    // from the caret before it to the caret after it.
    QRect character_rect(int at) const {
        const int n = static_cast<int>(paragraph_.text().size());
        at = std::clamp(at, 0, n);
        const Placed p = placed(at);
        if (!p.line.isValid()) return {};
        const qreal x = p.line.cursorToX(p.in_block);
        const bool on_line = at < n && p.in_block < p.line.textStart() + p.line.textLength();
        const qreal next = on_line ? p.line.cursorToX(p.in_block + 1) : x + 1;
        const QPoint corner = QPointF(p.area.left() + std::min(x, next), p.area.top() + p.line.y()).toPoint();
        return QRect(corner - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                     QSize(std::max(1, qRound(std::abs(next - x))), qRound(p.line.height())));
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
        {
            // At another width the lines break elsewhere, and the blocks with them.
            const QSignalBlocker b(this);
            paragraph_.relayout();
            show_caret();
        }
        fit_whole_lines();
        keep_caret_in_view();
    }
    void paintEvent(QPaintEvent* e) override {
        QTextEdit::paintEvent(e);
        paint_over_separators(e->rect());
        // Qt draws a caret at the end of a line broken inside a word at the
        // start of the next line; the box draws it where the line ends.
        if (drawn_line_end_ < 0 || drawn_line_end_ != line_end_ || !hasFocus()) return;
        QPainter painter(viewport());
        painter.fillRect(caret_at_line_end(), palette().color(QPalette::Text));
    }
    void focusInEvent(QFocusEvent* e) override {
        if (e->reason() == Qt::MouseFocusReason) click_gave_focus_ = true;
        QTextEdit::focusInEvent(e);
    }
    // A click puts the caret where it lands, on the line Qt shows it on.
    void mousePressEvent(QMouseEvent* e) override {
        line_end_ = -1;
        if (!paragraph_.chunked()) return QTextEdit::mousePressEvent(e);
        const QPointF at = in_document(e->position());
        pressed_at_ = at.toPoint();
        might_drag_ = false;
        if (e->button() != Qt::LeftButton) return e->ignore();
        mouse_pressed_ = true;
        int anchor = anchor_state(), caret = box_.caret_state();
        if (third_click_.isValid() && third_click_.elapsed() < QApplication::doubleClickInterval() &&
            (at - third_click_at_).toPoint().manhattanLength() < QApplication::startDragDistance()) {
            // A third click selects the paragraph: the whole text.
            whole_ = true;
            anchor = 0;
            caret = static_cast<int>(paragraph_.text().size());
            third_click_.invalidate();
        } else if (const int hit = hit_test(at); e->modifiers() == Qt::ShiftModifier) {
            if (whole_) {
                anchor = 0;
                caret = static_cast<int>(paragraph_.text().size());
            } else if (word_.anchor == word_.position) {
                caret = hit;
            } else if (by_words(hit, at.x(), anchor, caret)) {
                return select_and_share(anchor, caret);
            }
        } else if (anchor != caret && hit >= std::min(anchor, caret) && hit <= std::max(anchor, caret) &&
                   exact_hit(at)) {
            // A press on the selection may begin to drag it.
            might_drag_ = true;
            return;
        } else {
            anchor = caret = hit;
            whole_ = false;
            word_ = {};
        }
        box_.user_select(anchor, caret - anchor);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!paragraph_.chunked()) return QTextEdit::mouseDoubleClickEvent(e);
        if (e->button() != Qt::LeftButton) return e->ignore();
        might_drag_ = false;
        const QPointF at = in_document(e->position());
        const int hit = hit_test(at);
        word_ = paragraph_.text().isEmpty() ? ChunkedParagraph::Word{hit, hit} : paragraph_.word_under(hit);
        third_click_at_ = at;
        third_click_.start();
        box_.user_select(word_.anchor, word_.position - word_.anchor);
        if (word_.anchor != word_.position) share_selection();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!paragraph_.chunked()) return QTextEdit::mouseMoveEvent(e);
        if (!(e->buttons() & Qt::LeftButton)) return;
        const QPointF at = in_document(e->position());
        if (might_drag_) {
            if ((at.toPoint() - pressed_at_).manhattanLength() > QApplication::startDragDistance()) drag_selection();
            return;
        }
        const int hit = hit_test(at);
        int anchor = anchor_state(), caret = box_.caret_state();
        if (whole_) {
            anchor = 0;
            caret = static_cast<int>(paragraph_.text().size());
        } else if (word_.anchor != word_.position) {
            if (by_words(hit, at.x(), anchor, caret)) select_and_share(anchor, caret);
        } else if (mouse_pressed_) {
            caret = hit;
        }
        if (anchor != anchor_state() || caret != box_.caret_state()) box_.user_select(anchor, caret - anchor);
        // Out of the box, the text scrolls on by itself, as a QTextEdit's does.
        if (e->source() == Qt::MouseEventNotSynthesized) {
            if (viewport()->rect().contains(e->position().toPoint())) scrolling_.stop();
            else if (!scrolling_.isActive()) scrolling_.start(100, this);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!paragraph_.chunked()) return QTextEdit::mouseReleaseEvent(e);
        if (might_drag_ && e->button() == Qt::LeftButton) {
            mouse_pressed_ = false;
            const int hit = hit_test(in_document(e->position()));
            box_.user_select(hit, 0);
        }
        if (mouse_pressed_) {
            mouse_pressed_ = false;
            share_selection();
        }
        if (e->source() == Qt::MouseEventNotSynthesized && scrolling_.isActive()) {
            scrolling_.stop();
            ensureCursorVisible();
        }
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && qApp->autoSipEnabled()) {
            const auto ask = style()->styleHint(QStyle::SH_RequestSoftwareInputPanel);
            if (ask == QStyle::RSIP_OnMouseClick || !click_gave_focus_) QGuiApplication::inputMethod()->show();
        }
        click_gave_focus_ = false;
    }
    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != scrolling_.timerId()) return QTextEdit::timerEvent(e);
        const QRect visible = viewport()->rect();
        const QPoint global = QCursor::pos(), pos = viewport()->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, pos, viewport()->mapTo(viewport()->topLevelWidget(), pos), global,
                         Qt::LeftButton, Qt::LeftButton, QApplication::keyboardModifiers());
        mouseMoveEvent(&move);
        const int dy = std::max(pos.y() - visible.top(), visible.bottom() - pos.y()) - visible.height();
        const int dx = std::max(pos.x() - visible.left(), visible.right() - pos.x()) - visible.width();
        int delta = std::max(dx, dy);
        if (delta < 0) return;
        delta = std::max(delta, 7);
        scrolling_.start(4900 / (delta * delta), this);
        if (dy > 0)
            verticalScrollBar()->triggerAction(pos.y() < visible.center().y() ? QAbstractSlider::SliderSingleStepSub
                                                                               : QAbstractSlider::SliderSingleStepAdd);
        if (dx > 0)
            horizontalScrollBar()->triggerAction(pos.x() < visible.center().x() ? QAbstractSlider::SliderSingleStepSub
                                                                                 : QAbstractSlider::SliderSingleStepAdd);
    }
    // The selection as a drag or the desktop's selection carries it: as text,
    // the box's own, as a copy gives it (a letter that a sign font shows as
    // another, as it was typed); with its formats, as one paragraph shows it.
    QMimeData* createMimeDataFromSelection() const override {
        QTextDocument one;
        one.setDefaultFont(document()->defaultFont());
        QTextCursor c(&one);
        c.setBlockFormat(document()->begin().blockFormat());
        const int anchor = anchor_state(), caret = box_.caret_state();
        paragraph_.for_each_piece(std::min(anchor, caret), std::max(anchor, caret), [&](int from, int to) {
            for (auto f = document()->findBlock(from).begin(); !f.atEnd(); ++f) {
                const QTextFragment piece = f.fragment();
                const int a = std::max(piece.position(), from), b = std::min(piece.position() + piece.length(), to);
                if (a < b) c.insertText(piece.text().mid(a - piece.position(), b - a), piece.charFormat());
            }
        });
        c.select(QTextCursor::Document);
        const QTextDocumentFragment fragment(c);
        auto* data = new QMimeData;
        data->setText(QString::fromStdU16String(box_.selected_text_state()));
        data->setData(QStringLiteral("text/html"), fragment.toHtml().toUtf8());
        if (QTextDocumentWriter::supportedDocumentFormats().contains("ODF")) {
            QBuffer odf;
            QTextDocumentWriter(&odf, "ODF").write(fragment);
            data->setData(QStringLiteral("application/vnd.oasis.opendocument.text"), odf.data());
        }
        return data;
    }
    // An input method reads the text round the caret as one paragraph.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        const QVariant qt = QTextEdit::inputMethodQuery(query);
        if (!paragraph_.chunked()) return qt;
        const QString& text = paragraph_.text();
        const int caret = box_.caret_state(), anchor = anchor_state();
        switch (query) {
        case Qt::ImCursorPosition:
        case Qt::ImAbsolutePosition: return caret;
        case Qt::ImAnchorPosition: return anchor;
        case Qt::ImSurroundingText: return text;
        case Qt::ImCurrentSelection: return text.mid(std::min(anchor, caret), std::abs(caret - anchor));
        case Qt::ImTextBeforeCursor: return text.left(caret);
        case Qt::ImTextAfterCursor: return text.mid(caret);
        default: return qt;
        }
    }
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        std::vector<Run> runs = box_.runs();
        const QString shown = shown_rich_text(box_.text_state(), runs);
        if (shown != paragraph_.text() || !same_runs(runs, paragraph_.runs())) paragraph_.show(shown, runs);
        if (box_.alignment_state() != alignment_) {
            alignment_ = box_.alignment_state();
            QTextBlockFormat b;
            b.setAlignment(qt_alignment(alignment_));
            QTextCursor all(document());
            all.select(QTextCursor::Document);
            all.mergeBlockFormat(b);
        }
        show_caret();
        // What typing at the caret gets, so the caret has the right height.
        const Font insertion = box_.insertion_font();
        if (!(insertion == insertion_)) {
            insertion_ = insertion;
            QTextCharFormat f;
            f.setFont(qt_font(insertion));
            setCurrentCharFormat(f);
        }
        if (line_end_ != box_.caret_state()) line_end_ = -1;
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
    int anchor_state() const {
        return box_.caret_state() == box_.sel_start_state() ? box_.sel_start_state() + box_.sel_length_state()
                                                             : box_.sel_start_state();
    }
    // Where a position of the model's text shows in the document: a caret at
    // the start of a block shows on the line that starts there.
    int shown_at(int at) const { return paragraph_.caret_at(at); }
    // The model's caret and selection on Qt's cursor.
    void show_caret() {
        const int anchor = shown_at(anchor_state()), caret = shown_at(box_.caret_state());
        QTextCursor cur = textCursor();
        if (cur.anchor() != anchor || cur.position() != caret) {
            cur.setPosition(anchor);
            cur.setPosition(caret, QTextCursor::KeepAnchor);
            setTextCursor(cur);
        }
    }
    void report() {
        const QTextCursor c = textCursor();
        const int anchor = paragraph_.text_at(c.anchor());
        box_.user_select(anchor, paragraph_.text_at(c.position()) - anchor);
    }

    // The shown line a document position is on (counted through the whole
    // text), and the line itself.
    int line_number(int at) const {
        const QTextBlock b = document()->findBlock(at);
        const QTextLayout* l = b.layout();
        int before = 0;
        for (QTextBlock p = document()->begin(); p != b; p = p.next()) before += p.layout() ? p.layout()->lineCount() : 0;
        return l ? before + l->lineForTextPosition(at - b.position()).lineNumber() : before;
    }
    // A position of the text where the document lays it out: its block,
    // laid out now, the block's area, the position in it and the line there.
    struct Placed {
        QTextBlock block;
        QRectF area;
        int in_block;
        QTextLine line;
    };
    Placed placed(int at) const {
        const int d = shown_at(at);
        const QTextBlock b = document()->findBlock(d);
        const QRectF area = document()->documentLayout()->blockBoundingRect(b);
        return {b, area, d - b.position(), b.layout()->lineForTextPosition(d - b.position())};
    }
    QTextLine line_at(int at) const {
        const QTextBlock b = document()->findBlock(at);
        return b.layout() ? b.layout()->lineForTextPosition(at - b.position()) : QTextLine();
    }
    // Whether Qt put a cursor at the end of a block's last line for an x
    // right of that line: in the one paragraph that line is followed by
    // another, and the cursor stops before its last character.
    bool right_of_inner_line_end(int at, qreal x) const {
        return paragraph_.ends_inner_block(at) && x >= line_at(at).naturalTextRect().right();
    }
    qreal x_of(int at) const {
        const QTextBlock b = document()->findBlock(at);
        const QTextLine line = b.layout()->lineForTextPosition(at - b.position());
        return line.isValid() ? line.cursorToX(at - b.position()) : 0;
    }
    // The x of the end of the line that a text position ends.
    int x_at_line_end(int at) const {
        const int on = shown_at(at - 1);
        const QTextBlock b = document()->findBlock(on);
        const QTextLine line = b.layout()->lineForTextPosition(on - b.position());
        return line.isValid() ? static_cast<int>(line.cursorToX(paragraph_.end_at(at) - b.position())) : -1;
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
        const int at = line_end_ >= 0 ? shown_at(line_end_ - 1) : textCursor().position();
        const QTextBlock b = document()->findBlock(at);
        block_top = document()->documentLayout()->blockBoundingRect(b).top();
        return b.layout() ? b.layout()->lineForTextPosition(at - b.position()) : QTextLine();
    }
    QRect caret_at_line_end() const {
        qreal block_top = 0;
        const QTextLine line = caret_line(block_top);
        if (!line.isValid()) return {};
        const int in_block = paragraph_.end_at(line_end_) - document()->findBlock(shown_at(line_end_ - 1)).position();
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
    // Qt marks a selected block separator with a sliver after the block's
    // last line; the one paragraph has no separator there, so the box paints
    // the pixels that only the sliver covers again as they show unselected.
    void paint_over_separators(const QRect& dirty) {
        const QTextCursor cur = textCursor();
        if (!paragraph_.chunked() || !cur.hasSelection()) return;
        QStyleOption opt;
        opt.initFrom(this);
        if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &opt, this)) return;
        QPainter painter(viewport());
        painter.setClipRect(dirty);
        painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        QAbstractTextDocumentLayout::PaintContext plain;
        plain.palette = palette();
        const QTextBlock last = document()->findBlock(cur.selectionEnd());
        for (QTextBlock b = document()->findBlock(cur.selectionStart()); b.isValid() && b != last; b = b.next()) {
            const QTextLayout* l = b.layout();
            if (!l || l->lineCount() == 0) continue;
            const QTextLine line = l->lineAt(l->lineCount() - 1);
            // The line's rectangle as Qt marks a selection on it: down to a whole pixel.
            QRectF rect = line.naturalTextRect().translated(l->position());
            rect.setBottom(std::ceil(rect.bottom()));
            // The line's own part of the selection, as Qt marks it: whole, or
            // from where the selection starts on it, to whole pixels.
            QPainterPath own;
            const int from = cur.selectionStart() - b.position();
            if (from >= line.textStart()) {
                const qreal x = line.cursorToX(from) + l->position().x();
                own.addRect(QRectF(x, rect.top(), rect.right() - x, rect.height()).intersected(rect).toAlignedRect());
            } else {
                own.addRect(rect);
            }
            QPainterPath marked = own;
            marked.addRect(QRectF(rect.right(), rect.top(), rect.height() / 4, rect.height()));
            marked.setFillRule(Qt::WindingFill);
            const QRegion sliver = filled(marked) - filled(own);
            painter.save();
            painter.setClipRegion(sliver, Qt::IntersectClip);
            painter.fillRect(sliver.boundingRect(), viewport()->palette().brush(viewport()->backgroundRole()));
            plain.clip = sliver.boundingRect();
            document()->documentLayout()->draw(&painter, plain);
            painter.restore();
        }
    }
    // The pixels a path covers when Qt fills it without smoothing.
    static QRegion filled(const QPainterPath& path) {
        const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter p(&mask);
        p.translate(-bounds.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(path);
        p.end();
        return QRegion(QBitmap::fromImage(mask.createAlphaMask())).translated(bounds.topLeft());
    }

    // The mouse on a text in blocks, as Qt handles it in one paragraph.
    QPointF in_document(QPointF at) const {
        return at + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    }
    // The line of the paragraph at a height: its block and its number there.
    struct LineAt {
        QTextBlock block;
        QTextLine line;
        QRectF rect;  // in the document
    };
    std::optional<LineAt> line_at_y(qreal y) const {
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* l = b.layout();
            for (int i = 0; l && i < l->lineCount(); ++i) {
                const QTextLine line = l->lineAt(i);
                const QRectF r = line.naturalTextRect().translated(l->position());
                if (r.top() <= y && y < r.bottom()) return LineAt{b, line, r};
                if (r.top() > y) return std::nullopt;
            }
        }
        return std::nullopt;
    }
    // Where a click at a point of the document puts the caret: above the
    // text at its start, below it at its end, on a line where the line puts it.
    int hit_test(QPointF at) const {
        if (const auto hit = line_at_y(at.y())) {
            const int d = hit->block.position() + hit->line.xToCursor(at.x() - hit->block.layout()->position().x());
            const int p = paragraph_.text_at(d);
            return right_of_inner_line_end(d, at.x() - hit->block.layout()->position().x()) ? p - 1 : p;
        }
        const QTextBlock first = document()->begin();
        const bool above = !first.layout() || first.layout()->lineCount() == 0 ||
                           at.y() < first.layout()->lineAt(0).naturalTextRect().translated(first.layout()->position()).top();
        return above ? 0 : static_cast<int>(paragraph_.text().size());
    }
    bool exact_hit(QPointF at) const {
        const auto hit = line_at_y(at.y());
        return hit && hit->rect.left() <= at.x() && at.x() <= hit->rect.right();
    }
    // The selection after a press or a drag that began with a double click:
    // whole words, the word first chosen kept. True where it grew by a word.
    bool by_words(int to, qreal x, int& anchor, int& caret) const {
        const int word_from = std::min(word_.anchor, word_.position), word_to = std::max(word_.anchor, word_.position);
        if (to >= word_from && to <= word_to) {
            anchor = word_.anchor;
            caret = word_.position;
            return false;
        }
        const std::optional<int> start = paragraph_.start_of_word(to);
        if (!start) return false;
        const QTextLine line = line_at(shown_at(*start));
        if (!line.isValid()) return false;
        const QTextBlock block = document()->findBlock(shown_at(*start));
        const qreal left = document()->documentLayout()->blockBoundingRect(block).left();
        const qreal start_x = line.cursorToX(shown_at(*start) - block.position()) + left;
        const std::optional<int> end = paragraph_.end_of_word(*start);
        if (!end || *end == *start || document()->findBlock(shown_at(*end)) != block ||
            line_at(shown_at(*end)).textStart() != line.textStart())
            return false;
        const qreal end_x = line.cursorToX(shown_at(*end) - block.position()) + left;
        if (x < start_x || x > end_x) return false;
        anchor = to < word_.position ? word_to : word_from;
        caret = x - start_x < end_x - x ? *start : *end;
        return true;
    }
    void select_and_share(int anchor, int caret) {
        box_.user_select(anchor, caret - anchor);
        share_selection();
    }
    // The desktop's selection gets what is selected, as a QTextEdit gives it.
    void share_selection() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (box_.sel_length_state() > 0 && clipboard->supportsSelection())
            clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
    }
    // A drag carries a copy: the text is the model's, which no drop elsewhere takes away.
    void drag_selection() {
        mouse_pressed_ = false;
        auto* drag = new QDrag(viewport());
        drag->setMimeData(createMimeDataFromSelection());
        drag->exec(Qt::CopyAction, Qt::CopyAction);
    }

    RichTextBox& box_;
    ChunkedParagraph paragraph_;
    int goal_caret_ = -1, goal_x_ = -1;  // where the last step up or down left the caret, and its column
    int line_end_ = -1;                  // the caret, put at the end of a line broken inside a word
    int drawn_line_end_ = -1;            // the one drawn there, Qt's own caret hidden
    int alignment_ = -1;
    Font insertion_{u"", -1, false};
    // What the mouse did last, as Qt's text control keeps it.
    bool mouse_pressed_ = false, might_drag_ = false, whole_ = false, click_gave_focus_ = false;
    ChunkedParagraph::Word word_{0, 0};  // the word a double click chose
    QPoint pressed_at_;
    QPointF third_click_at_;
    QElapsedTimer third_click_;
    QBasicTimer scrolling_;
};

}  // namespace

ControlWidget* make_rich_widget(RichTextBox& c, QWidget* parent) { return new RichWidget(c, parent); }

const ChunkedParagraph& paragraph_of(const QTextEdit& rich) {
    return static_cast<const RichWidget&>(rich).paragraph();
}

int caret_for_click(const QTextEdit& rich, QPoint at) { return static_cast<const RichWidget&>(rich).caret_for_click(at); }

ShownLine shown_line_round(const QTextEdit& rich, int at) { return static_cast<const RichWidget&>(rich).line_round(at); }

QRect shown_character(const QTextEdit& rich, int at) { return static_cast<const RichWidget&>(rich).character_rect(at); }

}  // namespace platform::qt
