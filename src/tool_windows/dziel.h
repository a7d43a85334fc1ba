#pragma once
// `dziel`: the greatest common divisor of the two numbers in its boxes.
#include "tool_windows/okno_dwoch_pol.h"

namespace numerion {

class dziel : public OknoDwochPol {
public:
    explicit dziel(platform::Application& app);

    // the small box over the right end of the second title: disabled, never typed into
    platform::TextBox Text1{*this, wyglad::male_pole(u"Text1", false)};

    void oblicz_Click();
    void oblicz2_Click();
    void kasujc_Click();

private:
    void oblicz_nwd();
};

}  // namespace numerion
