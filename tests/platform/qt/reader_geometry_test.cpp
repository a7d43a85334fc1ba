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
    };
    const char16_t* forty = u"1234567890123456789012345678901234567890";
    const Case cases[] = {
        {"centred, as the design has it", g, g.T1, u"-5", align_centre, false, true},
        {"left aligned", g, g.T1, u"-5", align_left, false, true},
        {"right aligned", g, g.T1, u"25", align_right, false, true},
        {"scrolled to its end", p, p.przybl, forty, align_centre, true, false},
        {"scrolled to its start", p, p.przybl, forty, align_centre, false, false},
        {"a list's text part, as typed into", editor, editor.wzory1, u"własne wzoryx", align_left, true, true},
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
        const int n = t->characterCount();
        ASSERT_EQ(n, static_cast<int>(std::u16string_view(c.text).size()));
        const std::vector<int> places = caret_places(*t);
        // Across the box, a point finds the caret place nearest it; where two
        // are about as near, either.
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
            if (close_call) continue;
            EXPECT_EQ(t->offsetAtPoint(QPoint(x, y)), nearest) << "at x " << x - field.left();
        }
        // The end the box shows lies within it, the other only where the text fits.
        const QRect first = t->characterRect(0), last = t->characterRect(n - 1);
        EXPECT_EQ(field.contains(first), c.fits || !c.keys_at_end) << "the first character, " << first.left() - field.left();
        EXPECT_EQ(field.contains(last), c.fits || c.keys_at_end) << "the last character, " << last.left() - field.left();
        if (one_line) one_line->set_Alignment(align_centre);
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
    p.przybl.set_Text(std::u16string(100000, u'7'));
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
    EXPECT_LE(measured, n + n / 32) << "once";
    EXPECT_EQ(bound.run("the whole box's rectangle again", whole), all);
    EXPECT_EQ(qt::LinePlaces::laid_out() - before, measured) << "the second time, nothing";
    const QRect field = QRect(e->mapToGlobal(QPoint(0, 0)), e->size());
    EXPECT_GT(all.left() + all.width(), field.left()) << "its end shows in the box";
    EXPECT_LE(all.left() + all.width(), field.left() + field.width());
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
            if (r.width() >= 5) {  // clear of the rounding of a narrow letter
                EXPECT_EQ(t->offsetAtPoint(QPoint(r.left(), r.center().y())), k) << "a point finds it";
                EXPECT_EQ(t->offsetAtPoint(QPoint(r.right(), r.center().y())), k + 1) << "a point after its middle";
            }
        }
        if (c.caption) {
            EXPECT_GT(t->characterRect(read.size() - 1).top(), t->characterRect(0).bottom()) << "on two lines";
        }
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
