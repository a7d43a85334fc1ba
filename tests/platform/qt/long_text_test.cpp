// Long texts in every wrapping box of every window, through the real view on
// the offscreen platform: a run of digits and operators shows on the lines it
// always showed on, a text with brackets breaks at the box's edge, and the
// keys that go by lines land where the box shows the caret on those lines.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/view.h"
#include "repeated.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {

using namespace platform;

// The recorded line lengths below each add up to 600. For example, 49×12+12 and 41×14+26 both give
// 600, so the lengths can match only when this text is 600 characters long.
const std::u16string digits_and_operators = repeated(u"12345+678*9-", 600);
const std::u16string with_brackets = repeated(u"(12+3)*SIN(45)-(7/8)^2+", 600);

// The lengths of the lines each box showed `digits_and_operators` on before
// its lines broke at any character.
struct Recorded {
    const char16_t* form;
    const char16_t* box;
    std::vector<int> lines;
};
// Gives `count` lines of `length`, then the lines in `last`. For example, lines_of(49, 12, {12})
// gives twelve 49s and then one 12.
std::vector<int> lines_of(int length, int count, std::vector<int> last) {
    std::vector<int> v(static_cast<std::size_t>(count), length);
    v.insert(v.end(), last.begin(), last.end());
    return v;
}
// `half` has no short last line, because 24×25 is exactly 600. The `small` lengths are listed one
// by one: seven 30s, twelve 31s and an 18.
const std::vector<int> expression = lines_of(49, 12, {12}), result = lines_of(41, 14, {26}),
                       half = lines_of(24, 25, {}), list = lines_of(71, 8, {32}),
                       small = {30, 31, 30, 31, 30, 31, 31, 31, 31, 30, 31, 30, 31, 30, 31, 31, 31, 31, 30, 18};
// One row per wrapping box, matched by window name and box name. The first test also checks that
// the count of rows equals the count of boxes it visits.
const Recorded recorded[] = {
    {u"program", u"Text1", expression},      {u"program", u"Text2", result},
    {u"dziel", u"liczba1", half},            {u"dziel", u"liczba2", half},
    {u"dziel", u"Text2", result},            {u"systemy", u"liczba1", half},
    {u"systemy", u"liczba2", half},          {u"systemy", u"Text2", result},
    {u"row", u"Text1", expression},          {u"row", u"Text2", result},
    {u"statystyka", u"Text1", expression},   {u"statystyka", u"liczby", list},
    {u"statystyka", u"Text2", result},       {u"statystyka", u"kolejne", list},
    {u"lpierwsze", u"Text1", expression},    {u"lpierwsze", u"Text2", result},
    {u"kalkulator_maly", u"Text1", small},   {u"kalkulator_maly", u"Text2", small},
    {u"wzory", u"Text1", expression},        {u"wzory", u"Text2", result},
};

// A label such as "program.Text1", converted to UTF-8 so gtest can print it in failure messages.
std::string name_of(const Control& box) {
    return QString::fromStdU16String(box.form().name() + u"." + box.name()).toStdString();
}

// Every window of the program, each shown in turn with a text in each of its
// wrapping boxes.
struct LongText : ::testing::Test {
    FakeServices fakes;
    // Declared after `fakes`, so the services exist before the application is built from them.
    Application app{fakes.services()};
    // Held by pointer so the view can be built last, after the constructor body has added the
    // windows.
    std::unique_ptr<qt::View> view;
    LongText() {
        // Set before the windows are added.
        numerion::set_decimal_separator(u',');
        numerion::dodaj_okna(app);
        // Every name listed by not_made_yet is asked for through app.form before the view is made.
        for (const std::u16string& name : app.not_made_yet()) app.form(name);
        view = std::make_unique<qt::View>(app);
    }
    // Each wrapping box with `text` in it, its window shown.
    template <class F>
    void in_every_box(const std::u16string& text, F&& f) {
        std::vector<Form*> forms;
        // Windows marked taskbar_only are left out.
        for (const auto& form : app.forms())
            if (!form->design().taskbar_only) forms.push_back(form.get());
        for (Form* form : forms) {
            std::vector<RichTextBox*> boxes;
            for (Control* c : form->controls())
                if (c->kind() == ControlKind::rich_text_box) boxes.push_back(static_cast<RichTextBox*>(c));
            // A window with no wrapping box is never shown.
            if (boxes.empty()) continue;
            form->Show();
            // Synced after the show, so the box's widget exists with its real width before any
            // text goes in.
            view->sync();
            for (RichTextBox* box : boxes) {
                box->set_Text(text);
                // The sync lets the QTextEdit take the new text and lay it out before `f` reads
                // its lines.
                view->sync();
                auto* edit = qobject_cast<QTextEdit*>(view->widget_of(*box));
                ASSERT_NE(edit, nullptr) << name_of(*box);
                // Labels every failure inside `f` with the box it came from.
                SCOPED_TRACE(name_of(*box));
                f(*box, *edit);
            }
            // Hidden before the next window is shown, so only one window is on screen at a time.
            form->Hide();
            view->sync();
        }
    }
};

// Each box holds a single paragraph, so the first block's layout holds all of its lines.
QTextLayout& layout_of(QTextEdit& edit) { return *edit.document()->begin().layout(); }

// The length of each shown line, counted in characters.
std::vector<int> line_lengths(QTextEdit& edit) {
    std::vector<int> lengths;
    const QTextLayout& l = layout_of(edit);
    for (int i = 0; i < l.lineCount(); ++i) lengths.push_back(l.lineAt(i).textLength());
    return lengths;
}

QFont font_at(QTextEdit& edit, int at) {
    QTextCursor c(edit.document());
    // A cursor's char format is that of the character just before it, so position at+1 gives the
    // font of the character at `at`.
    c.setPosition(at + 1);
    return c.charFormat().font();
}

TEST_F(LongText, DigitsAndOperatorsShowOnTheLinesTheyAlwaysDid) {
    std::vector<std::string> seen;
    in_every_box(digits_and_operators, [&](RichTextBox& box, QTextEdit& edit) {
        seen.push_back(name_of(box));
        const auto row = std::find_if(std::begin(recorded), std::end(recorded), [&](const Recorded& r) {
            return box.form().name() == r.form && box.name() == r.box;
        });
        ASSERT_NE(row, std::end(recorded)) << "a wrapping box with no recorded lines";
        // For example, program.Text1 must show twelve lines of 49 characters and then one of 12.
        EXPECT_EQ(line_lengths(edit), row->lines);
    });
    EXPECT_EQ(seen.size(), std::size(recorded)) << "every recorded box is still there";
}

TEST_F(LongText, ATextWithBracketsBreaksAtTheBoxsEdge) {
    in_every_box(with_brackets, [&](RichTextBox&, QTextEdit& edit) {
        const QTextLayout& l = layout_of(edit);
        // At least five lines, so several breaks are checked.
        ASSERT_GE(l.lineCount(), 5);
        const QString text = edit.toPlainText();
        // The last line is skipped because no character follows it.
        for (int i = 0; i + 1 < l.lineCount(); ++i) {
            const QTextLine line = l.lineAt(i);
            const int next = line.textStart() + line.textLength();
            const qreal room = line.width() - line.naturalTextWidth();
            // If the spare width on a line is at least the advance of the next line's first
            // character, the line broke early. For example, 6.0 px of room against a 7.2 px
            // character passes.
            const qreal needs = QFontMetricsF(font_at(edit, next)).horizontalAdvance(text.at(next));
            EXPECT_LT(room, needs) << "line " << i << " ends before \"" << QString(text.at(next)).toStdString()
                                   << "\" with room for it";
        }
    });
}

// The lines a text shows on when they break at a box's edge: the same text,
// font and width laid out apart from the box.
struct EdgeLines {
    QTextLayout layout;
    // Laid out from the box's plain text, using the font of its first character.
    EdgeLines(QTextEdit& edit) : layout(edit.toPlainText(), font_at(edit, 0)) {
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAnywhere);
        // Uses the box's alignment, so the x positions match the box's.
        o.setAlignment(edit.document()->begin().blockFormat().alignment());
        layout.setTextOption(o);
        layout.beginLayout();
        // Lines are created until the text runs out, each as wide as the box's document.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(edit.document()->textWidth());
        layout.endLayout();
    }
    QTextLine line(int i) const { return layout.lineAt(i); }
    int start(int i) const { return line(i).textStart(); }
    // The position just past the line's last character, which is also where the next line starts.
    int end(int i) const { return line(i).textStart() + line(i).textLength(); }
    int line_of(int at) const { return layout.lineForTextPosition(at).lineNumber(); }
    qreal x_of(int at) const { return layout.lineForTextPosition(at).cursorToX(at); }
};

TEST_F(LongText, TheLineKeysLandWhereTheCaretShowsOnTheLinesBrokenAtTheEdge) {
    in_every_box(with_brackets, [&](RichTextBox& box, QTextEdit& edit) {
        const EdgeLines lines(edit);
        ASSERT_GE(lines.layout.lineCount(), 5);
        box.SetFocus();
        ASSERT_EQ(box.form().focused(), &box);
        const int lh = qRound(lines.line(0).height());
        // The number of lines the viewport shows, never below 1. For example, a 200 px viewport
        // with 18 px lines gives 11.
        const int page = std::max(1, edit.viewport()->height() / lh);
        auto press = [&](Qt::Key key) {
            QTest::keyClick(&edit, key);
            view->sync();
            // After each key, the widget's caret must be the model's caret.
            EXPECT_EQ(edit.textCursor().position(), box.caret_state()) << "the box shows the model's caret";
            return box.caret_state();
        };
        auto caret_to = [&](int at) {
            box.user_select(at, 0);
            view->sync();
        };
        caret_to(lines.start(1));
        EXPECT_EQ(press(Qt::Key_End), lines.end(1)) << "End: the end of the line, at the box's edge";
        EXPECT_EQ(press(Qt::Key_Home), lines.start(1)) << "Home from there: the start of that line";
        // Up and Down keep the column, as near as a character's width allows.
        const int middle = lines.start(1) + lines.line(1).textLength() / 2;
        // The tolerance is the widest glyph of the font, since the caret can only sit between
        // characters.
        const qreal column = QFontMetricsF(font_at(edit, 0)).maxWidth();
        auto expect_below = [&](int at, int line, const char* what) {
            EXPECT_EQ(lines.line_of(at), line) << what;
            EXPECT_NEAR(lines.x_of(at), lines.x_of(middle), column) << what;
        };
        caret_to(middle);
        expect_below(press(Qt::Key_Down), 2, "Down: the next line, in the same column");
        EXPECT_EQ(press(Qt::Key_Up), middle) << "Up: back where it was";
        if (1 + page < lines.layout.lineCount())
            expect_below(press(Qt::Key_PageDown), 1 + page, "Page Down: as many lines as the box shows");
    });
}

}  // namespace
