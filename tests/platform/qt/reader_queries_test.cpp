// What a screen reader asks of a box's text, on a display whose session has
// the desktop's accessibility bus switched on: the piece at, before and after
// an offset, by every kind of boundary, answers at once at every offset, the
// text's edges included, with the piece the offset is in. Qt's own word and
// sentence searches never return at an edge, so each query runs under a
// bound: one that hangs fails the test instead of stopping it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <set>
#include <string>

#include "graphs_units/jednostki.h"
#include "reader_bus.h"
#include "shell/program.h"

namespace {

using namespace platform;
// One reply to a reader's query: the piece of text given, and the offsets where it starts and
// ends.
struct Answer {
    QString text;
    int start, end;
};

struct ReaderAsks : reader_bus::OnTheBus {
    // Each query must answer within one second, so a search that never returns fails the test
    // instead of stopping it.
    reader_bus::Bound bound{std::chrono::milliseconds(1000)};

    // The sign of `around` picks the query: zero asks for the piece at the offset, a negative
    // value for the piece before it, and a positive one for the piece after it.
    Answer ask(QAccessibleTextInterface& t, const std::string& what, int offset, QAccessible::TextBoundaryType type,
               int around) {
        return bound.run(what, [&] {
            // Start and end begin at -2, so a query that leaves them unset fails the range check
            // that requires 0 <= start.
            Answer a{{}, -2, -2};
            if (around == 0) a.text = t.textAtOffset(offset, type, &a.start, &a.end);
            else if (around < 0) a.text = t.textBeforeOffset(offset, type, &a.start, &a.end);
            else a.text = t.textAfterOffset(offset, type, &a.start, &a.end);
            return a;
        });
    }
};

// Names a boundary kind for the trace of a failed query; any value outside the switch reads as
// "?".
const char* boundary_name(QAccessible::TextBoundaryType b) {
    switch (b) {
    case QAccessible::CharBoundary: return "character";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::ParagraphBoundary: return "paragraph";
    case QAccessible::LineBoundary: return "line";
    case QAccessible::NoBoundary: return "none";
    }
    return "?";
}

// Every kind of box, every text, every offset that matters, every boundary:
// an answer at once, a piece of the text that holds the offset, and the
// pieces before and after it beside it.
TEST_F(ReaderAsks, EveryQueryAnswersAtEveryOffsetWithThePieceThere) {
    auto& p = app.get<numerion::program>();
    auto& u = app.get<numerion::jednostki>();
    open(u"program");
    u.Show();
    settle();
    struct Kind {
        const char* what;
        EditBase& box;
        std::function<QObject*()> object;
    };
    // Gives a function rather than a widget, so each kind's object is looked up when it is asked,
    // after its text is set.
    auto widget_of = [this](const Control& c) { return [this, &c]() -> QObject* { return widget(c); }; };
    // The list appears twice: once by its text part, the line edit, and once by the list widget
    // itself.
    const Kind kinds[] = {
        {"the expression (rich)", p.Text1, widget_of(p.Text1)},
        {"the places (one line)", p.przybl, widget_of(p.przybl)},
        {"the result (rich, read-only)", p.Text2, widget_of(p.Text2)},
        {"the converted amount (one line, read-only)", u.ilosc2, widget_of(u.ilosc2)},
        {"a list's text part", p.wzory1, [&] { return static_cast<QObject*>(qobject_cast<QComboBox*>(widget(p.wzory1))->lineEdit()); }},
        {"a list", p.wzory1, widget_of(p.wzory1)},
    };
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary, QAccessible::WordBoundary,  QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary,
    };
    int queries = 0;
    for (const Kind& k : kinds) {
        // The texts cover an empty box, a single character, an operator between digits, brackets,
        // a leading minus and a space between letters.
        for (const char16_t* text : {u"", u"5", u"12+3", u"(1+2)", u"-5", u"ab cd"}) {
            k.box.set_Text(text);
            settle();
            QAccessibleInterface* i = of(k.object());
            ASSERT_NE(i, nullptr) << k.what;
            QAccessibleTextInterface* t = i->textInterface();
            ASSERT_NE(t, nullptr) << k.what << " offers its text";
            // The reader's text must equal the text set, so the offsets below index the same
            // characters the box holds.
            const QString all = t->text(0, t->characterCount());
            ASSERT_EQ(all, QString::fromStdU16String(text)) << k.what;
            const int n = static_cast<int>(all.size());
            // The set drops duplicate offsets: for "5", n is 1, giving {0, 1}; for "-5", n is 2
            // and n/2 equals n-1, giving {0, 1, 2}; for the empty text it holds {-1, 0}.
            for (int offset : std::set<int>{0, 1, n / 2, n - 1, n}) {
                // Only the empty text yields an out-of-range offset, the -1 from n-1, and it is
                // skipped.
                if (offset < 0 || offset > n) continue;
                for (QAccessible::TextBoundaryType b : boundaries) {
                    const std::string what = std::string(k.what) + ", \"" + all.toStdString() + "\" at " +
                                             std::to_string(offset) + " by " + boundary_name(b);
                    SCOPED_TRACE(what);
                    const Answer at = ask(*t, what + " (at)", offset, b, 0);
                    const Answer before = ask(*t, what + " (before)", offset, b, -1);
                    const Answer after = ask(*t, what + " (after)", offset, b, 1);
                    queries += 3;
                    for (const Answer& a : {at, before, after}) {
                        // An ASSERT stops at the first bad range, since the mid() below and the
                        // later checks rely on start and end lying within the text.
                        ASSERT_TRUE(0 <= a.start && a.start <= a.end && a.end <= n) << a.start << ".." << a.end;
                        EXPECT_EQ(a.text, all.mid(a.start, a.end - a.start));
                    }
                    // An empty text has no piece to hold an offset, so only its end of 0 is
                    // checked.
                    if (n == 0) {
                        EXPECT_EQ(at.end, 0);
                        continue;
                    }
                    // Offset n lies past the last character, so no piece can hold it; the piece at
                    // n must instead end at the text's end.
                    if (offset < n) {
                        EXPECT_TRUE(at.start <= offset && offset < at.end) << "the piece holds the offset";
                    } else {
                        EXPECT_EQ(at.end, n) << "at the end, the last piece";
                    }
                    if (b == QAccessible::CharBoundary && offset < n) {
                        EXPECT_EQ(at.end - at.start, 1);
                    }
                    // Every text here is one line, so line, paragraph and no boundary each give
                    // the whole text.
                    if (b == QAccessible::LineBoundary || b == QAccessible::ParagraphBoundary ||
                        b == QAccessible::NoBoundary) {
                        EXPECT_EQ(at.text, all) << "one line, one paragraph";
                    }
                    // The piece before must touch the piece at the offset and be non-empty; at the
                    // start, the piece before ends at 0.
                    if (at.start > 0) {
                        EXPECT_EQ(before.end, at.start) << "the piece before ends where this one starts";
                        EXPECT_LT(before.start, before.end);
                    } else {
                        EXPECT_EQ(before.end, 0) << "nothing before the first";
                    }
                    if (at.end < n) {
                        EXPECT_EQ(after.start, at.end) << "the piece after starts where this one ends";
                        EXPECT_LT(after.start, after.end);
                    } else {
                        EXPECT_EQ(after.start, n) << "nothing after the last";
                    }
                }
            }
        }
    }
    // There are 21 distinct offsets across the six texts (1+2+5+5+3+5). That gives 21 × 6
    // boundaries × 3 queries × 6 kinds = 2268 queries, so fewer than 2000 means some loop was cut
    // short.
    EXPECT_GT(queries, 2000);
}

// The pieces themselves, where a word is a run of letters or digits and every
// other sign a piece of its own, on the box the keys are in.
TEST_F(ReaderAsks, TheWordsAndCharactersAtTheEdges) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    const struct {
        const char16_t* text;
        int offset;
        QAccessible::TextBoundaryType boundary;
        int around;
        const char* piece;
        int start, end;
    } cases[] = {
        {u"12+3", 4, QAccessible::WordBoundary, 0, "3", 3, 4},  // the caret after Ctrl+Right
        {u"12+3", 0, QAccessible::WordBoundary, 0, "12", 0, 2},
        {u"12+3", 2, QAccessible::WordBoundary, 0, "+", 2, 3},
        {u"12+3", 4, QAccessible::WordBoundary, -1, "+", 2, 3},
        {u"12+3", 0, QAccessible::WordBoundary, 1, "+", 2, 3},
        {u"12+3", 4, QAccessible::CharBoundary, 0, "", 4, 4},
        {u"12+3", 4, QAccessible::CharBoundary, -1, "3", 3, 4},
        {u"12+3", 4, QAccessible::SentenceBoundary, 0, "12+3", 0, 4},
        {u"12+3", 0, QAccessible::SentenceBoundary, -1, "", 0, 0},
        {u"(1+2)", 0, QAccessible::WordBoundary, 0, "(", 0, 1},
        {u"(1+2)", 5, QAccessible::WordBoundary, 0, ")", 4, 5},
        {u"-5", 0, QAccessible::WordBoundary, 0, "-", 0, 1},
        {u"-5", 0, QAccessible::SentenceBoundary, 0, "-5", 0, 2},
        {u"ab cd", 2, QAccessible::WordBoundary, 0, " ", 2, 3},
        {u"ab cd", 3, QAccessible::WordBoundary, -1, " ", 2, 3},
        {u"ab cd", 5, QAccessible::WordBoundary, 0, "cd", 3, 5},
        {u"ab cd", 5, QAccessible::ParagraphBoundary, 0, "ab cd", 0, 5},
        {u"", 0, QAccessible::WordBoundary, 0, "", 0, 0},
    };
    // The rich box's text interface is taken once and reused, with its text reset before each
    // case.
    QAccessibleTextInterface* t = of(widget(p.Text1))->textInterface();
    ASSERT_NE(t, nullptr);
    for (const auto& c : cases) {
        p.Text1.set_Text(c.text);
        settle();
        // The label names the text, offset, boundary and direction, and it serves as the bound's
        // name and as the failure message.
        const std::string what = "\"" + QString::fromStdU16String(c.text).toStdString() + "\" at " +
                                 std::to_string(c.offset) + " by " + boundary_name(c.boundary) + " " +
                                 (c.around == 0 ? "at" : c.around < 0 ? "before" : "after");
        // Each case checks the exact piece and its offsets, such as "+" at 2..3 before offset 4 in
        // "12+3" by word.
        const Answer a = ask(*t, what, c.offset, c.boundary, c.around);
        EXPECT_EQ(a.text.toStdString(), c.piece) << what;
        EXPECT_EQ(a.start, c.start) << what;
        EXPECT_EQ(a.end, c.end) << what;
    }
}

}  // namespace
