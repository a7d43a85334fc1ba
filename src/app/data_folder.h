#pragma once
// The folder the desktop's launcher starts the program in. The own formulas live in the
// working directory, and a launcher's working directory is usually the home folder, so
// the desktop entry asks for the user's data folder for the program instead: own formulas
// saved from the menu are found there again and nothing lands in the home folder itself.
// Started any other way, the program keeps the working directory it was given.
#include <optional>
#include <string>
#include <string_view>

namespace numerion {

// What the desktop entry passes.
inline constexpr std::string_view in_data_folder_option = "--in-data-folder";

// $XDG_DATA_HOME/numerion, or $HOME/.local/share/numerion when XDG_DATA_HOME is unset or
// not an absolute path (the desktop's rule: a relative one is ignored). Nothing when the
// home folder is needed and is not an absolute path.
std::optional<std::string> data_folder(const char* xdg_data_home, const char* home);

// Makes the folder where missing, with its missing parents, readable by the user alone,
// and makes it the working directory. Empty when done, else the message for the user; the
// working directory is then unchanged.
std::string enter_folder(const std::string& folder);

// Enters the data folder when the command line asks for it. Empty when nothing was asked
// or it was done, else the message for the user.
std::string enter_data_folder_if_asked(int argc, const char* const* argv);

}  // namespace numerion
