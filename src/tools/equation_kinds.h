#pragma once
// The kinds of the window `row`: what choosing one shows before anything is solved. The
// template of the equation, and the captions and enabled states of the coefficient rows.
#include <array>
#include <optional>
#include <string_view>

namespace numerion::tools {

// The items of `rodzaj`, in order.
inline constexpr std::u16string_view rodzaje_rownan[] = {u"1 niewiadoma", u"2 niewiadome", u"równanie kwadratowe",
                                                        u"równanie dwukwadratowe"};

struct WierszRodzaju {
    std::u16string_view podpis;   // the row's letter and "="; empty for a row not in use
    bool wlaczony;
};

struct OpisRodzaju {
    int rodzaj_rownania;    // the kind, 1..4
    std::u16string_view wzor;   // the template shown in Text1
    // Rows 1 to 6, each taking the coefficient its letter names; nullopt: the row keeps
    // its caption and enabled state.
    std::array<std::optional<WierszRodzaju>, 6> wiersze;
    bool pierwsza_strona;   // rows 1-3 shown and rows 4-6 hidden
};

// The choice of item `index`; nullopt (nothing happens) with no item chosen.
std::optional<OpisRodzaju> opis_rodzaju(int index);

}  // namespace numerion::tools
