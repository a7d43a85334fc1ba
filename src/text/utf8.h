#pragma once
// UTF-8 at the edges (test output, file names, the terminal); the program works in UTF-16.
#include <string>
#include <string_view>

namespace numerion {

std::string to_utf8(std::u16string_view text);
std::u16string from_utf8(std::string_view text);

}  // namespace numerion
