// Rich-text boxes on the offscreen platform: the caret stays in view whatever
// moves it (typing, a key's insertion, a paste, the arrows, Ctrl+Home and
// Ctrl+End), and a box shows only whole lines, a one-line box exactly one.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <functional>
#include <string>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"

namespace {

using namespace platform;

namespace design {
inline const FormDesign form{.name = u"pola", .left = 1500, .top = 750, .width = 667, .height = 400};
inline const Design Text1{.name = u"Text1", .left = 64, .top = 20, .width = 536, .height = 84,
                          .font = {u"Verdana", 12, true}};
inline const Design liczby{.name = u"liczby", .left = 64, .top = 120, .width = 536, .height = 21,
                           .font = {u"Verdana", 8.25, true}};
inline const Design wynik{.name = u"wynik", .left = 64, .top = 160, .width = 536, .height = 85,
                          .font = {u"Verdana", 16, true}};
}  // namespace design

class pola : public Form {
public:
    explicit pola(Application& app) : Form(app, design::form) {}
    RichTextBox Text1{*this, design::Text1};
    RichTextBox liczby{*this, design::liczby};
    RichTextBox wynik{*this, design::wynik};
};

// How many lines show whole and how many are cut by the box's edge.
struct Shown {
    int whole = 0, cut = 0;
};
Shown shown_lines(QTextEdit& e) {
    Shown s;
    const qreal scroll = e.verticalScrollBar()->value(), height = e.viewport()->height();
    QAbstractTextDocumentLayout* layout = e.document()->documentLayout();
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next()) {
        const qreal block_top = layout->blockBoundingRect(b).top() - scroll;
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            const qreal top = block_top + line.y(), bottom = top + line.height();
            if (bottom <= 0 || top >= height) continue;
            (top >= 0 && bottom <= height ? s.whole : s.cut) += 1;
        }
    }
    return s;
}

// The characters of the text before a cursor: a long text shows in several
// paragraphs, whose separators are none of its characters.
int characters_before(const QTextCursor& c) { return c.position() - c.blockNumber(); }

struct BoxesTest : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    pola& w = app.add<pola>();
    qt::View view{app};
    BoxesTest() {
        w.Show();
        view.sync();
        view.window_of(w)->activateWindow();
    }
    QTextEdit& edit(const Control& c) { return *qobject_cast<QTextEdit*>(view.widget_of(c)); }
    // The caret's line shows whole, and no line is cut.
    void expect_caret_in_view(const char* after) {
        view.sync();
        QTextEdit& e = edit(w.Text1);
        EXPECT_EQ(characters_before(e.textCursor()), w.Text1.caret_state()) << after;
        EXPECT_TRUE(e.viewport()->rect().contains(e.cursorRect())) << after;
        const Shown s = shown_lines(e);
        EXPECT_GE(s.whole, 1) << after;
        EXPECT_EQ(s.cut, 0) << after;
    }
};

TEST_F(BoxesTest, TheCaretStaysInViewWhateverMovesIt) {
    QTest::mouseClick(edit(w.Text1).viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(w.focused(), &w.Text1);
    std::u16string long_text;
    for (int i = 0; i < 1000; ++i) long_text += u"12+";
    struct Step {
        const char* what;
        std::function<void()> act;
        int caret;
    };
    const Step steps[] = {
        {"typing", [&] { QTest::keyClicks(&edit(w.Text1), QStringLiteral("12+").repeated(40)); }, 120},
        {"a key's insertion at the end", [&] { w.Text1.set_SelText(long_text); }, 3120},
        {"Ctrl+Home", [&] { QTest::keyClick(&edit(w.Text1), Qt::Key_Home, Qt::ControlModifier); }, 0},
        {"a paste", [&] { w.user_paste(&w.Text1, long_text); }, 3000},
        {"Ctrl+End", [&] { QTest::keyClick(&edit(w.Text1), Qt::Key_End, Qt::ControlModifier); }, 6120},
        {"the arrows", [&] { for (int i = 0; i < 300; ++i) QTest::keyClick(&edit(w.Text1), Qt::Key_Left); }, 5820},
        {"a new text", [&] { w.Text1.set_Text(long_text + u"+"); }, 0},
        {"Ctrl+End after it", [&] { QTest::keyClick(&edit(w.Text1), Qt::Key_End, Qt::ControlModifier); }, 3001},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(w.Text1.caret_state(), s.caret) << s.what;
        expect_caret_in_view(s.what);
    }
}

// After End on a line broken inside a word the box draws the caret at that line's end;
// Qt's own caret, which would stand at the start of the next line, is not drawn too.
TEST_F(BoxesTest, EndOnABrokenLineShowsOneCaret) {
    QTextEdit& e = edit(w.Text1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.window_of(w)));
    QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(e.hasFocus());
    std::u16string text;
    while (text.size() < 300) text += u"12+345*";
    w.user_paste(&w.Text1, text);
    QTest::keyClick(&e, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&e, Qt::Key_End);
    view.sync();
    QTextLayout* layout = e.document()->begin().layout();
    ASSERT_GE(layout->lineCount(), 2);
    const QTextLine ended = layout->lineAt(0), next = layout->lineAt(1);
    const int end = ended.textStart() + ended.textLength();
    ASSERT_EQ(w.Text1.caret_state(), end);
    ASSERT_EQ(next.textStart(), end) << "broken inside a word";
    // A caret that stands still shows in every grab.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const QImage shot = e.viewport()->grab().toImage();
    const int scroll = e.verticalScrollBar()->value();
    auto dark_in_column = [&](const QTextLine& line, int x) {
        int dark = 0;
        const int top = qRound(line.y()) - scroll;
        for (int y = top; y < top + qRound(line.height()); ++y) dark += qGray(shot.pixel(std::max(x, 0), y)) < 128;
        return dark;
    };
    EXPECT_GE(dark_in_column(ended, qRound(ended.cursorToX(end))), qRound(ended.height()) - 1)
        << "the caret at the end of the line";
    EXPECT_LT(dark_in_column(next, qRound(next.cursorToX(end))), qRound(next.height()) / 2)
        << "a second caret at the start of the next line";
}

TEST_F(BoxesTest, ABoxShowsOnlyWholeLinesAndAOneLineBoxExactlyOne) {
    std::u16string values;
    for (int i = 0; i < 200; ++i) values += std::u16string(u"12345, ");
    w.liczby.set_Text(values);
    w.wynik.set_Text(values);
    view.sync();
    const Shown one = shown_lines(edit(w.liczby));
    EXPECT_EQ(one.whole, 1);
    EXPECT_EQ(one.cut, 0) << "no strip of a second line";
    const Shown several = shown_lines(edit(w.wynik));
    EXPECT_GE(several.whole, 2);
    EXPECT_EQ(several.cut, 0) << "no half line at the bottom";
}

}  // namespace
