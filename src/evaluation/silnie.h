#pragma once
// n! for every whole n a double holds the factorial of (0 to 170), each the double nearest
// the exact integer. Multiplying in doubles rounds at every step and leaves the fifteenth
// digit wrong for some n (100! would show ...441E+157), so the exact products are formed
// at compile time in 32-bit words and each is rounded once.
#include <array>
#include <cstddef>
#include <cstdint>

namespace numerion::wyliczenia {

inline constexpr int najwieksza_silnia = 170;  // 171! is beyond a double

namespace detail {

// 170! has 1015 bits.
using Calkowita = std::array<std::uint32_t, 33>;  // least significant word first

consteval bool bit(const Calkowita& v, int i) { return (v[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1U; }

// The double nearest v, ties to even.
consteval double najblizsza(const Calkowita& v) {
    int dlugosc = static_cast<int>(v.size()) * 32;
    while (dlugosc > 0 && !bit(v, dlugosc - 1)) --dlugosc;
    const int odrzucone = dlugosc > 53 ? dlugosc - 53 : 0;
    std::uint64_t m = 0;
    for (int i = dlugosc - 1; i >= odrzucone; --i) m = m << 1 | (bit(v, i) ? 1U : 0U);
    if (odrzucone > 0 && bit(v, odrzucone - 1)) {
        // Whether any bit below the halfway one is set, a word at a time: bit by bit,
        // the whole table exceeds a compiler's step limit for constant evaluation.
        const int dol = odrzucone - 1;
        bool ponizej = false;
        for (int w = 0; w < dol / 32; ++w) ponizej = ponizej || v[static_cast<std::size_t>(w)] != 0;
        if (dol % 32 != 0) ponizej = ponizej || (v[static_cast<std::size_t>(dol / 32)] & ((1U << (dol % 32)) - 1U)) != 0;
        if (ponizej || (m & 1U) != 0) ++m;
    }
    auto w = static_cast<double>(m);  // m has at most 54 bits, the 54th only as 2^53: exact
    for (int i = 0; i < odrzucone; ++i) w *= 2;
    return w;
}

consteval std::array<double, najwieksza_silnia + 1> policz_silnie() {
    std::array<double, najwieksza_silnia + 1> silnie{};
    Calkowita v{};
    v[0] = 1;
    for (int n = 0; n <= najwieksza_silnia; ++n) {
        if (n > 1) {
            std::uint64_t przeniesienie = 0;
            for (std::uint32_t& slowo : v) {
                const std::uint64_t iloczyn = std::uint64_t{slowo} * static_cast<std::uint64_t>(n) + przeniesienie;
                slowo = static_cast<std::uint32_t>(iloczyn);
                przeniesienie = iloczyn >> 32;
            }
        }
        silnie[static_cast<std::size_t>(n)] = najblizsza(v);
    }
    return silnie;
}

}  // namespace detail

inline constexpr std::array<double, najwieksza_silnia + 1> silnie = detail::policz_silnie();

}  // namespace numerion::wyliczenia
