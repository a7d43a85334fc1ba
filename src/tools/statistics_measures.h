#pragma once
// The nine statistics of the window `statystyka`, chosen in `rodzaj`, over the data set as
// the last "=" sorted it.
#include <optional>
#include <string>
#include <string_view>

#include "text/liczby.h"
#include "tools/messages.h"
#include "tools/statistics_data.h"

namespace numerion::tools {

// The caption written into `Label1` for each item of `rodzaj`, in the same order.
inline constexpr std::u16string_view podpisy_statystyki[] = {
    u"Najwyższa wartość:", u"Najniższa wartość:",    u"Mediana:",
    u"Kwartyl górny:",     u"Kwartyl dolny:",        u"Rozstęp:",
    u"Średnia arytmetyczna:", u"Średnia geometryczna:", u"Średnia harmoniczna:",
};

struct Statystyka {
    std::u16string Label1;
    std::u16string Text2;   // empty after a failure
    Message blad;
};

// The click of `rodzaj` with the chosen index; nullopt (nothing happens) for an index
// outside 0..8. przybl is the text of the decimal places box, read by the three means.
std::optional<Statystyka> oblicz_statystyke(int index, const DaneStatystyki& dane,
                                            std::u16string_view przybl,
                                            char16_t separator = decimal_separator());

// The decimal places of the means: the lenient reading of przybl rounded half to even,
// or 10 when it is negative or above 15.
int miejsca_sredniej(std::u16string_view przybl);

}  // namespace numerion::tools
