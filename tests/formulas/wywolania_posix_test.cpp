// The real filesystem with chosen system calls failing, as a failing disk fails them: a save
// whose commit marker can be neither written nor removed again, a reading whose bodies or
// names cannot be read whole, a repair that finds markers it cannot tell apart, and the calls a save
// makes when nothing fails.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "formulas/katalog_magazynu.h"
#include "formulas/zmiana_pary.h"
#include "support/odczyt_uciety.h"
#include "support/u16.h"

namespace numerion::formulas {
namespace {

// The system calls, counted by kind and file; the chosen ones fail with EIO.
class WywolaniaZAwaria : public WywolaniaPosix {
public:
    // The `ktore`-th call `co` ("fsync", "unlink", ...) on the file named `plik` fails.
    struct Awaria {
        std::string co, plik;
        int ktore = 1;
    };
    std::vector<Awaria> awarie;
    std::map<std::string, int> ile;   // calls by kind
    std::vector<Awaria> wywolane;     // every call, in order

    int lstat(const char* p, struct ::stat* st) override {
        return zawodzi("lstat", p) ? -1 : WywolaniaPosix::lstat(p, st);
    }
    int stat(const char* p, struct ::stat* st) override {
        return zawodzi("stat", p) ? -1 : WywolaniaPosix::stat(p, st);
    }
    int open(const char* p, int flagi, mode_t tryb) override {
        if (zawodzi("open", p)) return -1;
        const int fd = WywolaniaPosix::open(p, flagi, tryb);
        if (fd >= 0) otwarte_[fd] = nazwa_pliku(p);
        return fd;
    }
    int fstat(int fd, struct ::stat* st) override {
        return zawodzi("fstat", otwarte_[fd]) ? -1 : WywolaniaPosix::fstat(fd, st);
    }
    ssize_t read(int fd, void* bufor, std::size_t n) override {
        return zawodzi("read", otwarte_[fd]) ? -1 : WywolaniaPosix::read(fd, bufor, n);
    }
    ssize_t write(int fd, const void* bajty, std::size_t n) override {
        return zawodzi("write", otwarte_[fd]) ? -1 : WywolaniaPosix::write(fd, bajty, n);
    }
    int fchmod(int fd, mode_t tryb) override {
        return zawodzi("fchmod", otwarte_[fd]) ? -1 : WywolaniaPosix::fchmod(fd, tryb);
    }
    int fsync(int fd) override { return zawodzi("fsync", otwarte_[fd]) ? -1 : WywolaniaPosix::fsync(fd); }
    // A close that fails has still closed the descriptor, as close(2) does on Linux.
    int close(int fd) override {
        const std::string plik = otwarte_[fd];
        otwarte_.erase(fd);
        const int wynik = WywolaniaPosix::close(fd);
        return zawodzi("close", plik) ? -1 : wynik;
    }
    int unlink(const char* p) override { return zawodzi("unlink", p) ? -1 : WywolaniaPosix::unlink(p); }
    int link(const char* z, const char* na) override {
        return zawodzi("link", na) ? -1 : WywolaniaPosix::link(z, na);
    }
    int rename(const char* z, const char* na) override {
        return zawodzi("rename", z) ? -1 : WywolaniaPosix::rename(z, na);
    }
    int flock(int fd, int operacja) override {
        return zawodzi("flock", otwarte_[fd]) ? -1 : WywolaniaPosix::flock(fd, operacja);
    }

private:
    bool zawodzi(const std::string& co, const std::string& sciezka) {
        ++ile[co];
        const std::string plik = nazwa_pliku(sciezka);
        const int ktore = ++na_pliku_[co + " " + plik];
        wywolane.push_back({co, plik, ktore});
        for (const Awaria& a : awarie)
            if (a.co == co && a.plik == plik && a.ktore == ktore) {
                errno = EIO;
                return true;
            }
        return false;
    }
    std::map<int, std::string> otwarte_;
    std::map<std::string, int> na_pliku_;
};

class WywolaniaPosixMagazyn : public Magazyn {
protected:
    void trzy_wpisy() {
        zapisz(nazwy, "a\r\nb\r\nc\r\n");
        zapisz(tresci, "1\r\n2\r\n3\r\n");
    }
    void pokazuje(const std::vector<std::string>& n, const std::vector<std::string>& t) {
        const WczytanaPara wczytana = wczytaj_pare(pliki, para);
        std::vector<std::string> pokazane;
        for (const std::u16string& nazwa : wczytana.nazwy) pokazane.push_back(test::s(nazwa));
        EXPECT_EQ(pokazane, n);
        ASSERT_TRUE(wczytana.tresci);
        pokazane.clear();
        for (const std::u16string& tresc : *wczytana.tresci) pokazane.push_back(test::s(tresc));
        EXPECT_EQ(pokazane, t);
    }
    const std::set<std::string> tylko_para{"nazwy.txt", "wzory.txt", "wzory.lock"};
};

// The commit marker fails at its write, sync or close, and so does the removal of its name
// that its creation tries: the save still removes it, durably, before either new file goes,
// so a new file whose removal fails too never stands beside it.
TEST_F(WywolaniaPosixMagazyn, AMarkerThatFailedGoesBeforeTheNewFiles) {
    using A = WywolaniaZAwaria::Awaria;
    const A usuniecie_znacznika{"unlink", ".nazwy.txt.zmiana"};
    for (const char* zawodzi : {"write", "fsync", "close"}) {
        for (const char* nowy_zostaje : {"", ".nazwy.txt.nowy", ".wzory.txt.nowy"}) {
            SCOPED_TRACE(std::string(zawodzi) + " of the marker; unlink " + nowy_zostaje);
            trzy_wpisy();
            const Stan przed_nazwy = stan(nazwy), przed_tresci = stan(tresci);
            WywolaniaZAwaria wywolania;
            PlikiPosix awaryjne{wywolania};
            wywolania.awarie = {{zawodzi, ".nazwy.txt.zmiana"}, usuniecie_znacznika};
            if (*nowy_zostaje) wywolania.awarie.push_back({"unlink", nowy_zostaje});

            EXPECT_FALSE(dopisz_do_pliku(awaryjne, para, u"d", u"4"));
            EXPECT_FALSE(stan(katalog + "/.nazwy.txt.zmiana").jest);
            EXPECT_EQ(stan(nazwy), przed_nazwy);
            EXPECT_EQ(stan(tresci), przed_tresci);

            pokazuje({"a", "b", "c"}, {"1", "2", "3"});
            EXPECT_EQ(pozostale(), tylko_para);
            ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"e", u"5"));
            pokazuje({"a", "b", "c", "e"}, {"1", "2", "3", "5"});
            EXPECT_EQ(pozostale(), tylko_para);
        }
    }
}

// Bodies that stand but cannot be read whole, whichever call fails (a read part way
// included), would show names with no body or a wrong one: the reading shows no name, as when
// the names cannot be read, and leaves both files as they are.
TEST_F(WywolaniaPosixMagazyn, BodiesThatCannotBeReadShowNoNames) {
    std::string n, t;
    for (int i = 0; i < 2000; ++i) {
        n += "wzor " + std::to_string(i) + "\r\n";
        t += "a*" + std::to_string(i) + "+b\r\n";
    }
    ASSERT_GT(t.size(), 2u * 8192) << "read in more than one call";
    zapisz(nazwy, n);
    zapisz(tresci, t);
    const WywolaniaZAwaria::Awaria awarie[] = {
        {"stat", "wzory.txt"}, {"open", "wzory.txt"}, {"fstat", "wzory.txt"},
        {"read", "wzory.txt", 1}, {"read", "wzory.txt", 2},
    };
    for (const WywolaniaZAwaria::Awaria& a : awarie) {
        SCOPED_TRACE(a.co + " " + std::to_string(a.ktore));
        WywolaniaZAwaria wywolania;
        wywolania.awarie = {a};
        PlikiPosix awaryjne{wywolania};
        const WczytanaPara wczytana = wczytaj_pare(awaryjne, para);
        EXPECT_TRUE(wczytana.nazwy.empty());
        EXPECT_FALSE(wczytana.tresci);
        EXPECT_EQ(bajty(nazwy), n);
        EXPECT_EQ(bajty(tresci), t);
    }
    const WczytanaPara cala = wczytaj_pare(pliki, para);
    EXPECT_EQ(cala.nazwy.size(), 2000u);
    ASSERT_TRUE(cala.tresci);
    EXPECT_EQ(cala.tresci->size(), 2000u);
}

// A names file that cannot be read whole, whichever call of its reading fails (a read part
// way, and the last read, at its end, included), shows no name: never the names of this
// reading beside the bodies of an earlier one. Any other call failing in turn leaves the
// whole reading or nothing.
TEST_F(WywolaniaPosixMagazyn, ANamesFileReadInPartShowsNoNames) {
    std::string n, t;
    for (int i = 0; i < 2000; ++i) {
        n += "wzor " + std::to_string(i) + "\r\n";
        t += "a*" + std::to_string(i) + "+b\r\n";
    }
    zapisz(nazwy, n);
    zapisz(tresci, t);
    WywolaniaZAwaria bez_awarii;
    {
        PlikiPosix posix{bez_awarii};
        const WczytanaPara cala = wczytaj_pare(posix, para);
        ASSERT_EQ(cala.nazwy.size(), 2000u);
        ASSERT_TRUE(cala.tresci);
    }
    int odczyty_nazw = 0;
    for (const WywolaniaZAwaria::Awaria& a : bez_awarii.wywolane) odczyty_nazw += a.co == "read" && a.plik == "nazwy.txt";
    ASSERT_GE(odczyty_nazw, 3) << "the names are read in parts, then once more to find their end";
    for (const WywolaniaZAwaria::Awaria& a : bez_awarii.wywolane) {
        SCOPED_TRACE(a.co + " " + a.plik + " " + std::to_string(a.ktore));
        WywolaniaZAwaria wywolania;
        wywolania.awarie = {a};
        PlikiPosix awaryjne{wywolania};
        const WczytanaPara wczytana = wczytaj_pare(awaryjne, para);
        const bool nic = wczytana.nazwy.empty() && !wczytana.tresci;
        const bool wszystko = wczytana.nazwy.size() == 2000u && wczytana.tresci && wczytana.tresci->size() == 2000u;
        EXPECT_TRUE(nic || wszystko) << wczytana.nazwy.size() << " names";
        const bool czytanie_nazw = a.co == "stat" || a.co == "open" || a.co == "fstat" || a.co == "read";
        if (a.plik == "nazwy.txt" && czytanie_nazw) {
            EXPECT_TRUE(nic);
        }
        EXPECT_EQ(bajty(nazwy), n);
        EXPECT_EQ(bajty(tresci), t);
    }
}

// A file that ends before the size it had when it was opened, cut short in place by
// another program while it is read (a read returning 0 early), is read in part, wherever
// it ends: inside a line, at a line's end, or before its first byte. The pair shows no
// names and no bodies, and a list read alone says it is not complete.
TEST_F(WywolaniaPosixMagazyn, AFileThatEndsBeforeItsSizeIsReadInPart) {
    const test::ParaLinii trzy_tysiace = test::para_linii(3000);
    zapisz(nazwy, trzy_tysiace.nazwy);
    zapisz(tresci, trzy_tysiace.tresci);
    for (const test::Uciecie& u : test::uciecia(trzy_tysiace)) {
        SCOPED_TRACE(u.plik + " after " + std::to_string(u.po));
        test::OdczytUciety wywolania(u.plik, u.po);
        PlikiPosix uciete{wywolania};
        const WczytanaPara wczytana = wczytaj_pare(uciete, para);
        EXPECT_GT(wywolania.uciecia, 0);
        EXPECT_TRUE(wczytana.nazwy.empty());
        EXPECT_FALSE(wczytana.tresci);
        const Lista lista = wczytaj_liste(uciete, u.plik == "nazwy.txt" ? nazwy : tresci);
        EXPECT_FALSE(lista.kompletna);
        EXPECT_EQ(bajty(nazwy), trzy_tysiace.nazwy);
        EXPECT_EQ(bajty(tresci), trzy_tysiace.tresci);
    }
    const WczytanaPara cala = wczytaj_pare(pliki, para);
    EXPECT_EQ(cala.nazwy.size(), 3000u);
    ASSERT_TRUE(cala.tresci);
    EXPECT_EQ(cala.tresci->size(), 3000u);
}

// Both markers standing, or one that is not a regular file, cannot say whether the change
// is to be finished or undone: nothing is touched, no reading shows a list, and a save and
// a clear fail.
TEST_F(WywolaniaPosixMagazyn, MarkersThatCannotBeToldApartTouchNothing) {
    const std::string zatwierdzona = katalog + "/.nazwy.txt.zmiana", cofana = katalog + "/.nazwy.txt.cofanie";
    enum Co { plik, katalog_ };
    struct Przypadek {
        const char* opis;
        Co zatwierdzona, cofana;
    } przypadki[] = {
        {"both markers", plik, plik},
        {"commit marker and a directory", plik, katalog_},
        {"a directory and the undo marker", katalog_, plik},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::system(("rm -rf " + katalog + "/* " + katalog + "/.[!.]*").c_str());
        zapisz(nazwy, "a\r\n");
        zapisz(tresci, "1\r\n");
        zapisz(katalog + "/.nazwy.txt.nowy", "a\r\nb\r\n");
        zapisz(katalog + "/.wzory.txt.nowy", "1\r\n2\r\n");
        ASSERT_EQ(link(nazwy.c_str(), (katalog + "/.nazwy.txt.kopia").c_str()), 0);
        for (const auto& [sciezka, co] : {std::pair{zatwierdzona, p.zatwierdzona}, std::pair{cofana, p.cofana}}) {
            if (co == plik) zapisz(sciezka, "00");
            else ASSERT_EQ(mkdir(sciezka.c_str(), 0755), 0);
        }
        const auto stany = [&] {
            std::map<std::string, Stan> wynik;
            for (const std::string& nazwa : pozostale())
                if (nazwa != "wzory.lock") wynik[nazwa] = stan(katalog + "/" + nazwa);
            return wynik;
        };
        const std::map<std::string, Stan> przed = stany();
        const auto nic_nie_zmienione = [&] { EXPECT_EQ(stany(), przed); };

        const WczytanaPara wczytana = wczytaj_pare(pliki, para);
        EXPECT_TRUE(wczytana.nazwy.empty());
        EXPECT_FALSE(wczytana.tresci);
        nic_nie_zmienione();
        EXPECT_FALSE(dopisz_do_pliku(pliki, para, u"c", u"3"));
        EXPECT_FALSE(wyczysc_pliki(pliki, para));
        nic_nie_zmienione();
    }
}

// A save that succeeds makes no call more than it needs: each new file and the directory
// synced where a step relies on it, two renames, the kept copy and the marker removed, one
// link, and the lock taken and given back.
TEST_F(WywolaniaPosixMagazyn, ASaveThatSucceedsMakesTheCallsItNeeds) {
    trzy_wpisy();
    WywolaniaZAwaria wywolania;
    PlikiPosix liczone{wywolania};
    ASSERT_TRUE(dopisz_do_pliku(liczone, para, u"d", u"4"));
    const std::map<std::string, int> zmieniajace = {
        {"fsync", wywolania.ile["fsync"]},   {"rename", wywolania.ile["rename"]}, {"unlink", wywolania.ile["unlink"]},
        {"link", wywolania.ile["link"]},     {"flock", wywolania.ile["flock"]},
    };
    EXPECT_EQ(zmieniajace, (std::map<std::string, int>{{"fsync", 7}, {"rename", 2}, {"unlink", 2}, {"link", 1}, {"flock", 2}}));
    EXPECT_EQ(pozostale(), tylko_para);
    pokazuje({"a", "b", "c", "d"}, {"1", "2", "3", "4"});
}

}  // namespace
}  // namespace numerion::formulas
