#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "formulas/pliki.h"

namespace numerion::formulas {
namespace {

std::string katalog(const std::string& sciezka) {
    auto ukosnik = sciezka.rfind('/');
    if (ukosnik == std::string::npos) return ".";
    if (ukosnik == 0) return "/";
    return sciezka.substr(0, ukosnik);
}

std::string nazwa(const std::string& sciezka) {
    auto ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
}

// A fresh name beside `obok`; the caller creates it exclusively and asks again if taken.
std::string nowa_nazwa(const std::string& obok, const char* rodzaj) {
    static std::atomic<unsigned> licznik{0};
    return katalog(obok) + "/." + nazwa(obok) + "." + rodzaj + "." + std::to_string(getpid()) +
           "." + std::to_string(licznik++);
}

class Deskryptor {
public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    ~Deskryptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    int get() const { return fd_; }
    bool zamknij() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool zapisz_wszystko(int fd, std::string_view bajty) {
    while (!bajty.empty()) {
        ssize_t n = ::write(fd, bajty.data(), bajty.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bajty.remove_prefix(std::size_t(n));
    }
    return true;
}

constexpr int proby = 100;

}  // namespace

Wpis PlikiPosix::opisz(const std::string& sciezka) {
    Wpis wpis;
    struct stat st {};
    if (::lstat(sciezka.c_str(), &st) != 0) {
        wpis.rodzaj = errno == ENOENT ? Wpis::Rodzaj::brak : Wpis::Rodzaj::inny;
        return wpis;
    }
    wpis.sciezka = sciezka;
    if (S_ISLNK(st.st_mode)) {
        char cel[PATH_MAX];
        if (::realpath(sciezka.c_str(), cel) == nullptr || ::stat(cel, &st) != 0) {
            wpis.rodzaj = Wpis::Rodzaj::inny;
            return wpis;
        }
        wpis.sciezka = cel;
    }
    wpis.rodzaj = S_ISREG(st.st_mode) ? Wpis::Rodzaj::zwykly : Wpis::Rodzaj::inny;
    wpis.tryb = unsigned(st.st_mode & 07777);
    return wpis;
}

Odczyt PlikiPosix::czytaj(const std::string& sciezka) {
    Odczyt odczyt;
    struct stat przed {};
    if (::stat(sciezka.c_str(), &przed) != 0 || !S_ISREG(przed.st_mode)) return odczyt;
    // Non-blocking, so that opening a FIFO returns at once; it is then refused below.
    Deskryptor fd(::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return odczyt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return odczyt;
    char bufor[8192];
    for (;;) {
        ssize_t n = ::read(fd.get(), bufor, sizeof bufor);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return odczyt;
        if (n == 0) break;
        odczyt.bajty.append(bufor, std::size_t(n));
    }
    odczyt.kompletny = true;
    return odczyt;
}

std::optional<std::string> PlikiPosix::utworz_obok(const std::string& obok, std::string_view bajty,
                                                   std::optional<unsigned> tryb) {
    for (int i = 0; i < proby; ++i) {
        std::string sciezka = nowa_nazwa(obok, "nowy");
        Deskryptor fd(::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        bool dobrze = zapisz_wszystko(fd.get(), bajty) &&
                      (!tryb || ::fchmod(fd.get(), mode_t(*tryb)) == 0) &&
                      ::fsync(fd.get()) == 0;
        dobrze = fd.zamknij() && dobrze;
        if (!dobrze) {
            ::unlink(sciezka.c_str());
            return std::nullopt;
        }
        return sciezka;
    }
    return std::nullopt;
}

std::optional<std::string> PlikiPosix::zachowaj(const std::string& sciezka) {
    // A hard link keeps the very file: bytes, mode, owner and its other links.
    for (int i = 0; i < proby; ++i) {
        std::string kopia = nowa_nazwa(sciezka, "kopia");
        if (::link(sciezka.c_str(), kopia.c_str()) == 0) return kopia;
        if (errno != EEXIST) break;
    }
    // Where the filesystem has no hard links, a copy with the same bytes and mode.
    Odczyt odczyt = czytaj(sciezka);
    Wpis wpis = opisz(sciezka);
    if (!odczyt.kompletny || wpis.rodzaj != Wpis::Rodzaj::zwykly) return std::nullopt;
    return utworz_obok(sciezka, odczyt.bajty, wpis.tryb);
}

bool PlikiPosix::zmien_nazwe(const std::string& z, const std::string& na) {
    return ::rename(z.c_str(), na.c_str()) == 0;
}

bool PlikiPosix::usun(const std::string& sciezka) { return ::unlink(sciezka.c_str()) == 0; }

}  // namespace numerion::formulas
