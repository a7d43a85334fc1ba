#pragma once
// Conversion between the decimal system and another base, of the window `systemy`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/liczby.h"
#include "tools/messages.h"

namespace numerion::tools {

// The direction chosen in `rodzaj`; none until the first choice after the window's load.
enum class Kierunek { brak, z_dziesietnego, na_dziesietny };

// The items of `rodzaj`, in order: item 0 is z_dziesietnego, item 1 na_dziesietny.
inline constexpr std::u16string_view rodzaje_konwersji[] = {u"Z systemu dziesiętnego",
                                                          u"Na system dziesiętny"};
inline constexpr std::u16string_view wybierz_rodzaj_konwersji = u"BŁĄD: Wybierz rodzaj konwersji";

// Longest number (decimal digits, or characters of a digit string) converted; beyond it the
// conversion answers "BŁĄD: Zbyt duże liczby", so every conversion ends in good time.
inline constexpr std::size_t max_number_length = 100000;

struct KonwersjaResult {
    std::optional<std::u16string> Text2;   // nullopt: the box keeps its text
    Message blad;
};

// The two "=" keys. liczba1 is the number (a decimal number, or a digit string in the other
// system), liczba2 the base as a decimal number; the separator is the system's.
KonwersjaResult konwertuj_system(Kierunek kierunek, std::u16string_view liczba1,
                                 std::u16string_view liczba2,
                                 char16_t separator = decimal_separator());

// The digit table shared by both directions: 0-9, A-Z, then the CP1250 characters of the
// codes 91 to 255 for the values 36 to 200.
std::optional<std::uint32_t> digit_value(char16_t c);
std::optional<char16_t> digit_character(std::uint32_t value);
// Every character of the table, in the order of the digits' values.
const std::u16string& digit_characters();

}  // namespace numerion::tools
