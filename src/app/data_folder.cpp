/*
 * Finds the per-user folder for own formulas from XDG_DATA_HOME or HOME, makes it with its missing
 * parents and changes into it when asked. enter_data_folder_if_asked scans the arguments, then
 * data_folder, then enter_folder; failures come back as a message, an empty string meaning done or
 * not asked.
 */
#include "app/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace numerion {
namespace {

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string joined(std::string folder, std::string_view name) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.back() != '/') folder += '/';
    return folder.append(name);
}

// Each missing folder on the way is made 0700, as the desktop's rule for data folders
// asks; folders already there are left as they are.
int make_folders(const std::string& folder) {
    // Search starts past the leading '/', so "/a/b" makes "/a" then "/a/b"; EEXIST passes even for
    // a file, which chdir then rejects.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string step = folder.substr(0, end);
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (end == std::string::npos) return 0;
    }
}

}  // namespace

std::optional<std::string> data_folder(const char* xdg_data_home, const char* home) {
    if (absolute(xdg_data_home)) return joined(xdg_data_home, "numerion");
    if (absolute(home)) return joined(home, ".local/share/numerion");
    return std::nullopt;
}

std::string enter_folder(const std::string& folder) {
    int fault = make_folders(folder);
    if (fault == 0 && ::chdir(folder.c_str()) != 0) fault = errno;
    if (fault == 0) return {};
    return "BŁĄD: Nie można utworzyć folderu na własne wzory: " + folder + " (" + std::strerror(fault) +
           ")";
}

std::string enter_data_folder_if_asked(int argc, const char* const* argv) {
    bool asked = false;
    // Only an exact match counts, at any position after the program name.
    for (int i = 1; i < argc; ++i) asked = asked || argv[i] == in_data_folder_option;
    if (!asked) return {};
    const std::optional<std::string> folder = data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder) return "BŁĄD: Nie można ustalić folderu na własne wzory (HOME nie podaje ścieżki "
                        "bezwzględnej)";
    return enter_folder(*folder);
}

}  // namespace numerion
