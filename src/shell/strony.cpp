#include "shell/strony.h"

#include <exception>
#include <string>

namespace numerion {

void otworz_strone(platform::Application& app, std::u16string_view address) {
    try {
        app.open_url(std::u16string(address));
    } catch (const std::exception&) {
        // no browser: the program goes on as it was
    }
}

}  // namespace numerion
