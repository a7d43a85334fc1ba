#include "formulas/magazyn.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "support/u16.h"

namespace numerion::formulas {
namespace {

using test::s;

// The real filesystem, with one chosen call made to fail.
class PlikiZAwaria : public PlikiPosix {
public:
    int nieudana_zmiana_nazwy = 0;   // which rename fails, counted from 1; 0: none
    int nieudane_utworzenie = 0;     // which new file cannot be written; 0: none
    int zmiany_nazwy = 0;
    int utworzenia = 0;

    bool zmien_nazwe(const std::string& z, const std::string& na) override {
        if (++zmiany_nazwy == nieudana_zmiana_nazwy) return false;
        return PlikiPosix::zmien_nazwe(z, na);
    }
    std::optional<std::string> utworz_obok(const std::string& obok, std::string_view bajty,
                                           std::optional<unsigned> tryb) override {
        if (++utworzenia == nieudane_utworzenie) return std::nullopt;
        return PlikiPosix::utworz_obok(obok, bajty, tryb);
    }
};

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
        para = {nazwy.c_str(), tresci.c_str()};
    }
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
            st.cel_linku.assign(cel, n > 0 ? std::size_t(n) : 0);
            if (stat(plik.c_str(), &info) == 0) st.rodzaj_i_tryb |= info.st_mode << 16;
        }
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

TEST_F(Magazyn, FirstSaveAndAppendsAreByteExact) {
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"pole", u"a*b"));
    EXPECT_EQ(bajty(nazwy), "pole\r\n");
    EXPECT_EQ(bajty(tresci), "a*b\r\n");
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"", u""));
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"pole", u"a*b"));
    EXPECT_EQ(bajty(nazwy), "pole\r\n\r\npole\r\n");
    EXPECT_EQ(bajty(tresci), "a*b\r\n\r\na*b\r\n");
    EXPECT_EQ(pozostale(), (std::set<std::string>{"nazwy.txt", "wzory.txt"}));
}

TEST_F(Magazyn, AppendEndsEveryOldLineWithCrLf) {
    zapisz(nazwy, "x\r\n\r\ny");
    zapisz(tresci, "1\n2\r3");
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"‰ Ö", u"Ö(x)+łą"));
    EXPECT_EQ(bajty(nazwy), "x\r\n\r\ny\r\n\x89 \xD6\r\n");
    EXPECT_EQ(bajty(tresci), "1\r\n2\r\n3\r\n\xD6(x)+\xB3\xB9\r\n");
}

TEST_F(Magazyn, EmptyFilesTakeTheEntryAlone) {
    zapisz(nazwy, "");
    zapisz(tresci, "");
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"n", u"b"));
    EXPECT_EQ(bajty(nazwy), "n\r\n");
    EXPECT_EQ(bajty(tresci), "b\r\n");
}

TEST_F(Magazyn, LineBreaksAndControlCharactersAreRemovedBeforeSaving) {
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"a\r\nb\tc\u0085", u"x\u2028+\ny\u007f"));
    EXPECT_EQ(bajty(nazwy), "abc\r\n");
    EXPECT_EQ(bajty(tresci), "x+y\r\n");
}

TEST_F(Magazyn, ReadingTakesEveryLineEnd) {
    struct Przypadek {
        std::string bajty;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nc", {"a", "", "c"}},
        {"\r\n", {""}},
        {"", {}},
        {"\xD6\x89\x81\x98", {"Ö‰\u0081\u0098"}},
    };
    for (const Przypadek& p : przypadki) {
        zapisz(nazwy, p.bajty);
        Lista lista = wczytaj_liste(pliki, nazwy);
        EXPECT_TRUE(lista.kompletna);
        std::vector<std::string> linie;
        for (auto& l : lista.pozycje) linie.push_back(s(l));
        EXPECT_EQ(linie, p.linie) << p.bajty;
    }
    Lista brak = wczytaj_liste(pliki, katalog + "/brak.txt");
    EXPECT_FALSE(brak.kompletna);
    EXPECT_TRUE(brak.pozycje.empty());
}

TEST_F(Magazyn, PairReadingStopsWhereTheNamesFail) {
    EXPECT_FALSE(wczytaj_pare(pliki, para).tresci);
    zapisz(nazwy, "a\r\nb\r\n");
    WczytanaPara bez_tresci = wczytaj_pare(pliki, para);
    EXPECT_EQ(bez_tresci.nazwy.size(), 2u);
    ASSERT_TRUE(bez_tresci.tresci);
    EXPECT_TRUE(bez_tresci.tresci->empty());
    zapisz(tresci, "1\r\n2\r\n");
    EXPECT_EQ(wczytaj_pare(pliki, para).tresci->size(), 2u);
}

TEST_F(Magazyn, ClearEmptiesBothAndSaveStartsAfresh) {
    ASSERT_TRUE(wyczysc_pliki(pliki, para));
    EXPECT_EQ(stan(nazwy).bajty, "");
    EXPECT_TRUE(stan(tresci).jest);
    zapisz(nazwy, "a\r\n");
    zapisz(tresci, "1\r\n");
    ASSERT_TRUE(wyczysc_pliki(pliki, para));
    EXPECT_EQ(bajty(nazwy), "");
    EXPECT_EQ(bajty(tresci), "");
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"n", u"b"));
    EXPECT_EQ(bajty(nazwy), "n\r\n");
    EXPECT_EQ(pozostale(), (std::set<std::string>{"nazwy.txt", "wzory.txt"}));
}

TEST_F(Magazyn, ReplacementKeepsModeAndLinks) {
    zapisz(katalog + "/cel.txt", "a\r\n");
    ASSERT_EQ(chmod((katalog + "/cel.txt").c_str(), 0640), 0);
    ASSERT_EQ(symlink("cel.txt", nazwy.c_str()), 0);
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"b", u"1"));
    Stan link = stan(nazwy);
    EXPECT_TRUE(S_ISLNK(link.rodzaj_i_tryb & 0xFFFF));
    EXPECT_EQ(link.cel_linku, "cel.txt");
    EXPECT_EQ(bajty(katalog + "/cel.txt"), "a\r\nb\r\n");
    EXPECT_EQ(stan(katalog + "/cel.txt").rodzaj_i_tryb & 07777, 0640u);
}

TEST_F(Magazyn, TheProgramsFilesAreInTheWorkingDirectory) {
    char poprzedni[4096];
    ASSERT_NE(getcwd(poprzedni, sizeof poprzedni), nullptr);
    ASSERT_EQ(chdir(katalog.c_str()), 0);
    bool zapisane = dopisz_do_pliku(pliki, pliki_wlasne, u"n", u"b");
    ASSERT_EQ(chdir(poprzedni), 0);
    EXPECT_TRUE(zapisane);
    EXPECT_EQ(bajty(nazwy), "n\r\n");
    EXPECT_EQ(bajty(tresci), "b\r\n");
}

// Every failure leaves both files as they were (bytes, mode, the very same file or link),
// leaves nothing behind, and returns at once.
class Awaria : public Magazyn {
protected:
    void sprawdz(const std::function<bool()>& operacja) {
        std::set<std::string> przed_pliki = pozostale();
        Stan przed_nazwy = stan(nazwy), przed_tresci = stan(tresci);
        alarm(10);   // a call that waits ends the test program
        EXPECT_FALSE(operacja());
        alarm(0);
        EXPECT_EQ(stan(nazwy), przed_nazwy);
        EXPECT_EQ(stan(tresci), przed_tresci);
        EXPECT_EQ(pozostale(), przed_pliki);
    }
    void oba_wpisy() {
        zapisz(nazwy, "stara\r\n");
        zapisz(tresci, "a*b\r\n");
    }
    bool zapis() { return dopisz_do_pliku(awaryjne, para, u"nowa", u"c"); }
    bool czyszczenie() { return wyczysc_pliki(awaryjne, para); }
    PlikiZAwaria awaryjne;
};

TEST_F(Awaria, DirectoryNamedLikeTheNamesFile) {
    ASSERT_EQ(mkdir(nazwy.c_str(), 0755), 0);
    zapisz(tresci, "a*b\r\n");
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
    EXPECT_FALSE(wczytaj_liste(pliki, nazwy).kompletna);
}

TEST_F(Awaria, BodiesFileWithoutOwnerWritePermission) {
    oba_wpisy();
    ASSERT_EQ(chmod(tresci.c_str(), 0444), 0);
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
}

TEST_F(Awaria, FifoNeverMakesACallWait) {
    zapisz(nazwy, "stara\r\n");
    ASSERT_EQ(mkfifo(tresci.c_str(), 0644), 0);
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
    alarm(10);
    Lista lista = wczytaj_liste(pliki, tresci);
    alarm(0);
    EXPECT_FALSE(lista.kompletna);
    ASSERT_EQ(symlink("wzory.txt", (katalog + "/do_fifo.txt").c_str()), 0);
    EXPECT_EQ(pliki.opisz(katalog + "/do_fifo.txt").rodzaj, Wpis::Rodzaj::inny);
}

TEST_F(Awaria, SymbolicLinksThatLeadNowhereOrToADirectory) {
    oba_wpisy();
    ASSERT_EQ(unlink(nazwy.c_str()), 0);
    ASSERT_EQ(symlink("nigdzie.txt", nazwy.c_str()), 0);
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
    ASSERT_EQ(unlink(nazwy.c_str()), 0);
    ASSERT_EQ(symlink("/", nazwy.c_str()), 0);
    sprawdz([&] { return zapis(); });
}

TEST_F(Awaria, LinkedFileWithoutOwnerWritePermission) {
    oba_wpisy();
    zapisz(katalog + "/cel.txt", "x\r\n");
    ASSERT_EQ(chmod((katalog + "/cel.txt").c_str(), 0400), 0);
    ASSERT_EQ(unlink(nazwy.c_str()), 0);
    ASSERT_EQ(symlink("cel.txt", nazwy.c_str()), 0);
    Stan cel = stan(katalog + "/cel.txt");
    sprawdz([&] { return zapis(); });
    EXPECT_EQ(stan(katalog + "/cel.txt"), cel);
}

TEST_F(Awaria, TextThatCp1250CannotHold) {
    oba_wpisy();
    sprawdz([&] { return dopisz_do_pliku(awaryjne, para, u"π", u"a"); });
    sprawdz([&] { return dopisz_do_pliku(awaryjne, para, u"a", u"x→y"); });
}

TEST_F(Awaria, FailureBetweenTheTwoRenames) {
    oba_wpisy();
    ASSERT_EQ(chmod(nazwy.c_str(), 0640), 0);
    awaryjne.nieudana_zmiana_nazwy = 2;
    sprawdz([&] { return zapis(); });
    awaryjne.zmiany_nazwy = 0;
    sprawdz([&] { return czyszczenie(); });
}

TEST_F(Awaria, FailureBetweenTheTwoRenamesOfAFirstSave) {
    awaryjne.nieudana_zmiana_nazwy = 2;
    sprawdz([&] { return zapis(); });
    EXPECT_FALSE(stan(nazwy).jest);
    awaryjne.zmiany_nazwy = 0;
    zapisz(tresci, "a*b\r\n");   // only the bodies exist: the clear renames the bodies first
    sprawdz([&] { return czyszczenie(); });
}

TEST_F(Awaria, FailureAtAnyOtherStep) {
    oba_wpisy();
    for (int krok = 1; krok <= 2; ++krok) {
        SCOPED_TRACE(krok);
        awaryjne = PlikiZAwaria{};
        awaryjne.nieudane_utworzenie = krok;
        sprawdz([&] { return zapis(); });
    }
    awaryjne = PlikiZAwaria{};
    awaryjne.nieudana_zmiana_nazwy = 1;
    sprawdz([&] { return zapis(); });
}

}  // namespace
}  // namespace numerion::formulas
