#include "graphs_units/jednostki_przeliczanie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "text/liczby.h"
#include "tools/digit_conversion.h"

namespace numerion::przelicznik {
namespace {

// y = (a·x + b) / d, all whole, d > 0.
struct Ulamek {
    std::int64_t a, b, d;
};

// A whole amount of up to 30 digits, with room to spare for the scales' factors.
using Cala = __int128;
constexpr int cyfry_calej = 30;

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

// The double nearest (q + r)·2^wykladnik, ties to even, where q has 55 bits or more (53
// kept, the first one dropped, and a rest that tells a tie from a value just above it) and
// 0 <= r < 1 is not 0 when `reszta`.
double zaokraglona(unsigned __int128 q, bool reszta, int wykladnik, bool ujemna) {
    const int odrzucone = bity(q) - 53;
    const unsigned __int128 jeden = 1;
    unsigned __int128 m = q >> odrzucone;
    const unsigned __int128 ogon = q & ((jeden << odrzucone) - 1), polowa = jeden << (odrzucone - 1);
    if (ogon > polowa || (ogon == polowa && (reszta || (m & 1) != 0))) ++m;
    const double w = std::ldexp(static_cast<double>(m), odrzucone + wykladnik);
    return ujemna ? -w : w;
}

// The double nearest licznik / mianownik (mianownik > 0), ties to even: the quotient is
// taken with at least 55 bits.
double najblizsza(Cala licznik, Cala mianownik) {
    if (licznik == 0) return 0;
    const bool ujemna = licznik < 0;
    unsigned __int128 n = ujemna ? -static_cast<unsigned __int128>(licznik) : static_cast<unsigned __int128>(licznik);
    const auto d = static_cast<unsigned __int128>(mianownik);
    const int przesuniecie = std::max(0, 55 + bity(d) - bity(n));
    n <<= przesuniecie;
    return zaokraglona(n / d, n % d != 0, -przesuniecie, ujemna);
}

// The same for a numerator of any size. Past its first 64 bits the quotient only tells
// whether anything is left below them.
double najblizsza(const tools::WholeNumber& licznik, std::int64_t mianownik) {
    if (mpz_sgn(licznik.get()) == 0) return 0;
    const auto d = static_cast<unsigned long>(mianownik);
    tools::WholeNumber n, q;
    mpz_abs(n.get(), licznik.get());
    const long przesuniecie =
        std::max(0L, 55 + bity(d) - static_cast<long>(mpz_sizeinbase(n.get(), 2)));
    mpz_mul_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(przesuniecie));
    const bool reszta = mpz_tdiv_q_ui(q.get(), n.get(), d) != 0;
    const long ponad = std::max(0L, static_cast<long>(mpz_sizeinbase(q.get(), 2)) - 64);
    const bool nizej = mpz_scan1(q.get(), 0) < static_cast<mp_bitcnt_t>(ponad);
    mpz_tdiv_q_2exp(q.get(), q.get(), static_cast<mp_bitcnt_t>(ponad));
    return zaokraglona(mpz_get_ui(q.get()), reszta || nizej, static_cast<int>(ponad - przesuniecie),
                       mpz_sgn(licznik.get()) < 0);
}

// A whole amount exactly: in 128 bits up to 30 digits, which is quick and covers every
// amount of ordinary length, and as a GMP integer beyond.
struct Dokladna {
    std::optional<Cala> krotka;
    tools::WholeNumber dluga;
};

double dokladnie(const Ulamek& u, const Dokladna& v) {
    if (v.krotka) return najblizsza(u.a * *v.krotka + u.b, u.d);
    tools::WholeNumber licznik;
    mpz_mul_si(licznik.get(), v.dluga.get(), static_cast<long>(u.a));
    if (u.b >= 0)
        mpz_add_ui(licznik.get(), licznik.get(), static_cast<unsigned long>(u.b));
    else
        mpz_sub_ui(licznik.get(), licznik.get(), static_cast<unsigned long>(-u.b));
    return najblizsza(licznik, u.d);
}

// A whole double below 10^30 as the integer it is.
std::optional<Dokladna> cala(double v) {
    if (v != std::trunc(v) || std::fabs(v) >= static_cast<double>(granica_calej)) return std::nullopt;
    return Dokladna{static_cast<Cala>(v), {}};
}

// The number the lenient reading took from the text, where it is a whole number of any
// length: a sign and digits, blanks anywhere.
std::optional<Dokladna> cala(std::u16string_view liczba) {
    std::string cyfry;
    bool minus = false, cyfra = false;
    for (const char16_t c : liczba) {
        if (c == u' ') continue;
        if (c == u'-' && !cyfra && !minus) {
            minus = true;
        } else if (c >= u'0' && c <= u'9') {
            cyfra = true;
            if (!cyfry.empty() || c != u'0') cyfry += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    if (!cyfra) return std::nullopt;
    Dokladna v;
    if (cyfry.size() <= static_cast<std::size_t>(cyfry_calej)) {
        Cala c = 0;
        for (const char d : cyfry) c = 10 * c + (d - '0');
        v.krotka = minus ? -c : c;
    } else {
        mpz_set_str(v.dluga.get(), cyfry.c_str(), 10);
        if (minus) mpz_neg(v.dluga.get(), v.dluga.get());
    }
    return v;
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

// `v` is the amount, `dokladna` the same amount exactly where it is whole.
std::optional<double> przelicz(const Jednostka& z, const Jednostka& na, double v, const Dokladna* dokladna) {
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
    const std::optional<Dokladna> dokladna = cala(ilosc);
    return przelicz(z, na, ilosc, dokladna ? &*dokladna : nullptr);
}

std::optional<double> przelicz_cala(const Jednostka& z, const Jednostka& na, std::u16string_view ilosc) {
    const std::optional<Dokladna> dokladna = cala(ilosc);
    if (!dokladna) return std::nullopt;
    const NumberReading odczyt = read_number(ilosc);
    if (odczyt.overflow) return std::nullopt;
    return przelicz(z, na, odczyt.value, &*dokladna);
}

std::u16string wynik_przeliczenia(std::u16string_view ilosc, const Jednostka* z, const Jednostka* na,
                                  char16_t separator) {
    if (!z || !na) return {};
    const NumberReading odczyt = read_number(ilosc);
    if (odczyt.overflow) return {};
    std::optional<Dokladna> dokladna = cala(ilosc.substr(0, odczyt.length));
    if (!dokladna) dokladna = cala(odczyt.value);
    const std::optional<double> v = przelicz(*z, *na, odczyt.value, dokladna ? &*dokladna : nullptr);
    if (!v) return {};
    return number_text(*v, separator);
}

}  // namespace numerion::przelicznik
