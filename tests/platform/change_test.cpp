// Change runs inside the write and only on a real change; formatting is never
// a change; pressing a hidden button runs its Click at once.
#include "fixture.h"

namespace sample {
namespace {

// Pressing oblicz runs its Click at once, and Text2's Change runs inside that write, before "after
// write". The cases then run in order on the text each one leaves.
TEST_F(Model, ChangeRunsInsideTheWriteOnlyWhenTheTextDiffers) {
    w.Show();
    take_log();
    w.oblicz.set_Value(true);  // its handler writes Text2
    EXPECT_EQ(take_log(), (Log{"oblicz_Click", "Text2_Change 14", "after write"}));

    struct Case {
        const char* what;
        std::function<void(okno&)> write;
        Log expected;
    };
    // Order matters here. The empty SelText at the caret changes nothing, and "1" written over the
    // first character "1" is the same text. Inserting "0" after that replaced character turns "15"
    // into "105".
    const Case cases[] = {
        {"same text", [](okno& f) { f.Text2.set_Text(u"14"); }, {}},
        {"new text", [](okno& f) { f.Text2.set_Text(u"15"); }, {"Text2_Change 15"}},
        {"empty SelText at caret", [](okno& f) { f.Text2.set_SelText(u""); }, {}},
        {"SelText over the same text",
         [](okno& f) {
             f.Text2.set_SelStart(0);
             f.Text2.set_SelLength(1);
             f.Text2.set_SelText(u"1");
         },
         {}},
        {"SelText insert", [](okno& f) { f.Text2.set_SelText(u"0"); }, {"Text2_Change 105"}},
        {"caret and selection moves", [](okno& f) {
             f.Text2.set_SelStart(2);
             f.Text2.set_SelLength(1);
         }, {}},
        {"empty to empty", [](okno& f) { f.Text1.set_Text(u""); }, {}},
    };
    for (const Case& c : cases) {
        c.write(w);
        EXPECT_EQ(take_log(), c.expected) << c.what;
    }
}

// The same text written again raises no Change, but counts as a write: an
// answer written again is news to a screen reader. Moves and formats are none.
TEST_F(Model, EveryWriteOfATextOrCaptionCountsTheSameOneIncluded) {
    w.Show();
    // Baselines are taken after Show, so only the writes below are counted.
    const unsigned text = w.Text2.content_writes(), caption = w.qaz[1].content_writes();
    w.Text2.set_Text(u"14");
    w.Text2.set_Text(u"14");
    w.Text2.set_SelStart(1);
    w.Text2.set_Alignment(align_centre);
    // Two writes of "14" count, even the repeated one; the caret move and the alignment do not.
    EXPECT_EQ(w.Text2.content_writes(), text + 2);
    w.qaz[1].set_Caption(u"BŁĄD");
    w.qaz[1].set_Caption(u"BŁĄD");
    EXPECT_EQ(w.qaz[1].content_writes(), caption + 2);
    w.Unload();
    // The count survives an Unload, so it is not reset with the form's state.
    EXPECT_EQ(w.qaz[1].content_writes(), caption + 2) << "across loads";
}

// A hidden button still runs its Click on each set_Value(true), and setting false runs nothing.
// Only the driver, which stands for a user, refuses to click it.
TEST_F(Model, PressingAHiddenButtonRunsItsClickAtOnce) {
    EXPECT_FALSE(w.oblicz2.Visible());
    take_log();
    w.oblicz2.set_Value(true);
    w.oblicz2.set_Value(true);
    EXPECT_EQ(take_log(), (Log{"oblicz2_Click", "oblicz2_Click"}));
    w.oblicz2.set_Value(false);
    EXPECT_TRUE(take_log().empty());
    EXPECT_FALSE(w.oblicz2.Value());
    EXPECT_THROW(drive.click(w.oblicz2), std::logic_error) << "no user can click a hidden key";
}

// The cases act on one box in turn, so the fonts set by earlier cases are still there for the
// checks at the end.
TEST_F(Model, FormattingIsNeverAChange) {
    w.Text1.set_Text(u"2+3");  // its handler makes every character bold
    take_log();
    struct Case {
        const char* what;
        std::function<void(RichTextBox&)> format;
    };
    const Case cases[] = {
        {"font name of a selection", [](RichTextBox& b) { b.set_SelStart(1); b.set_SelLength(1); b.set_SelFontName(u"symbol"); }},
        {"size of all", [](RichTextBox& b) { b.set_SelStart(0); b.set_SelLength(3); b.set_SelFontSize(20); }},
        {"bold off", [](RichTextBox& b) { b.set_SelBold(false); }},
        {"alignment", [](RichTextBox& b) { b.set_SelAlignment(align_centre); }},
        {"insertion format", [](RichTextBox& b) { b.set_SelStart(3); b.set_SelFontName(u"verdena"); }},
        {"tag", [](RichTextBox& b) { b.set_Tag(u"0"); }},
        {"control font", [](RichTextBox& b) { b.set_FontSize(8); }},
    };
    for (const Case& c : cases) {
        c.format(w.Text1);
        EXPECT_TRUE(take_log().empty()) << c.what;
        EXPECT_EQ(w.Text1.Text(), u"2+3") << c.what;
    }
    // Character 1 keeps the name from the first case, and character 0 keeps the size from "size of
    // all", across the later formats.
    EXPECT_EQ(w.Text1.char_font(1).name, u"symbol");
    EXPECT_EQ(w.Text1.char_font(0).size, 20);
    EXPECT_EQ(w.Text1.SelAlignment(), align_centre);
}

// The handler is replaced before Load, so the load runs the replacement. Text2's Change runs and
// finishes inside Text1's Change, before "Text1_Change end".
TEST_F(Model, NestedWritesFromAChangeHandlerRunTheirOwnChangeInside) {
    w.Text1.Change = [this] {
        w.log.push_back("Text1_Change");
        w.Text2.set_Text(w.Text1.Text());
        w.log.push_back("Text1_Change end");
    };
    w.Load();
    take_log();
    w.Text1.set_Text(u"7");
    EXPECT_EQ(take_log(), (Log{"Text1_Change", "Text2_Change 7", "Text1_Change end"}));
}

}  // namespace
}  // namespace sample
