/*
 * Turns the graph window's coefficient boxes into a function and into the result texts for its
 * kind. Failures all go through Niepowodzenie: sprawdz, iloraz and wymagaj throw it on a
 * non-finite value, a zero divisor or a missing number, and each public function catches it, so a
 * failure ends with empty boxes rather than a number. wlasnosci first empties the kind's boxes,
 * then builds the function, then fills the boxes in order; Teksty formats with the window's
 * decimal separator and reads shown texts back, so later boxes are built from the rounded values.
 * wartosc_gorna and wartosc_dolna evaluate the function at a typed x.
 */
#include "graphs_units/wykresy_wlasnosci.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "text/liczby.h"

namespace numerion::wykres {
namespace {

constexpr double pi = 3.14159265358979;  // as the window's formulas write it

// A division by zero or an overflow: the computation ends, and its box shows nothing.
struct Niepowodzenie {};

// Returns v unchanged when it is finite; NaN or an infinity throws, so any intermediate wrapped in
// it stops the computation at the first overflow.
double sprawdz(double v) {
    if (!std::isfinite(v)) throw Niepowodzenie{};
    return v;
}
// A zero divisor throws before dividing, so 1/0 never becomes an infinity; a finite quotient that
// overflows, such as 1e308/1e-10, still throws through sprawdz.
double iloraz(double licznik, double mianownik) {
    if (mianownik == 0) throw Niepowodzenie{};
    return sprawdz(licznik / mianownik);
}
template <class T>
T wymagaj(std::optional<T> v) {
    if (!v) throw Niepowodzenie{};
    return *v;
}

// Numbers as the result boxes show them, and read back from what was shown.
class Teksty {
public:
    explicit Teksty(char16_t separator) : separator_(separator) {}
    std::u16string liczba(double v) const { return number_text(sprawdz(v), separator_); }
    // Round(v, places), half to even, on the decimal text.
    std::u16string zaokraglona(double v, int places) const { return result_text(sprawdz(v), places, separator_); }
    // Puts '.' back for the separator before reading, so "1,5" shown with a comma reads 1.5; the
    // overflow flag is not checked, because only texts this class wrote are read back.
    double odczyt(std::u16string text) const {
        std::replace(text.begin(), text.end(), separator_, u'.');
        return read_number(text).value;
    }

private:
    char16_t separator_;
};

// The sign written between x and |v| in a factor (x - v): p = 2 gives "(x-2)", p = -3 gives
// "(x+3)", and 0 gives "+".
const char16_t* minus_gdy_dodatnia(double v) { return v > 0 ? u"-" : u"+"; }

// Any index that is not one of the six other kinds, an unset one included, maps to linear.
Krzywa krzywa_rodzaju(int rodzaj_funkcji) {
    switch (rodzaj_funkcji) {
    case rodzaj::kwadratowa: return Krzywa::kwadratowa;
    case rodzaj::wymierna: return Krzywa::wymierna;
    case rodzaj::sinus: return Krzywa::sinus;
    case rodzaj::cosinus: return Krzywa::cosinus;
    case rodzaj::tangens: return Krzywa::tangens;
    case rodzaj::cotangens: return Krzywa::cotangens;
    default: return Krzywa::liniowa;
    }
}

// The boxes each kind writes.
void oproznij_pola(Krzywa krzywa, Wlasnosci& w) {
    using Pole = std::optional<std::u16string> Wlasnosci::*;
    // Writes an engaged empty string through each pointer to member; fields not listed stay none,
    // and those boxes keep their text.
    auto oproznij = [&w](std::initializer_list<Pole> pola) {
        for (Pole pole : pola) w.*pole = u"";
    };
    switch (krzywa) {
    case Krzywa::liniowa: oproznij({&Wlasnosci::alfa, &Wlasnosci::x1, &Wlasnosci::d}); break;
    case Krzywa::kwadratowa:
        oproznij({&Wlasnosci::d, &Wlasnosci::delta, &Wlasnosci::p, &Wlasnosci::q, &Wlasnosci::w,
                  &Wlasnosci::kanoniczna, &Wlasnosci::x1, &Wlasnosci::x2, &Wlasnosci::iloczynowa});
        break;
    case Krzywa::wymierna:
    case Krzywa::sinus:
    case Krzywa::cosinus: oproznij({&Wlasnosci::d}); break;
    case Krzywa::tangens:
    case Krzywa::cotangens: break;
    }
}

void liniowa(const Funkcja& f, Wlasnosci& w, const Teksty& t) {
    const double a = f.a, b = f.b;
    // The slope angle in degrees to 1 place: a = 1 gives atan 1, which is 45 degrees. A zero slope
    // writes neither alfa nor x1, which stay empty.
    if (a != 0) w.alfa = t.zaokraglona(sprawdz((180 / pi) * std::atan(a)), 1);
    // The x-intercept -b/a, with b = 0 written as "0" directly: a = 2, b = -4 gives 2.
    if (a != 0) w.x1 = b != 0 ? t.liczba(-iloraz(b, a)) : u"0";
    w.d = u"R";
}

// The discriminant as shown decides how many roots there are; the roots and the vertex's
// height come from it as computed, the roots in the form that does not cancel. The forms
// are written from the vertex and the roots as shown, read back.
void kwadratowa(const Funkcja& f, Wlasnosci& w, const Teksty& t) {
    const double a = f.a, b = f.b, c = f.c;
    w.d = u"R";
    // b² - 4ac, each product checked: a = 1, b = -3, c = 2 gives 9 - 8 = 1.
    const double wyroznik = sprawdz(sprawdz(b * b) - sprawdz(sprawdz(4 * a) * c));
    w.delta = t.zaokraglona(wyroznik, 4);
    // The number of roots is judged from the rounded text read back, so a discriminant of 1e-5
    // reads 0 and counts as a double root; the unrounded wyroznik still feeds q and the roots.
    const double delta = t.odczyt(*w.delta);
    // With a = 0 the division by 2a throws, so p, q, the vertex and everything after them stay
    // empty. For a = 1, b = -3, c = 2: p = 1.5, q = -0.25.
    w.p = t.zaokraglona(-iloraz(b, sprawdz(2 * a)), 4);
    w.q = t.zaokraglona(-iloraz(wyroznik, sprawdz(4 * a)), 4);
    w.w = u"(" + *w.p + u" ; " + *w.q + u")";
    const double p = t.odczyt(*w.p), q = t.odczyt(*w.q);
    const std::u16string y_a = u"y=" + t.liczba(a);
    w.kanoniczna = y_a + u"(x" + minus_gdy_dodatnia(p) + t.liczba(std::fabs(p)) + u")^2" + (q > 0 ? u"+" : u"-") +
                   t.liczba(std::fabs(q));
    if (delta > 0) {
        // m = -(b ± √Δ)/2 with the sign of b is never 0; the roots are m/a and c/m, and
        // x1 is the one of (-b - √Δ)/(2a).
        const double s = std::sqrt(wyroznik);
        // For b = -3, s = 1: m = -(-3 - 1)/2 = 2, m/a = 2 and c/m = 1; because b < 0, x1 takes c/m
        // = 1 and x2 takes 2.
        const double m = sprawdz(b >= 0 ? -(b + s) / 2 : -(b - s) / 2);
        const double przez_a = iloraz(m, a), przez_m = iloraz(c, m);
        w.x1 = t.zaokraglona(b >= 0 ? przez_a : przez_m, 4);
        w.x2 = t.zaokraglona(b >= 0 ? przez_m : przez_a, 4);
        const double x1 = t.odczyt(*w.x1), x2 = t.odczyt(*w.x2);
        w.iloczynowa = y_a + u"(x" + minus_gdy_dodatnia(x1) + t.liczba(std::fabs(x1)) + u")(x" +
                       minus_gdy_dodatnia(x2) + t.liczba(std::fabs(x2)) + u")";
    } else if (delta == 0) {
        // The same -b/(2a) as p, written into both root boxes.
        const std::u16string x0 = t.zaokraglona(-iloraz(b, sprawdz(2 * a)), 4);
        w.x1 = x0;   // the double root shows in both boxes
        w.x2 = x0;
        const double x = t.odczyt(x0);
        w.iloczynowa = y_a + u"(x" + minus_gdy_dodatnia(x) + t.liczba(std::fabs(x)) + u")^2";
    } else {
        // No real roots: x1 and x2 stay empty and the product form reads "brak".
        w.iloczynowa = u"brak";
    }
}

void wymierna(const Funkcja& f, Wlasnosci& w, const Teksty& t) {
    // The domain leaves out the zero of the denominator: c = 2, d = 4 gives "R\{-2}"; c = 0 throws
    // and leaves d empty.
    w.d = u"R\\{" + t.liczba(-iloraz(f.d, f.c)) + u"}";
}

double stopnie_na_radiany(double x) { return x * (pi / 180); }

}  // namespace

// Indices 3 and 4 are not kinds.
bool jest_rodzajem(int index) {
    return (index >= rodzaj::liniowa && index <= rodzaj::wymierna) ||
           (index >= rodzaj::sinus && index <= rodzaj::cotangens);
}

std::optional<double> liczba_pola(std::u16string_view text) {
    const NumberReading r = read_number(text);
    if (r.overflow) return std::nullopt;
    return r.value;
}

std::optional<Funkcja> funkcja(int rodzaj_funkcji, const PolaWzoru& pola) {
    const Krzywa krzywa = krzywa_rodzaju(rodzaj_funkcji);
    // Throws on a box whose number overflows; the catch below turns that into none.
    auto z = [](std::u16string_view pole) { return wymagaj(liczba_pola(pole)); };
    try {
        switch (krzywa) {
        case Krzywa::liniowa: return Funkcja{krzywa, z(pola.T1), z(pola.T2)};
        case Krzywa::kwadratowa: return Funkcja{krzywa, z(pola.T3), z(pola.T4), z(pola.T5)};
        // The numerator's T7 and T8 become a and b, the denominator's T6 and T20 become c and d.
        case Krzywa::wymierna: return Funkcja{krzywa, z(pola.T7), z(pola.T8), z(pola.T6), z(pola.T20)};
        // The trigonometric kinds carry no coefficients.
        default: return Funkcja{krzywa};
        }
    } catch (const Niepowodzenie&) {
        return std::nullopt;
    }
}

Wlasnosci wlasnosci(int rodzaj_funkcji, const PolaWzoru& pola, char16_t separator) {
    Wlasnosci w;
    const Teksty t(separator);
    const Krzywa krzywa = krzywa_rodzaju(rodzaj_funkcji);
    // Emptied before the function is read, so a box that fails to read still leaves the kind's
    // result boxes empty.
    oproznij_pola(krzywa, w);
    const std::optional<Funkcja> f = funkcja(rodzaj_funkcji, pola);
    if (!f) return w;
    try {
        switch (krzywa) {
        case Krzywa::liniowa: liniowa(*f, w, t); break;
        case Krzywa::kwadratowa: kwadratowa(*f, w, t); break;
        case Krzywa::wymierna: wymierna(*f, w, t); break;
        case Krzywa::sinus:
        case Krzywa::cosinus: w.d = u"R"; break;
        case Krzywa::tangens:
        case Krzywa::cotangens: break;
        }
        // Set only after every box is written; a throw skips it, so nothing is drawn.
        w.funkcja = f;
    } catch (const Niepowodzenie&) {
    }
    return w;
}

std::optional<std::u16string> wartosc_gorna(int rodzaj_funkcji, std::u16string_view x_text, const PolaWzoru& pola,
                                             char16_t separator) {
    if (rodzaj_funkcji == rodzaj::wymierna) return std::nullopt;
    try {
        const Funkcja f = wymagaj(funkcja(rodzaj_funkcji, pola));
        const double x = wymagaj(liczba_pola(x_text));
        double v = 0;
        switch (f.krzywa) {
        // The final addition is not checked here; the sprawdz inside zaokraglona catches an
        // infinite result.
        case Krzywa::liniowa: v = sprawdz(f.a * x) + f.b; break;
        case Krzywa::kwadratowa: v = sprawdz(sprawdz(f.a * sprawdz(x * x)) + sprawdz(f.b * x)) + f.c; break;
        case Krzywa::wymierna: break;
        // x is in degrees: x = 30 gives sin 30° = 0.5.
        case Krzywa::sinus: v = std::sin(stopnie_na_radiany(x)); break;
        case Krzywa::cosinus: v = std::cos(stopnie_na_radiany(x)); break;
        case Krzywa::tangens:
            // Exact test: 90, 270 and -90 give an empty text, while 90.0001 is evaluated.
            if (std::fmod(std::fabs(x), 180) == 90) return u"";
            v = std::tan(stopnie_na_radiany(x));
            break;
        case Krzywa::cotangens:
            // Catches 0, 180 and -180, since fmod(-180, 180) is -0, which equals 0.
            if (std::fmod(x, 180) == 0) return u"";
            // If tan comes out exactly 0 anywhere else, iloraz throws and the result is empty.
            v = iloraz(1, std::tan(stopnie_na_radiany(x)));
            break;
        }
        return Teksty(separator).zaokraglona(v, 3);
    } catch (const Niepowodzenie&) {
        return u"";
    }
}

std::u16string wartosc_dolna(std::u16string_view x_text, const PolaWzoru& pola, char16_t separator) {
    // Checked before reading, because liczba_pola would read an empty x as 0.
    if (x_text.empty()) return u"";
    try {
        const Funkcja f = wymagaj(funkcja(rodzaj::wymierna, pola));
        const double x = wymagaj(liczba_pola(x_text));
        const double licznik = sprawdz(sprawdz(f.a * x) + f.b);
        const double mianownik = sprawdz(sprawdz(f.c * x) + f.d);
        // Not rounded. For a = 1, b = 0, c = 1, d = -2 at x = 2 the denominator is 0, so iloraz
        // throws and the row shows "".
        return Teksty(separator).liczba(iloraz(licznik, mianownik));
    } catch (const Niepowodzenie&) {
        return u"";
    }
}

}  // namespace numerion::wykres
