/*
 * Reads a whole text as one number with a given separator, refusing any leftover character.
 * parse_strict keeps the significant digits exactly, without leading or trailing zeros, together
 * with a power of ten. read_strict bounds the value by digit count plus exponent, then rebuilds
 * "digits e exponent" for std::from_chars to round.
 */
#include "text/strict.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace numerion {
namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Exponents beyond this are far outside every range the program works with; capping them
// keeps the arithmetic on `long` safe.
constexpr long exponent_cap = 1000000000;

}  // namespace

std::optional<StrictNumber> parse_strict(std::u16string_view text, char16_t separator) {
    std::size_t i = 0, n = text.size();
    while (i < n && is_blank(text[i])) ++i;
    while (n > i && is_blank(text[n - 1])) --n;

    StrictNumber r;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) r.negative = text[i++] == u'-';

    bool any_digit = false, point = false;
    long scale = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c == separator && !point) { point = true; continue; }
        if (!is_digit(c)) break;
        any_digit = true;
        // Every fraction digit lowers the scale, leading zeros included, so "0,05" keeps "5" with
        // scale -2.
        if (point) --scale;
        if (r.digits.empty() && c == u'0') continue;
        r.digits.push_back(static_cast<char>(c));
    }
    if (!any_digit) return std::nullopt;

    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
        bool exp_digit = false;
        long e = 0;
        for (; i < n && is_digit(text[i]); ++i) {
            exp_digit = true;
            e = std::min(exponent_cap, e * 10 + (text[i] - u'0'));
        }
        if (!exp_digit) return std::nullopt;
        scale += negative ? -e : e;
    }
    if (i != n) return std::nullopt;

    // Digits that were leading zeros of a fraction count in the scale but were not kept.
    std::size_t trailing = 0;
    while (trailing < r.digits.size() && r.digits[r.digits.size() - 1 - trailing] == '0') ++trailing;
    r.digits.resize(r.digits.size() - trailing);
    // Trailing zeros move into the exponent. "1200" keeps "12" with exponent 2, and "1,50" keeps
    // "15" with exponent -2 + 1 = -1.
    r.exponent = r.digits.empty() ? 0 : scale + static_cast<long>(trailing);
    // Zero has no digits and never a sign, so "-0" gives a positive zero.
    if (r.digits.empty()) r.negative = false;
    return r;
}

std::optional<double> read_strict(std::u16string_view text, char16_t separator) {
    std::optional<StrictNumber> p = parse_strict(text, separator);
    if (!p) return std::nullopt;
    if (p->is_zero()) return 0.0;
    // The same bounds as the lenient reading apply: past magnitude 310 no double can hold the
    // value, and below -330 it reads as zero.
    const long magnitude = p->exponent + static_cast<long>(p->digits.size());
    if (magnitude > 310) return std::nullopt;
    if (magnitude < -330) return p->negative ? -0.0 : 0.0;
    std::string s = p->digits;
    s.push_back('e');
    s += std::to_string(p->exponent);
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) return std::nullopt;
        v = 0;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return p->negative ? -v : v;
}

}  // namespace numerion
