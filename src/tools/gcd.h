#pragma once
// The greatest common divisor of the window `dziel`.
#include <optional>
#include <string>
#include <string_view>

#include "tools/messages.h"

namespace numerion::tools {

struct NwdResult {
    std::u16string Text2;   // the divisor, or empty after a failure
    Message blad;
};

inline constexpr std::u16string_view relatywnie_pierwsze = u"WNIOSEK: Liczby relatywnie pierwsze";

// The two "=" keys: the two box texts, read leniently.
NwdResult oblicz_nwd(std::u16string_view liczba1, std::u16string_view liczba2);

}  // namespace numerion::tools
