/*
 * Design records in program_design set each control's name, position, size, caption, tooltip and
 * font, and the window's own colour and icon. The program class builds its logo PictureBox and
 * koniec Button from those records, passing itself. Clicking the logo asks the application to open
 * product_site, and clicking koniec closes the window. Form_Load overrides the RoundWindow load
 * hook.
 */
#pragma once
// The main window until its own class lands: the round 667-pixel frame with
// its logo and its close key.
#include "platform/forms.h"

namespace program_design {
using namespace platform;
inline const FormDesign form{.name = u"program", .caption = u"1.2", .left = 2505, .top = 450, .width = 667,
                             .height = 667, .key_preview = true, .back_colour = rgb(0xB7, 0xB7, 0xB7),
                             .icon = u"icon"};
inline const Design logo{.name = u"logo", .left = 296, .top = 96, .width = 73, .height = 73, .picture = u"logo"};
inline const Design koniec{.name = u"koniec", .left = 312, .top = 622, .width = 43, .height = 35, .caption = u"r",
                           .tooltip = u"koniec", .font = {u"Webdings", 18, true}};
inline const std::u16string product_site = u"https://numerion.example/";
}  // namespace program_design

class program : public platform::RoundWindow {
public:
    explicit program(platform::Application& app);
    platform::PictureBox logo{*this, program_design::logo};
    platform::Button koniec{*this, program_design::koniec};

    void Form_Load() override;
    void logo_Click() { app().open_url(program_design::product_site); }
    void koniec_Click() { close_window(); }
};
