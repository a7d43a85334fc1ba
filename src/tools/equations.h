#pragma once
// The equation solver of the window `row`.
#include <array>
#include <string>
#include <string_view>

#include "text/liczby.h"
#include "tools/messages.h"

namespace numerion::tools {

inline constexpr std::u16string_view bledne_rownanie = u"BŁĄD: Błędne równanie";

// The kinds as the window variable `rodzaj_rownania` holds them; 0 while none is chosen.
enum RodzajRownania : int {
    brak_rodzaju = 0,
    liniowe = 1,          // ax=bx+c
    uklad = 2,            // aX+bY=c dX+eY=f
    kwadratowe = 3,       // ax^2+bx+c=0
    dwukwadratowe = 4,    // ax^4+bx^2+c=0
};

struct Rozwiazanie {
    std::u16string Text2;           // the solution, or empty
    Message blad;
    int miejsca_po_przecinku = 0;   // the decimal places this press used
};

// The two "=" keys: the kind, the texts of wsx(1)..wsx(6) (a to f, read leniently) and of
// `przybl`.
Rozwiazanie rozwiaz_rownanie(int rodzaj_rownania, const std::array<std::u16string_view, 6>& wsx,
                             std::u16string_view przybl, char16_t separator = decimal_separator());

// The decimal places from `przybl`: the lenient reading with its fraction dropped when it
// lies in 0..15, otherwise 10.
int miejsca_rownania(std::u16string_view przybl);

}  // namespace numerion::tools
