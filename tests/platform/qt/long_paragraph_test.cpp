// Texts of many thousand characters in the wrapping boxes, through the real
// view on the offscreen platform. Whatever is typed, deleted, pasted or
// formatted anywhere in such a text, the box shows what the one paragraph the
// text makes shows when it is laid out apart: its lines, its caret, its
// selection; the line keys and the mouse land where they would in it, and
// what is copied or read out is the text itself.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QImage>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "repeated.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {

using namespace platform;

struct Text {
    const char* what;
    std::u16string text;
};
const Text expressions[] = {
    {"digits and operators", repeated(u"12345+678*9-", 12000)},
    {"functions and brackets", repeated(u"SIN(45)*COS(3,5)+ATAN(PI)/7^2-LN(E)+", 12000)},
    {"blanks", repeated(u"12 + 345 * 6,78 - 9   ", 12000)},
};
// Boxes that hold a number hold it in one font: Qt shapes a run of one font
// in pieces of 4096 characters, and a pair of letters that kerns across the
// seam between two pieces shows unkerned in one paragraph, but kerned in
// blocks that do not start there. Numbers have no such pairs.
const Text numbers[] = {
    {"digits", repeated(u"1234567890", 12000)},
    {"a number with a sign and an exponent", repeated(u"-1234,5678901E-23", 12000)},
};

// The wrapping boxes the texts are tried in: expression boxes and result
// boxes, left-aligned and centred, of three widths.
struct BoxName {
    const char16_t* form;
    const char16_t* box;
    bool expression;
};
constexpr BoxName boxes[] = {
    {u"program", u"Text1", true},         {u"program", u"Text2", false},
    {u"systemy", u"liczba1", false},      {u"kalkulator_maly", u"Text1", true},
    {u"kalkulator_maly", u"Text2", false},
};
std::vector<Text> texts_for(const BoxName& b) {
    if (b.expression) return {std::begin(expressions), std::end(expressions)};
    return {std::begin(numbers), std::end(numbers)};
}

// A shown line: where it starts in the text and how long it is, and where
// it stands.
struct Line {
    int start, length;
    qreal top, left, width;
    bool operator==(const Line&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Line& l) {
    return o << "{" << l.start << "+" << l.length << " at " << l.left << "," << l.top << " w " << l.width << "}";
}

// Where a document position is in the text: a long text shows in several
// paragraphs, whose separators are none of its characters.
int in_text(const QTextDocument& d, int at) { return at - d.findBlock(at).blockNumber(); }

std::vector<Line> lines_of(const QTextDocument& d) {
    std::vector<Line> lines;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const qreal top = d.documentLayout()->blockBoundingRect(b).top();
        const int start = in_text(d, b.position());
        const QTextLayout* l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine line = l->lineAt(i);
            const QRectF r = line.naturalTextRect();
            lines.push_back({start + line.textStart(), line.textLength(), top + line.y(), r.left(), r.width()});
        }
    }
    return lines;
}

// The text a box shows, laid out apart as one paragraph: the same characters
// and formats in one block, at the box's width, in its alignment.
struct OneParagraph {
    QTextDocument doc;
    explicit OneParagraph(const QTextEdit& edit) {
        const QTextDocument& shown = *edit.document();
        doc.setDocumentMargin(shown.documentMargin());
        doc.setDefaultFont(shown.defaultFont());
        doc.setDefaultTextOption(shown.defaultTextOption());
        doc.setTextWidth(shown.textWidth());
        QTextCursor c(&doc);
        c.setBlockFormat(shown.begin().blockFormat());
        for (QTextBlock b = shown.begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f) c.insertText(f.fragment().text(), f.fragment().charFormat());
        doc.documentLayout()->blockBoundingRect(doc.begin());
    }
    QString text() const { return doc.toPlainText(); }
};

struct LongParagraph : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    std::unique_ptr<qt::View> view;
    LongParagraph() {
        numerion::set_decimal_separator(u',');
        numerion::dodaj_okna(app);
        view = std::make_unique<qt::View>(app);
    }
    // The box, its window the only one shown.
    RichTextBox& box(const BoxName& name) {
        for (const auto& f : app.forms())
            if (f->is_shown() && f->name() != name.form) f->Hide();
        Form& form = app.form(name.form);
        if (!form.is_shown()) form.Show();
        view->sync();
        for (Control* c : form.controls())
            if (c->name() == name.box) return static_cast<RichTextBox&>(*c);
        throw std::logic_error("no such box");
    }
    QTextEdit& edit(const RichTextBox& b) { return *qobject_cast<QTextEdit*>(view->widget_of(b)); }
    // The text of the box is the model's, and it shows on the lines of one paragraph.
    void expect_one_paragraph(const RichTextBox& b) {
        view->sync();
        QTextEdit& e = edit(b);
        const OneParagraph one(e);
        EXPECT_EQ(one.text().size(), static_cast<qsizetype>(b.text_state().size()));
        expect_same_lines(lines_of(*e.document()), lines_of(one.doc));
    }
    static void expect_same_lines(const std::vector<Line>& shown, const std::vector<Line>& one) {
        const auto differ = std::mismatch(shown.begin(), shown.end(), one.begin(), one.end());
        if (differ.first == shown.end() && differ.second == one.end()) return;
        const auto line = differ.first - shown.begin();
        ADD_FAILURE() << "line " << line << " of " << shown.size() << " shows as "
                      << (differ.first != shown.end() ? ::testing::PrintToString(*differ.first) : "nothing")
                      << ", in one paragraph as "
                      << (differ.second != one.end() ? ::testing::PrintToString(*differ.second) : "nothing");
    }
};

std::string name_of(const RichTextBox& b) {
    return QString::fromStdU16String(b.form().name() + u"." + b.name()).toStdString();
}

TEST_F(LongParagraph, ALongTextShowsOnTheLinesOfOneParagraph) {
    for (const BoxName& name : boxes)
        for (const Text& t : texts_for(name)) {
            RichTextBox& b = box(name);
            b.set_Text(t.text);
            SCOPED_TRACE(name_of(b) + ", " + t.what);
            expect_one_paragraph(b);
            EXPECT_GT(edit(b).document()->blockCount(), 3) << "held in several blocks";
        }
}

// Where the box's document puts block boundaries, in the text: edits are made
// round them.
std::vector<int> boundaries(const QTextEdit& e) {
    std::vector<int> at;
    for (QTextBlock b = e.document()->begin().next(); b.isValid(); b = b.next()) at.push_back(in_text(*e.document(), b.position()));
    return at;
}

TEST_F(LongParagraph, EditsAnywhereKeepTheLinesOfOneParagraph) {
    struct Edit {
        const char* what;
        std::function<void(RichTextBox&, const std::vector<int>& boundaries)> make;
    };
    auto replace = [](RichTextBox& b, int at, int length, const std::u16string& with) {
        b.set_SelStart(at);
        b.set_SelLength(length);
        b.set_SelText(with);
    };
    auto n = [](RichTextBox& b) { return static_cast<int>(b.text_state().size()); };
    const Edit edits[] = {
        {"a character at the end", [&](RichTextBox& b, auto&) { replace(b, n(b), 0, u"7"); }},
        {"one deleted at the end", [&](RichTextBox& b, auto&) { replace(b, n(b) - 1, 1, u""); }},
        {"a character in the middle", [&](RichTextBox& b, auto&) { replace(b, n(b) / 2, 0, u"7"); }},
        {"one deleted in the middle", [&](RichTextBox& b, auto&) { replace(b, n(b) / 2, 1, u""); }},
        {"a character just before a boundary", [&](RichTextBox& b, auto& at) { replace(b, at[1] - 1, 0, u"-"); }},
        {"a character at a boundary", [&](RichTextBox& b, auto& at) { replace(b, at[1], 0, u"8"); }},
        {"a narrow one at a boundary", [&](RichTextBox& b, auto& at) { replace(b, at[2], 0, u","); }},
        {"one deleted just after a boundary", [&](RichTextBox& b, auto& at) { replace(b, at[2], 1, u""); }},
        {"a stretch deleted across a boundary", [&](RichTextBox& b, auto& at) { replace(b, at[1] - 30, 60, u""); }},
        {"a whole block's text deleted", [&](RichTextBox& b, auto& at) { replace(b, at[1], at[2] - at[1], u""); }},
        {"a long paste in the middle", [&](RichTextBox& b, auto&) { replace(b, n(b) / 3, 0, repeated(u"9-8,", 5000)); }},
        {"a long paste at the end", [&](RichTextBox& b, auto&) { replace(b, n(b), 0, repeated(u"12-3,4", 9000)); }},
        {"a larger font across a boundary",
         [&](RichTextBox& b, auto& at) {
             b.set_SelStart(at[0] - 100);
             b.set_SelLength(300);
             b.set_SelFontSize(14);
         }},
        {"not bold across two boundaries",
         [&](RichTextBox& b, auto& at) {
             b.set_SelStart(at[1] - 5);
             b.set_SelLength(at[2] - at[1] + 10);
             b.set_SelBold(false);
         }},
        {"the box made narrower", [&](RichTextBox& b, auto&) { b.Move(b.Left(), b.Top(), b.Width() - 37, b.Height()); }},
        {"most of the text replaced", [&](RichTextBox& b, auto&) { replace(b, 100, n(b) - 200, u"12"); }},
        {"a new long text", [&](RichTextBox& b, auto&) { b.set_Text(repeated(u"7-8,9", 20000)); }},
    };
    for (const BoxName& name : boxes) {
        RichTextBox& b = box(name);
        b.set_Text(texts_for(name).back().text);
        view->sync();
        for (const Edit& e : edits) {
            SCOPED_TRACE(name_of(b) + ", " + e.what);
            const std::vector<int> at = boundaries(edit(b));
            if (n(b) > 10000) {
                ASSERT_GE(at.size(), 3u) << "a long text in blocks";
            }
            e.make(b, at);
            expect_one_paragraph(b);
        }
        replace(b, 0, n(b), u"");
        view->sync();
        EXPECT_EQ(edit(b).document()->blockCount(), 1) << name_of(b) << ": an empty box is one empty block";
        replace(b, 0, 0, repeated(u"1-2,", 30000));
        SCOPED_TRACE(name_of(b) + ", a long text again");
        expect_one_paragraph(b);
        EXPECT_GT(edit(b).document()->blockCount(), 10) << "a long text in blocks again";
    }
}

// A block whose text is deleted goes with it, the first as well as any
// other: an empty block would show an empty line the text does not have.
TEST_F(LongParagraph, ABlockWhoseTextIsDeletedGoes) {
    for (const int k : {0, 1}) {
        RichTextBox& b = box(boxes[0]);
        b.set_Text(expressions[0].text);
        view->sync();
        const std::vector<int> at = boundaries(edit(b));
        ASSERT_GE(at.size(), 3u);
        const int from = k == 0 ? 0 : at[0], to = at[static_cast<std::size_t>(k)];
        SCOPED_TRACE(::testing::Message() << "the text of block " << k << ", " << from << ".." << to);
        b.set_SelStart(from);
        b.set_SelLength(to - from);
        b.set_SelText(u"");
        view->sync();
        for (QTextBlock block = edit(b).document()->begin(); block.isValid(); block = block.next())
            EXPECT_GT(block.length(), 1) << "block " << block.blockNumber() << " is empty";
        expect_one_paragraph(b);
    }
}

// A paragraph break the program writes into a box (the keys and a paste
// write none) is the document's own: such a text stays in the blocks it makes,
// and the caret and the text read from the box stay the model's.
TEST_F(LongParagraph, ATextWithItsOwnParagraphBreaksStaysInTheirBlocks) {
    for (const char16_t brk : {u'\n', u'\r', u'\u2029'}) {
        RichTextBox& b = box(boxes[0]);
        std::u16string text = repeated(u"12345+678*9-", 30000);
        text[15000] = brk;
        b.set_Text(text);
        b.set_SelStart(static_cast<int>(text.size()));
        view->sync();
        b.set_SelText(u"7");
        b.set_SelStart(20000);
        view->sync();
        SCOPED_TRACE(static_cast<int>(brk));
        const QTextEdit& e = edit(b);
        EXPECT_EQ(e.document()->characterCount(), static_cast<int>(b.text_state().size()) + 1);
        EXPECT_EQ(e.textCursor().position(), 20000) << "the caret where the model has it";
    }
}

// The box beside a QTextEdit that holds the one paragraph, as large as the
// box's text area, scrolled alike: the same keys and clicks go to both.
struct BesideOneParagraph : LongParagraph {
    RichTextBox* b = nullptr;
    std::unique_ptr<OneParagraph> one;
    QTextEdit reference;
    void show(const BoxName& name, const std::u16string& text) {
        b = &box(name);
        b->set_Text(text);
        b->SetFocus();
        view->sync();
        auto fresh = std::make_unique<OneParagraph>(shown());
        reference.setFrameShape(QFrame::NoFrame);
        reference.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        reference.setDocument(&fresh->doc);
        reference.setUndoRedoEnabled(false);
        reference.setWordWrapMode(QTextOption::WrapAnywhere);
        one = std::move(fresh);
        // In the box's window, so that both draw as parts of one active window.
        reference.setParent(view->window_of(b->form()));
        reference.setPalette(shown().palette());
        reference.setFixedSize(shown().viewport()->size());
        reference.show();
        ASSERT_EQ(reference.viewport()->size(), shown().viewport()->size());
        ASSERT_EQ(lines_of(one->doc), lines_of(*shown().document()));
    }
    QTextEdit& shown() { return edit(*b); }
    int n() const { return static_cast<int>(b->text_state().size()); }
    int anchor() const {
        return b->caret_state() == b->sel_start_state() ? b->sel_start_state() + b->sel_length_state() : b->sel_start_state();
    }
    // Both with this selection and this scroll.
    void select(int anchor, int caret) {
        b->user_select(anchor, caret - anchor);
        view->sync();
        QTextCursor c(reference.document());
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        reference.setTextCursor(c);
        scroll_alike();
    }
    void scroll_alike() { reference.verticalScrollBar()->setValue(shown().verticalScrollBar()->value()); }
    // A block boundary well inside the text, and the lines round it.
    int boundary(int i) {
        const std::vector<int> at = boundaries(shown());
        return at.at(static_cast<std::size_t>(i));
    }
    const QTextLayout& lines() const { return *one->doc.begin().layout(); }
    int line_of(int at) const { return lines().lineForTextPosition(at).lineNumber(); }
    QTextLine line(int i) const { return lines().lineAt(i); }
};

// The caret after each key in the one paragraph, as a box moves it there:
// Qt's cursor goes by the lines; a step keeps the column the steps before it
// kept; a caret that ends a line broken inside a word goes on from that line.
std::vector<int> by_lines_in_one(QTextDocument& one, int caret, const std::vector<Qt::Key>& keys) {
    const QTextLayout& l = *one.begin().layout();
    auto line_of = [&](int at) { return l.lineForTextPosition(at).lineNumber(); };
    int goal_caret = -1, goal_x = -1, line_end = -1;
    std::vector<int> carets;
    for (const Qt::Key key : keys) {
        const bool at_line_end = caret == line_end && caret > 0;
        line_end = -1;
        QTextCursor c(&one);
        c.setPosition(at_line_end ? caret - 1 : caret);
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            const int line = line_of(c.position());
            c.movePosition(key == Qt::Key_Home ? QTextCursor::StartOfLine : QTextCursor::EndOfLine);
            if (line_of(c.position()) != line) line_end = c.position();
        } else {
            int x = caret == goal_caret ? goal_x
                    : at_line_end       ? static_cast<int>(l.lineAt(line_of(caret - 1)).cursorToX(caret))
                                        : -1;
            const int line = line_of(c.position()) + (key == Qt::Key_Up ? -1 : 1);
            if (x >= 0) c.setVerticalMovementX(x);
            if (c.movePosition(key == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down)) {
                x = c.verticalMovementX();
                line_end = line_of(c.position()) != line ? c.position() : -1;
            }
            if (line_end >= 0) c.setPosition(line_end);
            goal_caret = c.position();
            goal_x = x;
        }
        caret = c.position();
        carets.push_back(caret);
    }
    return carets;
}

TEST_F(BesideOneParagraph, TheLineKeysGoAcrossBoundariesAsInOneParagraph) {
    const std::vector<std::vector<Qt::Key>> walks = {
        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up},
        {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
        {Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Up},
        {Qt::Key_Home, Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_End},
    };
    for (const BoxName& name : boxes)
        for (const Text& t : texts_for(name)) {
            show(name, t.text);
            SCOPED_TRACE(name_of(*b) + ", " + t.what);
            for (int i = 0; i < 3; ++i) {
                const int first = line_of(boundary(i));
                // Every fourth column of the lines round the boundary.
                for (int l = first - 2; l <= first + 1; ++l)
                    for (int at = line(l).textStart(); at < line(l).textStart() + line(l).textLength(); at += 4)
                        for (const auto& walk : walks) {
                            // Up at the start leaves no column from the walk before.
                            select(0, 0);
                            QTest::keyClick(&shown(), Qt::Key_Up);
                            select(at, at);
                            const std::vector<int> expected = by_lines_in_one(one->doc, at, walk);
                            std::vector<int> carets;
                            for (const Qt::Key key : walk) {
                                QTest::keyClick(&shown(), key);
                                carets.push_back(b->caret_state());
                            }
                            ASSERT_EQ(carets, expected) << "from " << at << ", line " << l << ", the boundary's " << first;
                        }
            }
        }
}

// Mouse events, sent alike to a widget's text area.
struct Mouse {
    QEvent::Type type;
    QPoint at;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
void send(QWidget& area, const Mouse& m) {
    const bool press = m.type == QEvent::MouseButtonPress || m.type == QEvent::MouseButtonDblClick;
    const bool release = m.type == QEvent::MouseButtonRelease;
    const Qt::MouseButton button = m.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = press || m.type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton;
    (void)release;
    QMouseEvent e(m.type, m.at, area.mapToGlobal(m.at), button, held, m.modifiers);
    QApplication::sendEvent(&area, &e);
}
Mouse press(QPoint at, Qt::KeyboardModifiers m = Qt::NoModifier) { return {QEvent::MouseButtonPress, at, m}; }
Mouse release(QPoint at) { return {QEvent::MouseButtonRelease, at}; }
Mouse move(QPoint at) { return {QEvent::MouseMove, at}; }
Mouse twice(QPoint at) { return {QEvent::MouseButtonDblClick, at}; }

TEST_F(BesideOneParagraph, TheMouseSelectsAcrossBoundariesAsInOneParagraph) {
    // Every click here counts as quick enough for a double and a third click,
    // however slowly a busy machine or a sanitizer runs the test.
    QStyleHints& hints = *QGuiApplication::styleHints();
    const int was = hints.mouseDoubleClickInterval();
    hints.setMouseDoubleClickInterval(3600 * 1000);
    const auto restore = qScopeGuard([&] { hints.setMouseDoubleClickInterval(was); });
    for (const BoxName& name : boxes)
        for (const Text& t : texts_for(name)) {
            show(name, t.text);
            SCOPED_TRACE(name_of(*b) + ", " + t.what);
            // Points on the two lines that meet at a boundary: at their top and
            // bottom rows and between, at the box's edges and round their ends.
            const int first = line_of(boundary(0));
            for (int l = first - 1; l <= first; ++l) {
                select(line(l).textStart(), line(l).textStart());
                const int top = static_cast<int>(line(l).y()) - shown().verticalScrollBar()->value();
                const int height = static_cast<int>(line(l).height());
                ASSERT_GE(top, 0) << "the line shows";
                std::vector<QPoint> points;
                for (const int y : {top, top + height / 2, top + height - 1, top + height})
                    for (const int on : {l, l + 1}) {
                        const QRectF r = line(on).naturalTextRect();
                        for (const qreal x : {0.0, r.center().x(), r.right() - 0.5, r.right() + 0.5,
                                              shown().viewport()->width() - 1.0})
                            if (y < shown().viewport()->height()) points.emplace_back(static_cast<int>(x), y);
                    }
                auto alike = [&](const std::vector<Mouse>& events, const char* what) {
                    // The view shows the model's state between one event and the
                    // next, and scrolls the box to the caret: the one paragraph
                    // scrolls with it.
                    for (const Mouse& m : events) {
                        scroll_alike();
                        send(*shown().viewport(), m);
                        view->sync();
                        send(*reference.viewport(), m);
                    }
                    scroll_alike();
                    const QTextCursor c = reference.textCursor();
                    return ::testing::AssertionResult(anchor() == c.anchor() && b->caret_state() == c.position())
                           << what << ": the box selects " << anchor() << ".." << b->caret_state()
                           << ", one paragraph " << c.anchor() << ".." << c.position();
                };
                for (std::size_t k = 0; k < points.size(); ++k) {
                    const QPoint p = points[k], q = points[(k * 7 + 3) % points.size()];
                    SCOPED_TRACE(::testing::Message() << "at " << p.x() << "," << p.y() << ", then " << q.x() << "," << q.y());
                    select(line(l).textStart(), line(l).textStart());
                    ASSERT_TRUE(alike({press(p), release(p)}, "a click"));
                    ASSERT_TRUE(alike({press(q, Qt::ShiftModifier), release(q)}, "a click with Shift"));
                    ASSERT_TRUE(alike({press(p), move(q), release(q)}, "a drag"));
                    ASSERT_TRUE(alike({press(p), release(p), twice(p), release(p)}, "a double click"));
                    ASSERT_TRUE(alike({press(q, Qt::ShiftModifier), release(q)}, "a click with Shift after it"));
                    ASSERT_TRUE(alike({press(p), release(p), twice(p), move(q), release(q)}, "a double click and a drag"));
                    ASSERT_TRUE(alike({press(p), release(p), twice(p), release(p), press(p), release(p)}, "a third click"));
                    ASSERT_TRUE(alike({press(q), move(p), release(p)}, "a drag after it"));
                }
            }
        }
}

// The box's text area and the one paragraph's, drawn.
QImage drawn(QWidget& area) { return area.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(BesideOneParagraph, ASelectionAcrossBoundariesLooksAsInOneParagraph) {
    for (const BoxName& name : boxes) {
        show(name, texts_for(name).front().text);
        SCOPED_TRACE(name_of(*b));
        const int at = boundary(1);
        struct Range {
            const char* what;
            int anchor, caret;
        };
        const Range ranges[] = {
            {"across a boundary", at - 60, at + 60},
            {"across it backwards", at + 70, at - 50},
            {"up to a boundary", at - 100, at},
            {"from a boundary", at, at + 100},
            {"across two boundaries", boundary(0) - 10, at + 10},
        };
        for (const Range& r : ranges) {
            SCOPED_TRACE(r.what);
            select(r.anchor, r.caret);
            // Neither shows a caret or has the keys: both draw the selection alike.
            shown().clearFocus();
            reference.clearFocus();
            scroll_alike();
            const QImage box = drawn(*shown().viewport()), one = drawn(*reference.viewport());
            ASSERT_EQ(box.size(), one.size());
            int differ = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x) differ += box.pixel(x, y) != one.pixel(x, y);
            EXPECT_EQ(differ, 0) << "pixels that differ";

            int selected = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x)
                    selected += QColor(box.pixel(x, y)) == shown().palette().color(QPalette::Inactive, QPalette::Highlight);
            EXPECT_GT(selected, 100) << "the selection shows";
        }
    }
}

TEST_F(BesideOneParagraph, AnInputMethodReadsTheTextAsInOneParagraph) {
    show(boxes[0], expressions[1].text);
    const int at = boundary(1);
    const Qt::InputMethodQuery queries[] = {Qt::ImSurroundingText, Qt::ImCursorPosition,  Qt::ImAnchorPosition,
                                            Qt::ImCurrentSelection, Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor,
                                            Qt::ImAbsolutePosition,  Qt::ImCursorRectangle,  Qt::ImAnchorRectangle};
    for (const auto& [from, to] : {std::pair{at, at}, {at - 5, at + 7}, {at + 9, at - 3}}) {
        select(from, to);
        for (const Qt::InputMethodQuery q : queries) {
            QInputMethodQueryEvent box(q), one(q);
            QApplication::sendEvent(&shown(), &box);
            QApplication::sendEvent(&reference, &one);
            EXPECT_EQ(box.value(q), one.value(q)) << "query " << q << " with " << from << ".." << to;
        }
    }
}

TEST_F(BesideOneParagraph, CopyingAcrossABoundaryCopiesTheText) {
    show(boxes[0], expressions[1].text);
    const int at = boundary(1);
    select(at - 40, at + 40);
    QTest::keyClick(&shown(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdU16String(b->text_state().substr(at - 40, 80)));
}


// What a screen reader reads of a long text through Qt's accessibility
// interface: by lines, the lines the box shows; at a point, the character a
// click there puts the caret before, where the box shows that character.
QAccessibleTextInterface* reader_of(QTextEdit& e) { return QAccessible::queryAccessibleInterface(&e)->textInterface(); }

TEST_F(LongParagraph, AScreenReaderReadsTheLinesTheBoxShows) {
    for (const BoxName& name : boxes) {
        RichTextBox& b = box(name);
        b.set_Text(texts_for(name).front().text);
        view->sync();
        SCOPED_TRACE(name_of(b));
        QAccessibleTextInterface* reader = reader_of(edit(b));
        const QString text = QString::fromStdU16String(b.text_state());
        const std::vector<Line> lines = lines_of(*edit(b).document());
        ASSERT_GT(edit(b).document()->blockCount(), 3) << "held in several blocks";
        auto read = [&](auto how, int at) {
            int start = -1, end = -1;
            const QString s = (reader->*how)(at, QAccessible::LineBoundary, &start, &end);
            EXPECT_EQ(s, text.mid(start, end - start));
            return std::pair{start, end};
        };
        auto line = [&](std::size_t i) {
            return i < lines.size() ? std::pair{lines[i].start, lines[i].start + lines[i].length}
                                    : std::pair{static_cast<int>(text.size()), static_cast<int>(text.size())};
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            for (const int at : {l.start, l.start + l.length / 2, l.start + l.length - 1})
                ASSERT_EQ(read(&QAccessibleTextInterface::textAtOffset, at), line(i)) << "line " << i << ", at " << at;
            ASSERT_EQ(read(&QAccessibleTextInterface::textAfterOffset, l.start), line(i + 1)) << "after line " << i;
            if (i > 0) {
                ASSERT_EQ(read(&QAccessibleTextInterface::textBeforeOffset, l.start + l.length - 1), line(i - 1))
                    << "before line " << i;
            }
        }
        EXPECT_EQ(read(&QAccessibleTextInterface::textAtOffset, static_cast<int>(text.size())), line(lines.size() - 1))
            << "the end of the text is on the last line";
    }
}

// A reader's point finds the character whose rectangle holds it, beside the
// caret a click there puts, where the one paragraph shows it; none where no
// character is.
TEST_F(BesideOneParagraph, AScreenReadersCharacterAtAPointIsTheOneShownThere) {
    for (const BoxName& name : boxes)
        for (const Text& t : texts_for(name)) {
            show(name, t.text);
            SCOPED_TRACE(name_of(*b) + ", " + t.what);
            QAccessibleTextInterface* reader = reader_of(shown());
            QWidget& area = *shown().viewport();
            for (int i = 0; i < 2; ++i) {
                // Points on the two lines that meet at a boundary, and round their ends.
                const int first = line_of(boundary(i));
                for (int l = first - 1; l <= first; ++l) {
                    select(line(l).textStart(), line(l).textStart());
                    const int top = static_cast<int>(line(l).y()) - shown().verticalScrollBar()->value();
                    const int height = static_cast<int>(line(l).height());
                    const QRectF r = line(l).naturalTextRect();
                    for (const int y : {top, top + height / 2, top + height - 1})
                        for (const qreal x : {0.0, r.center().x(), r.right() - 3.5, r.right() - 0.5, r.right() + 0.5,
                                              area.width() - 1.0}) {
                            const QPoint p(static_cast<int>(x), y);
                            SCOPED_TRACE(::testing::Message() << "at " << p.x() << "," << p.y() << ", line " << l);
                            const int k = reader->offsetAtPoint(area.mapToGlobal(p));
                            const int scrolled = shown().verticalScrollBar()->value();
                            send(area, press(p));
                            send(area, release(p));
                            view->sync();
                            const int caret = b->caret_state();
                            scroll_alike();
                            // The point on what the box showed there before the click scrolled it.
                            const QPoint then = p + QPoint(0, scrolled - shown().verticalScrollBar()->value());
                            // Where the one paragraph shows the characters beside that caret.
                            auto shown_at = [&](int j) {
                                QTextCursor c(reference.document());
                                c.setPosition(j);
                                const QRect before = reference.cursorRect(c);
                                const QTextLine on = lines().lineForTextPosition(j);
                                const qreal right = on.cursorToX(std::min(j + 1, on.textStart() + on.textLength())) -
                                                    reference.horizontalScrollBar()->value();
                                return QRect(before.left(), before.top(), std::max(1, qRound(right) - before.left()),
                                             before.height());
                            };
                            // A point within a pixel of a character's edge may fall either way.
                            int expected = -1;
                            bool close_call = false;
                            for (const int j : {caret - 1, caret}) {
                                if (j < 0 || j >= static_cast<int>(t.text.size())) continue;
                                const QRect r = shown_at(j);
                                if (expected < 0 && r.contains(then)) expected = j;
                                close_call |= r.top() <= then.y() && then.y() <= r.bottom() &&
                                              (std::abs(then.x() - r.left()) <= 1 || std::abs(then.x() - r.right()) <= 1);
                            }
                            if (!close_call) {
                                ASSERT_EQ(k, expected) << "the character shown there";
                            }
                            if (k < 0) continue;
                            EXPECT_TRUE(k == caret - 1 || k == caret) << "beside the caret a click puts";
                            EXPECT_TRUE(reader->characterRect(k).contains(area.mapToGlobal(then))) << "its rectangle holds the point";
                            const QRect at = reader->characterRect(k).translated(-area.mapToGlobal(QPoint(0, 0)));
                            const QRect reference_at = shown_at(k);
                            EXPECT_EQ(at.topLeft(), reference_at.topLeft()) << "the character " << k;
                            EXPECT_EQ(at.height(), reference_at.height());
                            EXPECT_NEAR(at.left() + at.width(), reference_at.left() + reference_at.width(), 1.0)
                                << "the character " << k << " ends where the caret after it shows";
                        }
                }
            }
        }
}

// A drag carries the box's text as a copy gives it: the letters a sign font
// shows as others as they were typed, and no separator of the blocks.
TEST_F(BesideOneParagraph, ADragCarriesTheBoxsText) {
    struct Case {
        const char* what;
        std::u16string text;
        int from, to;  // from the second block's start, or the text's when it has one block
    };
    const Case cases[] = {
        {"digits and operators across a block boundary", expressions[0].text, -40, 40},
        {"functions and PI across a block boundary", expressions[1].text, -40, 40},
        {"a function and PI", u"2*SIN(PI/2)+ATAN(PI)", 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(boxes[0], c.text);
        const int origin = shown().document()->blockCount() > 1 ? boundary(0) : 0;
        const int from = origin + c.from, to = origin + c.to;
        select(from, to);
        // A press on the selection, and a move further than a drag's distance.
        const QTextLine on = line(line_of((from + to) / 2));
        const QPoint p(static_cast<int>(on.cursorToX((from + to) / 2)) + 2,
                       static_cast<int>(on.y() + on.height() / 2) - shown().verticalScrollBar()->value());
        QWidget& area = *shown().viewport();
        QString carried;
        bool dragged = false;
        auto look = [&] {
            const auto drags = area.findChildren<QDrag*>();
            if (!drags.isEmpty() && !dragged) {
                dragged = true;
                carried = drags.last()->mimeData()->text();
            }
        };
        // A platform whose drag waits for the drop: seen while it waits, then given up.
        QTimer::singleShot(0, [&] {
            look();
            QDrag::cancel();
        });
        ASSERT_TRUE(area.findChildren<QDrag*>().isEmpty());
        send(area, press(p));
        send(area, move(p + QPoint(QApplication::startDragDistance() * 2, 0)));
        look();
        ASSERT_TRUE(dragged) << "the move drags the selection";
        EXPECT_EQ(carried, QString::fromStdU16String(b->text_state().substr(static_cast<std::size_t>(from),
                                                                            static_cast<std::size_t>(to - from))));
        send(area, release(p));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
