#pragma once
// The little the own-formula store needs of a filesystem, so tests can put a failure
// between two steps. The POSIX one is the program's; tests wrap it.
#include <optional>
#include <string>
#include <string_view>

namespace numerion::formulas {

struct Wpis {
    enum class Rodzaj { brak, zwykly, inny } rodzaj = Rodzaj::brak;
    unsigned tryb = 0;      // permission bits of a regular file
    std::string sciezka;    // where the file really is: a symbolic link followed
};

struct Odczyt {
    std::string bajty;
    bool kompletny = false;  // false: not a readable regular file, or a read failed part way
};

class SystemPlikow {
public:
    virtual ~SystemPlikow() = default;
    // What stands at a path. A symbolic link is followed; one that leads nowhere is "inny".
    virtual Wpis opisz(const std::string& sciezka) = 0;
    // Reads a regular file; anything else is refused without waiting (a FIFO included).
    virtual Odczyt czytaj(const std::string& sciezka) = 0;
    // A new file beside `obok` holding the bytes, flushed, with the given permission bits
    // (or the default ones for a new file). Returns its path.
    virtual std::optional<std::string> utworz_obok(const std::string& obok, std::string_view bajty,
                                                   std::optional<unsigned> tryb) = 0;
    // A second name for the file as it is now, beside it, to put back after a failure.
    virtual std::optional<std::string> zachowaj(const std::string& sciezka) = 0;
    virtual bool zmien_nazwe(const std::string& z, const std::string& na) = 0;
    virtual bool usun(const std::string& sciezka) = 0;
};

// The real filesystem.
class PlikiPosix : public SystemPlikow {
public:
    Wpis opisz(const std::string& sciezka) override;
    Odczyt czytaj(const std::string& sciezka) override;
    std::optional<std::string> utworz_obok(const std::string& obok, std::string_view bajty,
                                           std::optional<unsigned> tryb) override;
    std::optional<std::string> zachowaj(const std::string& sciezka) override;
    bool zmien_nazwe(const std::string& z, const std::string& na) override;
    bool usun(const std::string& sciezka) override;
};

}  // namespace numerion::formulas
