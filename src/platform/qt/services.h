#pragma once
// The real services behind the model's interfaces.
#include "platform/services.h"

namespace platform::qt {

// Opens pages through the desktop's URL handler; never a shell, never a fixed
// browser. A missing handler is ignored.
class DesktopUrlOpener : public UrlOpener {
public:
    void open(const std::u16string& url) override;
};

// Leaves the event loop; the view has already hidden every window.
class EventLoopEnd : public ProgramEnd {
public:
    void end() override;
};

class PrimaryScreen : public Screen {
public:
    int width_twips() const override;
    int height_twips() const override;
};

// The services of the running program, in one bundle.
struct DesktopServices {
    SteadyClock clock;
    DesktopUrlOpener urls;
    EventLoopEnd program_end;
    PrimaryScreen screen;
    Services services() { return {&clock, &urls, &program_end, &screen}; }
};

}  // namespace platform::qt
