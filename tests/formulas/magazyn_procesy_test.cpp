// The own-formula pair between processes: a copy of the program killed half way through a
// change, two copies saving at once, and a lock that another holds.
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "formulas/katalog_magazynu.h"
#include "support/u16.h"

namespace numerion::formulas {
namespace {

using test::s;

// The real filesystem in a child process that ends at a chosen call, before making it.
class PlikiDoSmierci : public PlikiPosix {
public:
    int smierc = 0;             // the call that is never made (counted from 1); 0: none
    std::string smierc_przed;   // or the rename onto this path
    int wywolania = 0;

    Wpis opisz(const std::string& p) override { return krok(), PlikiPosix::opisz(p); }
    Odczyt czytaj(const std::string& p) override { return krok(), PlikiPosix::czytaj(p); }
    bool utworz(const std::string& p, std::string_view b, std::optional<unsigned> t) override {
        return krok(), PlikiPosix::utworz(p, b, t);
    }
    bool zachowaj(const std::string& p, const std::string& k, unsigned t) override {
        return krok(), PlikiPosix::zachowaj(p, k, t);
    }
    bool zmien_nazwe(const std::string& z, const std::string& na) override {
        if (na == smierc_przed) _exit(0);
        return krok(), PlikiPosix::zmien_nazwe(z, na);
    }
    bool usun(const std::string& p) override { return krok(), PlikiPosix::usun(p); }
    bool synchronizuj_katalog(const std::string& k) override {
        return krok(), PlikiPosix::synchronizuj_katalog(k);
    }
    std::optional<int> zablokuj(const std::string& p, Blokada r, std::chrono::milliseconds c) override {
        return krok(), PlikiPosix::zablokuj(p, r, c);
    }

private:
    void krok() {
        if (++wywolania == smierc) _exit(0);
    }
};

constexpr int dokonczona = 3;   // the child's exit status when it got through the change

// Runs the change in a child process; its exit status: 0 killed, dokonczona when done.
int w_procesie(const std::function<bool()>& zmiana) {
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        zmiana();
        _exit(dokonczona);
    }
    int status = 0;
    waitpid(dziecko, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Procesy : public Magazyn {
protected:
    std::string tekst(const std::string& plik) { return stan(plik).jest ? bajty(plik) : "(brak)"; }
    // Only the pair and its lock file.
    void bez_pozostalosci() {
        std::set<std::string> dozwolone{"nazwy.txt", "wzory.txt", "wzory.lock"};
        for (const std::string& nazwa : pozostale()) EXPECT_TRUE(dozwolone.count(nazwa)) << nazwa;
    }
};

TEST_F(Procesy, KilledBetweenTheTwoRenamesThenRepairedByTheNextOperation) {
    struct Przypadek {
        const char* co;
        bool zapis;                      // the killed change: a save, else a clear
        const char* smierc_przed;        // the rename it never makes
        const char* nastepna;            // "odczyt", "zapis" or "czyszczenie"
        std::string nazwy_po, tresci_po;
    };
    const Przypadek przypadki[] = {
        {"save, then a reading", true, "wzory.txt", "odczyt", "a\r\nn\r\n", "1\r\nt\r\n"},
        {"save, then a save", true, "wzory.txt", "zapis", "a\r\nn\r\nm\r\n", "1\r\nt\r\nu\r\n"},
        {"clear, then a reading", false, "nazwy.txt", "odczyt", "", ""},
        {"clear, then a save", false, "nazwy.txt", "zapis", "m\r\n", "u\r\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        zapisz(nazwy, "a\r\n");
        zapisz(tresci, "1\r\n");
        PlikiDoSmierci umierajace;
        umierajace.smierc_przed = katalog + "/" + p.smierc_przed;
        ASSERT_EQ(w_procesie([&] {
                      return p.zapis ? dopisz_do_pliku(umierajace, para, u"n", u"t")
                                     : wyczysc_pliki(umierajace, para);
                  }),
                  0);
        // What a crash there leaves: one file new, the other old, and leftovers.
        EXPECT_NE(pozostale().size(), 3u);
        EXPECT_NE(linie(bajty(nazwy)).size(), linie(bajty(tresci)).size());

        if (std::string(p.nastepna) == "odczyt") {
            WczytanaPara wczytana = wczytaj_pare(pliki, para);
            ASSERT_TRUE(wczytana.tresci);
            EXPECT_EQ(wczytana.nazwy.size(), wczytana.tresci->size());
        } else {
            EXPECT_TRUE(dopisz_do_pliku(pliki, para, u"m", u"u"));
        }
        EXPECT_EQ(bajty(nazwy), p.nazwy_po);
        EXPECT_EQ(bajty(tresci), p.tresci_po);
        bez_pozostalosci();
    }
}

// Killed before each call of a save in turn: the next operation finds either the old pair
// or the new one, never a mix, and nothing left over.
TEST_F(Procesy, KilledAtAnyStep) {
    for (int smierc = 1;; ++smierc) {
        SCOPED_TRACE(smierc);
        zapisz(nazwy, "a\r\n");
        zapisz(tresci, "1\r\n");
        PlikiDoSmierci umierajace;
        umierajace.smierc = smierc;
        const int status = w_procesie([&] { return dopisz_do_pliku(umierajace, para, u"n", u"t"); });
        ASSERT_TRUE(status == 0 || status == dokonczona);

        const bool odczyt = smierc % 2 == 1;   // the reading and the save both repair
        if (odczyt) {
            WczytanaPara wczytana = wczytaj_pare(pliki, para);
            ASSERT_TRUE(wczytana.tresci);
        } else {
            ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"m", u"u"));
        }
        const std::string po_nazwy = odczyt ? "" : "m\r\n", po_tresci = odczyt ? "" : "u\r\n";
        const bool stara = bajty(nazwy) == "a\r\n" + po_nazwy && bajty(tresci) == "1\r\n" + po_tresci;
        const bool nowa = bajty(nazwy) == "a\r\nn\r\n" + po_nazwy &&
                          bajty(tresci) == "1\r\nt\r\n" + po_tresci;
        EXPECT_TRUE(stara || nowa) << tekst(nazwy) << " | " << tekst(tresci);
        if (status == dokonczona) {
            EXPECT_TRUE(nowa);
        }
        bez_pozostalosci();
        if (status == dokonczona) break;
        ASSERT_LT(smierc, 100);
    }
}

TEST_F(Procesy, KilledAtAnyStepOfAFirstSave) {
    for (int smierc = 1;; ++smierc) {
        SCOPED_TRACE(smierc);
        unlink(nazwy.c_str());
        unlink(tresci.c_str());
        PlikiDoSmierci umierajace;
        umierajace.smierc = smierc;
        const int status = w_procesie([&] { return dopisz_do_pliku(umierajace, para, u"n", u"t"); });
        WczytanaPara wczytana = wczytaj_pare(pliki, para);
        const bool brak = !stan(nazwy).jest && !stan(tresci).jest;
        const bool nowa = stan(nazwy).jest && bajty(nazwy) == "n\r\n" && bajty(tresci) == "t\r\n";
        EXPECT_TRUE(brak || nowa) << tekst(nazwy) << " | " << tekst(tresci);
        EXPECT_EQ(wczytana.nazwy.size(), nowa ? 1u : 0u);
        bez_pozostalosci();
        if (status == dokonczona) break;
        ASSERT_LT(smierc, 100);
    }
}

// Two copies of the program saving at once lose nothing and pair every name with its body.
TEST_F(Procesy, TwoProcessesSavingAtOnce) {
    constexpr int zapisy = 300;
    pid_t dzieci[2];
    for (int kto = 0; kto < 2; ++kto) {
        dzieci[kto] = fork();
        if (dzieci[kto] == 0) {
            PlikiPosix wlasne;
            int nieudane = 0;
            for (int i = 0; i < zapisy; ++i) {
                const std::string n = std::to_string(kto) + "-" + std::to_string(i);
                if (!dopisz_do_pliku(wlasne, para, test::u("n" + n), test::u("t" + n))) ++nieudane;
            }
            _exit(nieudane == 0 ? 0 : 1);
        }
    }
    for (pid_t dziecko : dzieci) {
        int status = 0;
        waitpid(dziecko, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    WczytanaPara wczytana = wczytaj_pare(pliki, para);
    ASSERT_TRUE(wczytana.tresci);
    ASSERT_EQ(wczytana.nazwy.size(), 2u * zapisy);
    ASSERT_EQ(wczytana.tresci->size(), 2u * zapisy);
    int nastepny[2] = {0, 0};
    for (std::size_t k = 0; k < wczytana.nazwy.size(); ++k) {
        const std::string nazwa = s(wczytana.nazwy[k]);
        ASSERT_EQ("t" + nazwa.substr(1), s((*wczytana.tresci)[k])) << k;
        const int kto = nazwa[1] - '0';
        ASSERT_TRUE(kto == 0 || kto == 1) << nazwa;
        EXPECT_EQ(nazwa.substr(3), std::to_string(nastepny[kto]++));
    }
    bez_pozostalosci();
}

// Another copy holds the lock: a save waits for it, up to 2 s, and then fails; a reading
// goes on without it after the wait.
TEST_F(Procesy, LockHeldByAnother) {
    zapisz(nazwy, "a\r\n");
    zapisz(tresci, "1\r\n");
    const int inny = open((katalog + "/wzory.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(inny, 0);
    ASSERT_EQ(flock(inny, LOCK_EX), 0);
    alarm(20);
    EXPECT_FALSE(dopisz_do_pliku(pliki, para, u"n", u"t"));
    EXPECT_EQ(wczytaj_pare(pliki, para).nazwy.size(), 1u);
    EXPECT_EQ(bajty(nazwy), "a\r\n");
    EXPECT_EQ(bajty(tresci), "1\r\n");

    // Let go while a save waits: it goes through.
    std::thread puszcza([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        flock(inny, LOCK_UN);
    });
    EXPECT_TRUE(dopisz_do_pliku(pliki, para, u"n", u"t"));
    puszcza.join();
    EXPECT_EQ(bajty(nazwy), "a\r\nn\r\n");

    // A shared holder lets a reading through at once, but no change.
    ASSERT_EQ(flock(inny, LOCK_SH), 0);
    EXPECT_EQ(wczytaj_pare(pliki, para).nazwy.size(), 2u);
    EXPECT_FALSE(dopisz_do_pliku(pliki, para, u"m", u"u"));
    alarm(0);
    close(inny);
    EXPECT_EQ(bajty(tresci), "1\r\nt\r\n");
}

// The lock file must be a regular file; without any lock a reading still reads, and
// repairs nothing.
TEST_F(Procesy, LockThatCannotBeHad) {
    zapisz(nazwy, "a\r\n");
    zapisz(tresci, "1\r\n");
    zapisz(katalog + "/.nazwy.txt.nowy", "a\r\nb\r\n");   // a crash's leftover
    ASSERT_EQ(mkdir((katalog + "/wzory.lock").c_str(), 0755), 0);
    EXPECT_FALSE(dopisz_do_pliku(pliki, para, u"n", u"t"));
    EXPECT_FALSE(wyczysc_pliki(pliki, para));
    WczytanaPara wczytana = wczytaj_pare(pliki, para);
    EXPECT_EQ(wczytana.nazwy.size(), 1u);
    ASSERT_TRUE(wczytana.tresci);
    EXPECT_EQ(wczytana.tresci->size(), 1u);
    EXPECT_EQ(bajty(nazwy), "a\r\n");
    EXPECT_TRUE(stan(katalog + "/.nazwy.txt.nowy").jest);
}

}  // namespace
}  // namespace numerion::formulas
