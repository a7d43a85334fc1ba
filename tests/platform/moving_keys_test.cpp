// The keys that move the caret, sent where the keyboard is: Ctrl with the
// arrows by word, Ctrl with Home and End over the whole text, and in a box of
// several lines the keys that go by the lines the view shows; with Shift each
// selects from the anchor. None of them types a character.
#include <algorithm>

#include "fixture.h"

namespace sample {
namespace {

constexpr int ctrl_shift = ctrl_key | shift_key;

struct Step {
    int key, shift;
    int start, length;
};

struct MovingKeys : Model {
    // The keys go to whichever box has the keyboard, as the view sends them.
    void expect_steps(EditBase& box, std::initializer_list<Step> steps) {
        const std::u16string text = box.text_state();
        int n = 0;
        for (const Step& s : steps) {
            w.user_key_down(w.focused(), s.key, s.shift);
            EXPECT_EQ(box.sel_start_state(), s.start) << "step " << n;
            EXPECT_EQ(box.sel_length_state(), s.length) << "step " << n;
            ++n;
        }
        EXPECT_EQ(box.text_state(), text) << "moving never changes the text";
    }
};

// "sin(45)+ab12 ąę*7": the words start at 0, 4, 8, 13 and 16.
TEST_F(MovingKeys, CtrlWithTheArrowsGoesByWordAndWithHomeAndEndOverTheWholeText) {
    w.Show();
    w.Text1.Change = nullptr;
    for (EditBase* box : std::initializer_list<EditBase*>{&w.Text2, &w.Text1}) {
        SCOPED_TRACE(std::string(box->name().begin(), box->name().end()));
        box->set_Text(u"sin(45)+ab12 ąę*7");
        drive.select(*box, 0, 0);
        take_log();
        expect_steps(*box, {
            {key_right, ctrl_key, 4, 0},
            {key_right, ctrl_key, 8, 0},
            {key_right, ctrl_key, 13, 0},   // Polish letters make words too
            {key_right, ctrl_key, 16, 0},
            {key_right, ctrl_key, 17, 0},   // no word left: the end
            {key_right, ctrl_key, 17, 0},
            {key_left, ctrl_key, 16, 0},
            {key_left, ctrl_key, 13, 0},
            {key_left, ctrl_shift, 8, 5},   // the anchor stays at 13
            {key_left, ctrl_shift, 4, 9},
            {key_right, ctrl_shift, 8, 5},
            {key_right, ctrl_shift, 13, 0}, // back at the anchor
            {key_right, ctrl_shift, 13, 3},
            {key_home, ctrl_shift, 0, 13},
            {key_end, ctrl_shift, 13, 4},
            {key_left, shift_key, 13, 3},
            {key_left, ctrl_key, 13, 0},    // from the caret, and the selection ends
            {key_home, ctrl_key, 0, 0},
            {key_left, ctrl_key, 0, 0},
            {key_end, ctrl_key, 17, 0},
        });
        const Log keys_seen = take_log();
        EXPECT_EQ(keys_seen.size(), 20u) << "the window's key handler sees every key";
        EXPECT_TRUE(std::all_of(keys_seen.begin(), keys_seen.end(), [](const std::string& l) {
            return l.starts_with("Form_KeyDown");
        })) << "and nothing is typed";
    }
}

// Ten characters a line, as a view might show a box.
struct TenALine : Observer {
    std::optional<int> caret_on_shown_lines(const EditBase& box, int key) override {
        const int n = static_cast<int>(box.text_state().size()), at = box.caret_state();
        switch (key) {
        case key_home: return at / 10 * 10;
        case key_end: return std::min(n, at / 10 * 10 + 10);
        case key_up: return at >= 10 ? at - 10 : at;
        case key_down: return at + 10 <= n ? at + 10 : at;
        case key_page_up: return std::max(at % 10, at - 30);
        case key_page_down: return std::min(n, at + 30);
        default: return std::nullopt;
        }
    }
};

TEST_F(MovingKeys, ABoxOfSeveralLinesMovesByTheLinesTheViewShows) {
    TenALine lines;
    app.set_observer(&lines);
    w.Show();
    w.Text1.Change = nullptr;
    w.Text1.set_Text(std::u16string(45, u'7'));
    drive.select(w.Text1, 23, 0);
    expect_steps(w.Text1, {
        {key_up, 0, 13, 0},
        {key_up, shift_key, 3, 10},         // the anchor stays at 13
        {key_down, shift_key, 13, 0},
        {key_down, shift_key, 13, 10},
        {key_end, shift_key, 13, 17},       // the end of the shown line
        {key_left, 0, 13, 0},
        {key_home, 0, 10, 0},
        {key_end, 0, 20, 0},
        {key_page_down, 0, 45, 0},
        {key_page_up, shift_key, 15, 30},
        {key_home, shift_key, 10, 35},
        {key_down, 0, 20, 0},
        {key_home, ctrl_key, 0, 0},         // the whole text's ends are the model's own
        {key_end, ctrl_key, 45, 0},
    });
    // A box of one line has no lines to go by: Home and End go to its ends.
    w.Text2.set_Text(u"12345678901234");
    drive.select(w.Text2, 12, 0);
    expect_steps(w.Text2, {{key_up, 0, 12, 0}, {key_page_up, 0, 12, 0}, {key_home, 0, 0, 0}, {key_end, shift_key, 0, 14}});
    app.set_observer(nullptr);
}

}  // namespace
}  // namespace sample
