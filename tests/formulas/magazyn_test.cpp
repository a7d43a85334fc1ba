/*
 * Tests the own-formula store. dopisz_do_pliku appends one name and its body to the names and
 * bodies files, wyczysc_pliki empties both, and wczytaj_liste and wczytaj_pare read them back.
 * Every call goes through a SystemPlikow object: the tests use the real PlikiPosix, or subclasses
 * that make a chosen rename or create fail, or make every read throw std::bad_alloc. The Magazyn
 * fixture supplies a fresh directory and Stan snapshots, so a test compares bytes, mode, inode and
 * link target before and after. The Awaria fixture wraps each failing operation in that comparison
 * and a timeout.
 */
#include "formulas/magazyn.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "formulas/katalog_magazynu.h"
#include "support/u16.h"

namespace numerion::formulas {
namespace {

using test::s;

// The real filesystem, with one chosen call made to fail.
class PlikiZAwaria : public PlikiPosix {
public:
    // The counter keeps going across calls, so a test that runs a second operation on the same
    // object resets zmiany_nazwy first.
    std::set<int> nieudane_zmiany_nazwy;   // which renames fail, counted from 1
    int nieudane_utworzenie = 0;     // which new file cannot be written (the two files, then the
                                     // commit marker); 0: none
    int zmiany_nazwy = 0;
    int utworzenia = 0;

    // The counter is raised before the check, so the first rename is number 1. A chosen rename
    // returns false without touching the filesystem.
    bool zmien_nazwe(const std::string& z, const std::string& na) override {
        if (nieudane_zmiany_nazwy.count(++zmiany_nazwy)) return false;
        return PlikiPosix::zmien_nazwe(z, na);
    }
    bool utworz(const std::string& sciezka, std::string_view bajty,
                std::optional<unsigned> tryb) override {
        // Same numbering for creates: the first create made by an operation is number 1.
        if (++utworzenia == nieudane_utworzenie) return false;
        return PlikiPosix::utworz(sciezka, bajty, tryb);
    }
};

// An empty name and body still add one empty line to each file, keeping line numbers in step.
// Afterwards the directory holds only the pair and wzory.lock, which the store leaves in place.
TEST_F(Magazyn, FirstSaveAndAppendsAreByteExact) {
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"pole", u"a*b"));
    EXPECT_EQ(bajty(nazwy), "pole\r\n");
    EXPECT_EQ(bajty(tresci), "a*b\r\n");
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"", u""));
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"pole", u"a*b"));
    EXPECT_EQ(bajty(nazwy), "pole\r\n\r\npole\r\n");
    EXPECT_EQ(bajty(tresci), "a*b\r\n\r\na*b\r\n");
    EXPECT_EQ(pozostale(), (std::set<std::string>{"nazwy.txt", "wzory.txt", "wzory.lock"}));
}

// Old lines ended by a bare LF, by a bare CR or by nothing are rewritten with CR LF. For example,
// "1\n2\r3" becomes "1\r\n2\r\n3\r\n" before the new entry. Characters beyond ASCII go out as the
// single bytes shown on the right.
TEST_F(Magazyn, AppendEndsEveryOldLineWithCrLf) {
    zapisz(nazwy, "x\r\n\r\ny");
    zapisz(tresci, "1\n2\r3");
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"‰ Ö", u"Ö(x)+łą"));
    EXPECT_EQ(bajty(nazwy), "x\r\n\r\ny\r\n\x89 \xD6\r\n");
    EXPECT_EQ(bajty(tresci), "1\r\n2\r\n3\r\n\xD6(x)+\xB3\xB9\r\n");
}

// An empty file has no last line to end, so only the entry is written.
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

// The reader treats CR LF, a lone LF and a lone CR each as one line end, and a final line end adds
// no empty line. So "\n\r" is two empty lines, and "a\n\r\nb\r\r\n" gives a, "", b, "". Bytes
// above 0x7F come back as single characters.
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
        {"a\r", {"a"}},
        {"\r", {""}},
        {"\n\r", {"", ""}},
        {"a\n\r\nb\r\r\n", {"a", "", "b", ""}},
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
    // A missing file is an incomplete list with no entries.
    Lista brak = wczytaj_liste(pliki, katalog + "/brak.txt");
    EXPECT_FALSE(brak.kompletna);
    EXPECT_TRUE(brak.pozycje.empty());
}

// With neither file present, tresci is empty; with names but no bodies file, tresci is present but
// holds no entries.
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

// A clear with no files creates both, empty, and a later save writes the entry alone.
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
    EXPECT_EQ(pozostale(), (std::set<std::string>{"nazwy.txt", "wzory.txt", "wzory.lock"}));
}

// The names file is a link to cel.txt, mode 0640. The save writes through the link: the link stays
// a link to the same target, and the target gets the new line and keeps 0640.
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

// pliki_wlasne names the pair relative to the working directory. The directory is switched back
// before any EXPECT, so a failure cannot leave the test program elsewhere.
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

// Lines counted as the reader counts them; the shorter file gets empty entries at its end
// before the new entry, so the new name and body share one line number.
TEST_F(Magazyn, OutOfStepPairIsEvenedOutBeforeAppending) {
    // nullopt means the file is removed before the save.
    struct Przypadek {
        std::optional<std::string> nazwy_przed, tresci_przed;   // nullopt: no file
        std::string nazwy_po, tresci_po;
    };
    // For example, in the first case the names have two lines and the bodies one, so one empty
    // body line goes in before t. In the third case "a\rb" counts as two lines, so the empty
    // bodies file gets two.
    const Przypadek przypadki[] = {
        {"a\r\nb\r\n", "1\r\n", "a\r\nb\r\nn\r\n", "1\r\n\r\nt\r\n"},
        {"a\r\n", "1\r\n2\r\n3\r\n", "a\r\n\r\n\r\nn\r\n", "1\r\n2\r\n3\r\nt\r\n"},
        {"a\rb", "", "a\r\nb\r\nn\r\n", "\r\n\r\nt\r\n"},
        {"a\nb\n", std::nullopt, "a\r\nb\r\nn\r\n", "\r\n\r\nt\r\n"},
        {std::nullopt, "1\r\n", "\r\nn\r\n", "1\r\nt\r\n"},
        {"a\r\n", "1\r\n", "a\r\nn\r\n", "1\r\nt\r\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwy_po + " | " + p.tresci_po);
        unlink(nazwy.c_str());
        unlink(tresci.c_str());
        if (p.nazwy_przed) zapisz(nazwy, *p.nazwy_przed);
        if (p.tresci_przed) zapisz(tresci, *p.tresci_przed);
        ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"n", u"t"));
        EXPECT_EQ(bajty(nazwy), p.nazwy_po);
        EXPECT_EQ(bajty(tresci), p.tresci_po);
        // Read back, the pair has equal lengths and ends with the new entry.
        WczytanaPara wczytana = wczytaj_pare(pliki, para);
        ASSERT_TRUE(wczytana.tresci);
        ASSERT_EQ(wczytana.nazwy.size(), wczytana.tresci->size());
        EXPECT_EQ(s(wczytana.nazwy.back()), "n");
        EXPECT_EQ(s(wczytana.tresci->back()), "t");
    }
}

// The setuid, setgid and sticky bits are dropped on replacement: 07755 becomes 0755 and 02640
// becomes 0640. A clear drops them too, 04600 becoming 0600.
TEST_F(Magazyn, ReplacementNeverTakesSetuidSetgidOrSticky) {
    zapisz(nazwy, "a\r\n");
    zapisz(tresci, "1\r\n");
    ASSERT_EQ(chmod(nazwy.c_str(), 07755), 0);
    ASSERT_EQ(chmod(tresci.c_str(), 02640), 0);
    // Had the filesystem refused the bits, the check below would prove nothing.
    ASSERT_EQ(stan(nazwy).rodzaj_i_tryb & 07777, 07755u);   // the filesystem kept them
    ASSERT_TRUE(dopisz_do_pliku(pliki, para, u"b", u"2"));
    EXPECT_EQ(stan(nazwy).rodzaj_i_tryb & 07777, 0755u);
    EXPECT_EQ(stan(tresci).rodzaj_i_tryb & 07777, 0640u);
    ASSERT_EQ(chmod(nazwy.c_str(), 04600), 0);
    ASSERT_TRUE(wyczysc_pliki(pliki, para));
    EXPECT_EQ(stan(nazwy).rodzaj_i_tryb & 07777, 0600u);
}

// A file beyond 16 MiB (here sparse: no such amount is written) is never read into memory:
// a reading gives no entries of either file, a save fails and changes nothing, a clear,
// which reads nothing, still empties the pair.
TEST_F(Magazyn, FilesBeyondSixteenMebibytes) {
    // One byte past the limit, and 3 GiB, which a signed 32-bit size cannot hold. truncate makes
    // the file sparse, so nothing is written.
    const off_t rozmiary[] = {off_t(najwiekszy_plik) + 1, off_t(3) << 30};
    for (const std::string* duzy : {&nazwy, &tresci}) {
        for (off_t rozmiar : rozmiary) {
            SCOPED_TRACE(*duzy + " " + std::to_string(rozmiar));
            zapisz(nazwy, "a\r\n");
            zapisz(tresci, "1\r\n");
            ASSERT_EQ(truncate(duzy->c_str(), rozmiar), 0);
            const std::string* maly = duzy == &nazwy ? &tresci : &nazwy;
            const Stan przed_malego = stan(*maly);
            struct stat przed_duzego {};
            ASSERT_EQ(stat(duzy->c_str(), &przed_duzego), 0);

            // Even when only the bodies file is too large, the reading gives no names either.
            WczytanaPara wczytana = wczytaj_pare(pliki, para);
            EXPECT_TRUE(wczytana.nazwy.empty());
            ASSERT_TRUE(wczytana.tresci);
            EXPECT_TRUE(wczytana.tresci->empty());
            Lista lista = wczytaj_liste(pliki, *duzy);
            EXPECT_TRUE(lista.pozycje.empty());
            EXPECT_FALSE(lista.kompletna);

            // The large file keeps its inode and size, so it was neither replaced nor rewritten.
            EXPECT_FALSE(dopisz_do_pliku(pliki, para, u"b", u"2"));
            EXPECT_EQ(stan(*maly), przed_malego);
            struct stat po {};
            ASSERT_EQ(stat(duzy->c_str(), &po), 0);
            EXPECT_EQ(po.st_ino, przed_duzego.st_ino);
            EXPECT_EQ(po.st_size, przed_duzego.st_size);

            // The clear reads nothing, so the size does not stop it.
            EXPECT_TRUE(wyczysc_pliki(pliki, para));
            EXPECT_EQ(bajty(nazwy), "");
            EXPECT_EQ(bajty(tresci), "");
        }
    }
}

// truncate fills the file with zero bytes and no line end, so the limit is inclusive: one entry of
// exactly najwiekszy_plik characters.
TEST_F(Magazyn, SixteenMebibytesExactlyAreRead) {
    zapisz(nazwy, "");
    ASSERT_EQ(truncate(nazwy.c_str(), off_t(najwiekszy_plik)), 0);
    zapisz(tresci, "1\r\n");
    WczytanaPara wczytana = wczytaj_pare(pliki, para);
    ASSERT_EQ(wczytana.nazwy.size(), 1u);
    EXPECT_EQ(wczytana.nazwy[0].size(), najwiekszy_plik);
}

// A save that would take either file past 16 MiB fails and changes nothing: the next reading
// would refuse the file and list no formula at all. One that ends at the limit exactly is
// kept and read back.
TEST_F(Magazyn, ASaveNeverTakesAFilePastSixteenMebibytes) {
    // With limit L, dluga plus CR LF is L-50 bytes, and an entry of w characters adds w+2. So 100
    // gives L+52, 49 gives L+1, and 48 ends at L exactly.
    const std::string dluga(najwiekszy_plik - 52, 'n');   // with its CR LF, 50 bytes short
    struct Przypadek {
        const std::string* duzy;
        std::size_t wpis;   // the entry's length in the large file
        bool udany;
    } przypadki[] = {
        {&nazwy, 100, false}, {&tresci, 100, false},   // 52 bytes past the limit
        {&nazwy, 49, false},                            // one byte past it
        {&nazwy, 48, true},   {&tresci, 48, true},      // up to it exactly
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE((p.duzy == &nazwy ? "names " : "bodies ") + std::to_string(p.wpis));
        const std::string* maly = p.duzy == &nazwy ? &tresci : &nazwy;
        zapisz(*p.duzy, dluga + "\r\n");
        zapisz(*maly, "a\r\n");
        const Stan przed_duzego = stan(*p.duzy), przed_malego = stan(*maly);
        const std::u16string wpis(p.wpis, u'x');

        const bool zapisany = p.duzy == &nazwy ? dopisz_do_pliku(pliki, para, wpis, u"1")
                                               : dopisz_do_pliku(pliki, para, u"b", wpis);
        EXPECT_EQ(zapisany, p.udany);
        // Success or failure, no temporary file is left behind.
        EXPECT_EQ(pozostale(), (std::set<std::string>{"nazwy.txt", "wzory.txt", "wzory.lock"}));
        WczytanaPara wczytana = wczytaj_pare(pliki, para);
        ASSERT_TRUE(wczytana.tresci);
        if (p.udany) {
            EXPECT_EQ(bajty(*p.duzy).size(), najwiekszy_plik);
            ASSERT_EQ(wczytana.nazwy.size(), 2u);
            EXPECT_EQ(wczytana.tresci->size(), 2u);
            continue;
        }
        EXPECT_EQ(stan(*p.duzy), przed_duzego);
        EXPECT_EQ(stan(*maly), przed_malego);
        // The earlier formulas are still listed, and a smaller entry still fits.
        ASSERT_EQ(wczytana.nazwy.size(), 1u);
        EXPECT_EQ(wczytana.tresci->size(), 1u);
        // The earlier long entry is read back whole.
        EXPECT_EQ((p.duzy == &nazwy ? wczytana.nazwy : *wczytana.tresci)[0].size(), dluga.size());
        // A three-byte line still fits under the limit, so the store is not stuck after a refused
        // save.
        EXPECT_TRUE(dopisz_do_pliku(pliki, para, u"c", u"3"));
    }
}

// A link at the lock file is never followed: a dangling one would make a save create the
// file it names, wherever that is. The save and the clear fail, a reading still reads.
TEST_F(Magazyn, ALinkAtTheLockFileIsNeverFollowed) {
    zapisz(nazwy, "a\r\n");
    zapisz(tresci, "1\r\n");
    const std::string blokada = katalog + "/wzory.lock";
    const std::string dokad = katalog + "/cel.lock";
    // The lock link is tried both dangling and pointing at an existing file.
    for (const bool cel_istnieje : {false, true}) {
        SCOPED_TRACE(cel_istnieje ? "to a file" : "dangling");
        if (cel_istnieje) zapisz(dokad, "x");
        ASSERT_EQ(symlink("cel.lock", blokada.c_str()), 0);
        const Stan przed_nazw = stan(nazwy), przed_tresci = stan(tresci), przed_celu = stan(dokad);

        EXPECT_FALSE(dopisz_do_pliku(pliki, para, u"b", u"2"));
        EXPECT_FALSE(wyczysc_pliki(pliki, para));
        // When the link dangles, cel.lock is still absent afterwards, so nothing was created
        // through it.
        EXPECT_EQ(stan(dokad), przed_celu);
        EXPECT_EQ(stan(nazwy), przed_nazw);
        EXPECT_EQ(stan(tresci), przed_tresci);
        EXPECT_EQ(wczytaj_pare(pliki, para).nazwy.size(), 1u);
        // The link is removed so the next round can make it again.
        ASSERT_EQ(unlink(blokada.c_str()), 0);
    }
}

// The real filesystem, whose reading runs out of memory.
class PlikiBezPamieci : public PlikiPosix {
public:
    // Every read fails as if memory ran out.
    Odczyt czytaj(const std::string&) override { throw std::bad_alloc(); }
};

// The exception stays inside the store. Reading gives empty lists, the save fails and leaves both
// files as they were, and the clear, which reads nothing, still succeeds.
TEST_F(Magazyn, NoExceptionLeavesTheStore) {
    zapisz(nazwy, "a\r\n");
    zapisz(tresci, "1\r\n");
    PlikiBezPamieci bez_pamieci;
    WczytanaPara wczytana = wczytaj_pare(bez_pamieci, para);
    EXPECT_TRUE(wczytana.nazwy.empty());
    ASSERT_TRUE(wczytana.tresci);
    EXPECT_TRUE(wczytana.tresci->empty());
    EXPECT_FALSE(wczytaj_liste(bez_pamieci, nazwy).kompletna);
    EXPECT_FALSE(dopisz_do_pliku(bez_pamieci, para, u"b", u"2"));
    EXPECT_EQ(bajty(nazwy), "a\r\n");
    EXPECT_EQ(bajty(tresci), "1\r\n");
    EXPECT_TRUE(wyczysc_pliki(bez_pamieci, para));
    EXPECT_EQ(bajty(nazwy), "");
}

// Where no hard link can be made (here: across filesystems), the kept copy is a copy with
// the file's bytes and the given mode; running out of memory for it is a plain failure.
TEST_F(Magazyn, KeptCopyWithoutAHardLink) {
    // A file on /dev/shm lies on another filesystem from /tmp on most systems; the test skips when
    // /dev/shm is missing or shares the device.
    char wzor[] = "/dev/shm/numerion-kopia-XXXXXX";
    const int fd = mkstemp(wzor);
    if (fd < 0) GTEST_SKIP() << "no /dev/shm";
    close(fd);
    const std::string inny = wzor;
    struct stat tam {}, tu {};
    stat(inny.c_str(), &tam);
    stat(katalog.c_str(), &tu);
    if (tam.st_dev == tu.st_dev) {
        unlink(inny.c_str());
        GTEST_SKIP() << "one filesystem";
    }
    zapisz(inny, "a\r\n");
    EXPECT_TRUE(pliki.zachowaj(inny, katalog + "/kopia", 0640));
    EXPECT_EQ(bajty(katalog + "/kopia"), "a\r\n");
    EXPECT_EQ(stan(katalog + "/kopia").rodzaj_i_tryb & 07777, 0640u);
    PlikiBezPamieci bez_pamieci;
    // With reads failing, the copy cannot be made: zachowaj returns false and creates no file.
    EXPECT_FALSE(bez_pamieci.zachowaj(inny, katalog + "/kopia2", 0640));
    EXPECT_FALSE(stan(katalog + "/kopia2").jest);
    unlink(inny.c_str());
}

// Every failure leaves both files as they were (bytes, mode, the very same file or link),
// leaves nothing behind but the lock file, and returns at once.
class Awaria : public Magazyn {
protected:
    // The lock file is added on both sides, so its creation does not count as a leftover. Then
    // every other name, and both files' snapshots, must match.
    void sprawdz(const std::function<bool()>& operacja) {
        std::set<std::string> przed_pliki = pozostale();
        przed_pliki.insert("wzory.lock");
        Stan przed_nazwy = stan(nazwy), przed_tresci = stan(tresci);
        alarm(10);   // a call that waits ends the test program
        EXPECT_FALSE(operacja());
        alarm(0);
        EXPECT_EQ(stan(nazwy), przed_nazwy);
        EXPECT_EQ(stan(tresci), przed_tresci);
        std::set<std::string> po = pozostale();
        po.insert("wzory.lock");
        EXPECT_EQ(po, przed_pliki);
    }
    void oba_wpisy() {
        zapisz(nazwy, "stara\r\n");
        zapisz(tresci, "a*b\r\n");
    }
    // Both helpers run through awaryjne, so a test sets which call fails before calling them.
    bool zapis() { return dopisz_do_pliku(awaryjne, para, u"nowa", u"c"); }
    bool czyszczenie() { return wyczysc_pliki(awaryjne, para); }
    PlikiZAwaria awaryjne;
};

// A directory at the names path fails the save, the clear and a complete reading.
TEST_F(Awaria, DirectoryNamedLikeTheNamesFile) {
    ASSERT_EQ(mkdir(nazwy.c_str(), 0755), 0);
    zapisz(tresci, "a*b\r\n");
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
    EXPECT_FALSE(wczytaj_liste(pliki, nazwy).kompletna);
}

// Only the owner's write bit is missing on the bodies file; the save and the clear both fail and
// change nothing.
TEST_F(Awaria, BodiesFileWithoutOwnerWritePermission) {
    oba_wpisy();
    ASSERT_EQ(chmod(tresci.c_str(), 0444), 0);
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
}

// Opening a FIFO could block. The alarm ends the program if the reading waits, and through a link
// opisz classifies the FIFO as inny.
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

// Both a link to a missing file and a link to the root directory are refused.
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

// The link's target is 0400; the save fails and the target keeps its bytes and mode.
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

// Both paths lead to one file, so a change would write both lists into it; both operations refuse
// it.
TEST_F(Awaria, BothNamesLeadToOneFile) {
    zapisz(katalog + "/jeden.txt", "a\r\n");
    ASSERT_EQ(symlink("jeden.txt", nazwy.c_str()), 0);
    ASSERT_EQ(symlink("jeden.txt", tresci.c_str()), 0);
    sprawdz([&] { return zapis(); });
    sprawdz([&] { return czyszczenie(); });
    EXPECT_EQ(bajty(katalog + "/jeden.txt"), "a\r\n");
}

// One character in the name and one in the body cannot be saved; each save fails and changes
// nothing.
TEST_F(Awaria, TextThatCp1250CannotHold) {
    oba_wpisy();
    sprawdz([&] { return dopisz_do_pliku(awaryjne, para, u"π", u"a"); });
    sprawdz([&] { return dopisz_do_pliku(awaryjne, para, u"a", u"x→y"); });
}

TEST_F(Awaria, FailureBetweenTheTwoRenames) {
    oba_wpisy();
    ASSERT_EQ(chmod(nazwy.c_str(), 0640), 0);
    // The second rename fails after the first has already replaced one file, so that file has to
    // be put back. Mode 0640 makes the restored mode part of what sprawdz compares.
    awaryjne.nieudane_zmiany_nazwy = {2};
    sprawdz([&] { return zapis(); });
    // The counter carries over, so it is reset for the clear's own second rename to fail.
    awaryjne.zmiany_nazwy = 0;
    sprawdz([&] { return czyszczenie(); });
}

TEST_F(Awaria, FailureBetweenTheTwoRenamesOfAFirstSave) {
    awaryjne.nieudane_zmiany_nazwy = {2};
    sprawdz([&] { return zapis(); });
    // The names file, absent before, is absent afterwards too.
    EXPECT_FALSE(stan(nazwy).jest);
    awaryjne.zmiany_nazwy = 0;
    zapisz(tresci, "a*b\r\n");   // only the bodies exist: the clear renames the bodies first
    sprawdz([&] { return czyszczenie(); });
}

TEST_F(Awaria, FailureAtAnyOtherStep) {
    oba_wpisy();
    // A fresh object for each step resets both counters, so only the krok-th create fails.
    for (int krok = 1; krok <= 3; ++krok) {
        SCOPED_TRACE(krok);
        awaryjne = PlikiZAwaria{};
        awaryjne.nieudane_utworzenie = krok;
        sprawdz([&] { return zapis(); });
    }
    awaryjne = PlikiZAwaria{};
    // Then the first rename fails, before either file has been replaced.
    awaryjne.nieudane_zmiany_nazwy = {1};
    sprawdz([&] { return zapis(); });
}

// The second rename fails, and so does the fourth, which puts the first file back. The
// change reports failure and leaves its undo to the next reading, which shows the pair as it
// was: no name without its body, no body lost.
TEST_F(Magazyn, PutBackThatFailsIsLeftToTheNextReading) {
    struct Przypadek {
        const char* co;
        std::function<bool(SystemPlikow&)> zmiana;
        std::vector<std::u16string> nazwy, tresci;
    };
    const Przypadek przypadki[] = {
        {"save", [&](SystemPlikow& fs) { return dopisz_do_pliku(fs, para, u"nowa", u"c"); }, {u"stara"}, {u"a*b"}},
        {"clear", [&](SystemPlikow& fs) { return wyczysc_pliki(fs, para); }, {u"a", u"b", u"c"}, {u"1", u"2", u"3"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        std::string bajty_nazw, bajty_tresci;
        // Builds the bytes from ASCII-only text, one char per UTF-16 unit, with each line ended by
        // CR LF.
        for (const std::u16string& n : p.nazwy) bajty_nazw += std::string(n.begin(), n.end()) + "\r\n";
        for (const std::u16string& t : p.tresci) bajty_tresci += std::string(t.begin(), t.end()) + "\r\n";
        zapisz(nazwy, bajty_nazw);
        zapisz(tresci, bajty_tresci);
        PlikiZAwaria awaryjne;
        // This object's own counter starts at zero for each case, so the same two renames fail in
        // the save and in the clear.
        awaryjne.nieudane_zmiany_nazwy = {2, 4};
        EXPECT_FALSE(p.zmiana(awaryjne));
        const WczytanaPara wczytana = wczytaj_pare(pliki, para);
        EXPECT_EQ(wczytana.nazwy, p.nazwy);
        ASSERT_TRUE(wczytana.tresci);
        EXPECT_EQ(*wczytana.tresci, p.tresci);
        // The files themselves match the old bytes again, so the reading repaired the pair on
        // disk, not only in what it returned.
        EXPECT_EQ(bajty(nazwy), bajty_nazw);
        EXPECT_EQ(bajty(tresci), bajty_tresci);
        // Whatever the failed change left behind has been removed by the reading.
        EXPECT_EQ(pozostale(), (std::set<std::string>{"nazwy.txt", "wzory.txt", "wzory.lock"}));
    }
}

}  // namespace
}  // namespace numerion::formulas
