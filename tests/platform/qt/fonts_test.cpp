// The symbol fonts are shown through their Unicode signs; every family is
// drawn with the one pinned face.
#include "platform/qt/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace platform::qt {
namespace {

// Each case gives a family, one character typed in it, and the one sign shown_text must return;
// digits, plus and families that are not symbol fonts come back unchanged, and Symbol maps the
// same whatever the family name's case.
TEST(Fonts, SignsOfTheSymbolFonts) {
    struct Case {
        const char16_t* family;
        char16_t letter, shown;
    };
    const Case cases[] = {
        {u"Symbol", u'Ö', u'√'}, {u"symbol", u'Ö', u'√'}, {u"Symbol", u'P', u'Π'},
        {u"symbol", u'p', u'π'}, {u"Symbol", u'D', u'Δ'}, {u"Symbol", u'a', u'α'},
        {u"Symbol", u'5', u'5'}, {u"Symbol", u'+', u'+'},
        {u"Webdings", u'3', u'◀'}, {u"Webdings", u'4', u'▶'}, {u"Webdings", u'r', u'✕'},
        {u"verdena", u'Ö', u'Ö'}, {u"Verdana", u'P', u'P'}, {u"MS Sans Serif", u'r', u'r'},
    };
    for (const Case& c : cases) {
        // The letter becomes a zero-ended string, the same form as the literal passed at the end.
        const char16_t letter[] = {c.letter, 0};
        const QString s = shown_text(c.family, letter);
        // A result that is empty or longer than one sign stops the test before s[0] is read.
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].unicode(), c.shown) << QString::fromUtf16(c.family).toStdString();
    }
    // A whole string is mapped letter by letter, with its digits kept.
    EXPECT_EQ(shown_text(u"Symbol", u"2Ö9Pp"), QStringLiteral(u"2√9Ππ"));
}

TEST(Fonts, EveryFamilyIsThePinnedFace) {
    // Pinning comes first, so every family resolves to the same face while qt_font keeps the
    // weight and size asked for.
    pin_font_families();
    for (const char16_t* family : {u"Verdana", u"verdena", u"Symbol", u"symbol", u"Webdings", u"MS Sans Serif"}) {
        const QFont f = qt_font({family, 12, true});
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(f.bold());
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 12);
    }
}

}  // namespace
}  // namespace platform::qt
