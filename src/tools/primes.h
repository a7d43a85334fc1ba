#pragma once
// Prime factors and divisors of the window `lpierwsze`.
#include <optional>
#include <string>
#include <string_view>

#include "tools/messages.h"

namespace numerion::tools {

// The items of `rodzaj`, in order; each shows one of the four results.
inline constexpr std::u16string_view rodzaje_wyniku[] = {
    u"Ilość czynników pierwszych", u"Czynniki pierwsze", u"Ilość dzielników", u"Dzielniki"};

inline constexpr std::u16string_view rozna_od_1 = u"WNIOSEK: Wpisz liczbę różną od 1";
inline constexpr std::u16string_view rozna_od_0 = u"WNIOSEK: Wpisz liczbę różną od 0";
inline constexpr std::u16string_view liczba_pierwsza = u"WNIOSEK: Liczba pierwsza";
inline constexpr std::u16string_view nie_pierwsza = u"WNIOSEK: To nie jest liczba pierwsza";

enum class Lista {
    A,   // the visible "=": the divisors end with the number itself, no separator
    B,   // the hidden "=" of the keyboard: every divisor followed by ", "
};

// The four result registers (the window's hidden boxes) and what the "=" writes.
struct Rozklad {
    std::u16string czynniki, ilczynnikow, dzielniki, ildzielnikow;
    std::u16string Text2;
    Message blad;
};

// The two "=" keys on the text of `Text1`. `Text2` shows the result of the kind `rodzaj`
// (an index of rodzaje_wyniku), the number of prime factors while none is chosen.
Rozklad rozloz_na_czynniki(std::u16string_view Text1, Lista lista, int rodzaj = -1);

// The click of `rodzaj`: the register that the item shows; nullopt with no item chosen.
std::optional<std::u16string> wynik_rodzaju(int index, const Rozklad& rejestry);

}  // namespace numerion::tools
