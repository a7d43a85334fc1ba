// Where a one-line text's characters show, measured a piece at a time: the
// places of one layout of the whole line at every caret position, for texts
// of every script and direction and across the pieces' ends; each
// character's own glyphs; the character at a point; and the work, which
// grows with the text and, after an edit, with what the edit changed.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <random>
#include <string>

#include "platform/qt/reader_geometry.h"
#include "repeated.h"

namespace {

using platform::qt::LinePlaces;
using platform::qt::places_in_shown;

QFont box_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QString q(const std::u16string& s) { return QString::fromStdU16String(s); }

// The text laid out on one line whole, as a line edit lays it out: left to
// right, whatever its first letter.
struct WholeLine {
    QTextLayout layout;
    QTextLine line;
    WholeLine(const QString& text, const QFont& font) : layout(text, font) {
        QTextOption option = layout.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
};

// Every caret position where the whole line has it, and the characters'
// places side by side with no gap and no overlap, from the line's start to
// its end.
::testing::AssertionResult as_the_whole_line(const QString& text, const QFont& font) {
    LinePlaces places;
    places.measure(text, font);
    if (places.length() != text.size()) return ::testing::AssertionFailure() << "length " << places.length();
    const WholeLine whole(text, font);
    for (int p = 0; p <= text.size(); ++p) {
        const qreal expected = whole.line.cursorToX(p);
        if (std::abs(places.caret(p) - expected) > 0.01)
            return ::testing::AssertionFailure() << "the caret at " << p << " is at " << places.caret(p) << ", not "
                                                 << expected;
    }
    std::vector<std::pair<qreal, qreal>> boxes;
    for (int i = 0; i < text.size(); ++i)
        if (i == 0 || places.left(i) != places.left(i - 1) || places.right(i) != places.right(i - 1))
            boxes.emplace_back(places.left(i), places.right(i));
    std::sort(boxes.begin(), boxes.end());
    QTextOption left_to_right;
    left_to_right.setTextDirection(Qt::LeftToRight);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text, left_to_right);
    qreal x = 0;
    for (const auto& [left, right] : boxes) {
        if (std::abs(left - x) > 0.01 || right < left - 0.01)
            return ::testing::AssertionFailure() << "a character at " << left << " to " << right << " after " << x;
        x = right;
    }
    if (std::abs(x - width) > 0.01) return ::testing::AssertionFailure() << "the line ends at " << x << ", not " << width;
    return ::testing::AssertionSuccess();
}

TEST(LinePlaces, EveryPlaceIsWhereTheWholeLineHasIt) {
    const QFont font = box_font();
    const struct {
        const char* what;
        std::u16string text;
    } kinds[] = {
        {"digits and signs", u"12345+678*9-(3,5)/"},
        {"kerned pairs", u"AVToWaYoLT.r.AV"},
        {"a ligature", u"fix ffi "},
        {"ligatures in a word longer than a piece", u"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffi"},
        {"Polish letters and blanks", u"zażółć gęślą jaźń "},
        {"characters outside the first plane", u"a\U0001D465+\U0001F600"},
        {"combining marks", u"e\u0301a\u0308x"},
        {"many marks on one letter", u"e" + repeated(u"\u0301\u0308", 70) + u"x"},
        {"Hebrew at the start", u"שלום abc 12 "},
        {"Hebrew in the middle", u"abc שלום def "},
        {"Hebrew at the end", u"abc 12 שלום"},
        {"Arabic with a ligature", u"مرحبا بالعالم لا "},
        {"mixed", u"abc שלום 12 مرحبا x "},
        {"numbers among right-to-left letters", u"א1א2.5 ב(3) "},
        {"Arabic digits", u"١٢٣ abc ٤٥"},
        {"brackets with marks", u"ב[ג٢]\u0308 x"},
        {"a joiner within an item", u"a\u200Db \u0628\u200D\u0628 \U0001F469\u200D\U0001F4BB"},
        {"a script the font lacks, and the blanks after it", u"\u0915\u094D\u0937      12,5      "},
    };
    for (const auto& k : kinds) {
        for (int length : {1, 7, 63, 64, 65, 127, 128, 129, 130, 257, 4095, 4096, 4097, 10000}) {
            SCOPED_TRACE(std::string(k.what) + ", " + std::to_string(length) + " characters");
            QString text = q(repeated(k.text, length / static_cast<int>(k.text.size()) + 1)).left(length);
            if (text.back().isHighSurrogate()) text.chop(1);
            ASSERT_TRUE(as_the_whole_line(text, font));
        }
    }
}

// Texts of letters, digits, signs and marks of both directions and of a
// script the font lacks, drawn at random, where the pieces meet anywhere.
TEST(LinePlaces, AnyMixOfScriptsIsPlacedAsTheWholeLineHasIt) {
    const QFont font = box_font();
    const std::u16string alphabet =
        u"aAV fi1.,-+()[]$%#\u00A0\u05D0\u05D1\u05E9\u05B0 \u0627\u0644\u0628\u0661\u0662\u0301\u0308Ωжą\u0915\u094D\u0937\u093F";
    std::mt19937 draw(62);
    for (int round = 0; round < 1500; ++round) {
        std::u16string text;
        const int length = 1 + static_cast<int>(draw() % 90);
        for (int i = 0; i < length; ++i) text += alphabet[draw() % alphabet.size()];
        if (draw() % 4 == 0) text += u"\U0001F600";
        ASSERT_TRUE(as_the_whole_line(q(text), font)) << QString::fromStdU16String(text).toStdString();
    }
}

// Long words of joined letters, cut into pieces where a ligature and the
// marks on it make one cluster across the cut: Qt's caret at the end of the
// right-to-left run stands where the cluster's glyphs, counted once, put it.
TEST(LinePlaces, AClusterAcrossPiecesCountsOnce) {
    const QFont font = box_font();
    const std::u16string texts[] = {
        u")\u00A0" + repeated(u"ب", 18) + u"\u0308" + repeated(u"ب", 21) + u"ا" + repeated(u"ب", 19) +
            u"\u05B0لل\u05B0ا" + repeated(u"ب", 5) + u"Ω",
        repeated(u"\u05B0", 4) + repeated(u"ل", 64) + repeated(u"\u05B0", 32) + u"اaaa\u0662\u05B0\u05B0(#",
    };
    for (const std::u16string& text : texts) EXPECT_TRUE(as_the_whole_line(q(text), font));
}

// A right-to-left letter at its run's edge is as wide as its glyph, not a
// place of its neighbours.
TEST(LinePlaces, ALetterAtTheEdgeOfItsRunHasItsOwnWidth) {
    const QFont font = box_font();
    const QString text = QStringLiteral(u"własne wzory שלום 1+2");
    LinePlaces places;
    places.measure(text, font);
    const int shin = static_cast<int>(text.indexOf(u'ש'));
    EXPECT_NEAR(places.right(shin) - places.left(shin), QFontMetricsF(font).horizontalAdvance(u'ש'), 0.01);
    for (int i = static_cast<int>(text.indexOf(u'1')); i < text.size(); ++i)
        EXPECT_TRUE(places.right(i) <= places.left(shin) || places.left(i) >= places.right(shin)) << "at " << i;
}

// A point finds the character whose place, in whole pixels, holds it, and
// nothing where no character is.
TEST(LinePlaces, APointFindsTheCharacterShownThere) {
    const QFont font = box_font();
    for (const QString& text : {QStringLiteral(u"10"), QStringLiteral(u"abc שלום 12 مرحبا x"),
                                QStringLiteral(u"e\u0301a\u0308 \U0001F600")}) {
        SCOPED_TRACE(text.toStdString());
        LinePlaces places;
        places.measure(text, font);
        for (int i = 0; i < text.size(); ++i) {
            const int left = qRound(places.left(i)), right = std::max(left + 1, qRound(places.right(i)));
            const int found = places.character_at((left + right - 1) / 2);
            ASSERT_GE(found, 0) << "at " << i;
            EXPECT_EQ(places.left(found), places.left(i)) << "at " << i;
            EXPECT_EQ(places.right(found), places.right(i)) << "at " << i;
        }
        EXPECT_EQ(places.character_at(-1), -1);
        EXPECT_EQ(places.character_at(qRound(places.caret(0)) + 10000), -1);
    }
    LinePlaces none;
    none.measure(QString(), font);
    EXPECT_EQ(none.character_at(0), -1);
}

std::u16string digits(int n, unsigned seed) {
    std::mt19937 draw(seed);
    std::u16string s;
    for (int i = 0; i < n; ++i) s += static_cast<char16_t>(u'0' + draw() % 10);
    return s;
}

TEST(LinePlaces, ALongTextIsLaidOutAboutOnce) {
    const QFont font = box_font();
    const QString text = q(digits(100000, 1));
    LinePlaces places;
    const long long before = LinePlaces::laid_out();
    places.measure(text, font);
    const long long once = LinePlaces::laid_out() - before;
    EXPECT_GE(once, 100000);
    EXPECT_LE(once, 100000 + 100000 / 2);
    places.measure(text, font);
    places.measure(QString(text), font);
    EXPECT_EQ(LinePlaces::laid_out() - before, once) << "the same text again is not measured";
}

// An edit measures again the piece it changed and no more: a key at the
// end, a character changed in the middle, one more at the start of a text
// whose pieces repeat.
TEST(LinePlaces, AnEditMeasuresOnlyWhatItChanged) {
    const QFont font = box_font();
    const QString text = q(digits(32000, 2));
    QString changed = text;
    changed[16000] = changed[16000] == u'1' ? u'2' : u'1';
    const struct {
        const char* what;
        QString before, after;
    } edits[] = {
        {"a key at the end", text, text + u'7'},
        {"a character in the middle", text, changed},
        {"a key at the start of repeated pieces", q(repeated(u"7", 32000)), u'1' + q(repeated(u"7", 32000))},
        {"a key at the end of a mixed line", q(repeated(u"abc שלום 12 مرحبا x ", 1600)),
         q(repeated(u"abc שלום 12 مرحبا x ", 1600)) + u'ש'},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        LinePlaces places;
        places.measure(e.before, font);
        const long long before = LinePlaces::laid_out();
        places.measure(e.after, font);
        EXPECT_LE(LinePlaces::laid_out() - before, 600);
        EXPECT_TRUE(as_the_whole_line(e.after, font));
    }
}

// The same text in another font is measured again, in that font.
TEST(LinePlaces, AnotherFontIsMeasuredAgain) {
    const QString text = QStringLiteral(u"12345 שלום");
    QFont small = box_font(), large = box_font();
    large.setPointSizeF(12);
    LinePlaces places;
    places.measure(text, small);
    const qreal narrow = places.caret(5);
    places.measure(text, large);
    EXPECT_GT(places.caret(5), narrow);
    EXPECT_TRUE(as_the_whole_line(text, large));
}

// The measuring of a line that mixes scripts and directions grows with the
// line, not with its square.
TEST(LinePlaces, AMixedLineIsMeasuredInWorkThatGrowsWithIt) {
    const QFont font = box_font();
    const std::u16string alphabet = u"abcxyz 0123456789+-*/() שלוםעבגדמרحبالعربية";
    auto work = [&](int n) {
        std::mt19937 draw(static_cast<unsigned>(n));
        std::u16string s;
        for (int i = 0; i < n; ++i) s += alphabet[draw() % alphabet.size()];
        LinePlaces places;
        const long long before = LinePlaces::laid_out();
        places.measure(q(s), font);
        return LinePlaces::laid_out() - before;
    };
    const long long ten = work(10000), forty = work(40000);
    EXPECT_GT(ten, 10000);
    EXPECT_LT(forty, 5 * ten);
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
