/*
 * Counts the groups of pixels that differ from the back colour and touch one another through any
 * of the eight neighbours, sides or corners. The picture is scanned in row order, index y * width
 * + x, and each foreground pixel not yet seen starts a new piece. A flood fill with an explicit
 * stack then marks everything reachable from it, so each pixel is pushed at most once and the
 * count never recurses.
 */
#pragma once
// The 8-connected pieces of what a picture shows over its back colour.
#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace platform::test {

inline int pieces(const Picture& p, std::uint32_t back) {
    std::vector<char> seen(p.pixels.size(), 0);
    std::vector<int> todo;
    int n = 0;
    for (int start = 0; start < p.width * p.height; ++start) {
        if (p.pixels[static_cast<std::size_t>(start)] == back || seen[static_cast<std::size_t>(start)]) continue;
        ++n;
        seen[static_cast<std::size_t>(start)] = 1;
        todo.push_back(start);
        while (!todo.empty()) {
            const int x = todo.back() % p.width, y = todo.back() / p.width;
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Neighbours off the picture's edge are skipped, so pixels at the border do
                    // not wrap to the other row's end.
                    if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
                    const auto k = static_cast<std::size_t>(ny * p.width + nx);
                    if (p.pixels[k] == back || seen[k]) continue;
                    seen[k] = 1;
                    todo.push_back(static_cast<int>(k));
                }
        }
    }
    return n;
}

}  // namespace platform::test
