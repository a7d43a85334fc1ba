// The folder the desktop's launcher starts the program in: where it is, how it is made,
// and that a failure leaves the working directory and the disk as they were.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/data_folder.h"
#include "support/katalog_roboczy.h"

namespace numerion {
namespace {

namespace fs = std::filesystem;

// Each row gives XDG_DATA_HOME and HOME as data_folder receives them, null for unset, and the
// folder expected. Trailing slashes are dropped, an empty XDG_DATA_HOME counts as unset, and with
// no absolute HOME to fall back on the answer is nullopt.
TEST(DataFolder, FollowsXdgDataHomeWhenAbsoluteElseTheHomeFolder) {
    const struct {
        const char *xdg, *home;
        std::optional<std::string> folder;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/numerion"},
        {"/x/data/", "/home/u", "/x/data/numerion"},
        {"/x/data", nullptr, "/x/data/numerion"},
        {"/", "/home/u", "/numerion"},
        {nullptr, "/home/u", "/home/u/.local/share/numerion"},
        {"", "/home/u/", "/home/u/.local/share/numerion"},
        // A relative XDG_DATA_HOME is no data folder: it would land wherever the launcher
        // happens to stand.
        {"data", "/home/u", "/home/u/.local/share/numerion"},
        {"./data", "/home/u", "/home/u/.local/share/numerion"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
        {"data", "u", std::nullopt},
    };
    // The streamed pair names the row that failed.
    for (const auto& c : cases)
        EXPECT_EQ(data_folder(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

class EnteringTheFolder : public ::testing::Test {
protected:
    test::KatalogRoboczy tmp;  // the working directory the program was given
    // Declared after tmp, so it is read once tmp is built and holds the working directory each
    // test starts in.
    const fs::path given = fs::current_path();
    // Only the permission bits are kept; a failed stat gives ~0u, which matches no expected mode.
    static unsigned mode(const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : ~0u;
    }
    static std::string cwd() { return fs::current_path().string(); }
    std::string in_given(const char* relative) const { return (given / relative).string(); }
};

TEST_F(EnteringTheFolder, MakesTheMissingFoldersForTheUserAloneAndWorksInIt) {
    const std::string folder = in_given("home/.local/share/numerion");
    // Only home exists, so enter_folder must make .local, share and numerion, and each is checked
    // for mode 0700.
    fs::create_directory(given / "home");
    EXPECT_EQ(enter_folder(folder), "");
    EXPECT_EQ(cwd(), folder);
    for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/numerion"})
        EXPECT_EQ(mode(given / made), 0700u) << made;
}

TEST_F(EnteringTheFolder, KeepsAFolderThatIsThereAsItIs) {
    const std::string folder = in_given("numerion");
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    // The file is read back relative to the new working directory. This shows both that the folder
    // was entered and that its contents, CRLF included, were kept.
    std::ofstream(folder + "/nazwy.txt") << "pole\r\n";
    EXPECT_EQ(enter_folder(folder), "");
    EXPECT_EQ(cwd(), folder);
    EXPECT_EQ(mode(folder), 0755u);
    EXPECT_EQ(test::KatalogRoboczy::bajty("nazwy.txt"), "pole\r\n");
}

TEST_F(EnteringTheFolder, AFileInTheWayIsReportedAndNothingIsMadeOrEntered) {
    // plik blocks the path below it and numerion is itself a file, so both targets fail as not
    // directories.
    std::ofstream(given / "plik") << "x";
    std::ofstream(given / "numerion") << "x";
    for (const char* relative : {"plik/share/numerion", "numerion"}) {
        const std::string folder = in_given(relative);
        const std::string message = enter_folder(folder);
        EXPECT_EQ(message,
                  "BŁĄD: Nie można utworzyć folderu na własne wzory: " + folder + " (Not a directory)");
        EXPECT_EQ(cwd(), given.string());
    }
    // Only the two files are there, so no folder was made.
    EXPECT_EQ(std::distance(fs::directory_iterator(given), fs::directory_iterator()), 2);
}

// The command line asks for the data folder; without it the working directory stays.
class AskingForTheDataFolder : public EnteringTheFolder {
protected:
    // HOME points at a folder under given that does not exist yet, so its creation shows whether
    // the option took effect; both variables are saved for TearDown.
    void SetUp() override {
        saved_home = getenv("HOME") ? std::optional<std::string>(getenv("HOME")) : std::nullopt;
        saved_xdg = getenv("XDG_DATA_HOME") ? std::optional<std::string>(getenv("XDG_DATA_HOME"))
                                            : std::nullopt;
        setenv("HOME", in_given("home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    // Restores each variable, unsetting one that was unset, so later tests see the environment as
    // it was.
    void TearDown() override {
        restore("HOME", saved_home);
        restore("XDG_DATA_HOME", saved_xdg);
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    std::optional<std::string> saved_home, saved_xdg;
};

TEST_F(AskingForTheDataFolder, OnlyTheOptionChangesTheWorkingDirectory) {
    const char* terminal[] = {"numerion"};
    // Other options, and a longer option that only starts with --in-data-folder, must not count.
    const char* other[] = {"numerion", "-style", "Fusion", "--in-data-folderx"};
    for (const auto& [argc, argv] : {std::pair{1, terminal}, std::pair{4, other}}) {
        EXPECT_EQ(enter_data_folder_if_asked(argc, argv), "");
        EXPECT_EQ(cwd(), given.string());
        EXPECT_FALSE(fs::exists(given / "home"));
    }
    const char* launcher[] = {"numerion", "--in-data-folder"};
    // Only the exact option enters the folder, which is made under the HOME set in SetUp.
    EXPECT_EQ(enter_data_folder_if_asked(2, launcher), "");
    EXPECT_EQ(cwd(), in_given("home/.local/share/numerion"));
}

TEST_F(AskingForTheDataFolder, XdgDataHomeIsFollowedAndNoHomeIsReported) {
    setenv("XDG_DATA_HOME", in_given("dane").c_str(), 1);
    const char* launcher[] = {"numerion", "--in-data-folder"};
    EXPECT_EQ(enter_data_folder_if_asked(2, launcher), "");
    EXPECT_EQ(cwd(), in_given("dane/numerion"));
    EXPECT_FALSE(fs::exists(given / "home"));

    // The first call entered dane/numerion, so the working directory is set back before the
    // failing case.
    fs::current_path(given);
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(enter_data_folder_if_asked(2, launcher),
              "BŁĄD: Nie można ustalić folderu na własne wzory (HOME nie podaje ścieżki bezwzględnej)");
    EXPECT_EQ(cwd(), given.string());
}

}  // namespace
}  // namespace numerion
