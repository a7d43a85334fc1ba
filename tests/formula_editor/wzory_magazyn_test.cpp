// The editor's store keys headless: the mirrors and restyles of the two boxes, saving,
// refreshing and clearing the own-formula files, the message of a failed change, and the
// catalog lists.
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "edytor.h"
#include "formulas/pliki.h"
#include "formulas/zmiana_pary.h"
#include "support/odczyt_uciety.h"

namespace numerion::test {
namespace {

namespace fs = std::filesystem;
using Magazyn = Edytor;

std::string elementy(platform::ComboBox& lista) {
    std::string w;
    for (int i = 0; i < lista.ListCount(); ++i) w += (i > 0 ? "|" : "") + s(lista.List(i));
    return w;
}

// ---- saving ----

TEST_F(Magazyn, ASaveAppendsTheNameAndTheBodyByteExactAndARefreshListsThem) {
    wzory& w = e();
    drive.click(w.tr[1]);                       // SIN
    for (int k : {3, 10}) drive.click(w.cy[k]);   // 30
    drive.click(w.zn[1]);
    drive.click(w.li[1]);                       // a
    drive.click(w.zn[6]);                       // Ö
    drive.click(w.dz[2]);                       // LOGN
    drive.click(w.li[2]);
    drive.click(w.Text2);
    w.Text2.set_Text(u"pole koła");             // Polish letters are CP1250 bytes
    EXPECT_EQ(plik("nazwy.txt"), "<brak>");
    drive.click(w.zapisz);
    EXPECT_EQ(plik("nazwy.txt"), "pole ko\xb3" "a\r\n");
    EXPECT_EQ(plik("wzory.txt"), "SIN30+a\xd6LOGNb\r\n");
    drive.click(w.oblicz);   // "ZAPISZ" is the same save: twice without editing, twice in the files
    EXPECT_EQ(plik("nazwy.txt"), "pole ko\xb3" "a\r\npole ko\xb3" "a\r\n");
    EXPECT_EQ(plik("wzory.txt"), "SIN30+a\xd6LOGNb\r\nSIN30+a\xd6LOGNb\r\n");
    EXPECT_EQ(komunikat_edytora(), "");
    // nothing the user sees changes until the list is refreshed
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    EXPECT_EQ(nazwa(), "pole koła");
    EXPECT_EQ(wzor(), "SIN30+aÖLOGNb");

    drive.click(w.odswiez);
    EXPECT_EQ(elementy(w.wzory2), "pole koła|pole koła");
    EXPECT_TRUE(w.wzory2.Enabled());
    EXPECT_FALSE(w.wzory3.Enabled());
    EXPECT_EQ(s(w.wzory2.Text()), "wybierz wzór");
    EXPECT_EQ(elementy(w.wzor), "SIN30+aÖLOGNb|SIN30+aÖLOGNb");
}

TEST_F(Magazyn, AnEmptyNameIsAnEntryAndTheFilesStayPairedLineByLine) {
    wzory& w = e();
    drive.click(w.cy[1]);
    drive.click(w.zapisz);                 // no name typed
    drive.click(w.Text2);
    drive.click(w.li[24]);                 // name "x"
    drive.click(w.Text1);
    drive.click(w.zn[3]);                  // body "1*"
    drive.click(w.zapisz);
    EXPECT_EQ(plik("nazwy.txt"), "\r\nx\r\n");
    EXPECT_EQ(plik("wzory.txt"), "1\r\n1*\r\n");
    drive.click(w.kasujc);                 // saving after C stores an empty name and body
    drive.click(w.zapisz);
    EXPECT_EQ(plik("nazwy.txt"), "\r\nx\r\n\r\n");
    EXPECT_EQ(plik("wzory.txt"), "1\r\n1*\r\n\r\n");
}

TEST_F(Magazyn, AFailedSaveShowsItsMessageChangesNeitherFileAndTheNextSaveEmptiesIt) {
    wzory& w = e();
    drive.click(w.cy[7]);
    drive.click(w.zapisz);
    const std::string nazwy = plik("nazwy.txt"), tresci = plik("wzory.txt");
    struct Przypadek {
        const char* opis;
        void (*psuj)();
        void (*napraw)();
    };
    const Przypadek przypadki[] = {
        {"names file without write permission", [] { fs::permissions("nazwy.txt", fs::perms::owner_read); },
         [] { fs::permissions("nazwy.txt", fs::perms::owner_read | fs::perms::owner_write); }},
        {"bodies file without write permission", [] { fs::permissions("wzory.txt", fs::perms::owner_read); },
         [] { fs::permissions("wzory.txt", fs::perms::owner_read | fs::perms::owner_write); }},
    };
    for (const Przypadek& p : przypadki) {
        p.psuj();
        drive.click(w.zapisz);
        EXPECT_EQ(komunikat_edytora(), "BŁĄD: Nie można zapisać wzoru") << p.opis;
        EXPECT_EQ(w.blad.ForeColor(), platform::rgb(255, 0, 0)) << p.opis;
        EXPECT_EQ(plik("nazwy.txt"), nazwy) << p.opis;
        EXPECT_EQ(plik("wzory.txt"), tresci) << p.opis;
        drive.click(w.oblicz);   // still failing: the message stays
        EXPECT_EQ(komunikat_edytora(), "BŁĄD: Nie można zapisać wzoru") << p.opis;
        p.napraw();
    }
    // A name CP1250 cannot hold is refused, not replaced.
    w.Text2.set_Text(u"π");
    drive.click(w.zapisz);
    EXPECT_EQ(komunikat_edytora(), "BŁĄD: Nie można zapisać wzoru");
    EXPECT_EQ(plik("nazwy.txt"), nazwy);
    // The next successful save empties the message.
    w.Text2.set_Text(u"siódemka");
    drive.click(w.zapisz);
    EXPECT_EQ(komunikat_edytora(), "");
    EXPECT_EQ(plik("nazwy.txt"), nazwy + "si\xf3" "demka\r\n");
    EXPECT_EQ(plik("wzory.txt"), tresci + "7\r\n");
}

// A save that would take a file past the store's size limit fails as any other: the files
// stay as they were, and the formulas saved before are still listed.
TEST_F(Magazyn, ASaveThatWouldPassTheSizeLimitFailsAndKeepsTheEarlierFormulas) {
    wzory& w = e();
    const std::string duzy(formulas::najwiekszy_plik - 22, 'n');   // 20 bytes short, with CR LF
    for (const char* plik_duzy : {"nazwy.txt", "wzory.txt"}) {
        SCOPED_TRACE(plik_duzy);
        const bool nazwy_duze = std::string(plik_duzy) == "nazwy.txt";
        KatalogRoboczy::zapisz("nazwy.txt", nazwy_duze ? duzy + "\r\n" : "pole\r\n");
        KatalogRoboczy::zapisz("wzory.txt", nazwy_duze ? "a*b\r\n" : duzy + "\r\n");
        const std::string nazwy = plik("nazwy.txt"), tresci = plik("wzory.txt");
        // 26 characters typed where the file is large: with CR LF, more than the 20 bytes left.
        ustaw(w.Text2, nazwy_duze ? "abcdefghijklmnopqrstuvwxyz" : "x", 0);
        ustaw(w.Text1, nazwy_duze ? "1" : "12345678901234567890123456", 0);
        drive.click(w.zapisz);
        EXPECT_EQ(komunikat_edytora(), "BŁĄD: Nie można zapisać wzoru");
        EXPECT_EQ(w.blad.ForeColor(), platform::rgb(255, 0, 0));
        EXPECT_TRUE(plik("nazwy.txt") == nazwy);
        EXPECT_TRUE(plik("wzory.txt") == tresci);
        drive.click(w.odswiez);
        EXPECT_EQ(w.wzory2.ListCount(), 1);
        EXPECT_EQ(w.wzor.ListCount(), 1);
        // A short one still fits.
        ustaw(w.Text2, "b", 0);
        ustaw(w.Text1, "2", 0);
        drive.click(w.zapisz);
        EXPECT_EQ(komunikat_edytora(), "");
        drive.click(w.odswiez);
        EXPECT_EQ(w.wzory2.ListCount(), 2);
    }
}

TEST_F(Magazyn, ClearingTheListEmptiesBothFilesAndTheListsOnlyAtTheNextRefresh) {
    wzory& w = e();
    drive.click(w.cy[2]);
    drive.click(w.zapisz);
    drive.click(w.odswiez);
    ASSERT_EQ(w.wzory2.ListCount(), 1);
    drive.click(w.wyczysc);
    EXPECT_EQ(plik("nazwy.txt"), "");
    EXPECT_EQ(plik("wzory.txt"), "");
    EXPECT_EQ(w.wzory2.ListCount(), 1);
    EXPECT_EQ(w.wzor.ListCount(), 1);
    drive.click(w.odswiez);
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    EXPECT_EQ(w.wzor.ListCount(), 0);
    drive.click(w.zapisz);   // a save into empty files: the entry alone
    EXPECT_EQ(plik("nazwy.txt"), "\r\n");
    EXPECT_EQ(plik("wzory.txt"), "2\r\n");

    // A clear that fails shows the message and leaves the files; the next save empties it.
    fs::permissions("wzory.txt", fs::perms::owner_read);
    drive.click(w.wyczysc);
    EXPECT_EQ(komunikat_edytora(), "BŁĄD: Nie można zapisać wzoru");
    EXPECT_EQ(plik("wzory.txt"), "2\r\n");
    fs::permissions("wzory.txt", fs::perms::owner_read | fs::perms::owner_write);
    drive.click(w.wyczysc);
    EXPECT_EQ(komunikat_edytora(), "");
    EXPECT_EQ(plik("nazwy.txt"), "");
}

TEST_F(Magazyn, RefreshReadsTheFilesAsTheyComeFromDisk) {
    wzory& w = e();
    KatalogRoboczy::zapisz("nazwy.txt", "jeden\r\n\r\ntrzy");
    KatalogRoboczy::zapisz("wzory.txt", "1\n2\r3\r\n");
    drive.click(w.odswiez);
    EXPECT_EQ(elementy(w.wzory2), "jeden||trzy");
    EXPECT_EQ(elementy(w.wzor), "1|2|3");
    // No names file: an empty list, enabled; the bodies of the last reading stay.
    fs::remove("nazwy.txt");
    drive.click(w.odswiez);
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    EXPECT_TRUE(w.wzory2.Enabled());
    EXPECT_EQ(elementy(w.wzor), "1|2|3");
    // No bodies file: the names are listed, the bodies list is empty.
    KatalogRoboczy::zapisz("nazwy.txt", "a\r\n");
    fs::remove("wzory.txt");
    drive.click(w.odswiez);
    EXPECT_EQ(elementy(w.wzory2), "a");
    EXPECT_EQ(w.wzor.ListCount(), 0);
    // The boxes and the category list are not touched.
    EXPECT_EQ(wzor(), "");
    EXPECT_EQ(w.wzory1.ListCount(), 5);
}

// ---- mirrors and restyles ----

TEST_F(Magazyn, TheMirrorsFollowEveryChangeOfTheirBox) {
    wzory& w = e();
    drive.click(w.tr[2]);
    EXPECT_EQ(s(w.wzor_kopia.Text()), "COS");
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "");
    drive.type(w.Text1, u"\b");   // Backspace is the box's own editing
    EXPECT_EQ(s(w.wzor_kopia.Text()), "CO");
    drive.click(w.Text2);
    drive.type(w.Text2, u"ab");
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "ab");
    drive.click(w.kasuj);
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "a");
    drive.click(w.kasujc);
    EXPECT_EQ(s(w.wzor_kopia.Text()), "");
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "");
}

TEST_F(Magazyn, TheBodyIsSizedByItsLengthBoldWithRootsAndPiInTheSymbolFont) {
    wzory& w = e();
    struct Rozmiar {
        int dlugosc;
        double punkty;
    };
    for (const Rozmiar& r : {Rozmiar{54, 20}, {55, 16}, {119, 16}, {120, 12}, {214, 12}, {215, 8}, {399, 8}}) {
        w.Text1.set_Text(std::u16string(static_cast<std::size_t>(r.dlugosc), u'1'));
        EXPECT_EQ(w.Text1.char_font(0).size, r.punkty) << r.dlugosc;
    }
    w.Text1.set_Text(std::u16string(400, u'2'));   // from 400 on the size stays
    EXPECT_EQ(w.Text1.char_font(0).size, 8);
    w.Text1.set_Text(u"");
    drive.click(w.cy[2]);
    drive.click(w.zn[6]);
    drive.click(w.tr[1]);
    w.Text1.set_SelText(u"P");
    EXPECT_EQ(wzor(), "2ÖSINP");
    const char* fonts[] = {"verdena", "symbol", "verdena", "verdena", "verdena", "symbol"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s(w.Text1.char_font(i).name), fonts[i]) << i;
        EXPECT_TRUE(w.Text1.char_font(i).bold) << i;
        EXPECT_EQ(w.Text1.char_font(i).size, 20) << i;
    }
    EXPECT_EQ(w.Text1.SelStart(), 6);
    EXPECT_EQ(w.Text1.alignment_state(), platform::align_left);
}

TEST_F(Magazyn, TheNameIsCentredAndSizedByItsLengthInOneFontAndKeepsItsCaret) {
    wzory& w = e();
    drive.click(w.Text2);
    w.Text2.set_Text(std::u16string(54, u'n'));
    EXPECT_EQ(w.Text2.char_font(0).size, 20);
    EXPECT_EQ(w.Text2.alignment_state(), platform::align_centre);
    w.Text2.set_Text(std::u16string(55, u'n'));
    EXPECT_EQ(w.Text2.char_font(54).size, 16);
    w.Text2.set_Text(u"aÖP");   // no symbol signs in a name
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s(w.Text2.char_font(i).name), "verdena") << i;

    // Typing in the middle keeps the caret where the user typed.
    ustaw(w.Text2, "abcd", 2);
    drive.type(w.Text2, u"x");
    EXPECT_EQ(nazwa(), "abxcd");
    EXPECT_EQ(w.Text2.SelStart(), 3);

    // From 400 characters on, neither the size nor the alignment changes.
    w.Text2.set_Text(std::u16string(399, u'n'));
    EXPECT_EQ(w.Text2.char_font(0).size, 8);
    w.Text2.set_SelStart(399);
    drive.type(w.Text2, u"m");
    EXPECT_EQ(w.Text2.char_font(0).size, 8);
    EXPECT_EQ(w.Text2.alignment_state(), platform::align_centre);
}

// ---- the catalog lists ----

// The category list is edited as a user edits it. The arrows choose a category and run
// nothing; then each edit of the list's text (a typed character, which the window's keys
// also insert into the marked body box, Backspace, Delete, a paste or a cut) runs the
// chosen category's step, and a second edit reads the files again without doubling.
TEST_F(Magazyn, EachEditOfTheCategoryListAfterAnArrowChoiceRunsThatCategorysStep) {
    wzory& w = e();
    KatalogRoboczy::zapisz("nazwy_inne.txt", "inny pierwszy\r\ninny drugi\r\n");
    KatalogRoboczy::zapisz("wzory_inne.txt", "a+b\r\n");
    KatalogRoboczy::zapisz("nazwy.txt", "m\xf3j\r\n\r\n");   // CP1250
    KatalogRoboczy::zapisz("wzory.txt", "x\r\ny\r\n");
    struct Krok {
        int strzalki;        // Down presses from no item chosen
        const char* edycje;  // x: "x" typed, b: Backspace, d: Delete, v: "p" pasted, c: a cut
        int elementy;        // of wzory2 after the edits
        const char* nazwy;   // its items, where they come from a file
        bool wzory2_wlaczona;
        const char* wzor;    // the hidden bodies
    };
    const Krok kroki[] = {
        {2, "x", 23, nullptr, true, ""},                        // geometria
        {3, "b", 10, nullptr, true, ""},                        // trygonometria
        {4, "d", 2, "inny pierwszy|inny drugi", true, "a+b"},   // inne
        {5, "vv", 2, "mój|", true, "x|y"},                      // własne wzory
        {1, "c", 0, "", false, "x|y"},                          // ZAKOŃCZ
    };
    ASSERT_TRUE(tab_do(w.wzory1));
    for (const Krok& k : kroki) {
        const std::string przed = elementy(w.wzory2);
        for (int i = 0; i < k.strzalki; ++i) w.user_key_down(w.focused(), platform::key_down, 0);
        ASSERT_EQ(w.wzory1.ListIndex(), k.strzalki - 1);
        ASSERT_EQ(w.focused(), &w.wzory1) << "the keys stay in the list";
        EXPECT_EQ(elementy(w.wzory2), przed) << "the arrows alone run nothing";
        for (const char* e = k.edycje; *e; ++e) {
            switch (*e) {
                case 'x': klawiatura(w, "x"); break;
                case 'b': nacisnij(w, platform::key_backspace, u'\b'); break;
                case 'd': w.user_key_down(w.focused(), platform::key_delete, 0); break;
                case 'v': w.user_paste(w.focused(), u"p"); break;
                case 'c': w.user_cut(w.focused()); break;
            }
        }
        const std::string opis = s(w.wzory1.List(k.strzalki - 1));
        EXPECT_EQ(w.wzory2.ListCount(), k.elementy) << opis;
        if (k.nazwy) {
            EXPECT_EQ(elementy(w.wzory2), k.nazwy) << opis;
        }
        EXPECT_EQ(w.wzory2.Enabled(), k.wzory2_wlaczona) << opis;
        EXPECT_FALSE(w.wzory3.Enabled()) << opis;
        EXPECT_EQ(s(w.wzory2.Text()), "wybierz wzór") << opis;
        EXPECT_EQ(s(w.wzory3.Text()), "wybierz wzór") << opis;
        EXPECT_EQ(elementy(w.wzor), k.wzor) << opis;
        EXPECT_EQ(w.focused(), &w.wzory1) << opis;
    }
    EXPECT_EQ(w.wzory1.ListCount(), 5);
    EXPECT_EQ(wzor(), "x") << "the typed character passed the window's keys too";
    EXPECT_EQ(app.handler_errors(), 0);
}

TEST_F(Magazyn, CategoryListsReadAgainInsteadOfGrowingAndAPickKeepsTheKeysInTheMarkedBox) {
    wzory& w = e();
    KatalogRoboczy::zapisz("nazwy.txt", "a\r\nb\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "1\r\n2\r\n");
    drive.pick(w.wzory1, 4);
    EXPECT_EQ(w.wzory2.ListCount(), 0);   // the pick alone
    EXPECT_EQ(w.focused(), &w.Text1);     // and the keyboard goes back to the marked box
    for (int i = 0; i < 2; ++i) drive.click(w.odswiez);
    EXPECT_EQ(elementy(w.wzory2), "a|b");
    drive.click(w.kasujc);
    drive.click(w.Text2);
    drive.pick(w.wzory2, 1);   // the body goes to the end of the body box
    EXPECT_EQ(wzor(), "2");
    EXPECT_EQ(nazwa(), "");
    EXPECT_EQ(w.focused(), &w.Text2) << "the keys stay with the name being written";
    EXPECT_EQ(w.wzory3.ListCount(), 0);
    // "inne" without its files: typing at the category list leaves the item list enabled
    // and empty, and the typed letters also reach the marked name box.
    drive.pick(w.wzory1, 3);
    drive.type(w.wzory1, u"inne");
    EXPECT_EQ(s(w.wzory1.Text()), "inne");
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    EXPECT_TRUE(w.wzory2.Enabled());
    EXPECT_EQ(nazwa(), "inne");
}

// Before any category is chosen, edits of the category list's text change no list: the
// own formulas a refresh listed stay listed and enabled.
TEST_F(Magazyn, BeforeAnyCategoryIsChosenAnEditOfTheCategoryListChangesNoList) {
    wzory& w = e();
    KatalogRoboczy::zapisz("nazwy.txt", "a\r\nb\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "1\r\n2\r\n");
    drive.click(w.odswiez);
    ASSERT_TRUE(tab_do(w.wzory1));
    nacisnij(w, platform::key_backspace, u'\b');
    w.user_key_down(w.focused(), platform::key_delete, 0);
    w.user_paste(w.focused(), u"p");
    EXPECT_EQ(s(w.wzory1.Text()), "p");
    EXPECT_EQ(w.wzory1.ListIndex(), -1);
    EXPECT_EQ(elementy(w.wzory2), "a|b");
    EXPECT_TRUE(w.wzory2.Enabled());
    EXPECT_EQ(elementy(w.wzor), "1|2");
}

// The system calls, counting how often each own-formula file is opened.
class LiczoneOtwarcia : public formulas::WywolaniaPosix {
public:
    std::map<std::string, int> otwarcia;
    int open(const char* sciezka, int flagi, mode_t tryb) override {
        ++otwarcia[formulas::nazwa_pliku(sciezka)];
        return WywolaniaPosix::open(sciezka, flagi, tryb);
    }
};

// Each character typed at the category list is an edit. While the category and both of its
// files stand as they were read (the same file, size and time of change), an edit reads
// nothing and the lists are as a reading would leave them; a file changed or replaced, a
// step of another category, the refresh key and a window loaded anew read them again.
TEST_F(Magazyn, AnEditWithTheCategoryAndItsFilesUnchangedReadsThemNotAgain) {
    wzory& w = e();
    LiczoneOtwarcia wywolania;
    formulas::PlikiPosix pliki{wywolania};
    w.katalog.czytaj_z(pliki);
    KatalogRoboczy::zapisz("nazwy.txt", "a\r\nb\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "1\r\n2\r\n");
    auto odczyty = [&] { return wywolania.otwarcia["nazwy.txt"]; };
    auto wybierz_i_edytuj = [&](int pozycja) {
        ASSERT_TRUE(tab_do(w.wzory1));
        w.user_key_down(w.focused(), platform::key_up, 0);   // from any item towards the first
        while (w.wzory1.ListIndex() != pozycja) w.user_key_down(w.focused(), platform::key_down, 0);
        nacisnij(w, platform::key_backspace, u'\b');
    };
    auto pokazuje = [&](const char* nazwy, const char* tresci) {
        EXPECT_EQ(elementy(w.wzory2), nazwy);
        EXPECT_EQ(elementy(w.wzor), tresci);
        EXPECT_TRUE(w.wzory2.Enabled());
        EXPECT_FALSE(w.wzory3.Enabled());
        EXPECT_EQ(s(w.wzory2.Text()), "wybierz wzór");
        EXPECT_EQ(w.wzory2.ListIndex(), -1);
    };
    wybierz_i_edytuj(4);
    pokazuje("a|b", "1|2");
    EXPECT_EQ(odczyty(), 1);
    // More typing, and a pick in the item list in between: the lists as a step leaves them.
    klawiatura(w, "xy");
    nacisnij(w, platform::key_backspace, u'\b');
    drive.pick(w.wzory2, 1);
    ASSERT_EQ(s(w.wzory2.Text()), "b");
    ASSERT_TRUE(tab_do(w.wzory1));
    klawiatura(w, "z");
    pokazuje("a|b", "1|2");
    EXPECT_EQ(odczyty(), 1) << "nothing read again";

    KatalogRoboczy::zapisz("wzory.txt", "1\r\n2\r\n3\r\n");   // another size
    klawiatura(w, "z");
    pokazuje("a|b", "1|2|3");
    EXPECT_EQ(odczyty(), 2);
    // A file put in the place of the names, of the same size: another file.
    KatalogRoboczy::zapisz("nowe.txt", "c\r\nd\r\n");
    fs::rename("nowe.txt", "nazwy.txt");
    klawiatura(w, "z");
    pokazuje("c|d", "1|2|3");
    EXPECT_EQ(odczyty(), 3);
    klawiatura(w, "z");
    EXPECT_EQ(odczyty(), 3);

    wybierz_i_edytuj(1);   // geometria, then back
    EXPECT_EQ(w.wzory2.ListCount(), 23);
    wybierz_i_edytuj(4);
    pokazuje("c|d", "1|2|3");
    EXPECT_EQ(odczyty(), 4);
    drive.click(w.odswiez);   // asked for: read whatever stands
    EXPECT_EQ(odczyty(), 5);
    ASSERT_TRUE(tab_do(w.wzory1));
    klawiatura(w, "z");
    EXPECT_EQ(odczyty(), 5);

    // F2 unloads the editor; opened again, it lists nothing until a step lists anew.
    wybierz_i_edytuj(1);
    w.user_key_down(w.focused(), 113, 0);
    ASSERT_FALSE(w.is_loaded());
    drive.key_down(app.form(u"dziel"), 112);
    drive.click(glowne().dodajwzór);
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    wybierz_i_edytuj(1);
    EXPECT_EQ(w.wzory2.ListCount(), 23);
    wybierz_i_edytuj(4);
    pokazuje("c|d", "1|2|3");
    EXPECT_EQ(odczyty(), 6);
    w.katalog.czytaj_z(pliki_robocze());
}

// A change of the pair that another copy of the program left half done (its marker and its
// new files beside the pair) is finished by the next reading: an edit reads again and lists
// what that change made, though neither file of the pair changed since the last reading.
TEST_F(Magazyn, AnEditAfterAChangeLeftHalfDoneListsWhatItMade) {
    wzory& w = e();
    KatalogRoboczy::zapisz("nazwy.txt", "a\r\nb\r\n");
    KatalogRoboczy::zapisz("wzory.txt", "1\r\n2\r\n");
    ASSERT_TRUE(tab_do(w.wzory1));
    while (w.wzory1.ListIndex() != 4) w.user_key_down(w.focused(), platform::key_down, 0);
    nacisnij(w, platform::key_backspace, u'\b');
    ASSERT_EQ(elementy(w.wzory2), "a|b");
    KatalogRoboczy::zapisz(".nazwy.txt.nowy", "a\r\nb\r\nc\r\n");
    KatalogRoboczy::zapisz(".wzory.txt.nowy", "1\r\n2\r\n3\r\n");
    KatalogRoboczy::zapisz(".nazwy.txt.zmiana", "00");   // both files stood before the change
    klawiatura(w, "x");
    EXPECT_EQ(elementy(w.wzory2), "a|b|c");
    EXPECT_EQ(elementy(w.wzor), "1|2|3");
    EXPECT_FALSE(fs::exists(".nazwy.txt.zmiana")) << "the reading finished the change";
}

// A step that lists thousands of formulas fills each list in one change, which a view
// follows in one pass, not one change per formula.
TEST_F(Magazyn, AStepFillsEachListInOneChange) {
    wzory& w = e();
    const ParaLinii para = para_linii(3000);
    KatalogRoboczy::zapisz("nazwy.txt", para.nazwy);
    KatalogRoboczy::zapisz("wzory.txt", para.tresci);
    const auto przed = w.revision();
    drive.click(w.odswiez);
    EXPECT_EQ(w.wzory2.ListCount(), 3000);
    EXPECT_EQ(s(w.wzor.List(2999)), "1*1000+2999");
    EXPECT_LT(w.revision() - przed, 30u) << "changes the window went through";
}

// A file that ends while it is read, before the size it had when it was opened (cut short
// in place by another program), is read in part: no name is listed, none cut, and the
// bodies of the last whole reading stay behind the empty list.
TEST_F(Magazyn, AFileThatEndsBeforeItsSizeListsNoNames) {
    wzory& w = e();
    const ParaLinii para = para_linii(3000);
    KatalogRoboczy::zapisz("nazwy.txt", para.nazwy);
    KatalogRoboczy::zapisz("wzory.txt", para.tresci);
    drive.click(w.odswiez);
    ASSERT_EQ(w.wzory2.ListCount(), 3000);
    for (const Uciecie& u : uciecia(para)) {
        SCOPED_TRACE(u.plik + " after " + std::to_string(u.po));
        OdczytUciety wywolania(u.plik, u.po);
        formulas::PlikiPosix pliki{wywolania};
        w.katalog.czytaj_z(pliki);
        for (int kategoria : {1, 4}) {   // "geometria" between, so "własne wzory" reads anew
            drive.pick(w.wzory1, kategoria);   // then an edit runs its step
            ASSERT_TRUE(tab_do(w.wzory1));
            nacisnij(w, platform::key_backspace, u'\b');
        }
        EXPECT_GT(wywolania.uciecia, 0);
        EXPECT_EQ(w.wzory2.ListCount(), 0);
        EXPECT_TRUE(w.wzory2.Enabled());
        EXPECT_EQ(w.wzor.ListCount(), 3000) << "the bodies of the last whole reading";
        w.katalog.czytaj_z(pliki_robocze());
    }
    drive.click(w.odswiez);
    EXPECT_EQ(w.wzory2.ListCount(), 3000);
}

}  // namespace
}  // namespace numerion::test
