#include "tools/equation_kinds.h"

namespace numerion::tools {
namespace {

constexpr WierszRodzaju a{u"a=", true}, b{u"b=", true}, c{u"c=", true};
constexpr WierszRodzaju d{u"d=", true}, e{u"e=", true}, f{u"f=", true};
constexpr WierszRodzaju pusty{u"", false};

// The linear equation clears the second page and returns to the first; the quadratic kinds
// leave rows 4 to 6 as the previous choice left them.
const std::array<OpisRodzaju, 4> opisy = {{
    {1, u"ax=bx+c", {a, b, c, pusty, pusty, pusty}, true},
    {2, u"aX+bY=c dX+eY=f", {a, b, c, d, e, f}, false},
    {3, u"ax^2+bx+c=0", {a, b, c, std::nullopt, std::nullopt, std::nullopt}, false},
    {4, u"ax^4+bx^2+c=0", {a, b, c, std::nullopt, std::nullopt, std::nullopt}, false},
}};

}  // namespace

std::optional<OpisRodzaju> opis_rodzaju(int index) {
    if (index < 0 || index >= static_cast<int>(opisy.size())) return std::nullopt;
    return opisy[static_cast<std::size_t>(index)];
}

}  // namespace numerion::tools
