#include "shell/usun_znak.h"

#include <gtest/gtest.h>
#include <vector>

#include "support/u16.h"

namespace numerion {
namespace {
using test::s;
using test::u;

struct Press {
    const char* text_after;
    int caret_after;
};

// Presses the key again and again on the text it leaves, the caret where it leaves it.
void expect_presses(const char* text, int caret, int pozycja, const std::vector<Press>& presses) {
    std::u16string current = u(text);
    for (const Press& p : presses) {
        DeleteStep step = usun_znak(current, caret, pozycja);
        if (step.changed) current = step.text;
        caret = step.caret;
        EXPECT_EQ(s(current), p.text_after) << text;
        EXPECT_EQ(caret, p.caret_after) << text << " -> " << p.text_after;
    }
}

TEST(DeleteKey, RemovesWholeTokensBeforeTheCaret) {
    expect_presses("12+SIN(30)", 10, 0,
                   {{"12+SIN(30", 9}, {"12+SIN(3", 8}, {"12+SIN(", 7}, {"12+SIN", 6}, {"12+", 3}, {"12", 2}});
    expect_presses("2*ASIN", 6, 0, {{"2*", 2}});
    expect_presses("2*PI", 4, 0, {{"2*", 2}});
    expect_presses("2*SGN", 5, 0, {{"2*", 2}});
    expect_presses("5MOD2", 4, 0, {{"52", 1}});
    expect_presses("2*EXP", 5, 0, {{"2*", 2}});
    expect_presses("LOGN", 4, 0, {{"", 0}});
    expect_presses("12+34", 3, 0, {{"1234", 2}});
}

TEST(DeleteKey, SignsTheTokenSetsLackGoAlone) {
    expect_presses("(2)Ö", 4, 0, {{"(2)", 3}});
    expect_presses("2*E", 3, 0, {{"2*", 2}});
    expect_presses("3P", 2, 0, {{"3", 1}});
    expect_presses("ABSX", 4, 0, {{"ABS", 3}});
}

TEST(DeleteKey, CaretAtTheStartWorksFromTheRememberedPlace) {
    // nothing remembered: the last token goes, then the presses go on at the end
    expect_presses("12+34", 0, 0, {{"12+3", 0}, {"12+", 3}, {"12", 2}});
    // a remembered place inside the text
    expect_presses("12+34", 0, 3, {{"1234", 2}});
    // deleting the first token leaves nothing remembered: the next press takes the last
    expect_presses("5+6", 1, 0, {{"+6", 0}, {"+", 0}});
    expect_presses("", 0, 0, {{"", 0}});
}

TEST(DeleteKey, ARememberedPlacePastTheEndCountsAsTheEnd) {
    int pozycja = 9;   // the text was shortened by other means
    DeleteStep step = usun_znak(u"12+3", 0, pozycja);
    EXPECT_TRUE(step.changed);
    EXPECT_EQ(s(step.text), "12+");
    EXPECT_EQ(step.caret, 3);
    EXPECT_EQ(pozycja, 3);
}

}  // namespace
}  // namespace numerion
