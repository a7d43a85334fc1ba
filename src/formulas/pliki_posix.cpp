#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <thread>

#include "formulas/pliki.h"

namespace numerion::formulas {
namespace {

class Deskryptor {
public:
    Deskryptor(WywolaniaPosix& sys, int fd) : sys_(sys), fd_(fd) {}
    ~Deskryptor() {
        if (fd_ >= 0) sys_.close(fd_);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    int get() const { return fd_; }
    int oddaj() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    bool zamknij() { return sys_.close(oddaj()) == 0; }

private:
    WywolaniaPosix& sys_;
    int fd_;
};

bool zapisz_wszystko(WywolaniaPosix& sys, int fd, std::string_view bajty) {
    while (!bajty.empty()) {
        ssize_t n = sys.write(fd, bajty.data(), bajty.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bajty.remove_prefix(std::size_t(n));
    }
    return true;
}

// How often a waiting lock is tried again, and how long a process that has just given up
// an exclusive lock leaves it to the others before asking again.
constexpr std::chrono::milliseconds odstep_prob{1};
constexpr std::chrono::milliseconds pierwszenstwo_innych{5};

Znacznik znacznik_z(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_ctim.tv_sec),
            static_cast<long long>(st.st_ctim.tv_nsec)};
}

}  // namespace

int WywolaniaPosix::lstat(const char* sciezka, struct ::stat* st) { return ::lstat(sciezka, st); }
int WywolaniaPosix::stat(const char* sciezka, struct ::stat* st) { return ::stat(sciezka, st); }
int WywolaniaPosix::open(const char* sciezka, int flagi, mode_t tryb) { return ::open(sciezka, flagi, tryb); }
int WywolaniaPosix::fstat(int fd, struct ::stat* st) { return ::fstat(fd, st); }
ssize_t WywolaniaPosix::read(int fd, void* bufor, std::size_t ile) { return ::read(fd, bufor, ile); }
ssize_t WywolaniaPosix::write(int fd, const void* bajty, std::size_t ile) { return ::write(fd, bajty, ile); }
int WywolaniaPosix::fchmod(int fd, mode_t tryb) { return ::fchmod(fd, tryb); }
int WywolaniaPosix::fsync(int fd) { return ::fsync(fd); }
int WywolaniaPosix::close(int fd) { return ::close(fd); }
int WywolaniaPosix::unlink(const char* sciezka) { return ::unlink(sciezka); }
int WywolaniaPosix::link(const char* z, const char* na) { return ::link(z, na); }
int WywolaniaPosix::rename(const char* z, const char* na) { return ::rename(z, na); }
int WywolaniaPosix::flock(int fd, int operacja) { return ::flock(fd, operacja); }

PlikiPosix::PlikiPosix() {
    static WywolaniaPosix systemowe;
    sys_ = &systemowe;
}

Wpis PlikiPosix::opisz(const std::string& sciezka) {
    Wpis wpis;
    struct stat st {};
    if (sys_->lstat(sciezka.c_str(), &st) != 0) {
        wpis.rodzaj = errno == ENOENT ? Wpis::Rodzaj::brak : Wpis::Rodzaj::inny;
        return wpis;
    }
    wpis.sciezka = sciezka;
    if (S_ISLNK(st.st_mode)) {
        char cel[PATH_MAX];
        if (::realpath(sciezka.c_str(), cel) == nullptr || sys_->stat(cel, &st) != 0) {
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
    if (sys_->stat(sciezka.c_str(), &przed) != 0) {
        odczyt.brak = errno == ENOENT;
        return odczyt;
    }
    if (!S_ISREG(przed.st_mode)) return odczyt;
    // Non-blocking, so that opening a FIFO returns at once; it is then refused below.
    Deskryptor fd(*sys_, sys_->open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return odczyt;
    struct stat st {};
    if (sys_->fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return odczyt;
    if (std::size_t(st.st_size) > najwiekszy()) {
        odczyt.za_duzy = true;
        return odczyt;
    }
    const std::size_t rozmiar = std::size_t(st.st_size);
    odczyt.bajty.reserve(rozmiar);
    char bufor[8192];
    for (;;) {
        ssize_t n = sys_->read(fd.get(), bufor, sizeof bufor);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return odczyt;
        if (n == 0) break;
        if (odczyt.bajty.size() + std::size_t(n) > najwiekszy()) {   // it grew meanwhile
            odczyt.bajty.clear();
            odczyt.za_duzy = true;
            return odczyt;
        }
        odczyt.bajty.append(bufor, std::size_t(n));
    }
    // It ended before the size it had when opened: cut short meanwhile, and read in part.
    if (odczyt.bajty.size() < rozmiar) return odczyt;
    odczyt.kompletny = true;
    odczyt.znacznik = znacznik_z(st);
    return odczyt;
}

std::optional<Znacznik> PlikiPosix::znacznik(const std::string& sciezka) {
    struct stat st {};
    if (sys_->stat(sciezka.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return znacznik_z(st);
}

bool PlikiPosix::utworz(const std::string& sciezka, std::string_view bajty,
                        std::optional<unsigned> tryb) {
    Deskryptor fd(*sys_, sys_->open(sciezka.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) return false;
    bool dobrze = zapisz_wszystko(*sys_, fd.get(), bajty) &&
                  (!tryb || sys_->fchmod(fd.get(), mode_t(*tryb)) == 0) && sys_->fsync(fd.get()) == 0;
    dobrze = fd.zamknij() && dobrze;
    if (!dobrze) sys_->unlink(sciezka.c_str());
    return dobrze;
}

bool PlikiPosix::zachowaj(const std::string& sciezka, const std::string& kopia, unsigned tryb) {
    // A hard link keeps the very file: bytes, mode, owner and its other links.
    if (sys_->link(sciezka.c_str(), kopia.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    // Where the filesystem has no hard links, a copy with the same bytes.
    try {
        Odczyt odczyt = czytaj(sciezka);
        return odczyt.kompletny && utworz(kopia, odczyt.bajty, tryb);
    } catch (const std::bad_alloc&) {
        return false;   // the change is undone by its caller, which must not see an exception
    }
}

bool PlikiPosix::zmien_nazwe(const std::string& z, const std::string& na) {
    return sys_->rename(z.c_str(), na.c_str()) == 0;
}

bool PlikiPosix::usun(const std::string& sciezka) { return sys_->unlink(sciezka.c_str()) == 0; }

bool PlikiPosix::synchronizuj_katalog(const std::string& katalog) {
    Deskryptor fd(*sys_, sys_->open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    // A filesystem that cannot sync a directory says EINVAL: there is nothing to make durable.
    bool dobrze = sys_->fsync(fd.get()) == 0 || errno == EINVAL;
    return fd.zamknij() && dobrze;
}

std::optional<int> PlikiPosix::zablokuj(const std::string& sciezka, Blokada rodzaj,
                                        std::chrono::milliseconds czekaj) {
    // A link is never followed: a dangling one would make us create whatever it names.
    int otwarty = sys_->open(sciezka.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    // In a directory we may not write, an existing lock file still opens for reading, and
    // flock needs no more.
    if (otwarty < 0) otwarty = sys_->open(sciezka.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    Deskryptor fd(*sys_, otwarty);
    struct stat st {};
    if (fd.get() < 0 || sys_->fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;

    const auto teraz = std::chrono::steady_clock::now();
    const auto koniec = teraz + czekaj;
    if (teraz < zwolniona_wylaczna_ + pierwszenstwo_innych)
        std::this_thread::sleep_until(zwolniona_wylaczna_ + pierwszenstwo_innych);
    const int operacja = (rodzaj == Blokada::wylaczna ? LOCK_EX : LOCK_SH) | LOCK_NB;
    for (;;) {
        if (sys_->flock(fd.get(), operacja) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= koniec) return std::nullopt;
        std::this_thread::sleep_for(odstep_prob);
    }
    if (rodzaj == Blokada::wylaczna) uchwyt_wylacznej_ = fd.get();
    return fd.oddaj();
}

void PlikiPosix::odblokuj(int uchwyt) {
    if (uchwyt == uchwyt_wylacznej_) {
        uchwyt_wylacznej_ = -1;
        zwolniona_wylaczna_ = std::chrono::steady_clock::now();
    }
    sys_->flock(uchwyt, LOCK_UN);
    sys_->close(uchwyt);
}

}  // namespace numerion::formulas
