/*
 * Defines every control of the small calculator as a design record. Controls that belong to arrays
 * get theirs from functions of the index k, which compute the position, caption and font of each
 * element. The keypad is laid out here: digits in two rows of five on a 21-pixel pitch, and
 * operators at the left edges listed in qzn_lewe. Hidden keyboard targets come from
 * program_design.
 */
#pragma once
// The small calculator's design: every control with the values it starts from at each
// load. Positions and sizes in pixels of the 325-pixel window; colours &H00BBGGRR.
#include <array>
#include <string>

#include "platform/design.h"
#include "shell/program_design.h"

namespace numerion::kalkulator_maly_design {
using platform::Design;
using platform::Font;
namespace pd = program_design;

inline const Font verdana_klawisz{u"Verdana", 8.25, true};
inline const Font verdana_pole{u"Verdana", 9.75, true};
inline const Font sans_klawisz{u"MS Sans Serif", 8.25, true};

// first_focus and keypad_boxes both name Text1, the same name its own design carries, so renaming
// that box means changing all three strings.
inline const platform::FormDesign form{.name = u"kalkulator_maly", .caption = u"Form1", .left = 90, .top = 0,
                                       .width = 325, .height = 325, .key_preview = true, .back_colour = pd::szary,
                                       .icon = u"numerion", .first_focus = u"Text1",
                                       .keypad_boxes = {u"Text1"}, .close_key = u"plus"};

// ---- expression and result, framed by four white lines ----
inline Design Label1(int k) {
    // k equal to 0 gives the "Działanie:" label at top 72. Any other k gives "Wynik:" at top 124,
    // just above each box.
    return {.name = u"Label1", .left = 22, .top = k == 0 ? 72 : 124, .width = 281, .height = 17,
            .caption = k == 0 ? u"Działanie:" : u"Wynik:", .font = verdana_klawisz, .fore_colour = pd::bialy,
            .back_colour = pd::ciemnoszary, .alignment = platform::align_centre};
}
inline const Design Text1{.name = u"Text1", .left = 22, .top = 88, .width = 281, .height = 37,
                          .tooltip = u"działanie", .font = verdana_pole};
inline const Design Text2{.name = u"Text2", .left = 22, .top = 140, .width = 281, .height = 37, .tooltip = u"wynik",
                          .font = verdana_pole, .accepts_paste = false};
// The places box starts at "10" on every load.
inline const Design przybl{.name = u"przybl", .left = 268, .top = 72, .width = 28, .height = 16, .caption = u"10",
                           .tooltip = u"liczba miejsc po przecinku", .font = {u"Verdana", 6, true},
                           .alignment = platform::align_centre};
inline const Design pierwiastek{.name = u"pierwiastek", .left = 268, .top = 228, .width = 22, .height = 19,
                                .tooltip = u"stopień pierwiastka", .font = verdana_klawisz,
                                .alignment = platform::align_centre};
// The four lines frame the area from 20 to 305 across and from 72 to 177 down, around both labels
// and boxes.
inline const Design Line1 = pd::linia(u"Line1", 20, 72, 304, 72);
inline const Design Line2 = pd::linia(u"Line2", 20, 177, 305, 177);
inline const Design Line3 = pd::linia(u"Line3", 21, 72, 21, 177);
inline const Design Line4 = pd::linia(u"Line4", 303, 72, 303, 177);

// ---- keypad: two rows of 21-pixel keys ----
constexpr int gorny_rzad = 183, dolny_rzad = 204, bok_klawisza = 21;
inline Design klawisz(std::u16string name, int left, int top, std::u16string caption, std::u16string tooltip = u"",
                      Font font = verdana_klawisz, int width = bok_klawisza) {
    return {.name = std::move(name), .left = left, .top = top, .width = width, .height = bok_klawisza,
            .caption = std::move(caption), .tooltip = std::move(tooltip), .font = std::move(font),
            .back_colour = pd::szary};
}
inline Design qcy(int k) {   // "0" to "9": "1" to "5" above, "6" to "9" and "0" below
    // Digits 1 to 9 take slots 0 to 8 and 0 takes slot 9. For k = 7: slot 6, left 36 + 21 × 1 =
    // 57, lower row. For k = 0: slot 9, left 36 + 21 × 4 = 120, lower row.
    const int place = k == 0 ? 9 : k - 1;
    return klawisz(u"qcy" + std::u16string(1, static_cast<char16_t>(u'0' + k)), 36 + 21 * (place % 5),
                   place < 5 ? gorny_rzad : dolny_rzad, std::u16string(1, static_cast<char16_t>(u'0' + k)));
}
// These are the left edges of keys 1 to 6 in the upper row and 7 to 12 in the lower. Both tables
// are read at k - 1.
inline constexpr std::array<int, 12> qzn_lewe = {184, 205, 226, 247, 268, 288, 184, 205, 226, 247, 268, 288};
inline constexpr std::array<const char16_t*, 12> qzn_podpisy = {u"+", u"-", u"*", u"/", u"^", u"Ö",
                                                               u".", u"(", u")", u"!", u"M", u"%"};
inline Design qzn(int k) {
    // Key 6 alone uses the Symbol font.
    const Font font = k == 6 ? Font{u"Symbol", 8.25, true} : verdana_klawisz;
    // Keys 1 to 6 sit in the upper row. Any k outside 1 to 12 would read past both tables.
    return klawisz(pd::numbered(u"qzn", k), qzn_lewe[k - 1], k <= 6 ? gorny_rzad : dolny_rzad, qzn_podpisy[k - 1],
                   pd::zn_podpowiedzi[k - 1], font);
}
// The key is 43 pixels wide from 141, so it ends at 184, where the first operator key starts.
inline const Design oblicz = klawisz(u"oblicz", 141, gorny_rzad, u"=", u"oblicz", verdana_pole, 43);
// C and D fill the same span below, at 141 and 163, each 21 wide.
inline const Design kasujc = klawisz(u"kasujc", 141, dolny_rzad, u"C", u"kasuj wszystko");
inline const Design dr_button1 = klawisz(u"dr_button1", 163, dolny_rzad, u"D", u"skasuj ostatni znak");
inline const Design qc11 = klawisz(u"qc11", 15, 193, u"<<", u"stałe", sans_klawisz);

// ---- the way back and out ----
inline Design powrot(const char16_t* name, int left, const char16_t* caption) {
    return {.name = name, .left = left, .top = 248, .width = 43, .height = 21, .caption = caption,
            .tooltip = u"powrót", .font = sans_klawisz};
}
// The two return keys sit at 111 and 171, 43 wide each, on the same row at top 248.
inline const Design plus = powrot(u"plus", 111, u"<<");
inline const Design minus = powrot(u"minus", 171, u">>");
// The close key sits centred between the return keys, one row lower.
inline const Design koniec = pd::koniec_w(141, 276);

// ---- controls the user never sees ----
// In the corner that the round cut removes.
inline const Design obliczanie{.name = u"obliczanie", .left = 0, .top = 0, .width = 17, .height = 13,
                               .caption = u"Command1"};

}  // namespace numerion::kalkulator_maly_design
