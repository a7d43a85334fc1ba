// Fuzzed box texts through the strict and lenient number readings and every number tool.
// No crash, no sanitizer report, no "inf" or "nan" shown, every message one of the tools'
// kinds; the number systems agree with GMP's own conversion and convert back to where
// they started; a number read strictly and written in the number format reads back.
#include <fuzzer/FuzzedDataProvider.h>
#include <gmp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "text/cp1250.h"
#include "text/liczby.h"
#include "text/strict.h"
#include "tools/equations.h"
#include "tools/gcd.h"
#include "tools/number_systems.h"
#include "tools/primes.h"
#include "tools/statistics_data.h"
#include "tools/statistics_measures.h"

using namespace numerion;
using namespace numerion::tools;

namespace {

// A broken property traps, so the fuzzer records the input as a crash.
void sprawdz(bool warunek) {
    if (!warunek) __builtin_trap();
}

// Every three-character window is checked with ASCII capitals folded, so "NaN" or "INF" anywhere
// traps; texts shorter than three pass.
void bez_inf_nan(std::u16string_view tekst) {
    for (std::size_t i = 0; i + 3 <= tekst.size(); ++i) {
        std::u16string t(tekst.substr(i, 3));
        for (char16_t& c : t) c = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        sprawdz(t != u"inf" && t != u"nan");
    }
}

void komunikat(const Message& m) {
    // An absent or empty message passes; any other must start with one of the two prefixes.
    if (!m.text || m.text->empty()) return;
    sprawdz(m.text->starts_with(u"BŁĄD: ") || m.text->starts_with(u"WNIOSEK: "));
}

void czytanie(std::u16string_view tekst, char16_t separator) {
    const std::optional<StrictNumber> scisle = parse_strict(tekst, separator);
    const std::optional<double> wartosc = read_strict(tekst, separator);
    // A strict parse keeps no leading or trailing zero digit and never gives a negative zero; a
    // failed parse must also fail the strict read.
    if (scisle) {
        sprawdz(scisle->digits.empty() || (scisle->digits.front() != '0' && scisle->digits.back() != '0'));
        sprawdz(!scisle->is_zero() || !scisle->negative);
    } else {
        sprawdz(!wartosc);
    }
    if (wartosc) {
        sprawdz(std::isfinite(*wartosc));
        // Zero and values of size at least 1e-300 must be written without inf or nan and read back
        // within a relative 1e-14; smaller nonzero values are not round-tripped.
        if (*wartosc == 0 || std::fabs(*wartosc) >= 1e-300) {
            const std::u16string zapis = number_text(*wartosc, separator);
            bez_inf_nan(zapis);
            const std::optional<double> z_powrotem = read_strict(zapis, separator);
            sprawdz(z_powrotem.has_value());
            sprawdz(std::fabs(*z_powrotem - *wartosc) <= 1e-14 * std::fabs(*wartosc));
        }
    }
    // Both lenient readings must stay within the text and give a finite value.
    for (const NumberReading& r : {read_number(tekst), read_operand(tekst)}) {
        sprawdz(r.length <= tekst.size());
        sprawdz(r.overflow ? r.value == 0 || std::isfinite(r.value) : std::isfinite(r.value));
    }
    if (is_one_number(tekst)) sprawdz(!read_number(tekst).overflow);
}

// The decimal digits of a whole number read strictly, as the conversion must take it.
std::optional<std::string> kanoniczna(std::u16string_view tekst, char16_t separator) {
    const std::optional<StrictNumber> n = parse_strict(tekst, separator);
    // Only whole, non-negative numbers have a decimal form here.
    if (!n || !n->is_whole() || n->negative) return std::nullopt;
    if (n->is_zero()) return "0";
    // Digits "12" with exponent 3 give "12000".
    return n->digits + std::string(static_cast<std::size_t>(n->exponent), '0');
}

std::u16string ascii(const std::string& t) { return std::u16string(t.begin(), t.end()); }

void systemy(std::u16string_view liczba, std::u16string_view podstawa, char16_t separator) {
    // Each direction must fill both the result and the message, leave the result empty on failure,
    // and convert back without error when it succeeds.
    for (Kierunek k : {Kierunek::z_dziesietnego, Kierunek::na_dziesietny}) {
        const KonwersjaResult r = konwertuj_system(k, liczba, podstawa, separator);
        sprawdz(r.Text2.has_value() && r.blad.text.has_value());
        komunikat(r.blad);
        if (!r.blad.text->empty()) {
            sprawdz(r.Text2->empty());
            continue;
        }
        if (r.Text2->size() > max_number_length) continue;   // too long to be read back
        const KonwersjaResult wstecz = konwertuj_system(
            k == Kierunek::z_dziesietnego ? Kierunek::na_dziesietny : Kierunek::z_dziesietnego,
            *r.Text2, podstawa, separator);
        sprawdz(wstecz.blad.text && wstecz.blad.text->empty());
        // From decimal, the round trip must give the canonical form, so leading zeros or an
        // exponent in the input are normalised away.
        if (k == Kierunek::z_dziesietnego) {
            const std::optional<std::string> dziesietna = kanoniczna(liczba, separator);
            sprawdz(dziesietna.has_value());
            sprawdz(*wstecz.Text2 == ascii(*dziesietna));
            // GMP's own conversion, its digit letters read back as values.
            const std::optional<double> b = read_strict(podstawa, separator);
            // mpz_get_str writes digits above 9 as lowercase letters; each is turned into its
            // value and through digit_character, so the program's own digit alphabet is compared,
            // for bases up to 36.
            if (b && *b <= 36) {
                mpz_t n;
                mpz_init_set_str(n, dziesietna->c_str(), 10);
                std::unique_ptr<char, void (*)(void*)> gmp(mpz_get_str(nullptr, int(*b), n), std::free);
                mpz_clear(n);
                std::u16string oczekiwana;
                for (const char* c = gmp.get(); *c; ++c)
                    oczekiwana.push_back(*digit_character(*c <= '9' ? *c - '0' : *c - 'a' + 10));
                sprawdz(*r.Text2 == oczekiwana);
            }
        } else {
            // "0011" gives "11"; for "000" no nonzero digit is found, min clamps to the size, and
            // the empty rest counts as "0".
            std::u16string bez_zer(liczba.substr(std::min(liczba.find_first_not_of(u'0'), liczba.size())));
            sprawdz(*wstecz.Text2 == (bez_zer.empty() ? u"0" : bez_zer));
        }
    }
}

// Every shown result must be free of inf and nan, and every message well formed.
void narzedzia(FuzzedDataProvider& d, const std::array<std::u16string, 6>& teksty, char16_t separator) {
    const NwdResult nwd = oblicz_nwd(teksty[0], teksty[1]);
    bez_inf_nan(nwd.Text2);
    komunikat(nwd.blad);

    const Rozklad rozklad = rozloz_na_czynniki(teksty[0], d.ConsumeBool() ? Lista::A : Lista::B);
    for (const std::u16string* t : {&rozklad.Text2, &rozklad.czynniki, &rozklad.dzielniki})
        bez_inf_nan(*t);
    komunikat(rozklad.blad);

    DaneStatystyki dane;
    for (const std::u16string& t : teksty) {
        const DodajResult dodane = dane.dodaj(t, separator);
        komunikat(dodane.blad);
    }
    dane.sortuj_liczby(d.ConsumeBool() ? FormaSortu::przycisk : FormaSortu::klawiatura);
    for (int i = 0; i < 9; ++i) {
        // All nine statistic kinds, 0 to 8, must return a result.
        const std::optional<Statystyka> s = oblicz_statystyke(i, dane, teksty[5], separator);
        sprawdz(s.has_value());
        bez_inf_nan(s->Text2);
        komunikat(s->blad);
    }

    const std::array<std::u16string_view, 6> wsx{teksty[0], teksty[1], teksty[2],
                                                 teksty[3], teksty[4], teksty[5]};
    const Rozwiazanie r = rozwiaz_rownanie(d.ConsumeIntegralInRange(0, 4), wsx, teksty[2], separator);
    bez_inf_nan(r.Text2);
    komunikat(r.blad);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    // Bytes are consumed in a fixed order (separator, six texts, base choice, then the choices
    // inside narzedzia), so one input replays the same run.
    const char16_t separator = d.ConsumeBool() ? u',' : u'.';
    std::array<std::u16string, 6> teksty;
    for (std::u16string& t : teksty) t = cp1250::decode(d.ConsumeRandomLengthString(60));
    // A base that converts more often than a fuzzed text would.
    std::u16string podstawa = teksty[1];
    // Half the time the base is a decimal number from 0 to 300, covering both usable and
    // out-of-range bases.
    if (d.ConsumeBool()) podstawa = ascii(std::to_string(d.ConsumeIntegralInRange<std::uint64_t>(0, 300)));

    for (const std::u16string& t : teksty) czytanie(t, separator);
    systemy(teksty[0], podstawa, separator);
    narzedzia(d, teksty, separator);
    return 0;
}
