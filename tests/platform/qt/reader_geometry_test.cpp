// Where a screen reader is told a box's characters show, on a display whose
// session has the desktop's accessibility bus switched on: a one-line box's
// characters where the box shows them, after its alignment and its scroll,
// the place a point query finds them at; the whole of a long box measured
// once; nothing outside the text; and a result box that reads an error
// beside it, its characters where the message shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <climits>
#include <string>

#include "formula_editor/wzory.h"
#include "graphs_units/wykresy.h"
#include "platform/qt/reader_geometry.h"
#include "platform/test_driver.h"
#include "reader_bus.h"
#include "shell/program.h"
#include "tool_windows/dziel.h"

namespace {

using namespace platform;

struct ReaderMeasures : reader_bus::OnTheBus {
    reader_bus::Bound bound{std::chrono::seconds(20)};
    Driver drive{app, fakes.clock};
    QAccessibleTextInterface* reader(const QObject* o) const {
        QAccessibleInterface* i = of(o);
        return i ? i->textInterface() : nullptr;
    }
    // The box shows its state once it has painted: a line edit scrolls as it paints.
    void painted(QWidget& w) {
        settle();
        w.repaint();
    }
};

// The caret places a box's rectangles give, from 0 to the length: each
// character's rectangle runs from its own to the next one's.
std::vector<int> caret_places(QAccessibleTextInterface& t) {
    const int n = t.characterCount();
    std::vector<int> places;
    for (int k = 0; k <= n; ++k) {
        const QRect r = t.characterRect(k);
        EXPECT_FALSE(r.isEmpty()) << "character " << k;
        if (k > 0) {
            EXPECT_EQ(r.left(), places.back() + t.characterRect(k - 1).width()) << "character " << k;
        }
        places.push_back(r.left());
    }
    return places;
}

TEST_F(ReaderMeasures, EveryCharacterOfAOneLineBoxIsWhereAPointQueryFindsIt) {
    auto& p = app.get<numerion::program>();
    auto& g = app.get<numerion::wykresy>();
    auto& editor = app.get<numerion::wzory>();
    struct Case {
        const char* what;
        Form& window;
        EditBase& box;
        const char16_t* text;
        int alignment;
        bool keys_at_end;  // the box has the keys, the caret at the text's end
        bool fits;
        double font_size = 0;  // measured first, then shown in this size, its text the same
    };
    const char16_t* forty = u"1234567890123456789012345678901234567890";
    const Case cases[] = {
        {"centred, as the design has it", g, g.T1, u"-5", align_centre, false, true},
        {"left aligned", g, g.T1, u"-5", align_left, false, true},
        {"right aligned", g, g.T1, u"25", align_right, false, true},
        {"scrolled to its end", p, p.przybl, forty, align_centre, true, false},
        {"scrolled to its start", p, p.przybl, forty, align_centre, false, false},
        {"a list's text part, as typed into", editor, editor.wzory1, u"własne wzoryx", align_left, true, true},
        {"the same text in a larger font", g, g.T1, u"-5", align_left, false, true, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.window.name());
        auto* one_line = dynamic_cast<TextBox*>(&c.box);
        if (one_line) one_line->set_Alignment(c.alignment);
        c.box.set_Text(c.text);
        if (c.keys_at_end) {
            c.box.SetFocus();
            c.box.set_SelStart(static_cast<int>(std::u16string_view(c.text).size()));
        }
        settle();
        auto* list = qobject_cast<QComboBox*>(widget(c.box));
        auto* e = list ? list->lineEdit() : qobject_cast<QLineEdit*>(widget(c.box));
        ASSERT_NE(e, nullptr);
        painted(*e);
        QAccessibleTextInterface* t = reader(e);
        ASSERT_NE(t, nullptr);
        const double size_before = c.box.props().font.size;
        if (c.font_size) {
            t->characterRect(0);
            c.box.set_FontSize(c.font_size);
            settle();
            painted(*e);
        }
        const int n = t->characterCount();
        ASSERT_EQ(n, static_cast<int>(std::u16string_view(c.text).size()));
        const std::vector<int> places = caret_places(*t);
        // The line edit's own hit test finds the caret place nearest a point:
        // the places are where it has them; where two are about as near, either.
        const QRect field = QRect(e->mapToGlobal(QPoint(0, 0)), e->size());
        const int y = t->characterRect(0).center().y();
        EXPECT_TRUE(field.contains(QPoint(field.center().x(), y))) << "on the box's line";
        for (int x = field.left(); x <= field.right(); ++x) {
            int nearest = 0;
            bool close_call = false;
            for (int k = 1; k <= n; ++k) {
                const int by = std::abs(2 * x + 1 - 2 * places[k]) - std::abs(2 * x + 1 - 2 * places[nearest]);
                if (std::abs(by) <= 2) close_call = true;
                if (by < 0) nearest = k;
            }
            if (!close_call) {
                EXPECT_EQ(e->cursorPositionAt(e->mapFromGlobal(QPoint(x, y))), nearest) << "at x " << x - field.left();
            }
            // A reader's point finds the character shown there, or none.
            int shown = -1;
            for (int k = 0; k < n && shown < 0; ++k)
                if (t->characterRect(k).contains(QPoint(x, y))) shown = k;
            EXPECT_EQ(t->offsetAtPoint(QPoint(x, y)), shown) << "at x " << x - field.left();
        }
        for (const QPoint outside : {QPoint(field.left() - 1, y), QPoint(field.right() + 1, y),
                                     QPoint(field.center().x(), field.top() - 1),
                                     QPoint(field.center().x(), field.bottom() + 1)})
            EXPECT_EQ(t->offsetAtPoint(outside), -1) << "outside the box";
        // The end the box shows lies within it, the other only where the text fits.
        const QRect first = t->characterRect(0), last = t->characterRect(n - 1);
        EXPECT_EQ(field.contains(first), c.fits || !c.keys_at_end) << "the first character, " << first.left() - field.left();
        EXPECT_EQ(field.contains(last), c.fits || c.keys_at_end) << "the last character, " << last.left() - field.left();
        if (one_line) one_line->set_Alignment(align_centre);
        if (c.font_size) c.box.set_FontSize(size_before);
    }
}

TEST_F(ReaderMeasures, AnOffsetOutsideTheTextGivesNoRectangle) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    p.przybl.set_Text(u"12");
    p.Text1.set_Text(u"12+3");
    p.wzory1.user_pick(1);
    settle();
    drive.type_at_focus(p, u"2**3\r");
    settle();
    ASSERT_EQ(p.Text2.text_state(), u"") << "the error shows beside the result box";
    const struct {
        const char* what;
        QObject* object;
    } boxes[] = {
        {"a one-line box", widget(p.przybl)},
        {"a rich-text box", widget(p.Text1)},
        {"a list's text part", qobject_cast<QComboBox*>(widget(p.wzory1))->lineEdit()},
        {"a result box reading the error", widget(p.Text2)},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        QAccessibleTextInterface* t = reader(b.object);
        ASSERT_NE(t, nullptr);
        const int n = t->characterCount();
        ASSERT_GT(n, 0);
        EXPECT_FALSE(t->characterRect(0).isEmpty());
        EXPECT_FALSE(t->characterRect(n).isEmpty()) << "the end, where a caret shows";
        for (int offset : {-1, -2, n + 1, n + 2, INT_MIN, INT_MAX})
            EXPECT_TRUE(t->characterRect(offset).isNull()) << "at " << offset;
    }
}

// A reader asks for a range's rectangle character by character: the whole
// of the longest text a one-line box shows is measured once, and a second
// question measures nothing.
TEST_F(ReaderMeasures, TheWholeOfALongOneLineBoxIsMeasuredOnce) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    p.przybl.SetFocus();
    // Digits that do not repeat: no piece measured once stands for another.
    std::u16string digits;
    for (unsigned k = 0, seed = 1; k < 100000; ++k, seed = seed * 1103515245 + 12345)
        digits += static_cast<char16_t>(u'0' + (seed >> 16) % 10);
    p.przybl.set_Text(digits);
    settle();
    auto* e = qobject_cast<QLineEdit*>(widget(p.przybl));
    QAccessibleTextInterface* t = reader(e);
    const int n = t->characterCount();
    ASSERT_GT(n, 30000);
    p.przybl.set_SelStart(n);
    painted(*e);
    auto whole = [&] {
        QRect all;
        for (int k = 0; k <= n; ++k) all |= t->characterRect(k);
        return all;
    };
    const long long before = qt::LinePlaces::laid_out();
    const QRect all = bound.run("the whole box's rectangle", whole);
    const long long measured = qt::LinePlaces::laid_out() - before;
    EXPECT_GE(measured, n) << "every character is measured";
    EXPECT_LE(measured, n + n / 2) << "once";
    EXPECT_EQ(bound.run("the whole box's rectangle again", whole), all);
    EXPECT_EQ(qt::LinePlaces::laid_out() - before, measured) << "the second time, nothing";
    const QRect field = QRect(e->mapToGlobal(QPoint(0, 0)), e->size());
    EXPECT_GT(all.left() + all.width(), field.left()) << "its end shows in the box";
    EXPECT_LE(all.left() + all.width(), field.left() + field.width());
}

// The history's text part lies under the expression and reads as nothing:
// a reader's questions of it measure nothing, however long the last
// expression the history holds.
TEST_F(ReaderMeasures, TheHistorysHiddenTextIsNotMeasured) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    p.Text1.SetFocus();
    drive.paste(p.Text1, std::u16string(30588, u'7').insert(0, u"1+"));
    drive.type_at_focus(p, u"\r");
    p.Combo1.set_Text(p.Combo1.List(0));  // as a pick shows it
    settle();
    auto* e = qobject_cast<QComboBox*>(widget(p.Combo1))->lineEdit();
    ASSERT_GT(e->text().size(), 30000) << "the history holds the expression";
    QAccessibleTextInterface* t = reader(e);
    const long long before = qt::LinePlaces::laid_out();
    bound.run("the hidden text's questions", [&] {
        EXPECT_EQ(t->characterCount(), 0);
        EXPECT_TRUE(t->characterRect(0).isNull());
        EXPECT_TRUE(t->characterRect(5).isNull());
        EXPECT_EQ(t->offsetAtPoint(e->mapToGlobal(e->rect().center())), -1);
        return 0;
    });
    EXPECT_EQ(qt::LinePlaces::laid_out(), before) << "nothing measured";
}

// A right-to-left run in a list's text part: each letter where it is drawn,
// as wide as its glyph, no two over each other, and a point in it finds it.
TEST_F(ReaderMeasures, ARightToLeftRunShowsEachLetterWhereItIsDrawn) {
    auto& editor = app.get<numerion::wzory>();
    open(editor.name());
    editor.wzory1.set_Text(u"własne wzory שלום 1+2");
    settle();
    auto* e = qobject_cast<QComboBox*>(widget(editor.wzory1))->lineEdit();
    painted(*e);
    QAccessibleTextInterface* t = reader(e);
    const QString text = t->text(0, -1);
    ASSERT_EQ(text, QStringLiteral(u"własne wzory שלום 1+2"));
    const QImage ink = e->grab().toImage();
    const QPoint origin = e->mapToGlobal(QPoint(0, 0));
    const QRect area = e->rect().adjusted(3, 3, -3, -3);  // within the box's edge
    const QRgb back = ink.pixel(area.right(), area.bottom());
    auto inked = [&](int x, int y) { return std::abs(qGray(ink.pixel(x, y)) - qGray(back)) > 96; };
    QRegion letters;
    for (int k = 0; k < text.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "character " << k);
        const QRect r = t->characterRect(k);
        ASSERT_FALSE(r.isEmpty());
        for (int j = 0; j < k; ++j) EXPECT_FALSE(t->characterRect(j).intersects(r)) << "over character " << j;
        letters += r.adjusted(-1, 0, 1, 0);
        EXPECT_EQ(t->offsetAtPoint(r.center()), k) << "its middle finds it";
        if (text[k].isSpace()) continue;
        bool any = false;
        const QRect in = r.translated(-origin);
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x) any |= inked(x, y);
        EXPECT_TRUE(any) << "drawn there";
    }
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inked(x, y)) {
                ASSERT_TRUE(letters.contains(origin + QPoint(x, y))) << "ink at " << x << "," << y;
            }
    const QRect shin = t->characterRect(static_cast<int>(text.indexOf(u'ש')));
    EXPECT_LE(shin.width(), QFontMetrics(e->font()).horizontalAdvance(u'ש') + 1) << "as wide as its glyph";
}

// A result box that holds nothing reads the error beside it: each of its
// characters is where the message shows it, as the message's pixels and a
// point query say.
TEST_F(ReaderMeasures, AResultBoxReadingAnErrorShowsItsCharactersWhereTheMessageShows) {
    auto& p = app.get<numerion::program>();
    auto& gcd = app.get<numerion::dziel>();
    const struct {
        const char* what;
        Form& window;
        const Control& result;
        Label& message;
        const char16_t* keys;
        const char16_t* after_tab;
        const char16_t* caption;  // written over the message, for one that breaks into lines
    } cases[] = {
        {"the main window", p, p.Text2, p.blad, u"2**3\r", nullptr, nullptr},
        {"the GCD", gcd, gcd.Text2, gcd.blad, u"0", u"0\r", nullptr},
        {"a message on two lines", p, p.Text2, p.blad, u"2**3\r", nullptr,
         u"BŁĄD: Nieprawidłowe liczby (2**3) — za dwoma gwiazdkami nie stoi liczba, więc nie ma czego potęgować"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.window.name());
        drive.type_at_focus(c.window, c.keys);
        if (c.after_tab) {
            drive.tab(c.window);
            drive.type_at_focus(c.window, c.after_tab);
        }
        if (c.caption) c.message.set_Caption(c.caption);
        settle();
        auto* label = qobject_cast<QLabel*>(widget(c.message));
        ASSERT_NE(label, nullptr);
        QAccessibleTextInterface* t = reader(widget(c.result));
        const QString read = t->text(0, -1);
        ASSERT_TRUE(read.startsWith(QStringLiteral("BŁĄD"))) << read.toStdString();
        // The message's ink, each pixel unlike the label's background.
        const QImage ink = label->grab().toImage();
        const QRgb back = ink.pixel(ink.width() - 1, ink.height() - 1);
        // A faint pixel may be all a thin letter of a small font draws.
        auto inked = [&](int x, int y, int by = 96) { return std::abs(qGray(ink.pixel(x, y)) - qGray(back)) > by; };
        const QPoint origin = label->mapToGlobal(QPoint(0, 0));
        QRegion characters;
        for (int k = 0; k < read.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "character " << k << " '" << QString(read[k]).toStdString() << "'");
            const QRect r = t->characterRect(k);
            ASSERT_FALSE(r.isEmpty());
            ASSERT_TRUE(QRect(origin, label->size()).contains(r)) << "within the message";
            characters += r.adjusted(-1, -1, 1, 1);
            if (read[k].isSpace()) continue;
            bool any = false;
            const QRect in = r.translated(-origin);
            for (int y = in.top(); y <= in.bottom(); ++y)
                for (int x = in.left(); x <= in.right(); ++x) any |= inked(x, y, 32);
            EXPECT_TRUE(any) << "the character is drawn there";
            // A point finds the character whose rectangle holds it, in either half.
            for (const QPoint at : {QPoint(r.left(), r.center().y()), r.center(), QPoint(r.right(), r.center().y())})
                EXPECT_TRUE(t->characterRect(t->offsetAtPoint(at)).contains(at)) << "a point finds it";
        }
        if (c.caption) {
            EXPECT_GT(t->characterRect(read.size() - 1).top(), t->characterRect(0).bottom()) << "on two lines";
        }
        // Beside the message, and right of its end, no character.
        const QRect last = t->characterRect(read.size() - 1);
        EXPECT_EQ(t->offsetAtPoint(QPoint(last.right() + 2, last.center().y())), -1) << "right of the message's end";
        EXPECT_EQ(t->offsetAtPoint(origin - QPoint(1, 1)), -1) << "above and left of the message";
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (inked(x, y)) {
                    ASSERT_TRUE(characters.contains(origin + QPoint(x, y))) << "ink at " << x << "," << y;
                }
        c.window.Hide();
        settle();
    }
}

}  // namespace
