#include "tools/equations.h"

#include <algorithm>
#include <cmath>

namespace numerion::tools {
namespace {

// Any division by zero, 0/0 or value beyond the number range ends the solution.
struct Failure {};

double finite(double v) {
    if (!std::isfinite(v)) throw Failure{};
    return v;
}

double divide(double a, double b) {
    if (b == 0) throw Failure{};
    return finite(a / b);
}

double coefficient(std::u16string_view text) {
    const NumberReading r = read_number(text);
    if (r.overflow) throw Failure{};
    return r.value;
}

class Writer {
public:
    Writer(int places, char16_t separator) : places_(places), separator_(separator) {}
    Writer& operator<<(std::u16string_view words) { text_ += words; return *this; }
    // R(v): rounded to the decimal places, on the decimal text
    Writer& rounded(double v) { text_ += result_text(v, places_, separator_); return *this; }
    // txt(v): as computed
    Writer& plain(double v) { text_ += number_text(v, separator_); return *this; }
    // a root of a pair, or "brak" when there is none
    Writer& root(bool exists, double v) { return exists ? rounded(v) : *this << u"brak"; }
    std::u16string take() { return std::move(text_); }

private:
    int places_;
    char16_t separator_;
    std::u16string text_;
};

double discriminant(double a, double b, double c) {
    return finite(finite(b * b) - finite(finite(4 * a) * c));
}

// The two roots for D > 0, (-b - sqrt D)/2a first, computed without subtracting nearly
// equal numbers: q = -(b + sign(b) sqrt D)/2 never cancels, and the roots are q/a and c/q.
struct Roots {
    double first, second;
};
Roots roots(double a, double b, double c, double D) {
    const double s = std::sqrt(D);
    if (b >= 0) {
        const double q = finite(-finite(b + s) / 2);
        return {divide(q, a), divide(c, q)};
    }
    const double q = finite(-finite(b - s) / 2);
    return {divide(c, q), divide(q, a)};
}

std::u16string linear(double a, double b, double c, Writer& w) {
    w << u"x=";
    w.rounded(divide(c, finite(a - b)));
    return w.take();
}

// A determinant within the rounding of its two products is 0: a system without a single
// solution, typed with decimals, must not show the quotient of two rounding errors.
double determinant(double a, double b, double d, double e) {
    const double ae = finite(a * e), bd = finite(b * d);
    const double det = finite(ae - bd);
    if (std::fabs(det) <= 1e-12 * std::max(std::fabs(ae), std::fabs(bd))) return 0;
    return det;
}

std::u16string system_of_two(const std::array<double, 6>& k, Writer& w) {
    const auto [a, b, c, d, e, f] = k;
    const double det = determinant(a, b, d, e);
    const double y = divide(finite(finite(a * f) - finite(c * d)), det);
    const double x = divide(finite(finite(c * e) - finite(b * f)), det);
    w << u"x=";
    w.rounded(x) << u" y=";
    w.rounded(y);
    return w.take();
}

std::u16string quadratic(double a, double b, double c, Writer& w) {
    const double D = discriminant(a, b, c);
    const double two_a = finite(2 * a);
    w << u"D=";
    if (D > 0) {
        const Roots x = roots(a, b, c, D);
        w.rounded(D) << u", x1=";
        w.rounded(x.first) << u" ; x2=";
        w.rounded(x.second);
    } else if (D == 0) {
        const double x0 = divide(-b, two_a);
        w.plain(D) << u", x0=";
        w.rounded(x0);
    } else {
        w.plain(D) << u", Brak rozwiązań";
    }
    return w.take();
}

// The pair of roots x = +-sqrt(t), or none when t < 0.
void pair(double t, const char16_t* first, const char16_t* second, Writer& w) {
    const bool exists = t >= 0;
    const double r = exists ? std::sqrt(t) : 0;
    w << first;
    w.root(exists, r) << second;
    w.root(exists, -r);
}

std::u16string biquadratic(double a, double b, double c, Writer& w) {
    const double D = discriminant(a, b, c);
    const double two_a = finite(2 * a);
    w << u"D=";
    if (D > 0) {
        const Roots t = roots(a, b, c, D);
        w.rounded(D);
        pair(t.first, u", x1=", u" ; x2=", w);
        pair(t.second, u" ; x3=", u" ; x4=", w);
    } else if (D == 0) {
        const double t0 = divide(-b, two_a);
        w.plain(D);
        pair(t0, u", x1=", u" ; x2=", w);
    } else {
        w.plain(D) << u", Brak rozwiązań";
    }
    return w.take();
}

}  // namespace

int miejsca_rownania(std::u16string_view przybl) {
    const NumberReading r = read_number(przybl);
    if (r.overflow || !(r.value >= 0 && r.value <= 15)) return 10;
    return static_cast<int>(r.value);
}

Rozwiazanie rozwiaz_rownanie(int rodzaj_rownania, const std::array<std::u16string_view, 6>& wsx,
                             std::u16string_view przybl, char16_t separator) {
    Rozwiazanie s;
    s.miejsca_po_przecinku = miejsca_rownania(przybl);
    s.blad = Message::cleared();
    if (rodzaj_rownania < liniowe || rodzaj_rownania > dwukwadratowe) return s;

    Writer w(s.miejsca_po_przecinku, separator);
    try {
        const int read = rodzaj_rownania == uklad ? 6 : 3;
        std::array<double, 6> k{};
        for (int i = 0; i < read; ++i) k[static_cast<std::size_t>(i)] = coefficient(wsx[static_cast<std::size_t>(i)]);
        switch (rodzaj_rownania) {
        case liniowe: s.Text2 = linear(k[0], k[1], k[2], w); break;
        case uklad: s.Text2 = system_of_two(k, w); break;
        case kwadratowe: s.Text2 = quadratic(k[0], k[1], k[2], w); break;
        default: s.Text2 = biquadratic(k[0], k[1], k[2], w); break;
        }
    } catch (const Failure&) {
        s.Text2.clear();
        s.blad = Message::error(bledne_rownanie);
    }
    return s;
}

}  // namespace numerion::tools
