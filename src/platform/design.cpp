/*
 * Interns design rows. keep_design returns a reference to one stored copy for each distinct Design
 * value. The copies are held in a function-local static multimap, keyed by a hash, that lasts the
 * whole run. Rows that only share a hash sit under the same key and are told apart by the full ==.
 */
#include "platform/design.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {
std::size_t hash_of(const Design& d) {
    const std::hash<std::u16string> text;
    std::size_t h = text(d.name);
    for (std::size_t part : {text(d.caption), text(d.tooltip), text(d.tag), std::hash<int>{}(d.left),
                             std::hash<int>{}(d.top), std::hash<int>{}(d.width), std::hash<int>{}(d.height)})
        h = h * 31 + part;
    return h;
}
}  // namespace

const Design& keep_design(Design d) {
    static std::unordered_multimap<std::size_t, std::unique_ptr<const Design>> kept;
    const std::size_t h = hash_of(d);
    auto [first, last] = kept.equal_range(h);
    for (auto it = first; it != last; ++it)
        if (*it->second == d) return *it->second;
    // Each row lives in its own const heap object, so references already handed out stay valid
    // when the map rehashes.
    return *kept.emplace(h, std::make_unique<const Design>(std::move(d)))->second;
}

}  // namespace platform
