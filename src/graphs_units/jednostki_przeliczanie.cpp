#include "graphs_units/jednostki_przeliczanie.h"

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
// and its result is the double nearest the exact value.
constexpr auto pary = [] {
    std::array<std::array<Ulamek, skal>, skal> t{};
    for (std::size_t i = 0; i < skal; ++i)
        for (std::size_t j = 0; j < skal; ++j) t[i][j] = zloz(do_celsjusza[i], z_celsjusza[j]);
    return t;
}();

constexpr double najwieksza_dokladna = 9007199254740992.0;  // 2^53: every whole number up to it is a double

std::optional<double> dokladnie(const Ulamek& u, double v) {
    if (v != std::trunc(v) || std::fabs(v) > najwieksza_dokladna) return std::nullopt;
    std::int64_t iloczyn = 0, licznik = 0;
    if (__builtin_mul_overflow(u.a, static_cast<std::int64_t>(v), &iloczyn) ||
        __builtin_add_overflow(iloczyn, u.b, &licznik))
        return std::nullopt;
    if (licznik > static_cast<std::int64_t>(najwieksza_dokladna) ||
        licznik < -static_cast<std::int64_t>(najwieksza_dokladna))
        return std::nullopt;
    return static_cast<double>(licznik) / static_cast<double>(u.d);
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

double przelicz_skale(Skala z, Skala na, double v) {
    if (z == na) return v;
    if (std::optional<double> w = dokladnie(pary[numer(z)][numer(na)], v)) return *w;
    return z_celsjusza_na(na, na_celsjusza(z, v));
}

}  // namespace

std::optional<double> przelicz(const Jednostka& z, const Jednostka& na, double ilosc) {
    if ((z.skala == Skala::zadna) != (na.skala == Skala::zadna)) return std::nullopt;
    const double v = z.skala == Skala::zadna ? ilosc / z.mnoznik * na.mnoznik : przelicz_skale(z.skala, na.skala, ilosc);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::u16string wynik_przeliczenia(std::u16string_view ilosc, const Jednostka* z, const Jednostka* na,
                                  char16_t separator) {
    if (!z || !na) return {};
    const NumberReading odczyt = read_number(ilosc);
    if (odczyt.overflow) return {};
    const std::optional<double> v = przelicz(*z, *na, odczyt.value);
    if (!v) return {};
    return number_text(*v, separator);
}

}  // namespace numerion::przelicznik
