/*
 * Gives each test a fresh directory under /tmp with the paths of the names file and the bodies
 * file, and a real POSIX filesystem object to pass to the store. Helpers write and read raw bytes,
 * take a Stan snapshot of one path, and list what the directory holds. Together they let a test
 * check that a failed change left both files and the directory exactly as they were.
 */
#pragma once
// A fresh directory for the own-formula pair, and what a test looks at in it.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "formulas/magazyn.h"

namespace numerion::formulas {

// Everything a failed change must leave as it was.
struct Stan {
    bool jest = false;
    mode_t rodzaj_i_tryb = 0;
    ino_t wezel = 0;
    std::string cel_linku;
    std::string bajty;
    bool operator==(const Stan&) const = default;
};

class Magazyn : public ::testing::Test {
protected:
    void SetUp() override {
        char wzor[] = "/tmp/numerion-wzory-XXXXXX";
        ASSERT_NE(mkdtemp(wzor), nullptr);
        katalog = wzor;
        nazwy = katalog + "/nazwy.txt";
        tresci = katalog + "/wzory.txt";
        // The pair holds c_str pointers into nazwy and tresci, so those two strings must not
        // change after this line.
        para = {nazwy.c_str(), tresci.c_str()};
    }
    // Owner write permission is given back throughout before removing the tree, so modes a test
    // set do not get in the way of the removal.
    void TearDown() override { std::system(("chmod -R u+w " + katalog + "; rm -rf " + katalog).c_str()); }

    void zapisz(const std::string& plik, const std::string& bajty) {
        std::ofstream(plik, std::ios::binary) << bajty;
    }
    std::string bajty(const std::string& plik) {
        std::ifstream f(plik, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return o.str();
    }
    Stan stan(const std::string& plik) {
        Stan st;
        struct stat info {};
        if (lstat(plik.c_str(), &info) != 0) return st;
        st.jest = true;
        st.rodzaj_i_tryb = info.st_mode;
        st.wezel = info.st_ino;
        if (S_ISLNK(info.st_mode)) {
            char cel[4096];
            ssize_t n = readlink(plik.c_str(), cel, sizeof cel);
            // readlink does not add a terminating null, so its count gives the length; a failure
            // (-1) leaves the target empty.
            st.cel_linku.assign(cel, n > 0 ? std::size_t(n) : 0);
            // The followed file's mode goes into the bits above 16, so a changed target type or
            // mode also makes two snapshots differ. A test masks with 0xFFFF to get the link's own
            // mode.
            if (stat(plik.c_str(), &info) == 0) st.rodzaj_i_tryb |= info.st_mode << 16;
        }
        // For a link whose stat succeeded, info now describes the target, so the bytes are read
        // through the link.
        if (S_ISREG(info.st_mode)) st.bajty = bajty(plik);
        return st;
    }
    std::set<std::string> pozostale() {
        std::set<std::string> nazwy_plikow;
        DIR* d = opendir(katalog.c_str());
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                nazwy_plikow.insert(e->d_name);
        closedir(d);
        return nazwy_plikow;
    }

    std::string katalog, nazwy, tresci;
    ParaPlikow para{};
    PlikiPosix pliki;
};

}  // namespace numerion::formulas
