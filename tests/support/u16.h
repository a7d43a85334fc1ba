#pragma once
// Tests write expected texts as UTF-8 literals and compare against the program's UTF-16.
#include <ostream>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace numerion::test {

inline std::u16string u(std::string_view utf8) { return from_utf8(utf8); }
inline std::string s(std::u16string_view text) { return to_utf8(text); }

}  // namespace numerion::test
