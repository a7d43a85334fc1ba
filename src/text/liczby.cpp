/*
 * Turns text into doubles and doubles into the program's number format. read walks a text once,
 * collecting up to 780 significant digits and a power-of-ten scale, then passes a rebuilt "digits
 * e scale" string to std::from_chars, which rounds it to a double. Output goes the other way:
 * std::to_chars writes the double, parse_chars turns that text into a DecimalText, round_at rounds
 * its digits half to even, and format lays them out. The separator is one file-wide value, set
 * through set_decimal_separator.
 */
#include "text/liczby.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace numerion {
namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Digits beyond this many cannot change the double a decimal text rounds to, as long as
// a nonzero tail is kept as one sticky digit.
constexpr int kept_digits = 780;
constexpr long exponent_cap = 100000000;

// Blanks are skipped even between digits, so "1 000" reads 1000. length ends after the last digit
// taken, so a trailing point, or an exponent letter with no digit after it, stays outside the
// number.
NumberReading read(std::u16string_view s, bool sign_run) {
    NumberReading r;
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto skip_blanks = [&] { while (i < n && is_blank(s[i])) ++i; };

    bool negative = false;
    skip_blanks();
    // In an operand each "-" of the run flips the sign, so "--5" reads 5 and "- - -5" reads -5. A
    // "+" is not taken here, so "+5" reads no number.
    if (sign_run) {
        while (i < n && (s[i] == u'-' || is_blank(s[i]))) {
            if (s[i] == u'-') negative = !negative;
            ++i;
        }
    } else if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }

    char buf[kept_digits + 24];
    int nd = 0;             // significant digits kept in buf
    bool sticky = false;    // a nonzero digit was dropped
    long scale = 0;         // value = buf x 10^scale
    bool any_digit = false, point = false;
    for (; i < n; ++i) {
        char16_t c = s[i];
        if (is_blank(c)) continue;
        if (c == u'.' && !point) { point = true; continue; }
        if (!is_digit(c)) break;
        any_digit = true;
        r.length = i + 1;
        // Leading zeros are not stored, but after the point they still lower the scale: "0.05"
        // keeps "5" with scale -2.
        if (nd == 0 && c == u'0') {
            if (point) --scale;
            continue;
        }
        if (nd < kept_digits) {
            buf[nd++] = static_cast<char>(c);
            if (point) --scale;
        } else {
            if (c != u'0') sticky = true;
            if (!point) ++scale;
        }
    }
    if (!any_digit) return r;   // a text without a number reads 0

    // An exponent counts only with at least one digit behind its letter and sign.
    std::size_t j = i;
    while (j < n && is_blank(s[j])) ++j;
    // Only a capital E or D counts. In "2E" or "2E+" no digit follows, so the exponent is ignored
    // and length stays at the mantissa.
    if (j < n && (s[j] == u'E' || s[j] == u'D')) {
        std::size_t k = j + 1;
        while (k < n && is_blank(s[k])) ++k;
        bool exp_negative = false;
        if (k < n && (s[k] == u'+' || s[k] == u'-')) { exp_negative = s[k] == u'-'; ++k; }
        long e = 0;
        bool exp_digit = false;
        for (; k < n; ++k) {
            if (is_blank(s[k])) continue;
            if (!is_digit(s[k])) break;
            exp_digit = true;
            r.length = k + 1;
            e = std::min(exponent_cap, e * 10 + (s[k] - u'0'));
        }
        if (exp_digit) scale += exp_negative ? -e : e;
    }

    if (nd == 0) { r.value = negative ? -0.0 : 0.0; return r; }
    // The appended 1 stands for the dropped nonzero tail. from_chars then sees a value just above
    // the kept digits, so a would-be tie rounds the way the full text requires.
    if (sticky) { buf[nd++] = '1'; --scale; }
    const long magnitude = scale + nd;   // the value lies in [10^(magnitude-1), 10^magnitude)
    // The largest double has magnitude 309 and the smallest positive one -323, so values past
    // these bounds are settled without converting. Cases in between are left to from_chars, whose
    // out-of-range report is told apart by the sign of magnitude.
    if (magnitude > 310) { r.overflow = true; return r; }
    if (magnitude < -330) { r.value = negative ? -0.0 : 0.0; return r; }
    int len = nd;
    buf[len++] = 'e';
    auto er = std::to_chars(buf + len, buf + sizeof buf, scale);
    double v = 0;
    auto fr = std::from_chars(buf, er.ptr, v);
    if (fr.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) { r.overflow = true; return r; }
        v = 0;   // underflow is no error
    }
    r.value = negative ? -v : v;
    return r;
}

// Parses the scientific or fixed text that to_chars wrote.
DecimalText parse_chars(const char* p, const char* end) {
    DecimalText d;
    if (p < end && *p == '-') { d.negative = true; ++p; }
    // Trace: "1.2345e+02" gives digits 12345, before_point 1 and exponent 2. The fixed text
    // "0.00123" gives digits 123, before_point 0 and two leading fraction zeros, so the exponent
    // is -1 - 2 = -3.
    int before_point = 0;
    bool point = false, started = false;
    int leading_zero_fraction = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') { point = true; continue; }
        if (!started && *p == '0') {
            if (point) ++leading_zero_fraction;
            continue;
        }
        started = true;
        if (d.count < DecimalText::max_digits) d.digits[d.count++] = *p;
        if (!point) ++before_point;
    }
    int exp = 0;
    if (p < end && *p == 'e') std::from_chars(p + 1 + (p[1] == '+'), end, exp);
    // the first digit's power of ten
    d.exponent = (before_point > 0 ? before_point - 1 : -1 - leading_zero_fraction) + exp;
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// keep is the number of digits to keep. An exact half goes to the even neighbour, and keep 0
// counts as even, so 125 kept to 2 digits gives 12, 135 gives 14, and 0.5 to 0 places gives 0.
void round_at(DecimalText& d, int keep) {
    if (keep >= d.count) return;
    // A negative keep puts even the first digit beyond the kept place, so the value is under half
    // a unit and becomes zero.
    if (keep < 0) { d.count = 0; return; }
    const char next = d.digits[keep];
    bool up = next > '5';
    if (next == '5') {
        bool tail = false;
        for (int i = keep + 1; i < d.count; ++i) if (d.digits[i] != '0') { tail = true; break; }
        const bool odd = keep > 0 && ((d.digits[keep - 1] - '0') & 1);
        up = tail || odd;
    }
    d.count = keep;
    if (up) {
        int i = keep - 1;
        // A carry turns trailing 9s into 0s: 199 kept to 2 digits becomes 20, and the trailing
        // zero is trimmed below.
        while (i >= 0 && d.digits[i] == '9') { d.digits[i] = '0'; --i; }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // carried past the first digit: the value is now a single 1 one place higher
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

// Writes d in the number format; returns the length. out must hold 48 characters.
std::size_t format(const DecimalText& d, char16_t separator, bool write_back, char16_t* out) {
    std::size_t n = 0;
    if (d.is_zero()) { out[n++] = u'0'; return n; }
    if (d.negative) out[n++] = u'-';
    const int count = d.count;   // at most 15 here
    const int x = d.exponent;
    // Exponent form is used below power -4 or from power 15 on. Digits 15 with exponent -5 and
    // separator "," give "1,5E-05", the exponent padded to two digits.
    if (x < -4 || x >= 15) {
        out[n++] = static_cast<char16_t>(d.digits[0]);
        if (count > 1) {
            out[n++] = separator;
            for (int i = 1; i < count; ++i) out[n++] = static_cast<char16_t>(d.digits[i]);
        }
        out[n++] = write_back ? u'D' : u'E';
        if (x < 0) out[n++] = u'-';
        else if (!write_back) out[n++] = u'+';
        char e[8];
        auto r = std::to_chars(e, e + sizeof e, x < 0 ? -x : x);
        if (r.ptr - e < 2) out[n++] = u'0';
        for (char* p = e; p < r.ptr; ++p) out[n++] = static_cast<char16_t>(*p);
        return n;
    }
    // Powers -4 to -1 are written as "0", the separator, then -x-1 zeros and the digits, so 123
    // with exponent -3 gives "0.00123".
    if (x < 0) {
        out[n++] = u'0';
        out[n++] = separator;
        for (int i = 0; i < -x - 1; ++i) out[n++] = u'0';
        for (int i = 0; i < count; ++i) out[n++] = static_cast<char16_t>(d.digits[i]);
        return n;
    }
    for (int i = 0; i <= x; ++i) out[n++] = i < count ? static_cast<char16_t>(d.digits[i]) : u'0';
    if (count > x + 1) {
        out[n++] = separator;
        for (int i = x + 1; i < count; ++i) out[n++] = static_cast<char16_t>(d.digits[i]);
    }
    return n;
}

char16_t g_separator = u'.';

}  // namespace

NumberReading read_number(std::u16string_view text) { return read(text, false); }
NumberReading read_operand(std::u16string_view text) { return read(text, true); }

bool is_one_number(std::u16string_view text) {
    NumberReading r = read_number(text);
    if (r.length == 0 || r.overflow) return false;
    for (std::size_t i = r.length; i < text.size(); ++i)
        if (!is_blank(text[i])) return false;
    return true;
}

DecimalText DecimalText::of(double x, int significant) {
    char buf[64];
    const int precision = std::clamp(significant, 1, 17) - 1;
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision);
    return parse_chars(buf, r.ptr);
}

DecimalText DecimalText::of_places(double x, int places) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, std::clamp(places, 0, 20));
    return parse_chars(buf, r.ptr);
}

// Keeping exponent + places + 1 digits ends at the wanted decimal. For example, 123.456 (exponent
// 2) to 1 place keeps 4 digits, and the dropped 56 rounds it up to 123.5.
void DecimalText::round_to_places(int places) { round_at(*this, exponent + places + 1); }
void DecimalText::round_to_significant(int significant) { round_at(*this, significant); }

std::u16string decimal_text(const DecimalText& d, char16_t separator) {
    char16_t out[48];
    if (d.count <= 15) return std::u16string(out, format(d, separator, false, out));
    DecimalText cut = d;
    cut.round_to_significant(15);
    return std::u16string(out, format(cut, separator, false, out));
}

std::u16string number_text(double x, char16_t separator) {
    return decimal_text(DecimalText::of(x, 15), separator);
}

std::u16string result_text(double x, int places, char16_t separator) {
    // The cut to 15 digits comes before the rounding to places. So 0.1 + 0.2, stored just above
    // 0.3, becomes 0.300000000000000 and then 0.3.
    DecimalText d = DecimalText::of(x, 15);
    d.round_to_places(places);
    return decimal_text(d, separator);
}

std::u16string rounded_text(double x, int places, char16_t separator) {
    DecimalText d = DecimalText::of_places(x, places);
    d.round_to_significant(15);
    return decimal_text(d, separator);
}

std::size_t write_back_text(double v, char16_t* out) {
    return format(DecimalText::of(v, 15), u'.', true, out);
}

char16_t decimal_separator() { return g_separator; }
void set_decimal_separator(char16_t separator) { g_separator = separator; }

int places_from_text(std::u16string_view text, int lowest, int highest, int otherwise) {
    // A "," is read as the point, so "2,5" gives 2.5, which nearbyint rounds to 2 under the
    // default rounding mode. A text with no number reads 0 and is accepted when 0 lies in the
    // range.
    std::u16string point(text);
    std::replace(point.begin(), point.end(), u',', u'.');
    NumberReading r = read_number(point);
    if (r.overflow || r.value < lowest || r.value > highest) return otherwise;
    return static_cast<int>(std::nearbyint(r.value));
}

}  // namespace numerion
