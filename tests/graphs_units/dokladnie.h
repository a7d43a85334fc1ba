#pragma once
// Exact fractions for the unit tests: decimals as written, and a table factor as GMP holds it.
#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "graphs_units/tabele_jednostek.h"

namespace numerion::przelicznik::dokladnie {

// A decimal written as text, exactly: "0.0254" is 254/10000, "1e-7" one ten-millionth.
inline mpq_class d(const std::string& tekst) {
    const std::size_t e = tekst.find_first_of("eE");
    const std::string mantysa = tekst.substr(0, e);
    long wykladnik = e == std::string::npos ? 0 : std::stol(tekst.substr(e + 1));
    std::string cyfry;
    for (const char c : mantysa)
        if (c != '.') cyfry += c;
    const std::size_t kropka = mantysa.find('.');
    if (kropka != std::string::npos) wykladnik -= static_cast<long>(mantysa.size() - kropka - 1);
    mpz_class potega;
    mpz_ui_pow_ui(potega.get_mpz_t(), 10, static_cast<unsigned long>(wykladnik < 0 ? -wykladnik : wykladnik));
    mpq_class w = wykladnik < 0 ? mpq_class(mpz_class(cyfry, 10), potega) : mpq_class(mpz_class(cyfry, 10) * potega);
    w.canonicalize();
    return w;
}

inline mpz_class calkowita(__int128 v) {
    const bool ujemna = v < 0;
    const unsigned __int128 m = ujemna ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    mpz_class w = mpz_class(static_cast<unsigned long>(m >> 64));
    w <<= 64;
    w += static_cast<unsigned long>(static_cast<std::uint64_t>(m));
    return ujemna ? mpz_class(-w) : w;
}

// The fraction of a factor, π's power aside.
inline mpq_class ulamek(const Wymierna& w) { return mpq_class(calkowita(w.licznik), calkowita(w.mianownik)); }

}  // namespace numerion::przelicznik::dokladnie
