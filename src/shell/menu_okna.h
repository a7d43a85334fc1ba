#pragma once
// The two invisible windows that host the percent and constants menus of both
// calculators.
#include <string_view>

#include "platform/forms.h"

namespace numerion {

// Inserts into the expression of the calculator on screen: the main window first, then
// the small calculator; into nothing when neither is shown. Asking loads neither.
void wstaw_do_kalkulatora(platform::Application& app, std::u16string_view token);

class procent_menu : public platform::Form {
public:
    explicit procent_menu(platform::Application& app);
    platform::Menu procentmenu{*this, {.name = u"procentmenu", .caption = u"menu"}};
    platform::MenuItem procent{procentmenu, {.name = u"procent", .caption = u"procent"}};
    platform::MenuItem promil{procentmenu, {.name = u"promil", .caption = u"promil"}};

    void procent_Click();
    void promil_Click();
};

class zmienne_menu : public platform::Form {
public:
    explicit zmienne_menu(platform::Application& app);
    platform::Menu zmiennemenu{*this, {.name = u"zmiennemenu", .caption = u"menu"}};
    platform::MenuItem Pi{zmiennemenu, {.name = u"Pi", .caption = u"Pi"}};
    platform::MenuItem e{zmiennemenu, {.name = u"e", .caption = u"e"}};

    void Pi_Click();
    void e_Click();
};

}  // namespace numerion
