#pragma once
// A long text for the boxes: a piece repeated to exactly n characters.
#include <string>
#include <string_view>

inline std::u16string repeated(std::u16string_view piece, std::size_t n) {
    std::u16string s;
    while (s.size() < n) s += piece;
    s.resize(n);
    return s;
}
