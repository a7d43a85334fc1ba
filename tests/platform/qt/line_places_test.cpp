// Where a one-line text's characters show, measured once for the whole text:
// the same places as the text laid out on one line whole, across the pieces
// it is measured in, and each character of a long text laid out about once.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>
#include <string>

#include "platform/qt/reader_geometry.h"
#include "repeated.h"

namespace {

using platform::qt::LinePlaces;
using platform::qt::places_in_shown;

// The text laid out on one line whole, as a line edit lays it out: left to
// right, whatever its first letter.
void lay_out_on_one_line(QTextLayout& layout) {
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

TEST(LinePlaces, EveryPlaceIsWhereTheWholeLineHasIt) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11.5);
    const struct {
        const char* what;
        std::u16string text;
    } cases[] = {
        {"digits and signs", repeated(u"12345+678*9-(3,5)/", 60)},
        {"kerned pairs on every piece's edge", repeated(u"AV", 1500)},
        {"kerned pairs", repeated(u"AVToWaYoLT.r.", 100)},
        {"Polish letters and blanks", repeated(u"zażółć gęślą jaźń ", 40)},
        {"characters outside the first plane", repeated(u"a\U0001D465+\U0001F600", 200)},
        {"combining marks", repeated(u"e\u0301a\u0308x", 150)},
        {"right to left", repeated(u"12 \u05D0\u05D1\u05D2 x ", 30)},
        {"one character", u"7"},
        {"nothing", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromStdU16String(c.text);
        LinePlaces places;
        const std::vector<qreal>& x = places.of(text, font);
        ASSERT_EQ(x.size(), text.size() + 1);
        QTextLayout whole(text, font);
        lay_out_on_one_line(whole);
        for (int i = 0; i <= text.size(); ++i) ASSERT_NEAR(x[i], whole.lineAt(0).cursorToX(i), 0.05) << "at " << i;
    }
}

TEST(LinePlaces, ALongTextIsLaidOutAboutOnce) {
    const QFont font(QStringLiteral("DejaVu Sans"));
    const QString text = QString::fromStdU16String(repeated(u"7", 100000));
    LinePlaces places;
    const long long before = LinePlaces::laid_out();
    EXPECT_EQ(places.of(text, font).size(), 100001u);
    const long long once = LinePlaces::laid_out() - before;
    EXPECT_GE(once, 100000);
    EXPECT_LE(once, 100000 + 100000 / 32);
    places.of(text, font);
    places.of(QString(text), font);
    EXPECT_EQ(LinePlaces::laid_out() - before, once) << "the same text again is not measured";
    QString other = text;
    other[5] = u'1';
    places.of(other, font);
    EXPECT_GT(LinePlaces::laid_out() - before, once) << "another text is";
}

// A reader reads a message without the word joiners that keep its lines from
// breaking after a sign, its blanks simplified; each character read stands
// at its place in the caption shown.
TEST(LinePlaces, AMessageReadIsFoundInTheCaptionShown) {
    const struct {
        const char16_t* read;
        const char16_t* shown;
        std::vector<int> at;
    } cases[] = {
        {u"a+b", u"a+\u2060b", {0, 1, 3, 4}},
        {u"x y", u"  x \n  y ", {2, 3, 7, 8}},
        {u"", u"\u2060", {0}},
        {u"ab", u"ac", {}},
        {u"abc", u"ab", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(places_in_shown(QString::fromStdU16String(c.read), QString::fromStdU16String(c.shown)), c.at)
            << QString::fromStdU16String(c.read).toStdString();
    }
}

}  // namespace
