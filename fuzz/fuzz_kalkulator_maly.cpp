// Random expression text into the small calculator's road: no crash, no sanitizer report,
// and either a shown number or a failure, never both.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "evaluation/obliczenie_malego.h"
#include "text/utf8.h"

using namespace numerion;
using namespace numerion::wyliczenia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = from_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const KodMalego kod = zakoduj_maly(text);
    if (kod.ok && kod.text.find_first_of(u" \t\u00A0\u202F=") != std::u16string::npos) __builtin_trap();
    const Wynik w = oblicz_maly(text, u"10", u',');
    if (w.ok() == w.text.empty()) __builtin_trap();
    if (!kod.ok && w.ok()) __builtin_trap();
    return 0;
}
