#pragma once
// The little the own-formula store needs of a filesystem, so tests can put a failure or a
// crash between any two steps. The POSIX one is the program's; tests wrap it or keep the
// files in memory.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace numerion::formulas {

// No own-formula file larger than this is read: a bigger one is taken as unusable.
inline constexpr std::size_t najwiekszy_plik = 16u << 20;

struct Wpis {
    enum class Rodzaj { brak, zwykly, inny } rodzaj = Rodzaj::brak;
    unsigned tryb = 0;      // permission bits of a regular file
    std::string sciezka;    // where the file really is: a symbolic link followed
};

// What tells one state of a file from another without reading it: the file itself
// (device and inode), its size and the time of its last change.
struct Znacznik {
    unsigned long long urzadzenie = 0, wezel = 0, rozmiar = 0;
    long long zmiana_s = 0, zmiana_ns = 0;
    bool operator==(const Znacznik&) const = default;
};

struct Odczyt {
    std::string bajty;
    bool kompletny = false;  // false: not a readable regular file, or a read failed or ended
                             // before the size the file had when it was opened
    bool za_duzy = false;    // larger than najwiekszy(): nothing was read
    bool brak = false;       // nothing stands at the path: no call failed
    std::optional<Znacznik> znacznik;   // the file read, as it was opened, where known
};

enum class Blokada { wspolna, wylaczna };

class SystemPlikow {
public:
    virtual ~SystemPlikow() = default;
    // What stands at a path. A symbolic link is followed; one that leads nowhere is "inny".
    virtual Wpis opisz(const std::string& sciezka) = 0;
    // The largest file that is read: a larger one is unusable, and no change writes one.
    // Tests make it small, to reach it at once.
    virtual std::size_t najwiekszy() const { return najwiekszy_plik; }
    // Reads a regular file of at most najwiekszy() bytes; anything else is refused without
    // waiting (a FIFO included).
    virtual Odczyt czytaj(const std::string& sciezka) = 0;
    // The regular file at a path as it is now (a symbolic link followed), to tell whether it
    // changed since it was read; nothing where that cannot be told.
    virtual std::optional<Znacznik> znacznik(const std::string&) { return std::nullopt; }
    // Creates a new file at exactly this path (never over anything that stands there) with
    // the bytes, written completely and synced to the disk, with the permission bits given
    // (or the default ones). False, and nothing left behind, when it could not.
    virtual bool utworz(const std::string& sciezka, std::string_view bajty,
                        std::optional<unsigned> tryb) = 0;
    // A second name for the regular file as it is now, to put back after a failure: the
    // same file where the filesystem allows, else a copy with its bytes and the given bits.
    virtual bool zachowaj(const std::string& sciezka, const std::string& kopia, unsigned tryb) = 0;
    virtual bool zmien_nazwe(const std::string& z, const std::string& na) = 0;
    virtual bool usun(const std::string& sciezka) = 0;
    // Makes the names in a directory durable (after creating, renaming or removing).
    virtual bool synchronizuj_katalog(const std::string& katalog) = 0;
    // An advisory lock on the file at the path (created if missing; it must be a regular
    // file, not a link), waited for at most `czekaj`. A handle to release it, or nothing.
    virtual std::optional<int> zablokuj(const std::string& sciezka, Blokada rodzaj,
                                        std::chrono::milliseconds czekaj) = 0;
    virtual void odblokuj(int uchwyt) = 0;
};

// The system calls the real filesystem is made of, as the C library gives them. A test
// wraps them to make any one of them fail as a failing disk would.
class WywolaniaPosix {
public:
    virtual ~WywolaniaPosix() = default;
    virtual int lstat(const char* sciezka, struct ::stat* st);
    virtual int stat(const char* sciezka, struct ::stat* st);
    virtual int open(const char* sciezka, int flagi, mode_t tryb = 0);
    virtual int fstat(int fd, struct ::stat* st);
    virtual ssize_t read(int fd, void* bufor, std::size_t ile);
    virtual ssize_t write(int fd, const void* bajty, std::size_t ile);
    virtual int fchmod(int fd, mode_t tryb);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int unlink(const char* sciezka);
    virtual int link(const char* z, const char* na);
    virtual int rename(const char* z, const char* na);
    virtual int flock(int fd, int operacja);
};

// The real filesystem.
class PlikiPosix : public SystemPlikow {
public:
    PlikiPosix();
    explicit PlikiPosix(WywolaniaPosix& wywolania) : sys_(&wywolania) {}
    Wpis opisz(const std::string& sciezka) override;
    Odczyt czytaj(const std::string& sciezka) override;
    std::optional<Znacznik> znacznik(const std::string& sciezka) override;
    bool utworz(const std::string& sciezka, std::string_view bajty,
                std::optional<unsigned> tryb) override;
    bool zachowaj(const std::string& sciezka, const std::string& kopia, unsigned tryb) override;
    bool zmien_nazwe(const std::string& z, const std::string& na) override;
    bool usun(const std::string& sciezka) override;
    bool synchronizuj_katalog(const std::string& katalog) override;
    std::optional<int> zablokuj(const std::string& sciezka, Blokada rodzaj,
                                std::chrono::milliseconds czekaj) override;
    void odblokuj(int uchwyt) override;

private:
    WywolaniaPosix* sys_;
    // When this process last gave up an exclusive lock: taking one again at once would
    // starve another copy of the program that polls for it.
    std::chrono::steady_clock::time_point zwolniona_wylaczna_{};
    int uchwyt_wylacznej_ = -1;
};

}  // namespace numerion::formulas
