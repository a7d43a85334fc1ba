#pragma once
// The data set of the window `statystyka`: up to 101 values kept as the texts typed, the
// add, the sort behind the two "=" keys with its listing, and the clear key.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/liczby.h"
#include "tools/messages.h"

namespace numerion::tools {

// The items of `rodzaj`, in the order the statistics use their positions.
inline constexpr std::u16string_view rodzaje_statystyki[] = {
    u"najwyższa wartość", u"najniższa wartość",    u"mediana",
    u"kwartyl górny",     u"kwartyl dolny",        u"rozstęp",
    u"średnia arytmetyczna", u"średnia geometryczna", u"średnia harmoniczna",
};

// What an add writes into the window's boxes.
struct DodajResult {
    bool added = false;
    std::u16string liczby_append;   // appended to the shown text of `liczby`
    std::optional<std::u16string> Text1, Text2;   // nullopt: the box keeps its text
    Message blad;
};

// What a sort writes: `blad` is emptied, and `kolejne` is replaced when a listing ran.
struct SortResult {
    std::optional<std::u16string> kolejne;
    Message blad;
};

// What the clear key writes: every box and list of the data set emptied, `blad` too.
struct KasujResult {
    std::u16string Text1, Text2, liczby, kolejne;
    Message blad = Message::cleared();
};

enum class FormaSortu {
    przycisk,     // the visible "=" key: a listing after every comparison
    klawiatura,   // the hidden "=" pressed from the keyboard: one listing at the end
};

class DaneStatystyki {
public:
    static constexpr int slots = 101;

    DaneStatystyki();

    // Click of `dodaj` with the text of `Text1`.
    DodajResult dodaj(std::u16string_view Text1, char16_t separator = decimal_separator());
    // Click of `oblicz` or `oblicz2`.
    SortResult sortuj_liczby(FormaSortu forma);
    // Click of `kasujc`.
    KasujResult kasujc();

    const std::u16string& staty(int i) const { return staty_[static_cast<std::size_t>(i)]; }
    const std::u16string& ilosc() const { return ilosc_; }
    const std::u16string& ostatni_indeks() const { return ostatni_indeks_; }
    // Nothing has been added since the window's load or the last clear.
    bool empty() const { return licznik_dodanych_ == 0; }
    // Values were added that no "=" has sorted since.
    bool nieposortowane() const { return licznik_dodanych_ != posortowane_; }

private:
    std::u16string listing() const;

    std::array<std::u16string, slots> staty_;
    std::u16string ilosc_;
    std::u16string ostatni_indeks_;   // the text of `ilosc` at the last "="; "0" when unset
    int licznik_dodanych_ = 0;
    int posortowane_ = 0;   // the adds counted at the last "="
};

}  // namespace numerion::tools
