// Key preview sees every character and key-down first, may change or cancel
// it; then the focused control's own filter; then its editing.
#include "fixture.h"

namespace sample {
namespace {

TEST_F(Model, KeyPreviewThenFilterThenEditing) {
    w.Show();
    // With no Change handler the log holds only key events, which is what the expected lines below
    // list.
    w.Text1.Change = nullptr;
    w.preview_map_from = u"ab";
    // A zero character in preview_map_to means the preview cancels the matching character of
    // preview_map_from instead of replacing it.
    w.preview_map_to = std::u16string(u"z") + char16_t(0);  // a -> z, b -> cancelled
    struct Case {
        const char* what;
        std::u16string typed;
        Log log;
        std::u16string text;
    };
    const Case cases[] = {
        {"passes both", u"1", {"Form_KeyPress 49", "Text1_KeyPress 49"}, u"1"},
        {"changed by the preview", u"a", {"Form_KeyPress 97", "Text1_KeyPress 122"}, u"1z"},
        {"cancelled by the preview", u"b", {"Form_KeyPress 98"}, u"1z"},
        {"cancelled by the filter", u"x", {"Form_KeyPress 120", "Text1_KeyPress 120"}, u"1z"},
        {"preview presses a hidden button, the key goes on",
         u"=",
         {"Form_KeyPress 61", "oblicz2_Click", "Text1_KeyPress 61"},
         u"1z="},
    };
    // The cases type into the same box in order, so each expected text builds on the previous one;
    // for example, "x" leaves "1z" because the box's own filter drops it after its KeyPress is
    // logged.
    for (const Case& c : cases) {
        take_log();
        drive.type(w.Text1, c.typed);
        EXPECT_EQ(take_log(), c.log) << c.what;
        EXPECT_EQ(w.Text1.Text(), c.text) << c.what;
    }
}

TEST_F(Model, KeyDownReachesThePreviewWithShiftState) {
    w.Show();
    take_log();
    // Shift and Ctrl together log as shift state 3; the window's handler answers key 112 by
    // choosing dzielnik, which clears kalkulator.
    drive.key_down(w, 112, shift_key | ctrl_key);
    EXPECT_EQ(take_log(), (Log{"Form_KeyDown 112 3", "dzielnik_Click"}));
    EXPECT_TRUE(w.dzielnik.Value());
    EXPECT_FALSE(w.kalkulator.Value());
}

TEST_F(Model, ACharacterWithNoFocusedControlReachesOnlyThePreview) {
    w.Show();
    take_log();
    // The keys are sent to the window itself, so there is no control to pass the character on to.
    drive.type(w, u"5");
    EXPECT_EQ(take_log(), (Log{"Form_KeyPress 53"}));
}

TEST_F(Model, WithoutKeyPreviewTheControlSeesTheKeyFirst) {
    // kolo is built from its own design rather than okno's, so the KeyPress handler below sees the
    // character before any window handler could change it.
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    k.Show();
    int seen = 0;
    k.koniec.KeyPress = [&](int& c) { seen = c; };
    k.user_type(&k.koniec, u'q');
    EXPECT_EQ(seen, 'q');
}

}  // namespace
}  // namespace sample
