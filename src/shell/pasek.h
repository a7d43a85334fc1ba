#pragma once
// The taskbar window: never seen, disabled and parked far outside the screen,
// it gives the program its one taskbar button with the icon and the name.
#include "platform/forms.h"

namespace pasek_design {
using namespace platform;
inline const FormDesign form{.name = u"pasek", .caption = u"Numerion 2.0", .left = 60, .top = 450,
                             .width = 36, .height = 22, .in_taskbar = true, .enabled = false,
                             .borderless = false, .taskbar_only = true, .icon = u"icon"};
inline const Design Timer1{.name = u"Timer1", .interval = 10};
constexpr int parked = 112233;  // twips, beyond any screen
}  // namespace pasek_design

class pasek : public platform::Form {
public:
    explicit pasek(platform::Application& app);
    platform::Timer Timer1{*this, pasek_design::Timer1};
    void Timer1_Timer();

protected:
    void placed() override;
    // Its taskbar button's close ends the program, as the main window's close key does.
    void close_requested() override;
};
