#pragma once
// The one table between CP1250 bytes and characters, used by the own-formula files and by
// the digits above 35 of the number systems. The five bytes CP1250 leaves undefined map to
// the control characters of the same value, so the table is a bijection.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numerion::cp1250 {

char16_t to_unicode(std::uint8_t byte);
std::optional<std::uint8_t> from_unicode(char16_t c);

// A whole text; nullopt when some character has no CP1250 byte.
std::optional<std::string> encode(std::u16string_view text);
std::u16string decode(std::string_view bytes);

}  // namespace numerion::cp1250
