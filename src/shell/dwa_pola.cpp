/*
 * Chooses which of two boxes a keypad acts on from their Tags. It sends inserted tokens and
 * deletes to that box through the one-box wstaw_znak and skasuj_znak. wybierz_pole sets the Tags
 * that pole_docelowe reads.
 */
#include "shell/dwa_pola.h"

#include <optional>

#include "shell/klawiatura.h"
#include "text/liczby.h"
#include "text/strict.h"

namespace numerion {
namespace {

// The Tag read as a whole number text; nullopt when it is none (the empty Tag included).
std::optional<double> znacznik(platform::EditBase& pole) { return read_strict(pole.Tag(), decimal_separator()); }

}  // namespace

platform::EditBase* pole_docelowe(platform::EditBase& pierwsze, platform::EditBase& drugie) {
    const std::optional<double> a = znacznik(pierwsze);
    // A first Tag that is not a number gives no target, even when the second box's Tag is "1".
    if (!a) return nullptr;
    if (*a == 1) return &pierwsze;
    const std::optional<double> b = znacznik(drugie);
    return b && *b == 1 ? &drugie : nullptr;
}

void wybierz_pole(platform::EditBase& klikniete, platform::EditBase& inne) {
    klikniete.set_Tag(u"1");
    inne.set_Tag(u"0");
}

void wstaw_znak(platform::EditBase& pierwsze, platform::EditBase& drugie, std::u16string_view token) {
    if (platform::EditBase* cel = pole_docelowe(pierwsze, drugie)) wstaw_znak(*cel, token);
}

void usun_znak(platform::EditBase& pierwsze, platform::EditBase& drugie, PozycjeDwochPol& pozycje) {
    platform::EditBase* cel = pole_docelowe(pierwsze, drugie);
    if (!cel) return;
    // Each box gets its own remembered caret, chosen by which box is the target.
    skasuj_znak(*cel, cel == &pierwsze ? pozycje.pierwsze : pozycje.drugie);
}

}  // namespace numerion
