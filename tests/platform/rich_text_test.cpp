// The rich-text box: Text and SelText writes, the caret, the per-character
// formats and the insertion format, typing and Backspace.
#include "fixture.h"

namespace sample {
namespace {

// Caret pairs a SelStart with a SelLength: the selection a case sets before its write, or the one
// it expects after it.
struct Caret { int start, length; };

// Each case loads a fresh text and selection and then writes either the whole Text or only
// SelText. A Text write always leaves the caret at 0 with nothing selected. A SelText write
// replaces the selection and leaves the caret just after what it wrote. For example, "SIN" over
// {1, 2} of "1234" gives "1SIN4", with the caret at 1 + 3 = 4.
TEST_F(Model, TextAndSelTextLeaveTheCaretWhereTheRulesSay) {
    struct Case {
        const char* what;
        std::u16string text;
        Caret before;
        bool whole;  // Text write, else SelText
        std::u16string written;
        std::u16string after;
        Caret caret;
    };
    const Case cases[] = {
        {"Text replaces all", u"1234", {2, 1}, true, u"99", u"99", {0, 0}},
        {"Text of the same text", u"1234", {4, 0}, true, u"1234", u"1234", {0, 0}},
        {"SelText at the caret", u"1234", {2, 0}, false, u"E", u"12E34", {3, 0}},
        {"SelText over a selection", u"1234", {1, 2}, false, u"SIN", u"1SIN4", {4, 0}},
        {"SelText at the end", u"12", {2, 0}, false, u"+", u"12+", {3, 0}},
        {"SelText empty deletes the selection", u"1234", {0, 2}, false, u"", u"34", {0, 0}},
    };
    for (const Case& c : cases) {
        w.Text1.set_Text(c.text);
        // SelStart goes first because moving the caret empties the selection, as the next test's
        // last check shows; the other order would lose the length.
        w.Text1.set_SelStart(c.before.start);
        w.Text1.set_SelLength(c.before.length);
        if (c.whole)
            w.Text1.set_Text(c.written);
        else
            w.Text1.set_SelText(c.written);
        EXPECT_EQ(w.Text1.Text(), c.after) << c.what;
        EXPECT_EQ(w.Text1.SelStart(), c.caret.start) << c.what;
        EXPECT_EQ(w.Text1.SelLength(), c.caret.length) << c.what;
    }
}

TEST_F(Model, SelStartAndSelLengthAreClampedToTheText) {
    w.Text1.set_Text(u"123");
    // Out-of-range values are clamped, not refused. A start of 10 stops at the end, 3, and -4
    // becomes 0. A length is cut to what follows the start, so 1 + 10 keeps only 2 of the three
    // characters. A negative length becomes 0.
    const struct { int start, length; Caret expected; } cases[] = {
        {10, 0, {3, 0}}, {-4, 2, {0, 2}}, {1, 10, {1, 2}}, {2, -1, {2, 0}},
    };
    for (auto& c : cases) {
        w.Text1.set_SelStart(c.start);
        w.Text1.set_SelLength(c.length);
        EXPECT_EQ(w.Text1.SelStart(), c.expected.start);
        EXPECT_EQ(w.Text1.SelLength(), c.expected.length);
    }
    w.Text1.set_SelStart(1);
    w.Text1.set_SelLength(5);
    EXPECT_EQ(w.Text1.SelText(), u"23");
    w.Text1.set_SelStart(0);
    EXPECT_EQ(w.Text1.SelLength(), 0) << "moving the caret empties the selection";
}

TEST_F(Model, FormatsFollowTheirCharactersAndTheInsertionFormat) {
    // Without this, a change handler wired by the window could restyle the text on every write and
    // spoil the per-character formats checked below.
    w.Text1.Change = nullptr;  // no restyle here
    RichTextBox& b = w.Text1;
    b.set_Text(u"ab");
    // The fresh text takes the font of design::Text1: Verdana, 12, bold.
    EXPECT_EQ(b.char_font(0), (Font{u"Verdana", 12, true})) << "a fresh text takes the box's font";
    b.set_SelStart(1);
    b.set_SelLength(1);
    b.set_SelFontName(u"symbol");
    b.set_SelFontSize(14.25);
    EXPECT_EQ(b.SelFontName(), u"symbol");
    b.set_SelStart(0);
    b.set_SelLength(2);
    // Character 0 is Verdana and character 1 is symbol, so the name is empty; both are still bold,
    // so SelBold keeps one value.
    EXPECT_EQ(b.SelFontName(), std::nullopt) << "a mixed selection has no one name";
    EXPECT_EQ(b.SelBold(), true);

    // Nothing selected: the insertion format, taken from the character before the caret.
    b.set_SelStart(2);
    // With nothing selected at 2, the format comes from character 1, the symbol 14.25 set above.
    EXPECT_EQ(b.SelFontName(), u"symbol");
    // These writes change only the insertion format. The next typed character gets verdena, the
    // 14.25 size carried over from character 1, and no bold.
    b.set_SelFontName(u"verdena");
    b.set_SelBold(false);
    EXPECT_EQ(b.char_font(1).name, u"symbol") << "the text keeps its format";
    b.set_SelText(u"c");
    EXPECT_EQ(b.char_font(2), (Font{u"verdena", 14.25, false}));
    // Three runs: a in Verdana, b in symbol, c in verdena.
    EXPECT_EQ(b.runs().size(), 3u);

    // A replaced selection gives its format to the new text.
    b.set_SelStart(1);
    b.set_SelLength(1);
    // XY takes the format of the b it replaces, not the insertion format, and the caret lands at 1
    // + 2 = 3.
    b.set_SelText(u"XY");
    EXPECT_EQ(b.Text(), u"aXYc");
    EXPECT_EQ(b.char_font(1).name, u"symbol");
    EXPECT_EQ(b.char_font(2).name, u"symbol");
    EXPECT_EQ(b.SelStart(), 3);
}

TEST_F(Model, TypingAndBackspaceEditAtTheCaret) {
    w.Show();
    // Cleared so the box's own KeyPress filter cannot drop or change the typed keys.
    w.Text1.KeyPress = nullptr;
    w.Text1.set_Text(u"12");
    w.Text1.set_SelStart(1);
    take_log();
    drive.type(w.Text1, u"ab");
    EXPECT_EQ(w.Text1.Text(), u"1ab2");
    EXPECT_EQ(w.Text1.SelStart(), 3);
    // The typed characters take the format of the '1' before the caret, which is the bold design
    // font.
    EXPECT_EQ(w.Text1.char_font(2).bold, true);

    struct Case {
        const char* what;
        Caret caret;
        std::u16string keys;
        std::u16string after;
        int caret_after;
    };
    // The cases run in order on the same box, each starting from the last one's text. "1ab2" loses
    // the b, Backspace at 0 leaves "1a2", deleting the selection "1a" leaves "2", the 7 replaces
    // it, and Enter with Ctrl+C adds nothing.
    const Case cases[] = {
        {"backspace before the caret", {3, 0}, u"\b", u"1a2", 2},
        {"backspace at 0 does nothing", {0, 0}, u"\b", u"1a2", 0},
        {"backspace deletes the selection", {0, 2}, u"\b", u"2", 0},
        {"typing replaces the selection", {0, 1}, u"7", u"7", 1},
        {"Enter and control characters insert nothing", {1, 0}, u"\r\x03", u"7", 1},
    };
    for (const Case& c : cases) {
        drive.select(w.Text1, c.caret.start, c.caret.length);
        drive.type(w.Text1, c.keys);
        EXPECT_EQ(w.Text1.Text(), c.after) << c.what;
        EXPECT_EQ(w.Text1.SelStart(), c.caret_after) << c.what;
    }
    // The text is now "7". Home puts the caret at 0 and Delete removes the character after it,
    // leaving the text empty.
    drive.key_down(w.Text1, 36);  // Home
    drive.key_down(w.Text1, 46);  // Delete
    EXPECT_EQ(w.Text1.Text(), u"");
}

}  // namespace
}  // namespace sample
