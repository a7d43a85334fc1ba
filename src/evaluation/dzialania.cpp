// The codes' arithmetic.
#include <cmath>
#include <cstdint>

#include "evaluation/losowe.h"
#include "evaluation/silnie.h"
#include "evaluation/wyliczenia.h"

namespace numerion::wyliczenia {
namespace {

// Any code returning through ok reports a NaN or infinite result as an overflow failure.
EvalResult ok(double v) { return std::isfinite(v) ? EvalResult{v} : EvalResult::fail(Failure::overflow); }
EvalResult other() { return EvalResult::fail(Failure::other); }
EvalResult overflow() { return EvalResult::fail(Failure::overflow); }

// NaN never equals itself, so it is not whole; an infinity is, since trunc leaves it unchanged.
bool is_whole(double v) { return v == std::trunc(v); }

// Fractional exponents go to pow once cases with no real value are refused; whole ones below 2^53
// multiply exactly by squaring.
EvalResult power(double x, double y) {
    if (!is_whole(y)) {
        if (x < 0) return other();
        if (x == 0 && y < 0) return other();
        return ok(std::pow(x, y));
    }
    if (x == 0 && y < 0) return other();
    if (std::fabs(y) >= 0x1p53) return ok(std::pow(x, y));
    double base = x;
    if (y < 0) {
        // A negative whole exponent raises the reciprocal instead: 2^-3 runs as 0.5^3 = 0.125.
        // Since x is not 0 here, 1/x is infinite only for a subnormal x.
        base = 1.0 / x;
        if (!std::isfinite(base)) return overflow();
    }
    // binary exponentiation; a square that overflows means the result does too
    auto n = static_cast<std::uint64_t>(std::fabs(y));
    // For y = 5, binary 101: r = x and base = x², then base = x⁴, then r = x·x⁴ = x⁵.
    double r = 1.0;
    while (n != 0) {
        if (n & 1) {
            r *= base;
            if (!std::isfinite(r)) return overflow();
        }
        n >>= 1;
        // No square follows the last bit, so its overflow cannot fail a result that fits.
        if (n != 0) {
            base *= base;
            if (!std::isfinite(base)) return overflow();
        }
    }
    return ok(r);
}

// The degree comes first: root(2, 9) raises 9 to 0.5, giving 3. A negative radicand fails unless
// 1/degree is whole, so the cube root of -8 fails.
EvalResult root(double degree, double radicand) {
    if (degree == 0) return other();
    const double e = 1.0 / degree;
    if (!std::isfinite(e)) return overflow();
    return power(radicand, e);
}

// Whole numbers 0 to 170 read the table; larger ones overflow; negatives, fractions and NaN fail
// as other.
EvalResult factorial(double x) {
    if (x < 0 || !is_whole(x)) return other();
    if (x > najwieksza_silnia) return overflow();
    return ok(silnie[static_cast<std::size_t>(x)]);
}

EvalResult remainder(double x, double y) {
    const double xr = std::nearbyint(x), yr = std::nearbyint(y);
    constexpr double lo = -2147483648.0, hi = 2147483647.0;
    if (xr < lo || xr > hi || yr < lo || yr > hi) return overflow();
    if (yr == 0) return other();
    return ok(static_cast<double>(static_cast<std::int64_t>(xr) % static_cast<std::int64_t>(yr)));
}

// Degrees and grads lose their whole turns exactly (fmod is exact), so a huge argument
// keeps its angle instead of the rounding error of its conversion; the sign stays.
double reduced(double y, AngleUnit unit) {
    switch (unit) {
        case AngleUnit::degrees: return std::fmod(y, 360.0);
        case AngleUnit::grads: return std::fmod(y, 400.0);
        case AngleUnit::radians: break;
    }
    return y;
}

// A reduced argument that is a whole right angle gives exact values in degrees and grads.
int right_angle_quadrant(double r, AngleUnit unit) {
    if (unit == AngleUnit::radians) return -1;
    const double quarter = unit == AngleUnit::degrees ? 90.0 : 100.0;
    if (std::fmod(r, quarter) != 0) return -1;
    // The quarter count folds into 0 to 3: -90 degrees gives q = -1, and (-1 % 4 + 4) % 4 = 3.
    const int q = static_cast<int>(r / quarter);
    return (q % 4 + 4) % 4;
}

// The forward functions take the exact factor: with the 14-digit π, sin 30° would be
// 0.49999999999999956, and twice it would stay below 1 even at 15 significant digits.
double to_radians(double y, AngleUnit unit) {
    constexpr double exact_pi = 3.141592653589793;
    switch (unit) {
        case AngleUnit::degrees: { const double f = exact_pi / 180; return f * y; }
        case AngleUnit::grads: { const double f = exact_pi / 200; return f * y; }
        case AngleUnit::radians: break;
    }
    return y;
}

double from_radians(double t, AngleUnit unit) {
    switch (unit) {
        case AngleUnit::degrees: { const double f = 180 / PI; return t * f; }
        case AngleUnit::grads: { const double f = 200 / PI; return t * f; }
        case AngleUnit::radians: break;
    }
    return t;
}

// The complement of an angle t in radians: a right angle less t, in the unit.
double right_angle_less(double t, AngleUnit unit) {
    switch (unit) {
        case AngleUnit::degrees: { const double f = 180 / PI; return 90 - f * t; }
        // Grads go through degrees: the degree complement divided by 0.9 degrees per grad, so t =
        // 0 gives 100.
        case AngleUnit::grads: { const double f = 180 / PI; return (90 - f * t) / 0.9; }
        case AngleUnit::radians: break;
    }
    const double f = PI / 180;
    return f * 90 - t;
}

double right_angles(int quarters, AngleUnit unit) {
    switch (unit) {
        case AngleUnit::degrees: return 90.0 * quarters;
        case AngleUnit::grads: return 100.0 * quarters;
        case AngleUnit::radians: break;
    }
    return PI / 2 * quarters;
}

// Only the arc sine above 1 gets its own failure and message; the arc cosine above 1, and either
// below -1, fail as other.
EvalResult arcus(double y, bool cosine, const EvalContext& context) {
    if (y > 1 && !cosine) {
        if (context.message) context.message(komunikat_arcus_sinusa);
        return EvalResult::fail(Failure::arcus_sinus);
    }
    if (y > 1 || y < -1) return other();
    if (y == 1 || y == -1) {
        // the formula divides by zero here; the angles are exact
        const int sine_quarters = y > 0 ? 1 : -1;
        // A sine of ±1 is ±1 quarter, and the arc cosine is 1 less that: y = -1 gives 2 quarters,
        // 180 degrees.
        return ok(right_angles(cosine ? 1 - sine_quarters : sine_quarters, context.unit));
    }
    // atan(y/√(1−y²)) is the arc sine in radians; the arc cosine is the right angle less it.
    const double t = std::atan(y / std::sqrt(-y * y + 1));
    return ok(cosine ? right_angle_less(t, context.unit) : from_radians(t, context.unit));
}

// e^y and e^-y; for |y| above about 709 one of them is infinite.
struct Exponentials {
    double plus, minus;   // e^y and e^-y
    bool finite() const { return std::isfinite(plus) && std::isfinite(minus); }
};
Exponentials exponentials(double y) { return {std::exp(y), std::exp(-y)}; }

}  // namespace

// The binary codes and the root use x and y, with x the root's degree; !, % and ‰ read only x; the
// functions read only y.
EvalResult wykonaj_dzialanie(double x, double y, char16_t kod, const EvalContext& context) {
    const AngleUnit unit = context.unit;
    switch (kod) {
        case u'+': return ok(x + y);
        case u'~': return ok(x - y);
        case u'*': return ok(x * y);
        case u'/': return y == 0 ? other() : ok(x / y);
        case u'\u2030': return ok(x / 1000);
        case u'%': return ok(x / 100);
        case u'M': return remainder(x, y);
        case u'^': return power(x, y);
        case kod_pierwiastka: return root(x, y);
        case u'!': return factorial(x);
        case u'S': {
            const double r = reduced(y, unit);
            // A whole right angle skips the conversion: sin 180° gives q = 2 and exactly 0, not
            // the tiny sine of a rounded π.
            const int q = right_angle_quadrant(r, unit);
            if (q >= 0) return ok(q == 1 ? 1.0 : q == 3 ? -1.0 : 0.0);
            return ok(std::sin(to_radians(r, unit)));
        }
        case u'W': {
            const double r = reduced(y, unit);
            const int q = right_angle_quadrant(r, unit);
            if (q >= 0) return ok(q == 0 ? 1.0 : q == 2 ? -1.0 : 0.0);
            return ok(std::cos(to_radians(r, unit)));
        }
        case u'T': {
            const double r = reduced(y, unit);
            const int q = right_angle_quadrant(r, unit);
            // tan has no value at an odd number of quarters (90°, 270°) and fails; at an even
            // number it is 0.
            if (q >= 0) return q % 2 == 0 ? ok(0.0) : other();
            return ok(std::tan(to_radians(r, unit)));
        }
        case u'\u0143': {   // Ń, cotangent
            const double r = reduced(y, unit);
            const int q = right_angle_quadrant(r, unit);
            if (q >= 0) return q % 2 == 1 ? ok(0.0) : other();
            const double t = std::tan(to_radians(r, unit));
            // In radians no quarter is exact, so cot 0 reaches this test and fails.
            return t == 0 ? other() : ok(1 / t);
        }
        case u'A': return arcus(y, false, context);
        case u'R': return arcus(y, true, context);
        case u'Q': return ok(from_radians(std::atan(y), unit));
        case u'H': return ok(right_angle_less(std::atan(y), unit));
        case u'N': {
            const Exponentials e = exponentials(y);
            return e.finite() ? ok((e.plus - e.minus) / 2) : overflow();
        }
        case u'G': {
            const Exponentials e = exponentials(y);
            return e.finite() ? ok((e.plus + e.minus) / 2) : overflow();
        }
        case u'F': {
            const Exponentials e = exponentials(y);
            // tanh tends to ±1 once an exponential overflows, so that case returns the limit
            // instead of an overflow.
            if (!e.finite()) return ok(y > 0 ? 1.0 : -1.0);
            return ok((e.plus - e.minus) / (e.minus + e.plus));
        }
        case u'\u0106': {   // Ć, hyperbolic cotangent
            const Exponentials e = exponentials(y);
            if (!e.finite()) return ok(y > 0 ? 1.0 : -1.0);
            const double d = e.plus - e.minus;
            return d == 0 ? other() : ok((e.plus + e.minus) / d);
        }
        case u'U': {
            if (y <= 0) return other();
            const double ln10 = std::log(10.0);
            return ok(std::log(y) / ln10);
        }
        case kod_logn: return y <= 0 ? other() : ok(std::log(y));
        case u'E': return ok(std::exp(y));
        case u'Y': return ok(std::fabs(y));
        case u'\u00DC': return ok(std::trunc(y));   // Ü
        case u'X': return ok(y - std::trunc(y));
        case u'I':
        // Both give the sign as -1, 0 or 1; NaN gives 0.
        case u'K': return ok(static_cast<double>((y > 0) - (y < 0)));
        // Ignores its operands and draws the next number in [0, 1) from the run's one sequence.
        case u'J': return ok(random_sequence().next());
        case kod_pierwiastka_kwadratowego: return y < 0 ? other() : ok(std::sqrt(y));
        default: return ok(0.0);   // "Z", "O", "L" and any character without a row
    }
}

// none gives an empty view; other, and any value outside the enumerators, falls through to
// komunikat_nieprawidlowe.
std::u16string_view failure_message(Failure failure) {
    switch (failure) {
        case Failure::none: return {};
        case Failure::overflow: return komunikat_przepelnienia;
        case Failure::arcus_sinus: return komunikat_arcus_sinusa;
        case Failure::other: break;
    }
    return komunikat_nieprawidlowe;
}

}  // namespace numerion::wyliczenia
