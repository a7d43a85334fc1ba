/*
 * Builds, on each call, a fresh list of expressions in the evaluator's coded syntax that are long,
 * deeply nested or repetitive. repeat concatenates copies of a piece, and inputs pairs each text
 * with a readable name.
 */
#pragma once
// Hostile coded expressions, shared by the evaluator's tests, which hold each to a few
// steps per character, and its benchmark, which times them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numerion::wyliczenia::adversarial {

// Reserves the full size once; zero times gives an empty string.
inline std::u16string repeat(std::u16string_view piece, std::size_t times) {
    std::u16string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Several texts are sized near 100,000 characters: the sum has 50,000 copies of "1+" and a final
// 1, 100,001 in all, and the product has 14,285 copies of seven characters plus 1, 99,996 in all.
inline std::vector<std::pair<std::string, std::u16string>> inputs() {
    return {
        {"huge whole exponent", u"1^999999999999"},
        {"huge negative exponent", u"0.5^-999999999999"},
        {"10,000 nested brackets", repeat(u"(", 10000) + u"1" + repeat(u")", 10000)},
        {"10,000 nested square brackets", repeat(u"[", 10000) + u"0.5" + repeat(u"]", 10000)},
        {"100,000-character sum", repeat(u"1+", 50000) + u"1"},
        {"100,000-character product", repeat(u"1.0001*", 14285) + u"1"},
        {"25,000 bracket groups", repeat(u"(1)+", 25000) + u"1"},
        {"20,000 functions in a row", repeat(u"S", 20000) + u"30"},
        {"20,000 roots in a row", repeat(u"2\u00D6", 20000) + u"2"},
        {"100,000 factorials", u"3" + repeat(u"!", 100000)},
        {"100,000-digit number", repeat(u"9", 100000)},
        {"100,000-digit fraction", u"0." + repeat(u"3", 100000) + u"*3"},
        {"huge exponent digits", u"1D" + repeat(u"9", 10000)},
        {"power tower", repeat(u"9^", 1000) + u"9"},
        {"signs", repeat(u"-", 100000) + u"1"},
        {"unpaired openers", repeat(u"(", 100000)},
        {"unpaired closers", repeat(u")", 100000)},
        {"many remainders", repeat(u"2147483647M", 10000) + u"7"},
        {"random draws", repeat(u"J+", 10000) + u"J"},
        {"many blanks", repeat(u" ", 100000)},
        {"25,000 products between sums", repeat(u"2*3+", 25000) + u"1"},
        {"10,000 powers between products and sums", repeat(u"2^2*3+", 10000) + u"1"},
        {"10,000 bracket groups in a bracket", u"(" + repeat(u"(2*3)+", 10000) + u"1)"},
        {"10,000 bracket groups divided in turn", repeat(u"(12.5*4)/", 10000) + u"2"},
    };
}

}  // namespace numerion::wyliczenia::adversarial
