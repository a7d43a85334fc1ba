/*
 * Describes every control of the main window as a Design value that program.h passes to each
 * member's constructor, so a load builds the window from these entries. Single controls are
 * constants, and each control array gets a function of its index that derives position, caption,
 * tooltip and font. That function usually uses a column (k - 1) % n and a row (k - 1) / n, with
 * caption tables indexed by k - 1. Option buttons belong together through their group name: Frame1
 * for the angle units, narzedzia for the tool tabs. Builder functions fix the shared size, font
 * and colours of each family.
 */
#pragma once
// The main window's design: every control with the values it starts from at each load.
// Positions and sizes in pixels of the 667-pixel window; colours &H00BBGGRR.
#include <array>
#include <string>

#include "platform/design.h"

namespace numerion::program_design {
using platform::Design;
using platform::Font;

// All three channels are equal in each grey, so the BBGGRR byte order does not change them.
inline constexpr platform::Colour szary = 0xB7B7B7;
inline constexpr platform::Colour ciemnoszary = 0x808080;
inline constexpr platform::Colour jasnoszary = 0xC0C0C0;
inline constexpr platform::Colour bialy = 0xFFFFFF;
inline constexpr platform::Colour czarny = 0x000000;

inline const Font verdana_klawisz{u"Verdana", 12.75, true};
inline const Font verdana_maly{u"Verdana", 8.25, true};
inline const Font symbol_klawisz{u"Symbol", 12.75, true};

// The window opens with Text1 focused and names koniec as its close key.
inline const platform::FormDesign form{.name = u"program", .caption = u"1.2", .left = 2505, .top = 450,
                                       .width = 667, .height = 667, .key_preview = true, .back_colour = szary,
                                       .icon = u"numerion", .first_focus = u"Text1",
                                       .keypad_boxes = {u"Text1"}, .close_key = u"koniec"};

// ---- expression and result ----
// The history: only its arrow shows beside the expression, so its text takes nothing.
inline const Design Combo1{.name = u"Combo1", .left = 64, .top = 220, .width = 557, .height = 26,
                           .caption = u"Combo1", .font = {u"Verdana", 12, true}, .accepts_paste = false};
// Text1 ends at 64 + 536 = 600, while Combo1, declared earlier and so behind it, runs to 621,
// leaving 21 pixels of its arrow uncovered. Tag "1" is the value Text1_Click writes back.
inline const Design Text1{.name = u"Text1", .left = 64, .top = 222, .width = 536, .height = 84,
                          .tooltip = u"działanie", .font = {u"Verdana", 12, true}, .tag = u"1"};
inline const Design Text2{.name = u"Text2", .left = 64, .top = 325, .width = 536, .height = 85,
                          .tooltip = u"wynik", .font = {u"Verdana", 14.25, true}, .accepts_paste = false};
inline const Design Label3{.name = u"Label3", .left = 63, .top = 204, .width = 538, .height = 20,
                           .caption = u"Działanie:", .font = verdana_maly, .fore_colour = bialy,
                           .back_colour = ciemnoszary, .alignment = platform::align_centre};
inline const Design Label8{.name = u"Label8", .left = 63, .top = 306, .width = 538, .height = 20,
                           .caption = u"Wynik:", .font = verdana_maly, .fore_colour = bialy,
                           .back_colour = ciemnoszary, .alignment = platform::align_centre};
inline const Design Label2{.name = u"Label2", .left = 63, .top = 186, .width = 282, .height = 17,
                           .back_colour = jasnoszary};
inline const Design blad{.name = u"blad", .left = 336, .top = 186, .width = 265, .height = 17,
                         .font = verdana_maly, .fore_colour = czarny, .back_colour = jasnoszary,
                         .alignment = platform::align_centre};
// The caption "10" is the starting count of decimal places.
inline const Design przybl{.name = u"przybl", .left = 571, .top = 202, .width = 28, .height = 20, .caption = u"10",
                           .tooltip = u"liczba miejsc po przecinku", .font = verdana_maly,
                           .alignment = platform::align_centre};
inline const Design pierwiastek{.name = u"pierwiastek", .left = 596, .top = 440, .width = 22, .height = 19,
                                .tooltip = u"stopień pierwiastka", .font = verdana_maly,
                                .alignment = platform::align_centre};
// Spans 63 to 333, which holds all three angle options; the last one, o2, ends at 230 + 60 = 290.
inline const Design Frame1{.name = u"Frame1", .left = 63, .top = 186, .width = 270, .height = 17,
                           .back_colour = jasnoszary};
// Every angle-unit option shares top 186 and group Frame1, so choosing one clears the others. Only
// o1 starts on, so degrees are selected at each load.
inline Design jednostka(const char16_t* name, int left, const char16_t* caption, const char16_t* tooltip, bool on) {
    return {.name = name, .left = left, .top = 186, .width = 60, .height = 17, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly, .back_colour = jasnoszary, .value = on, .group = u"Frame1"};
}
inline const Design o1 = jednostka(u"o1", 70, u"deg", u"jednostka kąta: stopień", true);
inline const Design o3 = jednostka(u"o3", 150, u"grad", u"jednostka kąta: gradus", false);
inline const Design o2 = jednostka(u"o2", 230, u"rad", u"jednostka kąta: radian", false);
// Conversion buttons 50 pixels wide at lefts 65, 116 and 167, a step of 51.
inline Design klawisz_kata(const char16_t* name, int left, const char16_t* caption, const char16_t* tooltip) {
    return {.name = name, .left = left, .top = 205, .width = 50, .height = 17, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly, .border = false};
}
// The index is ignored because the deg array has the single index 1.
inline Design deg(int) { return klawisz_kata(u"deg", 65, u"deg", u"przelicz na: stopnie"); }
inline const Design grad = klawisz_kata(u"grad", 116, u"grad", u"przelicz na: gradusy");
inline const Design rad = klawisz_kata(u"rad", 167, u"rad", u"przelicz na: radiany");

// ---- keypad ----
inline std::u16string numbered(std::u16string family, int k) {
    std::u16string name = std::move(family);
    if (k >= 10) name += static_cast<char16_t>(u'0' + k / 10);
    name += static_cast<char16_t>(u'0' + k % 10);
    return name;
}
inline Design cy(int k) {   // "1".."9", "0"
    // Five columns, two rows. For k = 7, col = 1 and row = 1 give left 140 and top 464. For k =
    // 10, the caption is "0" at col 4, left 248.
    const int col = (k - 1) % 5, row = (k - 1) / 5;
    return {.name = numbered(u"cy", k), .left = 104 + 36 * col, .top = 436 + 28 * row, .width = 35, .height = 27,
            .caption = std::u16string(1, k == 10 ? u'0' : static_cast<char16_t>(u'0' + k)),
            .font = verdana_klawisz, .back_colour = szary};
}
// Indexed by k - 1. Entry 6 is drawn with the Symbol font and entry 11 with the small Verdana,
// while the rest use the keypad font.
inline constexpr std::array<const char16_t*, 12> zn_podpisy = {u"+", u"-", u"*", u"/", u"^", u"Ö",
                                                              u".", u"(", u")", u"!", u"MOD", u"%"};
inline constexpr std::array<const char16_t*, 12> zn_podpowiedzi = {
    u"dodawanie", u"odejmowanie", u"mnożenie", u"dzielenie", u"potęgowanie", u"pierwiastkowanie",
    u"przecinek", u"otwarcie nawiasu", u"zamknięcie nawiasu", u"silnia", u"reszta z dzielenia", u"procent"};
inline Design zn(int k) {
    // Six columns from left 380. For k = 6, col 5 gives left 560, ending at 595, just left of the
    // pierwiastek box at 596 on the same top 436.
    const int col = (k - 1) % 6, row = (k - 1) / 6;
    return {.name = numbered(u"zn", k), .left = 380 + 36 * col, .top = 436 + 28 * row, .width = 35, .height = 27,
            .caption = zn_podpisy[k - 1], .tooltip = zn_podpowiedzi[k - 1],
            .font = k == 6 ? symbol_klawisz : k == 11 ? verdana_maly : verdana_klawisz, .back_colour = szary};
}
inline constexpr std::array<const char16_t*, 6> dz_podpisy = {u"Log", u"Sgn", u"Abs", u"Fix", u"Frac", u"Rnd"};
inline constexpr std::array<const char16_t*, 6> dz_podpowiedzi = {
    u"logarytm", u"znak liczby", u"wartość bezwzględna", u"część całkowita", u"częsć ułamkowa",
    u"losowa liczba z przedziałU (0, 1)"};
inline Design dz(int k) {
    // One row of six from left 216. For k = 6, the left is 216 + 39 * 5 = 411.
    return {.name = numbered(u"dz", k), .left = 216 + 39 * (k - 1), .top = 61, .width = 39, .height = 27,
            .caption = dz_podpisy[k - 1], .tooltip = dz_podpowiedzi[k - 1], .font = verdana_maly};
}
inline constexpr std::array<const char16_t*, 12> tr_podpisy = {u"sin",  u"cos",  u"tan",  u"ctg",
                                                              u"Asin", u"Acos", u"Atan", u"Actg",
                                                              u"sinH", u"cosH", u"tanH", u"ctgH"};
inline constexpr std::array<const char16_t*, 12> tr_podpowiedzi = {
    u"sinus", u"cosinus", u"tangens", u"cotangens", u"arcus sinus", u"arcus cosinus", u"arcus tangens",
    u"arcus cotangens", u"sinus hiperboliczny", u"cosinus hiperboliczny", u"tangens hiperboliczny",
    u"cotangens hiperboliczny"};
inline Design tr(int k) {
    // Four columns, three rows. For k = 12, col 3 and row 2 give left 255 and top 152.
    const int col = (k - 1) % 4, row = (k - 1) / 4;
    return {.name = numbered(u"tr", k), .left = 138 + 39 * col, .top = 96 + 28 * row, .width = 39, .height = 27,
            .caption = tr_podpisy[k - 1], .tooltip = tr_podpowiedzi[k - 1], .font = verdana_maly};
}
// Spans 288 to 375, just left of the zn block at 380. kasujc (288 to 331) and kasuj (332 to 375)
// split the width beneath it.
inline const Design oblicz{.name = u"oblicz", .left = 288, .top = 436, .width = 87, .height = 27, .caption = u"=",
                           .tooltip = u"oblicz", .font = {u"Verdana", 18, true}, .back_colour = szary};
inline const Design kasujc{.name = u"kasujc", .left = 288, .top = 468, .width = 43, .height = 23, .caption = u"C",
                           .tooltip = u"kasuj wszystko", .font = verdana_klawisz, .back_colour = szary};
inline const Design kasuj{.name = u"kasuj", .left = 332, .top = 468, .width = 43, .height = 23, .caption = u"DEL",
                          .tooltip = u"skasuj ostatni znak", .font = verdana_klawisz, .back_colour = szary};
inline const Design c11{.name = u"c11", .left = 68, .top = 452, .width = 35, .height = 27, .caption = u"<<",
                        .tooltip = u"stałe", .font = verdana_klawisz, .back_colour = szary};

// ---- memory: store row, clear row, recall row ----
inline Design me(int k) {
    // For k = 6, slot 2 and kind 1 give caption "MR2" and top 152. tops is indexed by kind, so
    // from top to bottom the rows are store at 96, clear at 124 and recall at 152.
    const int slot = (k - 1) % 4 + 1, kind = (k - 1) / 4;   // 0 store, 1 recall, 2 clear
    static const int tops[] = {96, 152, 124};
    static const char16_t* prefixes[] = {u"+M", u"MR", u"-M"};
    // Store and clear tooltips name their slot, while each recall key starts with the same
    // tooltip.
    std::u16string tooltip = kind == 0   ? u"zapisz do pamięci " + numbered(u"", slot)
                             : kind == 1 ? std::u16string(u"pamięć pusta")
                                         : u"skasuj pamieć " + numbered(u"", slot);
    return {.name = numbered(u"me", k), .left = 372 + 39 * (slot - 1), .top = tops[kind], .width = 39,
            .height = 27, .caption = numbered(prefixes[kind], slot), .tooltip = std::move(tooltip),
            .font = verdana_maly};
}

// ---- variable panel and letter keys ----
inline Design qaz(int k) {
    // All 26 labels share the name qaz and stack in three places at tops 495, 516 and 537. Only k
    // 1 to 3 are visible, and only k 10 and up are enabled. k = 23 gets top 509 instead of the 516
    // its place would give.
    const int place = (k - 1) % 3;
    return {.name = u"qaz", .left = 101, .top = k == 23 ? 509 : 495 + 21 * place, .width = 22, .height = 21,
            .caption = k == 11 ? u" " : u"", .font = verdana_maly, .back_colour = jasnoszary, .visible = k <= 3,
            .enabled = k >= 10};
}
inline Design wsx(int k) {
    // Sits right of its qaz label (101 to 123) at left 122. It is enabled only from k = 10, except
    // for k = 13.
    return {.name = u"wsx", .left = 122, .top = 495 + 21 * ((k - 1) % 3), .width = 38, .height = 21,
            .font = verdana_maly, .visible = k <= 3, .enabled = k >= 10 && k != 13};
}
inline Design poprz(int) {
    // poprz at 80 and nast at 160 flank the panel, whose wsx boxes end at 160.
    return {.name = u"poprz", .left = 80, .top = 496, .width = 22, .height = 21, .caption = u"3",
            .tooltip = u"poprzednie", .font = {u"Webdings", 12, true}, .border = false};
}
inline const Design nast{.name = u"nast", .left = 160, .top = 496, .width = 22, .height = 21, .caption = u"4",
                         .tooltip = u"następne", .font = {u"Webdings", 12, true}, .border = false};
inline Design li(int k) {
    // Rows of nine: k 1 to 9, 10 to 18 and 19 to 26. For k = 20, row 2 and col 1 give left 416,
    // top 536 and caption "t". Only k = 8 is 26 pixels wide.
    const int row = k <= 9 ? 0 : k <= 18 ? 1 : 2;
    const int col = k - 1 - 9 * row;
    return {.name = numbered(u"li", k), .left = 396 + 20 * col, .top = 496 + 20 * row, .width = k == 8 ? 26 : 22,
            .height = 21,
            .caption = std::u16string(1, static_cast<char16_t>(u'a' + k - 1)), .font = verdana_maly, .border = false};
}

// ---- formula catalog ----
// A formula list shows a category or a formula's name, never typed or pasted text: what
// is typed, deleted or pasted there acts in the expression.
inline Design katalog(const char16_t* name, int top, bool enabled) {
    // The three lists share left 186 and a 21-pixel height. Their tops of 495, 516 and 537 line up
    // with the panel's three rows, and only wzory1 starts enabled.
    return {.name = name, .left = 186, .top = top, .width = 207, .height = 21, .caption = u"wybierz wzór",
            .tooltip = u"wybierz wzór", .font = verdana_maly, .fore_colour = czarny, .back_colour = jasnoszary,
            .enabled = enabled, .accepts_paste = false, .edits_go_with_typing = true};
}
inline const Design wzory1 = katalog(u"wzory1", 495, true);
inline const Design wzory2 = katalog(u"wzory2", 516, false);
inline const Design wzory3 = katalog(u"wzory3", 537, false);
inline const Design wzor{.name = u"wzor", .caption = u"Combo2", .visible = false};
inline const Design awzor{.name = u"awzór", .visible = false};
inline const Design dodajwzor{.name = u"dodajwzór", .left = 65, .top = 307, .width = 98, .height = 17,
                              .caption = u"dodaj wzór", .tooltip = u"dodaj nowy wzór", .font = verdana_maly};

// ---- hidden controls that code presses or uses as buffers ----
inline Design ukryty(std::u16string name, std::u16string caption = u"") {
    // Every hidden control sits at 0, 650 with a 17-pixel size and is invisible, so code can press
    // it or store text in it.
    return {.name = std::move(name), .left = 0, .top = 650, .width = 17, .height = 17, .caption = std::move(caption),
            .font = verdana_maly, .visible = false};
}
// Uses the same captions as cy, and we_Click inserts the same digit as cy_Click.
inline Design we(int k) { return ukryty(numbered(u"we", k), std::u16string(1, k == 10 ? u'0' : char16_t(u'0' + k))); }
// Ten entries, one per ae index 1 to 10, read as ae_podpisy[k - 1].
inline constexpr std::array<const char16_t*, 10> ae_podpisy = {u"+", u"-", u"*", u"/", u"^",
                                                              u".", u"(", u")", u"!", u"M"};
inline Design ae(int k) { return ukryty(numbered(u"ae", k), ae_podpisy[k - 1]); }
inline Design ze(int k) { return ukryty(numbered(u"ze", k), std::u16string(1, static_cast<char16_t>(u'a' + k - 1))); }
inline const Design oblicz2 = ukryty(u"oblicz2", u"=");
inline const Design kasuj2 = ukryty(u"kasuj2", u"c");
inline const Design obliczanie = ukryty(u"obliczanie");
inline const Design text10 = ukryty(u"text10", u"Combo1");
inline const Design text11 = ukryty(u"text11", u"Combo1");
inline const Design tryg = ukryty(u"tryg");
inline const Design abcd = ukryty(u"abcd");

// ---- shell ----
inline Design narzedzie(const char16_t* name, int left, int width, const char16_t* caption, const char16_t* tooltip,
                        bool on) {
    // Six tabs in one group at top 411. Five are 90 wide from 63, and the last is 89 wide at 513,
    // ending at 602 where Line3 stands.
    return {.name = name, .left = left, .top = 411, .width = width, .height = 19, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly, .fore_colour = bialy, .back_colour = ciemnoszary, .value = on,
            .group = u"narzedzia"};
}
inline const Design kalkulator = narzedzie(u"kalkulator", 63, 90, u"kalkulator", u"kalkulator", true);
inline const Design dzielnik = narzedzie(u"dzielnik", 153, 90, u"dzielnik", u"największy wspólny dzielnik", false);
inline const Design systemy_licz = narzedzie(u"systemy_licz", 243, 90, u"systemy", u"systemy liczbowe", false);
inline const Design rownania = narzedzie(u"rownania", 333, 90, u"równania", u"rozwiązywanie równań", false);
inline const Design stat = narzedzie(u"stat", 423, 90, u"statystyka", u"statystka", false);
inline const Design pierwsze = narzedzie(u"pierwsze", 513, 89, u"l. pierwsze", u"liczby pierwsze", false);
inline Design bok(int k) {
    // Index 0 is the left strip at 28 and index 1 the right one at 612, both 147 pixels tall from
    // top 264.
    return {.name = u"bok", .left = k == 0 ? 28 : 612, .top = 264, .width = 27, .height = 147,
            .caption = k == 0 ? u"<<" : u">>", .tooltip = u"zmniejszenie", .font = verdana_maly};
}
inline const Design menu{.name = u"menu", .left = 256, .top = 24, .width = 155, .height = 27, .caption = u"Menu",
                         .tooltip = u"menu", .font = {u"Verdana", 12.75, false}};
inline const Design logo{.name = u"logo", .left = 296, .top = 96, .width = 73, .height = 73, .picture = u"logo"};
inline Design link(const char16_t* name, int left, int top, const char16_t* caption, const char16_t* tooltip) {
    return {.name = name, .left = left, .top = top, .width = 155, .height = 16, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly};
}
inline const Design jednostkiq = link(u"jednostkiq", 120, 564, u"przelicznik jednostek", u"przelicznik jednostek");
inline const Design wykresyq = link(u"wykresyq", 400, 564, u"wykresy funkcji", u"wykresy funkcji");
inline const Design strona1 = link(u"strona1", 168, 585, u"najlepsze kalkulatory", u"przelicznik walut");
inline const Design strona2 = link(u"strona2", 352, 585, u"portal B2B", u"przelicznik walut");
inline const Design strona3 = link(u"strona3", 256, 602, u"serwis studentów", u"przelicznik walut");
inline Design koniec_w(int left, int top) {
    return {.name = u"koniec", .left = left, .top = top, .width = 43, .height = 35, .caption = u"r",
            .tooltip = u"koniec", .font = {u"Webdings", 18, true}};
}
inline const Design koniec = koniec_w(312, 622);

// ---- inert controls ----
inline Design znak(int) {
    // All 500 entries share one position and differ only by index.
    return {.name = u"znak", .left = 66, .top = 234, .width = 19, .height = 31, .font = {u"Verdana", 18, false},
            .back_colour = szary};
}
// Placed at 900, 900, beyond the 667-pixel window, so it never shows.
inline Design dp(int) { return {.name = u"dp", .left = 900, .top = 900, .width = 17, .height = 17}; }
inline const Design Label5{.name = u"Label5", .left = 63, .top = 430, .width = 538, .height = 3,
                           .back_colour = ciemnoszary, .visible = false};
inline const Design Label6{.name = u"Label6", .left = 63, .top = 560, .width = 538, .height = 3,
                           .back_colour = ciemnoszary, .visible = false};
inline Design Label7(int) {
    return {.name = u"Label7", .left = 100, .top = 580, .width = 467, .height = 1, .back_colour = ciemnoszary};
}
// Thin white lines that frame the expression and result and cross the lower part.
inline Design linia(const char16_t* name, int x1, int y1, int x2, int y2) {
    // Line1 to Line3 draw the top, left and right sides of the region from x 62 to 602 and y 201
    // to 412 around the expression and result. Line4 and Line5 cross the lower part at y 490 and
    // 560.
    return {.name = name, .fore_colour = bialy, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}
inline const Design Line1 = linia(u"Line1", 62, 201, 602, 201);
inline const Design Line2 = linia(u"Line2", 62, 201, 62, 412);
inline const Design Line3 = linia(u"Line3", 602, 201, 602, 412);
inline const Design Line4 = linia(u"Line4", 40, 490, 627, 490);
inline const Design Line5 = linia(u"Line5", 40, 560, 627, 560);

}  // namespace numerion::program_design
