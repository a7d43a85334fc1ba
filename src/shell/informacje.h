#pragma once
// The main menu, the three small information windows it opens, and the web menu no key
// pops up.
#include <initializer_list>

#include "platform/forms.h"

namespace numerion {

class glowne_menu : public platform::Form {
public:
    explicit glowne_menu(platform::Application& app);
    platform::Menu menu{*this, {.name = u"menu", .caption = u"menu"}};
    platform::MenuItem strona{menu, {.name = u"strona", .caption = u"strona internetowa"}};
    platform::MenuItem opis{menu, {.name = u"opis", .caption = u"opis"}};
    platform::MenuItem pomoc{menu, {.name = u"pomoc", .caption = u"pomoc"}};
    platform::MenuItem autor{menu, {.name = u"autor", .caption = u"autor"}};

    void strona_Click();
    void opis_Click();
    void pomoc_Click();
    void autor_Click();
};

class www_menu : public platform::Form {
public:
    explicit www_menu(platform::Application& app);
    platform::Menu wwwmenu{*this, {.name = u"wwwmenu", .caption = u"menu"}};
    platform::MenuItem www{wwwmenu, {.name = u"www", .caption = u"przelicznik walut - strona WWW"}};
    platform::MenuItem encyklopedia{wwwmenu, {.name = u"encyklopedia", .caption = u"encyklopedia - strona WWW"}};
};

// A round 325-pixel window with a title between two white lines and `koniec`, which
// closes only this window.
class OknoInformacji : public platform::RoundWindow {
public:
    OknoInformacji(platform::Application& app, const char16_t* name, const char16_t* title);
    platform::LineShape Line1, Line2;
    platform::Label Label1;
    platform::Button koniec;
    void Form_Load() override { make_round(); }
    void koniec_Click() { close_window(); }
};

// The thin white lines framing an information window's text labels, four per label.
platform::ControlArray<platform::LineShape> ramki(platform::Form& okno, std::initializer_list<platform::Design> etykiety);

class opis_p : public OknoInformacji {
public:
    explicit opis_p(platform::Application& app);
    platform::Label Label2;
    platform::ControlArray<platform::LineShape> Line3;
};

class pomoc_p : public OknoInformacji {
public:
    explicit pomoc_p(platform::Application& app);
    platform::Label Label2;
    platform::Button strona;
    platform::ControlArray<platform::LineShape> Line3;
    void strona_Click();
};

class autor_p : public OknoInformacji {
public:
    explicit autor_p(platform::Application& app);
    platform::Label Label2, Label3;
    platform::Button dr_button1;
    platform::ControlArray<platform::LineShape> Line3;
    void dr_button1_Click();
};

}  // namespace numerion
