// Keys drawn flat, without the raised edge of the other keys: the letter keys,
// the small angle keys, the paging keys and the statistics window's "dodaj".
#include <cctype>
#include <set>
#include <string>

#include "aplikacja.h"

namespace numerion::test {
namespace {

using PlaskieKlawisze = Okna;

bool plaski(const std::string& name) {
    static const std::set<std::string> flat{"deg", "grad", "rad", "poprz", "nast", "dodaj"};
    if (flat.count(name)) return true;
    return name.size() > 2 && name.rfind("li", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[2]));
}

TEST_F(PlaskieKlawisze, OnlyTheKeysDesignedFlatLoseTheirEdgeInEveryWindow) {
    for (const char16_t* okno : {u"program", u"wzory", u"dziel", u"systemy", u"row", u"statystyka", u"lpierwsze"}) {
        int flat = 0;
        for (const platform::Control* c : app.form(okno).controls()) {
            if (!dynamic_cast<const platform::Button*>(c)) continue;
            const std::string name = s(c->design().name);
            EXPECT_EQ(c->design().border, !plaski(name)) << s(okno) << "." << name;
            flat += plaski(name);
        }
        EXPECT_GE(flat, 28) << s(okno) << ": at least the letters and the paging keys";
    }
}

}  // namespace
}  // namespace numerion::test
