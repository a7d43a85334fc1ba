#include "graphs_units/jednostki_przeliczanie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "text/liczby.h"

namespace numerion::przelicznik {
namespace {

// y = (a·x + b) / d, all whole, d > 0.
struct Ulamek {
    std::int64_t a, b, d;
};

constexpr std::size_t skal = 5;
constexpr std::size_t numer(Skala s) { return static_cast<std::size_t>(s) - 1; }

// Each scale into degrees Celsius and back, as exact fractions of a whole amount:
// "v − 273.15" is (100·v − 27315)/100.
constexpr std::array<Ulamek, skal> do_celsjusza = {{
    {100, -27315, 100},   // K
    {1, 0, 1},            // °C
    {5, -160, 9},         // °F: (v − 32)/1.8
    {5, 0, 4},            // °Ré: v/0.8
    {500, -245835, 900},  // °Ra: v/1.8 − 273.15
}};
constexpr std::array<Ulamek, skal> z_celsjusza = {{
    {100, 27315, 100},   // c + 273.15
    {1, 0, 1},           // c
    {9, 160, 5},         // c·1.8 + 32
    {4, 0, 5},           // c·0.8
    {900, 245835, 500},  // (c + 273.15)·1.8
}};

constexpr std::int64_t nwd(std::int64_t x, std::int64_t y) {
    if (x < 0) x = -x;
    if (y < 0) y = -y;
    while (y != 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    return x;
}

// `wyjscie` after `wejscie`, reduced.
constexpr Ulamek zloz(Ulamek wejscie, Ulamek wyjscie) {
    Ulamek u{wyjscie.a * wejscie.a, wyjscie.a * wejscie.b + wyjscie.b * wejscie.d, wejscie.d * wyjscie.d};
    const std::int64_t g = nwd(nwd(u.a, u.b), u.d);
    return {u.a / g, u.b / g, u.d / g};
}

// One fraction per pair of scales, so a whole amount costs one division of exact integers
// and its result is the double nearest the exact value. 128 bits hold a·v + b for any
// amount of 30 digits.
constexpr auto pary = [] {
    std::array<std::array<Ulamek, skal>, skal> t{};
    for (std::size_t i = 0; i < skal; ++i)
        for (std::size_t j = 0; j < skal; ++j) t[i][j] = zloz(do_celsjusza[i], z_celsjusza[j]);
    return t;
}();

constexpr Cala dziesiec_do(int n) { return n == 0 ? 1 : 10 * dziesiec_do(n - 1); }
constexpr Cala granica_calej = dziesiec_do(cyfry_calej);  // the first amount of 31 digits

int bity(unsigned __int128 v) {
    int n = 0;
    for (; v != 0; v >>= 1) ++n;
    return n;
}

// The double nearest licznik / mianownik (mianownik > 0), ties to even. The quotient is
// taken with at least 55 bits: 53 kept, the first one dropped, and a rest that tells a
// tie from a value just above it.
double najblizsza(Cala licznik, Cala mianownik) {
    if (licznik == 0) return 0;
    const bool ujemna = licznik < 0;
    unsigned __int128 n = ujemna ? -static_cast<unsigned __int128>(licznik) : static_cast<unsigned __int128>(licznik);
    const auto d = static_cast<unsigned __int128>(mianownik);
    const int przesuniecie = std::max(0, 55 + bity(d) - bity(n));
    n <<= przesuniecie;
    const unsigned __int128 q = n / d;
    const bool reszta = n % d != 0;
    const int odrzucone = bity(q) - 53;
    const unsigned __int128 jeden = 1;
    unsigned __int128 m = q >> odrzucone;
    const unsigned __int128 ogon = q & ((jeden << odrzucone) - 1), polowa = jeden << (odrzucone - 1);
    if (ogon > polowa || (ogon == polowa && (reszta || (m & 1) != 0))) ++m;
    const double w = std::ldexp(static_cast<double>(m), odrzucone - przesuniecie);
    return ujemna ? -w : w;
}

double dokladnie(const Ulamek& u, Cala v) { return najblizsza(u.a * v + u.b, u.d); }

// A whole double below 10^30 as the integer it is.
std::optional<Cala> cala(double v) {
    if (v != std::trunc(v) || std::fabs(v) >= static_cast<double>(granica_calej)) return std::nullopt;
    return static_cast<Cala>(v);
}

// The number the lenient reading took from the text, where it is a whole number of up to
// 30 digits: a sign and digits, blanks anywhere.
std::optional<Cala> cala(std::u16string_view liczba) {
    Cala v = 0;
    bool minus = false, cyfra = false;
    for (const char16_t c : liczba) {
        if (c == u' ') continue;
        if (c == u'-' && !cyfra && !minus) {
            minus = true;
        } else if (c >= u'0' && c <= u'9') {
            cyfra = true;
            v = 10 * v + (c - u'0');
            if (v >= granica_calej) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!cyfra) return std::nullopt;
    return minus ? -v : v;
}

// The same conversion in doubles, for amounts that are not whole or too large to stay exact.
double na_celsjusza(Skala s, double v) {
    switch (s) {
    case Skala::kelwin: return v - 273.15;
    case Skala::fahrenheit: return (v - 32) / 1.8;
    case Skala::reaumur: return v / 0.8;
    case Skala::rankine: return v / 1.8 - 273.15;
    default: return v;
    }
}
double z_celsjusza_na(Skala s, double c) {
    switch (s) {
    case Skala::kelwin: return c + 273.15;
    case Skala::fahrenheit: return c * 1.8 + 32;
    case Skala::reaumur: return c * 0.8;
    case Skala::rankine: return (c + 273.15) * 1.8;
    default: return c;
    }
}

// `v` is the amount, `dokladna` the same amount exactly where it is whole and of up to 30 digits.
std::optional<double> przelicz(const Jednostka& z, const Jednostka& na, double v, std::optional<Cala> dokladna) {
    if ((z.skala == Skala::zadna) != (na.skala == Skala::zadna)) return std::nullopt;
    double w = v;
    if (z.skala == Skala::zadna)
        w = v / z.mnoznik * na.mnoznik;
    else if (z.skala != na.skala)
        w = dokladna ? dokladnie(pary[numer(z.skala)][numer(na.skala)], *dokladna)
                     : z_celsjusza_na(na.skala, na_celsjusza(z.skala, v));
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}

}  // namespace

std::optional<double> przelicz(const Jednostka& z, const Jednostka& na, double ilosc) {
    return przelicz(z, na, ilosc, cala(ilosc));
}

std::optional<double> przelicz_cala(const Jednostka& z, const Jednostka& na, Cala ilosc) {
    if (ilosc >= granica_calej || ilosc <= -granica_calej) return std::nullopt;
    return przelicz(z, na, static_cast<double>(ilosc), ilosc);
}

std::u16string wynik_przeliczenia(std::u16string_view ilosc, const Jednostka* z, const Jednostka* na,
                                  char16_t separator) {
    if (!z || !na) return {};
    const NumberReading odczyt = read_number(ilosc);
    if (odczyt.overflow) return {};
    std::optional<Cala> dokladna = cala(ilosc.substr(0, odczyt.length));
    if (!dokladna) dokladna = cala(odczyt.value);
    const std::optional<double> v = przelicz(*z, *na, odczyt.value, dokladna);
    if (!v) return {};
    return number_text(*v, separator);
}

}  // namespace numerion::przelicznik
