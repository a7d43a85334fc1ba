/*
 * Declares design rows and two small windows, okno and kolo, built the way the program's windows
 * are built. Each control is a member constructed from its window and a design row. The
 * constructor wires each event either to a member function or to a lambda that appends the event's
 * name to log, so a test can read the order in which handlers ran. okno also shows a key preview
 * that rewrites or reacts to keys, and a change handler that formats the text it watches. kolo is
 * a RoundWindow whose close key calls close_window and whose Form_Load cuts its picture round.
 */
#pragma once
// Small windows written as the program's windows are, used to pin the model's
// behaviour. Every handler logs what it saw.
#include <string>
#include <vector>

#include "platform/forms.h"

namespace sample {

using namespace platform;

namespace design {
inline const FormDesign okno{.name = u"okno", .caption = u"okno", .left = 2505, .top = 450,
                             .width = 667, .height = 667, .key_preview = true};
inline const Design Text1{.name = u"Text1", .left = 64, .top = 222, .width = 536, .height = 84,
                          .tooltip = u"działanie", .font = {u"Verdana", 12, true}, .tag = u"1"};
inline const Design Text2{.name = u"Text2", .caption = u"10"};
inline const Design oblicz{.name = u"oblicz", .caption = u"="};
inline const Design oblicz2{.name = u"oblicz2", .caption = u"=", .visible = false};
inline const Design zamknij{.name = u"zamknij", .caption = u"x"};
inline const Design o1{.name = u"o1", .caption = u"deg", .value = true, .group = u"Frame1"};
inline const Design o2{.name = u"o2", .caption = u"rad", .group = u"Frame1"};
inline const Design o3{.name = u"o3", .caption = u"grad", .group = u"Frame1"};
inline const Design kalkulator{.name = u"kalkulator", .value = true};
inline const Design dzielnik{.name = u"dzielnik"};
inline const Design Combo1{.name = u"Combo1", .caption = u"wybierz wzór"};
inline const Design zegar{.name = u"zegar", .interval = 0};
// One row per index: the caption is the k-th letter followed by '=', so qaz(1) gives "a=" and
// qaz(3) gives "c="; only indexes up to 3 are visible.
inline Design qaz(int k) { return {.name = u"qaz", .caption = std::u16string(1, u'a' + k - 1) + u"=", .visible = k <= 3}; }
}  // namespace design

// The window's own variables, held through Variables below, apart from the test's log.
struct okno_vars {
    int licznik = 0;
    std::u16string pamiec[4];
};

class okno : public Form {
public:
    explicit okno(Application& app) : Form(app, design::okno) {
        Text1.Change = &okno::Text1_Change;
        Text1.KeyPress = &okno::Text1_KeyPress;
        Text2.Change = &okno::Text2_Change;
        oblicz.Click = &okno::oblicz_Click;
        oblicz2.Click = &okno::oblicz2_Click;
        o1.Click = [this] { log.push_back("o1_Click"); };
        o2.Click = [this] { log.push_back("o2_Click"); };
        o3.Click = [this] { log.push_back("o3_Click"); };
        dzielnik.Click = [this] { log.push_back("dzielnik_Click"); };
        Combo1.Click = &okno::Combo1_Click;
        Combo1.Change = [this] { log.push_back("Combo1_Change"); };
        zegar.Tick = &okno::zegar_Timer;
        // Wires the array's Label Click to qaz_Click, which receives the Index of the label
        // clicked.
        qaz.on(&Label::Click, &okno::qaz_Click);
    }

    RichTextBox Text1{*this, design::Text1};
    TextBox Text2{*this, design::Text2};
    Button oblicz{*this, design::oblicz};
    Button oblicz2{*this, design::oblicz2};
    OptionButton o1{*this, design::o1}, o2{*this, design::o2}, o3{*this, design::o3};
    OptionButton kalkulator{*this, design::kalkulator}, dzielnik{*this, design::dzielnik};
    ComboBox Combo1{*this, design::Combo1};
    Timer zegar{*this, design::zegar};
    // Built with 1 and 26 and the design function, which supplies one row per index.
    ControlArray<Label> qaz{*this, 1, 26, design::qaz};

    Variables<okno_vars> v{*this};

    std::vector<std::string> log;  // the test's record, not a window variable
    // Form_KeyPress replaces a key found in preview_map_from with the character at the same
    // position in preview_map_to; both are empty unless a test fills them.
    std::u16string preview_map_from, preview_map_to;  // key preview rewrites these

    void Form_Load() override {
        log.push_back("Form_Load");
        Combo1.AddItem(u"geometria");
        Combo1.AddItem(u"trygonometria");
    }
    void Form_KeyPress(int& KeyAscii) override {
        log.push_back("Form_KeyPress " + std::to_string(KeyAscii));
        // When the key is not in the map, find gives npos and KeyAscii passes unchanged. The '='
        // check sees the key after mapping, so a mapped key can also press the hidden oblicz2.
        auto at = preview_map_from.find(static_cast<char16_t>(KeyAscii));
        if (at != std::u16string::npos) KeyAscii = preview_map_to[at];
        if (KeyAscii == '=') oblicz2.set_Value(true);
    }
    void Form_KeyDown(int& KeyCode, int Shift) override {
        log.push_back("Form_KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
        // 112 is the F1 key code; it selects the dzielnik option.
        if (KeyCode == 112) dzielnik.set_Value(true);
    }
    void Text1_Change() {
        log.push_back("Text1_Change");
        // Formatting inside the change handler is no change.
        const int s = Text1.SelStart();
        Text1.set_SelStart(0);
        Text1.set_SelLength(static_cast<int>(Text1.Text().size()));
        Text1.set_SelBold(true);
        // Restoring SelStart last brings the caret back and empties the selection the bolding
        // used.
        Text1.set_SelStart(s);
    }
    void Text1_KeyPress(int& KeyAscii) {
        log.push_back("Text1_KeyPress " + std::to_string(KeyAscii));
        // Setting KeyAscii to 0 cancels the key, so an 'x' never reaches the text.
        if (KeyAscii == 'x') KeyAscii = 0;  // the box's own filter
    }
    void Text2_Change() { log.push_back("Text2_Change " + std::string(Text2.Text().begin(), Text2.Text().end())); }
    void oblicz_Click() {
        log.push_back("oblicz_Click");
        Text2.set_Text(u"14");
        // Logged after the write, so a test can tell whether Text2_Change ran inside set_Text or
        // only later.
        log.push_back("after write");
    }
    void oblicz2_Click() { log.push_back("oblicz2_Click"); }
    // As the program's lists do, a choice hands the keys to the box typing goes to.
    void Combo1_Click() {
        log.push_back("Combo1_Click " + std::to_string(Combo1.ListIndex()));
        // Moves the keyboard to Text2, so keys typed after a pick go there.
        Text2.SetFocus();
    }
    // Logs the fake clock's time at each tick, so a test can check when the timer fired.
    void zegar_Timer() { log.push_back("zegar_Timer " + std::to_string(app().now_ms())); }
    void qaz_Click(int Index) { log.push_back("qaz_Click " + std::to_string(Index)); }
};

// A round window of the graph window's kind: its surface in twips, its close
// key closing only itself.
namespace design {
inline const FormDesign kolo_twips{.name = u"kolo_twips", .left = 0, .top = 135, .width = 667,
                                   .height = 667, .scale = ScaleUnit::twips};
inline const FormDesign kolo{.name = u"kolo", .left = 2505, .top = 450, .width = 325, .height = 325};
inline const Design koniec{.name = u"koniec", .left = 141, .top = 276, .width = 43, .height = 35,
                           .caption = u"r", .tooltip = u"koniec", .font = {u"Webdings", 18, true}};
inline const Design logo{.name = u"logo", .left = 296, .top = 96, .width = 73, .height = 73, .picture = u"logo"};
// Pasting into this output box is refused.
inline const Design wynik{.name = u"wynik", .accepts_paste = false};  // an output box
}  // namespace design

class kolo : public RoundWindow {
public:
    // The design and close behaviour are parameters, so one class serves the pixel and twips
    // frames and both close modes.
    kolo(Application& app, FormDesign d, CloseBehaviour c) : RoundWindow(app, std::move(d), c) {
        koniec.Click = [this] { close_window(); };
    }
    Button koniec{*this, design::koniec};
    PictureBox logo{*this, design::logo};
    RichTextBox wynik{*this, design::wynik};
    // Cuts the logo to the ellipse the load test expects; the frame's own region comes out as its
    // full design size.
    void Form_Load() override { make_round(logo, {6, 6, 69, 69}); }
};

}  // namespace sample
