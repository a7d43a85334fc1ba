/*
 * Checks the single-byte code page conversion in both directions: single characters, a round trip
 * for every byte value through Unicode, and whole texts, where encoding gives no value as soon as
 * one character has no byte.
 */
#include "text/cp1250.h"

#include <gtest/gtest.h>

namespace numerion::cp1250 {
namespace {

TEST(Cp1250, PolishLettersAndSigns) {
    EXPECT_EQ(from_unicode(u'Ö'), 0xD6);
    EXPECT_EQ(from_unicode(u'‰'), 0x89);
    EXPECT_EQ(from_unicode(u'ą'), 0xB9);
    EXPECT_EQ(from_unicode(u'Ł'), 0xA3);
    EXPECT_EQ(from_unicode(u'ż'), 0xBF);
    EXPECT_EQ(to_unicode(0x8C), u'Ś');
    EXPECT_EQ(to_unicode('a'), u'a');
}

TEST(Cp1250, IsABijectionOverAllBytes) {
    for (int b = 0; b < 256; ++b) {
        auto back = from_unicode(to_unicode(static_cast<std::uint8_t>(b)));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
    // These bytes come back as the UTF-16 unit with the same number.
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(to_unicode(static_cast<std::uint8_t>(b)), char16_t(b));
}

TEST(Cp1250, RefusesTextItCannotHold) {
    // One character without a byte is enough to refuse the whole text, even after a letter that
    // has one.
    EXPECT_FALSE(encode(u"π").has_value());
    EXPECT_FALSE(encode(u"a\u2113").has_value());
    EXPECT_EQ(encode(u"Ö2‰"), std::string("\xD6" "2\x89"));
    EXPECT_EQ(decode("\xD6" "2\x89"), u"Ö2‰");
}

}  // namespace
}  // namespace numerion::cp1250
