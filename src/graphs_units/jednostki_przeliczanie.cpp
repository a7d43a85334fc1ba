#include "graphs_units/jednostki_przeliczanie.h"

#include <gmp.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// Between temperature scales: `v` is the amount, `dokladna` the same amount exactly where
// it is whole.
std::optional<double> przelicz(const Jednostka& z, const Jednostka& na, double v, const Dokladna* dokladna) {
    if (z.skala == Skala::zadna || na.skala == Skala::zadna) return std::nullopt;
    double w = v;
    if (z.skala != na.skala)
        w = dokladna ? dokladnie(pary[numer(z.skala)][numer(na.skala)], *dokladna)
                     : z_celsjusza_na(na.skala, na_celsjusza(z.skala, v));
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}


// Units with factors: the amount times the ratio of the two exact factors, rounded once to
// the digits shown.

static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == 8, "limbs of 64 bits");

// 10^k for k up to 19, the largest power of ten a limb holds.
constexpr std::array<std::uint64_t, 20> potegi_10 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = 10 * p[k - 1];
    return p;
}();

// A whole number >= 0 in GMP's limbs, least significant first. It lives inside the object
// while it is short, as every amount of ordinary length and every factor is, so such a
// conversion allocates nothing. Each product is written beside the number, then the two swap.
class Limby {
public:
    Limby() = default;
    Limby(const Limby&) = delete;
    Limby& operator=(const Limby&) = delete;

    const mp_limb_t* d() const { return d_; }
    mp_size_t n() const { return n_; }
    bool zero() const { return n_ == 0; }
    long bity() const { return n_ == 0 ? 0 : 64 * n_ - std::countl_zero(d_[n_ - 1]); }

    void ustaw(unsigned __int128 v) {
        d_[0] = static_cast<mp_limb_t>(v);
        d_[1] = static_cast<mp_limb_t>(v >> 64);
        n_ = d_[1] != 0 ? 2 : d_[0] != 0 ? 1 : 0;
    }
    void ustaw(const mp_limb_t* p, mp_size_t n) {
        zapewnij(n);
        std::copy(p, p + n, d_);
        n_ = n;
    }

    void razy(mp_limb_t c) {
        if (n_ == 0) return;
        zapewnij(n_ + 1);
        const mp_limb_t przeniesienie = mpn_mul_1(d_, d_, n_, c);
        if (przeniesienie != 0) d_[n_++] = przeniesienie;
    }
    void razy(const mp_limb_t* c, mp_size_t cn) {
        if (n_ == 0) return;
        zapewnij(n_ + cn);
        if (n_ >= cn)
            mpn_mul(zapas_, d_, n_, c, cn);
        else
            mpn_mul(zapas_, c, cn, d_, n_);
        n_ += cn;
        if (zapas_[n_ - 1] == 0) --n_;
        std::swap(d_, zapas_);
    }
    void razy(unsigned __int128 c) {
        const mp_limb_t limby[2] = {static_cast<mp_limb_t>(c), static_cast<mp_limb_t>(c >> 64)};
        if (limby[1] == 0)
            razy(limby[0]);
        else
            razy(limby, 2);
    }
    void razy_10_do(long k) {
        zapewnij(n_ + static_cast<std::size_t>(k / 19 + 1));
        for (; k >= 19; k -= 19) razy(static_cast<mp_limb_t>(potegi_10[19]));
        if (k > 0) razy(static_cast<mp_limb_t>(potegi_10[static_cast<std::size_t>(k)]));
    }
    void razy_2_do(long k) {
        if (n_ == 0 || k == 0) return;
        const mp_size_t calych = k / 64;
        const unsigned reszta = static_cast<unsigned>(k % 64);
        zapewnij(static_cast<std::size_t>(n_ + calych + 1));
        std::copy_backward(d_, d_ + n_, d_ + n_ + calych);
        std::fill(d_, d_ + calych, mp_limb_t{0});
        n_ += calych;
        if (reszta != 0) {
            const mp_limb_t wyzej = mpn_lshift(d_ + calych, d_ + calych, n_ - calych, reszta);
            if (wyzej != 0) d_[n_++] = wyzej;
        }
    }
    mp_limb_t* zapas() { return zapas_; }

private:
    static constexpr std::size_t wlasne = 16;  // an amount of 30 digits with π and 10^40 in both
    void zapewnij(std::size_t n) {
        if (n <= pojemnosc_) return;
        const std::size_t nowa = std::max(n, 2 * pojemnosc_);
        std::vector<mp_limb_t> sterta(2 * nowa);
        std::copy(d_, d_ + n_, sterta.data());
        sterta_ = std::move(sterta);
        d_ = sterta_.data();
        zapas_ = d_ + nowa;
        pojemnosc_ = nowa;
    }
    std::array<mp_limb_t, 2 * wlasne> w_;
    std::vector<mp_limb_t> sterta_;
    mp_limb_t* d_ = w_.data();
    mp_limb_t* zapas_ = w_.data() + wlasne;
    std::size_t pojemnosc_ = wlasne;
    mp_size_t n_ = 0;
};

// π to 40 significant digits, as whole limbs: pi_40 / 10^39.
constexpr int pi_40_wykladnik = 39;
constexpr std::array<mp_limb_t, 3> pi_40 = [] {
    std::array<mp_limb_t, 3> limby{};
    for (const char c : std::string_view("3141592653589793238462643383279502884197")) {
        unsigned __int128 przeniesienie = static_cast<unsigned>(c - '0');
        for (mp_limb_t& l : limby) {
            const unsigned __int128 t = static_cast<unsigned __int128>(l) * 10 + przeniesienie;
            l = static_cast<mp_limb_t>(t);
            przeniesienie = t >> 64;
        }
    }
    return limby;
}();

// Whether licznik / mianownik · 10^-u reaches the largest double's rounding boundary,
// (2^54 - 1) · 2^970: at or past it a double's nearest is infinite.
bool poza_zakresem(const Limby& licznik, const Limby& mianownik, long u) {
    mpz_t l, m;
    mpz_roinit_n(l, licznik.d(), licznik.n());
    mpz_roinit_n(m, mianownik.d(), mianownik.n());
    tools::WholeNumber lewa, prawa, potega;
    mpz_ui_pow_ui(potega.get(), 10, static_cast<unsigned long>(u < 0 ? -u : u));
    // licznik · 10^-u  >=  (2^54 - 1) · 2^970 · mianownik
    mpz_set(lewa.get(), l);
    mpz_mul_ui(prawa.get(), m, (1UL << 54) - 1);
    mpz_mul_2exp(prawa.get(), prawa.get(), 970);
    mpz_mul(u < 0 ? lewa.get() : prawa.get(), u < 0 ? lewa.get() : prawa.get(), potega.get());
    return mpz_cmp(lewa.get(), prawa.get()) >= 0;
}

// ilosc · 2^potega_2 (ilosc is the amount's magnitude) times na / z, exactly, rounded half
// to even to 15 significant digits into `wynik`; false when it is beyond a double.
bool przelicz_dokladnie(bool ujemna, Limby& licznik, long potega_2, const Wymierna& z, const Wymierna& na,
                        DecimalText& wynik) {
    wynik.count = 0;
    wynik.negative = false;
    if (licznik.zero()) return true;
    Limby mianownik;
    licznik.razy(static_cast<unsigned __int128>(na.licznik));
    licznik.razy(static_cast<unsigned __int128>(z.mianownik));
    mianownik.ustaw(static_cast<unsigned __int128>(na.mianownik));
    mianownik.razy(static_cast<unsigned __int128>(z.licznik));
    // π's 10^39 is a power of ten, kept aside: value = licznik / mianownik · 10^wykladnik_10
    long wykladnik_10 = 0;
    for (int p = na.potega_pi - z.potega_pi; p > 0; --p, wykladnik_10 -= pi_40_wykladnik)
        licznik.razy(pi_40.data(), pi_40.size());
    for (int p = na.potega_pi - z.potega_pi; p < 0; ++p, wykladnik_10 += pi_40_wykladnik)
        mianownik.razy(pi_40.data(), pi_40.size());
    if (potega_2 > 0) licznik.razy_2_do(potega_2);
    if (potega_2 < 0) mianownik.razy_2_do(-potega_2);

    // The value lies between 2^(b-1) and 2^(b+1) times 10^wykladnik_10, so above 10^(e + 2)
    // with e as below (a decade to spare for the estimate's own rounding); times 10^u it has
    // 17 or 18 digits before the point, at most 19, which a limb holds.
    const long b = licznik.bity() - mianownik.bity();
    const long e = static_cast<long>(std::floor(static_cast<double>(b - 1) * 0.30102999566398120)) + wykladnik_10 - 2;
    const long u = 14 - e;
    if (u + wykladnik_10 > 0) licznik.razy_10_do(u + wykladnik_10);
    if (u + wykladnik_10 < 0) mianownik.razy_10_do(-(u + wykladnik_10));

    // q = value · 10^u cut to a whole number, and whether anything was cut
    mp_limb_t* iloraz = licznik.zapas();
    mp_limb_t* reszta = mianownik.zapas();
    mpn_tdiv_qr(iloraz, reszta, 0, licznik.d(), licznik.n(), mianownik.d(), mianownik.n());
    const std::uint64_t q = iloraz[0];
    const bool cos_zostalo = !mpn_zero_p(reszta, mianownik.n());

    int cyfr = 16;
    while (cyfr < 20 && q >= potegi_10[static_cast<std::size_t>(cyfr)]) ++cyfr;
    long wykladnik = cyfr - 1 - u;  // of q's first digit
    if (wykladnik > 308 || (wykladnik == 308 && poza_zakresem(licznik, mianownik, u))) return false;

    // drop the digits past the 15th, half to even: a dropped half exactly is a tie only
    // when nothing was cut below it
    const std::uint64_t p = potegi_10[static_cast<std::size_t>(cyfr - 15)], polowa = p / 2;
    std::uint64_t m = q / p;
    const std::uint64_t ogon = q % p;
    if (ogon > polowa || (ogon == polowa && (cos_zostalo || (m & 1) != 0))) ++m;
    if (m == potegi_10[15]) {
        m /= 10;
        ++wykladnik;
    }
    wynik.negative = ujemna;
    wynik.exponent = static_cast<int>(wykladnik);
    for (int i = 14; i >= 0; --i, m /= 10) wynik.digits[i] = static_cast<char>('0' + m % 10);
    wynik.count = 15;
    while (wynik.digits[wynik.count - 1] == '0') --wynik.count;
    return true;
}

// A whole amount whose digits alone put every conversion beyond a double, whatever the
// factors: nothing to compute. A paste may bring the box a very long one.
bool zbyt_dluga(std::u16string_view liczba, const Jednostka& z, const Jednostka& na) {
    long cyfr = 0;
    for (const char16_t c : liczba)
        if (c >= u'0' && c <= u'9' && (cyfr > 0 || c != u'0')) ++cyfr;
    // at least 10^(cyfr - 1) · na / z; a decade to spare for the rounded factors
    return static_cast<double>(cyfr - 1) + std::log10(na.mnoznik) - std::log10(z.mnoznik) >= 310;
}

std::u16string wynik_z_mnoznikow(std::u16string_view ilosc, const Jednostka& z, const Jednostka& na,
                                 char16_t separator) {
    const NumberReading odczyt = read_number(ilosc);
    const std::u16string_view liczba = ilosc.substr(0, odczyt.length);
    if (odczyt.overflow && zbyt_dluga(liczba, z, na)) return {};
    Limby licznik;
    bool ujemna = false;
    long potega_2 = 0;
    if (const std::optional<Dokladna> cala_ilosc = cala(liczba)) {
        if (cala_ilosc->krotka) {
            const Cala v = *cala_ilosc->krotka;
            ujemna = v < 0;
            licznik.ustaw(ujemna ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v));
        } else {
            const mpz_srcptr v = cala_ilosc->dluga.get();
            ujemna = mpz_sgn(v) < 0;
            licznik.ustaw(mpz_limbs_read(v), static_cast<mp_size_t>(mpz_size(v)));
        }
    } else {
        // not whole (the box's keys cannot type one): the double read, exactly
        if (odczyt.overflow) return {};
        int wykladnik = 0;
        const double ulamek = std::frexp(std::fabs(odczyt.value), &wykladnik);
        ujemna = odczyt.value < 0;
        licznik.ustaw(static_cast<unsigned __int128>(std::ldexp(ulamek, 53)));
        potega_2 = wykladnik - 53;
    }
    DecimalText wynik;
    if (!przelicz_dokladnie(ujemna, licznik, potega_2, z.dokladny, na.dokladny, wynik)) return {};
    return decimal_text(wynik, separator);
}

}  // namespace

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
    if (z->skala == Skala::zadna && na->skala == Skala::zadna) return wynik_z_mnoznikow(ilosc, *z, *na, separator);
    const NumberReading odczyt = read_number(ilosc);
    if (odczyt.overflow) return {};
    std::optional<Dokladna> dokladna = cala(ilosc.substr(0, odczyt.length));
    if (!dokladna) dokladna = cala(odczyt.value);
    const std::optional<double> v = przelicz(*z, *na, odczyt.value, dokladna ? &*dokladna : nullptr);
    if (!v) return {};
    return number_text(*v, separator);
}

}  // namespace numerion::przelicznik
