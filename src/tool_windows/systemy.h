#pragma once
// `systemy`: a number from the decimal system into another base, or back.
#include "tool_windows/okno_dwoch_pol.h"
#include "tools/number_systems.h"

namespace numerion {

struct systemy_vars {
    tools::Kierunek kierunek = tools::Kierunek::brak;   // none until the first choice
};

class systemy : public OknoDwochPol {
public:
    explicit systemy(platform::Application& app);

    platform::TextBox przybl{*this, wyglad::male_pole(u"przybl", false)};
    platform::ComboBox rodzaj{*this, wyglad::rodzaj(407, 194, u"Wybierz rodzaj konwersji", u"rodzaj konwersji")};
    // the work registers of the conversion's steps; the conversion keeps its own
    platform::ControlArray<platform::TextBox> Dane{*this, 0, 3, [](int) { return wyglad::pd::ukryty(u"Dane", u"Text1"); }};
    platform::Variables<systemy_vars> v{*this};

    void rodzaj_Click();
    void oblicz_Click();
    void oblicz2_Click();
    void kasujc_Click();

protected:
    void wypelnij_listy() override;

private:
    void konwertuj_system();
};

}  // namespace numerion
