#include "tools/statistics_data.h"

#include <cmath>
#include <utility>

#include "text/strict.h"

namespace numerion::tools {
namespace {

constexpr std::u16string_view design_text = u"Text4";
constexpr std::u16string_view separator_of_lists = u", ";

// The whole-number key a value sorts by: its reading rounded half to even.
double sort_key(std::u16string_view text) { return std::nearbyint(read_number(text).value); }

}  // namespace

DaneStatystyki::DaneStatystyki() : ilosc_(design_text), ostatni_indeks_(u"0") {
    staty_.fill(std::u16string(design_text));
}

DodajResult DaneStatystyki::dodaj(std::u16string_view Text1, char16_t separator) {
    DodajResult r;
    const double last = read_number(ilosc_).value;
    if (last >= slots - 1) return r;   // full: nothing happens
    const NumberReading value = read_number(Text1);
    if (value.overflow) {
        r.blad = Message::error(zbyt_duze_liczby);
        return r;
    }
    ilosc_ = licznik_dodanych_ == 0 ? u"0" : number_text(last + 1, separator);
    staty_[static_cast<std::size_t>(read_number(ilosc_).value)] = std::u16string(Text1);
    ++licznik_dodanych_;
    r.added = true;
    r.liczby_append = number_text(value.value, separator);
    r.liczby_append += separator_of_lists;
    r.Text1 = u"";
    r.Text2 = u"";
    r.blad = Message::cleared();
    return r;
}

std::u16string DaneStatystyki::listing() const {
    std::u16string out;
    const int last = static_cast<int>(read_number(ilosc_).value);
    for (int i = 0; i <= last; ++i) {
        out += staty_[static_cast<std::size_t>(i)];
        out += separator_of_lists;
    }
    return out;
}

SortResult DaneStatystyki::sortuj_liczby(FormaSortu forma) {
    SortResult r;
    r.blad = Message::cleared();
    const std::optional<double> last = read_strict(ilosc_, decimal_separator());
    // Nothing added: the sort ends silently and the last index stays, so values added next
    // count as they do before any "=".
    if (!last) return r;
    ostatni_indeks_ = ilosc_;
    posortowane_ = licznik_dodanych_;
    const int n = static_cast<int>(*last);

    std::array<double, slots> keys;
    for (int i = 0; i <= n; ++i) keys[static_cast<std::size_t>(i)] = sort_key(staty_[static_cast<std::size_t>(i)]);
    // Bubble passes over the whole range. Equal keys change places too, so their final
    // order depends on the number of passes, and a set with equal keys runs all n passes.
    for (int pass = 0; pass < n; ++pass) {
        bool exchanged = false;
        for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
            if (keys[j] >= keys[j + 1]) {
                std::swap(keys[j], keys[j + 1]);
                std::swap(staty_[j], staty_[j + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
    // The button form lists after every comparison, so it shows the final order whenever a
    // comparison ran; the keyboard form lists once at the end in any case.
    if (forma == FormaSortu::klawiatura || n >= 1) r.kolejne = listing();
    return r;
}

KasujResult DaneStatystyki::kasujc() {
    for (auto& s : staty_) s.clear();
    ilosc_.clear();
    ostatni_indeks_.assign(1, u'0');
    licznik_dodanych_ = 0;
    posortowane_ = 0;
    return {};
}

}  // namespace numerion::tools
