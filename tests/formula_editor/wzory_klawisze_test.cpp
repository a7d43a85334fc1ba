// The editor's keypad, keyboard, delete and clear keys headless: which box the keys write
// into, what each key and typed character inserts, and the token-aware delete per box.
#include <map>
#include <sstream>

#include "edytor.h"

namespace numerion::test {
namespace {

class Klawisze : public Edytor {
protected:
    Klawisze() {
        for (platform::Control* c : e().controls()) po_nazwie_.emplace(s(c->name()), c);
    }
    // Runs a space-separated script: "T1"/"T2" click a box, "F2" focuses the name box
    // without a click, "k:<chars>" types on the keyboard into the focused control (the body
    // box when none), any other word presses the key of that name ("cy1", "zn11", "we3").
    void wykonaj(std::string_view skrypt) {
        std::istringstream in{std::string(skrypt)};
        std::string slowo;
        platform::Control* fokus = &e().Text1;
        while (in >> slowo) {
            if (slowo == "T1" || slowo == "T2") {
                fokus = slowo == "T1" ? &e().Text1 : &e().Text2;
                drive.click(*fokus);
            } else if (slowo == "F2") {
                fokus = &e().Text2;
            } else if (slowo.starts_with("k:")) {
                drive.type(*fokus, u(slowo.substr(2)));
            } else {
                ASSERT_TRUE(po_nazwie_.count(slowo)) << slowo;
                platform::Control& c = *po_nazwie_[slowo];
                if (c.Visible()) drive.click(c);
                else dynamic_cast<platform::Button&>(c).set_Value(true);   // as the keyboard presses it
            }
        }
    }
    std::map<std::string, platform::Control*> po_nazwie_;
};

struct Sekwencja {
    const char* skrypt;
    const char* wzor;
    const char* nazwa;
};

TEST_F(Klawisze, KeysWriteIntoTheBoxClickedLastAndIntoTheBodyUntilTheFirstClick) {
    const Sekwencja sekwencje[] = {
        {"cy1", "1", ""},
        {"F2 cy2 k:3", "23", ""},                  // the focus alone does not move the target
        {"T2 cy1 li1 T1 zn1", "+", "1a"},
        {"T2 k:7 tr1 we5", "", "7SIN5"},           // visible and hidden keys alike
        {"T2 T2 zn11 T1 T1 dz2 tr10 zn6", "LOGNCOSHÖ", "MOD"},
        {"T1 k:M T2 k:m", "MOD", "m"},
        {"dz1 dz3 dz4 dz5 dz6 tr5 tr12", "LOGABSFIXFRACRNDASINCTGH", ""},
        {"li26 ze1 ae10 ae6", "zaMOD.", ""},
    };
    for (const Sekwencja& q : sekwencje) {
        drive.click(e().powrot);   // a fresh editor for each script
        e().Unload();
        drive.click(glowne().dodajwzór);
        wykonaj(q.skrypt);
        EXPECT_EQ(wzor(), q.wzor) << q.skrypt;
        EXPECT_EQ(nazwa(), q.nazwa) << q.skrypt;
    }
}

TEST_F(Klawisze, EachTypedCharacterInsertsItsTokenOrNothing) {
    const std::pair<const char*, const char*> znaki[] = {
        {"1", "1"}, {"9", "9"}, {"0", "0"}, {"a", "a"}, {"z", "z"}, {"+", "+"}, {"-", "-"}, {"*", "*"},
        {"/", "/"}, {"^", "^"}, {".", "."}, {"(", "("}, {")", ")"}, {"!", "!"}, {"M", "MOD"}, {"m", "m"},
        {"A", ""}, {"E", ""}, {"P", ""}, {"Z", ""}, {",", ""}, {" ", ""}, {"=", ""}, {"\r", ""}, {"%", ""},
        {"ł", ""}, {"Ö", ""}, {"\t", ""},
    };
    for (const auto& [znak, token] : znaki) {
        e().Text1.set_Text(u"");
        drive.type(e().Text1, u(znak));
        EXPECT_EQ(wzor(), token) << znak;
    }
}

// What is typed at the category list passes the window's keys first: the mapped characters
// go into the marked box as well, Enter and "=" reach no control, and the space only the
// list. With no category chosen, its edits change no other list.
TEST_F(Klawisze, EnterAndEqualsReachNoControlAndCharactersTypedAtTheCategoryListAlsoGoToTheMarkedBox) {
    wzory& w = e();
    drive.select(w.wzory1, 0, 12);
    drive.type(w.wzory1, u"x=\r y");
    EXPECT_EQ(s(w.wzory1.Text()), "x y");
    EXPECT_EQ(wzor(), "xy");
    EXPECT_EQ(nazwa(), "");
    EXPECT_EQ(w.focused(), &w.wzory1);
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    EXPECT_FALSE(w.wzory2.Enabled());
}

struct Wstawienie {
    const char* tekst;
    int start, dlugosc;
    const char* klawisz;
    const char* po;
    int kursor;
};

TEST_F(Klawisze, ATokenGoesAtTheCaretOrDirectlyAfterTheSelectionWhichStays) {
    const Wstawienie przypadki[] = {
        {"2+3", 1, 0, "zn3", "2*+3", 2},
        {"abcd", 1, 2, "zn1", "abc+d", 4},
        {"abcd", 0, 4, "zn1", "abcd+", 5},
        {"SIN", 3, 0, "tr9", "SINSINH", 7},
        {"12", 0, 0, "zn11", "MOD12", 3},
    };
    for (const Wstawienie& p : przypadki) {
        for (bool nazwa_box : {false, true}) {
            platform::RichTextBox& box = nazwa_box ? e().Text2 : e().Text1;
            drive.click(box);
            ustaw(box, p.tekst, p.start, p.dlugosc);
            wykonaj(p.klawisz);
            EXPECT_EQ(s(box.Text()), p.po) << p.tekst << " " << p.klawisz;
            EXPECT_EQ(box.SelStart(), p.kursor) << p.tekst << " " << p.klawisz;
            EXPECT_EQ(box.SelLength(), 0) << p.tekst << " " << p.klawisz;
        }
    }
}

TEST_F(Klawisze, KeysWithoutAnActionChangeNothing) {
    wzory& w = e();
    ustaw(w.Text1, "2+3", 1);
    drive.click(w.zn[12]);
    drive.click(w.c11[0]);
    for (int k = 9; k <= 12; ++k) drive.click(w.me[k]);
    drive.click(w.deg[1]);
    drive.click(w.grad);
    drive.click(w.rad);
    drive.click(w.o3);
    EXPECT_EQ(wzor(), "2+3");
    EXPECT_EQ(nazwa(), "");
    EXPECT_EQ(app.open_popup(), nullptr);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(w.me[k].Enabled()) << k;
    EXPECT_FALSE(w.poprz[27].Enabled());
    EXPECT_FALSE(w.nast.Enabled());
    EXPECT_FALSE(w.pierwiastek.Enabled());
}

TEST_F(Klawisze, BackspaceIsTheFocusedBoxsOwnEditingWhateverTheMarks) {
    wzory& w = e();
    drive.click(w.tr[1]);            // body "SIN"
    drive.click(w.Text2);
    drive.click(w.li[1]);            // name "a", the name box marked
    w.Text1.set_SelStart(3);
    drive.type(w.Text1, u"\b");      // typed into the body box: one character, inside the name
    EXPECT_EQ(wzor(), "SI");
    EXPECT_EQ(nazwa(), "a");
    ustaw(w.Text1, "12345", 1, 3);
    drive.type(w.Text1, u"\b");      // a selection goes whole
    EXPECT_EQ(wzor(), "15");
}

TEST_F(Klawisze, APasteIsOneEditOfTheFocusedBoxWithoutItsLineBreaks) {
    wzory& w = e();
    drive.click(w.cy[1]);                      // the body is marked
    drive.paste(w.Text2, u"pole koła\r\n2");   // no key event: the marks play no part
    EXPECT_EQ(nazwa(), "pole koła2");
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "pole koła2");
    EXPECT_EQ(wzor(), "1");
    w.Text1.set_SelStart(1);
    drive.paste(w.Text1, u"*PI");              // capitals the keys cannot type
    EXPECT_EQ(wzor(), "1*PI");
    EXPECT_EQ(s(w.wzor_kopia.Text()), "1*PI");
    EXPECT_EQ(s(w.Text1.char_font(2).name), "symbol");
    EXPECT_EQ(s(w.Text1.char_font(3).name), "verdena");
    EXPECT_EQ(w.Text1.SelStart(), 4);
}

// ---- DEL ----

struct Usuwanie {
    const char* tekst;
    int kursor;          // -1: at the end
    const char* po[3];   // the text after each press; nullptr ends
    int kursor_po;       // after the last press
};

TEST_F(Klawisze, DeleteRemovesTheWholeTokenBeforeTheCaret) {
    const Usuwanie przypadki[] = {
        {"SIN(30)+COS", -1, {"SIN(30)+", "SIN(30)"}, 7},
        {"2*ASIN", -1, {"2*"}, 2},
        {"xMOD", -1, {"x"}, 1},       {"xFRAC", -1, {"x"}, 1},   {"xRND", -1, {"x"}, 1},
        {"xLOGN", -1, {"x"}, 1},      {"xLOG", -1, {"x"}, 1},    {"xPI", -1, {"x"}, 1},
        {"2Ö", -1, {"2"}, 1},         {"2E", -1, {"2"}, 1},      {"2P", -1, {"2"}, 1},
        {"2SINH", -1, {"2"}, 1},      {"SGN", -1, {""}, 0},
        // caret at the start with no memory: the last token, then the memory takes over
        {"2+3", 1, {"+3", "+", ""}, 0},
        {"12+SIN", 0, {"12+", "12", "1"}, 1},
        {"", -1, {""}, 0},
    };
    for (const Usuwanie& p : przypadki) {
        for (bool nazwa_box : {false, true}) {
            drive.click(e().kasujc);   // forgets both memories
            platform::RichTextBox& box = nazwa_box ? e().Text2 : e().Text1;
            platform::RichTextBox& other = nazwa_box ? e().Text1 : e().Text2;
            drive.click(box);
            other.set_Text(u"9+SIN");
            other.set_SelStart(5);
            const int n = static_cast<int>(u(p.tekst).size());
            ustaw(box, p.tekst, p.kursor < 0 ? n : p.kursor);
            for (const char* po : p.po) {
                if (!po) break;
                drive.click(e().kasuj);
                EXPECT_EQ(s(box.Text()), po) << p.tekst << (nazwa_box ? " name" : " body");
            }
            EXPECT_EQ(box.SelStart(), p.kursor_po) << p.tekst;
            EXPECT_EQ(s(other.Text()), "9+SIN") << p.tekst;   // the other box is never touched
        }
    }
}

TEST_F(Klawisze, EachBoxRemembersItsOwnCaret) {
    wzory& w = e();
    ustaw(w.Text1, "12345678SIN", 11);
    drive.click(w.kasuj);
    EXPECT_EQ(wzor(), "12345678");
    EXPECT_EQ(w.v.pozycja.pierwsze, 8);
    // The name box, caret at 0, has no memory of its own yet: its last token goes.
    drive.click(w.Text2);
    ustaw(w.Text2, "abcdefghij", 0);
    drive.click(w.kasuj);
    EXPECT_EQ(nazwa(), "abcdefghi");
    EXPECT_EQ(wzor(), "12345678");
    // Back in the body, whose text was rewritten (caret 0): its own memory, now past the end,
    // counts as the end.
    drive.click(w.Text1);
    ustaw(w.Text1, "12", 0);
    drive.click(w.kasuj);
    EXPECT_EQ(wzor(), "1");
    EXPECT_EQ(w.Text1.SelStart(), 1);
}

TEST_F(Klawisze, ClearEmptiesBothBoxesTheMessageAndThePanelAndKeepsTheMarks) {
    wzory& w = e();
    drive.click(w.cy[1]);
    drive.click(w.Text2);
    drive.click(w.li[2]);
    w.blad.set_Caption(u"BŁĄD: Nie można zapisać wzoru");
    w.qaz[2].set_Caption(u"a=");
    w.qaz[2].set_Enabled(true);
    w.wsx[9].set_Text(u"5");
    w.wsx[9].set_Enabled(true);
    ustaw(w.Text2, "bcd", 2);
    drive.click(w.kasuj);   // leaves a memory behind
    ASSERT_EQ(w.v.pozycja.drugie, 1);
    drive.click(w.kasujc);
    EXPECT_EQ(wzor(), "");
    EXPECT_EQ(nazwa(), "");
    EXPECT_EQ(komunikat_edytora(), "");
    EXPECT_EQ(s(w.qaz[2].Caption()), "");
    EXPECT_FALSE(w.qaz[2].Enabled());
    EXPECT_EQ(s(w.wsx[9].Text()), "");
    EXPECT_FALSE(w.wsx[9].Enabled());
    EXPECT_EQ(w.v.pozycja.pierwsze, 0);
    EXPECT_EQ(w.v.pozycja.drugie, 0);
    EXPECT_EQ(w.wzory1.ListCount(), 5);
    drive.click(w.cy[3]);   // the name box is still the marked one
    EXPECT_EQ(nazwa(), "3");
    EXPECT_EQ(wzor(), "");
    drive.click(w.kasujc);
    drive.click(w.kasujc);   // twice over empty boxes: nothing else changes
    EXPECT_EQ(nazwa(), "");
    EXPECT_EQ(s(w.Text2.Tag()), "1");
}

}  // namespace
}  // namespace numerion::test
