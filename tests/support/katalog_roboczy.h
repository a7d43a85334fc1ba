#pragma once
// An empty temporary directory that is the working directory while the object lives: the
// own-formula files are read and written there.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace numerion::test {

class KatalogRoboczy {
public:
    KatalogRoboczy() {
        std::string wzor = (std::filesystem::temp_directory_path() / "numerion-katalog-XXXXXX").string();
        if (mkdtemp(wzor.data()) == nullptr) throw std::runtime_error("no temporary directory");
        katalog_ = wzor;
        poprzedni_ = std::filesystem::current_path();
        std::filesystem::current_path(katalog_);
    }
    ~KatalogRoboczy() {
        std::filesystem::current_path(poprzedni_);
        std::error_code e;
        std::filesystem::remove_all(katalog_, e);
    }
    KatalogRoboczy(const KatalogRoboczy&) = delete;
    KatalogRoboczy& operator=(const KatalogRoboczy&) = delete;

    const std::filesystem::path& sciezka() const { return katalog_; }

    static void zapisz(const char* nazwa, std::string_view bajty) {
        std::ofstream(nazwa, std::ios::binary) << bajty;
    }
    // A file's bytes, or "<brak>" when there is none.
    static std::string bajty(const char* nazwa) {
        std::ifstream in(nazwa, std::ios::binary);
        if (!in) return "<brak>";
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::filesystem::path katalog_, poprzedni_;
};

}  // namespace numerion::test
