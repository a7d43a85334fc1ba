/*
 * Builds the graph window's look as one Design value per control, shaped by small builders for
 * labels, input boxes, output boxes, lists, frame lines, panel captions and form captions. Each
 * control then states only its place, text and whether it starts hidden or disabled. Control
 * arrays get functions of the index instead, which derive each tick's place from its whole-unit
 * coordinate. The window in `wykresy.h` hands each value to its control, and the kind switch in
 * `wykresy.cpp` later shows, hides or greys the controls marked here.
 */
#pragma once
// The graph window's design: every control with the values it starts from at each load.
// Positions and sizes in pixels of the 667-pixel window (15 twips to a pixel); the frame's
// lines lie where the coordinate frame puts them in twips. Colours &H00BBGGRR.
#include <string>

#include "platform/design.h"
#include "shell/program_design.h"

namespace numerion::wykresy_design {
using platform::Design;
using platform::Font;
using program_design::bialy;
using program_design::ciemnoszary;
using program_design::jasnoszary;
using program_design::numbered;
using program_design::szary;

// These fonts and `znaki_liczby` are inline variables read when later designs initialize. Within
// this header they initialize in declaration order, so each must stay above its first use.
inline const Font verdana_przycisk{u"Verdana", 9.75, true};
inline const Font verdana_wzor{u"Verdana", 14.25, true};
inline const Font verdana_pole{u"Verdana", 12, true};
inline const Font verdana_maly{u"Verdana", 8.25, true};

// `first_focus` names T1 because the linear template is the one visible at load; `scale` makes the
// surface draw in twips while the positions here stay in pixels.
inline const platform::FormDesign form{.name = u"wykresy", .caption = u"1.2", .left = 0, .top = 135, .width = 667,
                                       .height = 667, .scale = platform::ScaleUnit::twips, .back_colour = szary,
                                       .icon = u"numerion", .first_focus = u"T1",
                                       .close_key = u"koniec"};

// Labels are white on dark grey; boxes are centred.
inline Design etykieta(const char16_t* name, int left, int top, int width, int height, const char16_t* caption,
                       Font font, bool visible = true) {
    // Every label is centred and visible unless the caller passes false.
    return {.name = name, .left = left, .top = top, .width = width, .height = height, .caption = caption,
            .font = std::move(font), .fore_colour = bialy, .back_colour = ciemnoszary,
            .alignment = platform::align_centre, .visible = visible};
}
// What the coefficient and x boxes' filter lets through; a paste must hold nothing else.
inline const std::u16string znaki_liczby = u"1234567890.-";
// Every box built here, shown or hidden, input or output, carries the same paste filter, so a
// change to `znaki_liczby` reaches all of them.
inline Design pole(const char16_t* name, int left, int top, int width, int height, Font font, bool visible = true) {
    return {.name = name, .left = left, .top = top, .width = width, .height = height, .font = std::move(font),
            .alignment = platform::align_centre, .visible = visible, .paste_only = znaki_liczby};
}
// Output boxes: only the program writes them, and a paste changes nothing there.
inline Design wynik(const char16_t* name, int left, int top, int width, bool enabled = true) {
    // Output boxes start from `pole` and keep its filter, but their paste is switched off; their
    // height and font are fixed at 20 and the small Verdana.
    Design d = pole(name, left, top, width, 20, verdana_maly);
    d.enabled = enabled;
    d.accepts_paste = false;
    return d;
}

// ---- input panel, top to bottom ----
inline const Design wyczysc{.name = u"wyczysc", .left = 112, .top = 92, .width = 112, .height = 24,
                            .caption = u"Wyczyść", .font = verdana_przycisk, .back_colour = szary};
inline const Design rysuj{.name = u"rysuj", .left = 88, .top = 120, .width = 136, .height = 28, .caption = u"Rysuj",
                          .font = {u"Verdana", 12, true}, .back_colour = szary};
// A list's caption is the text it shows before a choice; lists are 22 pixels high.
inline Design lista(const char16_t* name, int left, int top, int width, const char16_t* text) {
    return {.name = name, .left = left, .top = top, .width = width, .height = 22, .caption = text,
            .font = verdana_przycisk, .back_colour = jasnoszary};
}
inline const Design Combo1 = lista(u"Combo1", 48, 162, 176, u"Rodzaj funkcji");

// formula row: linear
inline constexpr int wiersz = 200, wysokosc_wiersza = 26;
// Each piece starts where the one before ends: 52+30 = 82 for T1, 82+48 = 130 for "x+", 130+32 =
// 162 for T2, which ends at 210.
inline const Design Label4 = etykieta(u"Label4", 52, wiersz, 30, wysokosc_wiersza, u"y=", verdana_wzor);
inline const Design T1 = pole(u"T1", 82, wiersz, 48, wysokosc_wiersza, verdana_pole);
inline const Design Label3 = etykieta(u"Label3", 130, wiersz, 32, wysokosc_wiersza, u"x+", verdana_wzor);
inline const Design T2 = pole(u"T2", 162, wiersz, 48, wysokosc_wiersza, verdana_pole);
// quadratic
inline const Design Label1 = etykieta(u"Label1", 40, wiersz, 26, wysokosc_wiersza, u"y=", verdana_wzor, false);
inline const Design T3 = pole(u"T3", 66, wiersz, 34, wysokosc_wiersza, verdana_pole, false);
inline const Design Label2 = etykieta(u"Label2", 100, wiersz, 12, wysokosc_wiersza, u"x", verdana_wzor, false);
inline const Design Label5 = etykieta(u"Label5", 112, wiersz, 8, 12, u"2", verdana_maly, false);
inline const Design Label6 = etykieta(u"Label6", 120, wiersz, 14, wysokosc_wiersza, u"+", verdana_wzor, false);
inline const Design T4 = pole(u"T4", 134, wiersz, 34, wysokosc_wiersza, verdana_pole, false);
inline const Design Label7 = etykieta(u"Label7", 168, wiersz, 26, wysokosc_wiersza, u"x+", verdana_wzor, false);
inline const Design T5 = pole(u"T5", 194, wiersz, 34, wysokosc_wiersza, verdana_pole, false);
// rational: a fraction of two rows
inline constexpr int licznik = 190, mianownik = 220, wysokosc_ulamka = 24;
// The "y=" of the fraction sits at 205, between the numerator row at 190 and the denominator row
// at 220, so it faces the fraction bar.
inline const Design Label19 = etykieta(u"Label19", 40, 205, 28, wysokosc_wiersza, u"y=", verdana_wzor, false);
inline const Design T7 = pole(u"T7", 72, licznik, 46, wysokosc_ulamka, verdana_pole, false);
inline const Design Label8 = etykieta(u"Label8", 118, licznik, 30, wysokosc_ulamka, u"x+", verdana_wzor, false);
inline const Design T8 = pole(u"T8", 148, licznik, 46, wysokosc_ulamka, verdana_pole, false);
// The bar at y 216 lies between the numerator's bottom (190+24 = 214) and the denominator's top at
// 220, and runs from T7's left edge at 72 to T8's right edge at 148+46 = 194.
inline const Design Line17{.name = u"Line17", .visible = false, .x1 = 72, .y1 = 216, .x2 = 193, .y2 = 216,
                           .border_width = 2};
inline const Design T6 = pole(u"T6", 72, mianownik, 46, wysokosc_ulamka, verdana_pole, false);
inline const Design Label18 = etykieta(u"Label18", 118, mianownik, 30, wysokosc_ulamka, u"x+", verdana_wzor, false);
inline const Design T20 = pole(u"T20", 148, mianownik, 46, wysokosc_ulamka, verdana_pole, false);
// trigonometric
inline const Design try_ = etykieta(u"try", 52, wiersz, 158, wysokosc_wiersza, u"", verdana_wzor, false);

// value rows: the upper one under every template but the fraction
inline constexpr int gorny = 240, dolny = 254, wysokosc_wartosci = 24;
// The two value rows overlap (240+24 = 264 passes 254), so only one may be shown at a time; the
// kind switch shows the upper row for every kind but the rational one.
inline const Design Label14 = etykieta(u"Label14", 40, gorny, 22, wysokosc_wartosci, u"f(", verdana_pole);
inline const Design Text3 = pole(u"Text3", 62, gorny, 52, wysokosc_wartosci, verdana_przycisk);
inline const Design Label17 = etykieta(u"Label17", 114, gorny, 30, wysokosc_wartosci, u") = ", verdana_pole);
// A value box spans 144 to 228, the panel's right edge, and takes no paste since only the program
// writes it.
inline Design wartosc(const char16_t* name, int top, bool visible) {
    Design d = pole(name, 144, top, 84, wysokosc_wartosci, verdana_przycisk, visible);
    d.accepts_paste = false;
    return d;
}
inline const Design Text1 = wartosc(u"Text1", gorny, true);
inline const Design Label21 = etykieta(u"Label21", 40, dolny, 22, wysokosc_wartosci, u"f(", verdana_pole, false);
inline const Design Text7 = pole(u"Text7", 62, dolny, 52, wysokosc_wartosci, verdana_przycisk, false);
inline const Design Label22 = etykieta(u"Label22", 114, dolny, 30, wysokosc_wartosci, u") =", verdana_pole, false);
inline const Design Text8 = wartosc(u"Text8", dolny, false);

inline const Design kolor = lista(u"kolor", 40, 310, 184, u"Wybierz kolor");

// ---- the coordinate frame: axes, arrowheads, ticks and letters ----
inline Design linia(const char16_t* name, int x1, int y1, int x2, int y2) {
    return {.name = name, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}
// The arrowheads below are 8-pixel strokes from each axis's far end: two from the y axis top at
// (424, 40), two from the x axis end at (592, 200).
inline const Design Line1 = linia(u"Line1", 424, 40, 424, 360);   // y axis, twips 6360 from 600 to 5400
inline const Design Line2 = linia(u"Line2", 248, 200, 592, 200);  // x axis, twips 3000 from 3720 to 8880
inline const Design Line3 = linia(u"Line3", 424, 40, 416, 48);
inline const Design Line4 = linia(u"Line4", 424, 40, 432, 48);
inline const Design Line5 = linia(u"Line5", 592, 200, 584, 208);
inline const Design Line6 = linia(u"Line6", 592, 200, 584, 192);
// Ticks at every whole unit (8 pixels) but 0 and where the arrowheads stand:
// y from 18 down to -20 without 0, x from -22 to 19 without 0.
inline Design Line7(int index) {   // 0..37: y = 18 .. 1, -1 .. -20
    // Index 0..17 gives k = 18..1 and index 18..37 gives k = -1..-20, skipping 0; e.g. index 17
    // gives y = 192 and index 18 gives y = 208. k = 18 lands at 56, clear of the arrowhead, and k
    // = -20 at 360, the axis's lower end.
    const int k = 18 - (index < 18 ? index : index + 1);
    const int y = 200 - 8 * k;
    return {.name = u"Line7", .x1 = 421, .y1 = y, .x2 = 427, .y2 = y};
}
inline Design Line13(int index) {  // 0..40: x = -22 .. -1, 1 .. 19
    // Index 0..21 gives k = -22..-1 and index 22..40 gives k = 1..19; e.g. index 0 gives x = 248,
    // the axis's left end, and index 40 gives 576, short of the arrowhead at 584.
    const int k = index < 22 ? index - 22 : index - 21;
    const int x = 424 + 8 * k;
    return {.name = u"Line13", .x1 = x, .y1 = 197, .x2 = x, .y2 = 203};
}
inline Design litera(int index) {
    // Entry 0 labels the x axis at its end, entry 2 the y axis beside its arrowhead, and entry 1
    // starts hidden and one pixel wide.
    static const Design litery[] = {
        {.name = u"litera", .left = 592, .top = 200, .width = 17, .height = 17, .caption = u"x", .font = verdana_maly,
         .back_colour = szary, .alignment = platform::align_centre},
        {.name = u"litera", .left = 16, .top = 0, .width = 1, .height = 17, .caption = u"x", .font = verdana_maly,
         .back_colour = szary, .alignment = platform::align_centre, .visible = false},
        {.name = u"litera", .left = 432, .top = 32, .width = 17, .height = 17, .caption = u"y", .font = verdana_maly,
         .back_colour = szary, .alignment = platform::align_centre},
    };
    return litery[index];
}
// The white borders of the plot area and the properties panel.
inline const Design Line8{.name = u"Line8", .fore_colour = bialy, .x1 = 232, .y1 = 0, .x2 = 232, .y2 = 384};
inline const Design Line9{.name = u"Line9", .fore_colour = bialy, .x1 = 0, .y1 = 384, .x2 = 664, .y2 = 384};

// ---- properties panel: three columns of three rows, then the two forms ----
inline constexpr int rzad1 = 394, rzad2 = 416, rzad3 = 438;
// Panel captions are 30 by 20 in an 8.25-point bold font whose face the caller may choose.
inline Design opis(const char16_t* name, int left, int top, const char16_t* caption, bool enabled = true,
                   const char16_t* font = u"Verdana") {
    Design d = etykieta(name, left, top, 30, 20, caption, {font, 8.25, true});
    d.enabled = enabled;
    return d;
}
inline const Design Label13 = etykieta(u"Label13", 40, rzad1, 170, 20, u"Miejsce zerowe:", verdana_maly);
inline const Design Label11 = opis(u"Label11", 40, rzad2, u"x1=");
// x3 and x1 occupy the same rectangle; the kind switch shows x3 only for the linear kind and hides
// it for the quadratic one.
inline const Design x3 = wynik(u"x3", 70, rzad2, 140);
inline const Design x1 = wynik(u"x1", 70, rzad2, 140);
inline const Design Label12 = opis(u"Label12", 40, rzad3, u"x2=", false);
// Boxes starting disabled (x2, delta, p, q, w) belong to the quadratic kind, since the linear kind
// is the one in place at load.
inline const Design x2 = wynik(u"x2", 70, rzad3, 140, false);
inline const Design dziedzina = opis(u"dziedzina", 228, rzad1, u"D=");
inline const Design d = wynik(u"d", 258, rzad1, 150);
inline const Design Label9 = opis(u"Label9", 228, rzad2, u"D=", false, u"Symbol");
inline const Design delta = wynik(u"delta", 258, rzad2, 150, false);
inline const Design Label45 = opis(u"Label45", 228, rzad3, u"a=", true, u"Symbol");
inline const Design alfa = wynik(u"alfa", 258, rzad3, 150);
inline const Design Label15 = opis(u"Label15", 426, rzad1, u"p=", false);
inline const Design p = wynik(u"p", 456, rzad1, 150, false);
inline const Design Label16 = opis(u"Label16", 426, rzad2, u"q=", false);
inline const Design q = wynik(u"q", 456, rzad2, 150, false);
inline const Design Label10 = opis(u"Label10", 426, rzad3, u"W=", false);
inline const Design w = wynik(u"w", 456, rzad3, 150, false);
// Form captions are left-aligned 140 pixels from x 70, leaving the box from 210 to 590 for the
// written form.
inline Design postac(const char16_t* name, int top, const char16_t* caption) {
    Design d = etykieta(name, 70, top, 140, 20, caption, verdana_maly);
    d.alignment = platform::align_left;
    return d;
}
inline const Design pkanoniczna = postac(u"pkanoniczna", 468, u"postać kanoniczna:");
inline const Design kanoniczna = wynik(u"kanoniczna", 210, 468, 380);
inline const Design piloczynowa = postac(u"piloczynowa", 492, u"postać iloczynowa:");
inline const Design iloczynowa = wynik(u"iloczynowa", 210, 492, 380);

inline const Design koniec = program_design::koniec_w(312, 616);

// ---- hidden branch keys, pressed by "Rysuj" ----
inline Design Command(int k) { return program_design::ukryty(numbered(u"Command", k)); }

}  // namespace numerion::wykresy_design
