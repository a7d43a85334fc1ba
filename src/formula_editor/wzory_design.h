/*
 * Declares the starting Design of every control of the formula editor window, as inline constants
 * for single controls and small functions of an index k for control arrays. Many entries copy the
 * main window's design from program_design unchanged; others take a copy and then clear its
 * tooltip, replace its caption or narrow it. Helpers such as naglowek, klawisz_magazynu, lista and
 * jednostka hold the geometry that a row of controls shares, so each call supplies only a name, a
 * position and its texts. Several array functions ignore their index and give every member the
 * same design.
 */
#pragma once
// The formula editor's design: every control with the values it starts from at each load.
// Positions and sizes in pixels of the 667-pixel window; colours &H00BBGGRR. Where the
// editor's keypad and shell stand exactly as the main window's, the main window's rows
// are used.
#include <array>
#include <string>

#include "shell/program_design.h"

namespace numerion::wzory_design {
namespace pd = program_design;
using platform::Design;
using platform::Font;

// The colours and fonts are the main window's own values under the same names, so the designs
// below can name them unqualified.
inline constexpr platform::Colour szary = pd::szary;
inline constexpr platform::Colour ciemnoszary = pd::ciemnoszary;
inline constexpr platform::Colour jasnoszary = pd::jasnoszary;
inline constexpr platform::Colour bialy = pd::bialy;
inline constexpr platform::Colour czarny = pd::czarny;
inline const Font verdana_maly = pd::verdana_maly;
inline const Font verdana_klawisz = pd::verdana_klawisz;
// The only font this file defines itself; the arrow captions of bok and c11 use it.
inline const Font sans_serif{u"MS Sans Serif", 8.25, true};

// No taskbar window of its own: the main window has shown it already.
inline const platform::FormDesign form{.name = u"wzory", .caption = u"1.2", .left = 2505, .top = 450,
                                       .width = 667, .height = 667, .key_preview = true, .back_colour = szary,
                                       .icon = u"numerion", .first_focus = u"Text1",
                                       .keypad_boxes = {u"Text1", u"Text2"}, .close_key = u"powrot"};

// ---- the shell ----
inline const Design aaaa{.name = u"aaaa", .left = 256, .top = 24, .width = 155, .height = 27, .caption = u"Menu",
                         .font = verdana_klawisz};
inline const Design logo = pd::logo;
// Only k == 2 selects the left-hand values; any other index gets the right-hand ones, e.g. bok(1)
// has left 612 and caption ">>".
inline Design bok(int k) {   // 2 "<<" at the left, 1 ">>" at the right
    return {.name = u"bok", .left = k == 2 ? 28 : 612, .top = 264, .width = 27, .height = 147,
            .caption = k == 2 ? u"<<" : u">>", .font = sans_serif};
}
// Shares top 307, width 98 and height 17 with the klawisz_magazynu keys, so it sits in their row,
// ending at 163, one pixel before zapisz at 164.
inline const Design powrot{.name = u"powrot", .left = 65, .top = 307, .width = 98, .height = 17,
                           .caption = u"powrót", .tooltip = u"powrót do kalkulatora", .font = verdana_maly};
inline const Design jednostkiq = pd::jednostkiq;
inline const Design wykresyq = pd::wykresyq;
inline const Design strona1 = pd::strona1;
inline const Design strona2 = pd::strona2;
inline const Design strona3 = pd::strona3;
inline const Design koniec = pd::koniec;
inline const Design kalkulator = pd::kalkulator;
inline const Design dzielnik = pd::dzielnik;
inline const Design systemy_licz = pd::systemy_licz;
inline const Design rownania = pd::rownania;
// Unlike its neighbours, stat is not copied from the main window's design but built here by its
// narzedzie helper.
inline const Design stat = pd::narzedzie(u"stat", 423, 90, u"statystyka", u"statystyka", false);
inline const Design pierwsze = pd::pierwsze;

// ---- the two boxes and their headings ----
inline Design naglowek(const char16_t* name, int top, const char16_t* caption, const char16_t* tooltip) {
    // Every heading spans left 63 to 600, the same span as the frame line Line1, and the boxes
    // below sit one pixel inside it on each side (left 64, width 536).
    return {.name = name, .left = 63, .top = top, .width = 538, .height = 20, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly, .fore_colour = bialy, .back_colour = ciemnoszary,
            .alignment = platform::align_centre};
}
inline const Design etykieta_wzoru = naglowek(u"etykieta_wzoru", 204, u"Wzór:", u"wzór");
// Its top of 306 is exactly where Text1 ends (222 + 84). Its tooltip is an empty string.
inline const Design etykieta_nazwy = naglowek(u"etykieta_nazwy", 306, u"Nazwa wzoru:", u"");
inline const Design Text1{.name = u"Text1", .left = 64, .top = 222, .width = 536, .height = 84,
                          .font = {u"Verdana", 12, true}, .tag = u"1"};
inline const Design Text2{.name = u"Text2", .left = 64, .top = 325, .width = 536, .height = 85,
                          .tooltip = u"nazwa wzoru", .font = {u"Verdana", 14.25, true}};

// ---- the store's keys and lists ----
inline Design klawisz_magazynu(const char16_t* name, int left, const char16_t* caption, const char16_t* tooltip) {
    // Only the name, left edge and texts vary; the width of 98 lets wyczysc at 501 end at 599,
    // inside Line3 at 600.
    return {.name = name, .left = left, .top = 307, .width = 98, .height = 17, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly};
}
inline const Design zapisz = klawisz_magazynu(u"zapisz", 164, u"zapisz", u"zapisz wzór");
inline const Design odswiez = klawisz_magazynu(u"odswiez", 402, u"odśwież", u"odśwież listę wzorów");
inline const Design wyczysc = klawisz_magazynu(u"wyczysc", 501, u"skasuj listę", u"skasuj listę wzorów");
// In the place of the main window's "=".
inline const Design oblicz{.name = u"oblicz", .left = 288, .top = 436, .width = 87, .height = 27,
                           .caption = u"ZAPISZ", .font = verdana_klawisz, .back_colour = szary};
// The catalog list takes the main window's design for the same name and top with its tooltip
// removed; enabled is passed through, so only wzory1 starts enabled. The tops 495, 516 and 537
// step by 21.
inline Design lista(const char16_t* name, int top, bool enabled) {
    Design d = pd::katalog(name, top, enabled);
    d.tooltip.clear();
    return d;
}
// The category list's text is edited as a user edits it: each edit runs the category
// chosen, which a pick alone does not.
inline Design lista_kategorii() {
    // Only wzory1 gets these two settings; wzory2 and wzory3 keep whatever katalog gives them.
    Design d = lista(u"wzory1", 495, true);
    d.accepts_paste = true;
    d.edits_go_with_typing = false;
    return d;
}
inline const Design wzory1 = lista_kategorii();
inline const Design wzory2 = lista(u"wzory2", 516, false);
inline const Design wzory3 = lista(u"wzory3", 537, false);
// Only the name and visibility, plus a caption for Command3, are set; every other field keeps
// Design's defaults.
inline const Design wzor{.name = u"wzor", .visible = false};
inline const Design Command3{.name = u"Command3", .caption = u"Command1", .visible = false};
// The mirrors start empty, as their boxes do.
inline const Design wzor_kopia{.name = u"wzor_kopia", .left = 700, .top = 0, .width = 80, .height = 20,
                               .visible = false};
inline const Design nazwa_kopia{.name = u"nazwa_kopia", .left = 700, .top = 24, .width = 80, .height = 20,
                                .visible = false};

// ---- the keypad ----
inline Design cy(int k) { return pd::cy(k); }
inline Design zn(int k) {   // as the main window's, without tooltips
    Design d = pd::zn(k);
    d.tooltip.clear();
    return d;
}
// Indexed by k - 1, so dz must be called with k from 1 to 6.
inline constexpr std::array<const char16_t*, 6> dz_podpisy = {u"Log", u"LogN", u"Abs", u"Fix", u"Frac", u"Rnd"};
inline Design dz(int k) {
    Design d = pd::dz(k);
    d.caption = dz_podpisy[k - 1];
    d.tooltip.clear();
    return d;
}
// Only key 10 gets a new caption; every key loses its tooltip.
inline Design tr(int k) {
    Design d = pd::tr(k);
    if (k == 10) d.caption = u"CosH";
    d.tooltip.clear();
    return d;
}
// Keeps the main window's position and only narrows each letter key to 22 pixels.
inline Design li(int k) {
    Design d = pd::li(k);
    d.width = 22;
    return d;
}
inline const Design kasujc = pd::kasujc;
inline const Design kasuj = pd::kasuj;

// ---- keys shown without an action ----
inline Design c11(int) {
    return {.name = u"c11", .left = 68, .top = 452, .width = 35, .height = 27, .caption = u"<<",
            .font = sans_serif, .back_colour = szary};
}
// The slot is (k - 1) % 4 and the row (k - 1) / 4, so k must be 1 to 12. For example, k = 6 gives
// slot 1, row 1: left 411, top 124, caption "MR2", disabled; k = 9 gives slot 0, row 2: left 372,
// top 152, "MR4", enabled.
inline Design me(int k) {   // +M1..+M4 and MR1..MR4 disabled; the third row "MR4" four times
    const int slot = (k - 1) % 4, row = (k - 1) / 4;
    const char16_t* podpisy[3][4] = {{u"+M1", u"+M2", u"+M3", u"+M4"},
                                     {u"MR1", u"MR2", u"MR3", u"MR4"},
                                     {u"MR4", u"MR4", u"MR4", u"MR4"}};
    return {.name = pd::numbered(u"me", k), .left = 372 + 39 * slot, .top = 96 + 28 * row, .width = 39,
            .height = 27, .caption = podpisy[row][slot], .font = verdana_maly, .enabled = row == 2};
}
// deg, grad and rad stand at lefts 65, 116 and 167, each 50 pixels wide with a one-pixel gap
// between them.
inline Design deg(int) {
    return {.name = u"deg", .left = 65, .top = 204, .width = 50, .height = 17, .caption = u"deg",
            .font = verdana_maly, .border = false};
}
inline const Design grad{.name = u"grad", .left = 116, .top = 204, .width = 50, .height = 17, .caption = u"grad",
                         .font = verdana_maly, .border = false};
inline const Design rad{.name = u"rad", .left = 167, .top = 204, .width = 50, .height = 17, .caption = u"rad",
                        .font = verdana_maly, .border = false};
// Like nast, this key starts disabled, and its index is ignored.
inline Design poprz(int) {
    return {.name = u"poprz", .left = 80, .top = 496, .width = 22, .height = 21, .caption = u"3",
            .font = {u"Webdings", 12, true}, .enabled = false, .border = false};
}
inline const Design nast{.name = u"nast", .left = 160, .top = 496, .width = 22, .height = 21, .caption = u"4",
                         .font = {u"Webdings", 12, true}, .enabled = false, .border = false};
inline Design dp(int) { return {.name = u"dp", .left = 4878, .top = 496, .width = 22, .height = 21}; }
inline const Design pierwiastek{.name = u"pierwiastek", .left = 596, .top = 440, .width = 22, .height = 19,
                                .font = verdana_maly, .alignment = platform::align_centre, .enabled = false};

// ---- shown, answering nothing ----
inline const Design blad = pd::blad;
// The main window's Label2, used here under another name.
inline const Design tlo_jednostek = pd::Label2;
inline const Design Frame1{.name = u"Frame1", .left = 66, .top = 189, .width = 162, .height = 13,
                           .back_colour = jasnoszary};
// All three keys share group Frame1 and top 189. The value flag sets which key starts chosen, and
// only o1 passes true.
inline Design jednostka(const char16_t* name, int left, int width, const char16_t* caption, bool on) {
    return {.name = name, .left = left, .top = 189, .width = width, .height = 13, .caption = caption,
            .font = verdana_maly, .back_colour = jasnoszary, .value = on, .group = u"Frame1"};
}
// The widths tile Frame1 exactly: o1 spans 66 to 114, o3 114 to 168 and o2 168 to 228, which is
// Frame1's left 66 plus its width 162.
inline const Design o1 = jednostka(u"o1", 66, 48, u"deg", true);
inline const Design o3 = jednostka(u"o3", 114, 54, u"grad", false);
inline const Design o2 = jednostka(u"o2", 168, 60, u"rad", false);
inline const Design belka{.name = u"belka", .left = 63, .top = 203, .width = 538, .height = 3,
                          .back_colour = ciemnoszary};
// Line1 to Line3 frame the headings and boxes from 63 to 600; Line4 and Line5 are full-width rules
// from 0 to 666.
inline const Design Line1 = pd::linia(u"Line1", 63, 186, 600, 186);
inline const Design Line2 = pd::linia(u"Line2", 63, 186, 63, 411);
inline const Design Line3 = pd::linia(u"Line3", 600, 186, 600, 409);
inline const Design Line4 = pd::linia(u"Line4", 0, 560, 666, 560);
inline const Design Line5 = pd::linia(u"Line5", 0, 582, 666, 582);
// (k - 1) % 3 picks one of the three list rows, at tops 495, 516 and 537, and only k from 1 to 3
// is visible; e.g. k = 5 gives top 516 but hidden. wsx follows the same scheme.
inline Design qaz(int k) {
    return {.name = u"qaz", .left = 101, .top = 495 + 21 * ((k - 1) % 3), .width = 22, .height = 21,
            .font = verdana_maly, .back_colour = jasnoszary, .visible = k <= 3, .enabled = false};
}
inline Design wsx(int k) {
    return {.name = u"wsx", .left = 122, .top = 495 + 21 * ((k - 1) % 3), .width = 38, .height = 21,
            .font = verdana_maly, .visible = k <= 3, .enabled = false};
}
inline constexpr int wiersze_panelu = 9;

// ---- hidden keys the keyboard presses: the main window's ----
inline Design we(int k) { return pd::we(k); }
inline Design ae(int k) { return pd::ae(k); }
inline Design ze(int k) { return pd::ze(k); }

}  // namespace numerion::wzory_design
