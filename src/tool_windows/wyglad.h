#pragma once
// The layout the five number-tool windows share: the main window's frame and keys at the
// same places, most of them kept as inert leftovers. Each window takes these rows and
// names what it does differently. Pixels of the 667-pixel window; colours &H00BBGGRR.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/design.h"
#include "shell/program_design.h"

namespace numerion::wyglad {
namespace pd = program_design;
using platform::Design;
using platform::Font;

inline const Font verdana_maly = pd::verdana_maly;
inline const Font verdana_klawisz = pd::verdana_klawisz;
inline constexpr platform::Colour czerwony = platform::rgb(255, 0, 0);

inline platform::FormDesign okno(std::u16string name, std::vector<std::u16string> pola_klawiatury) {
    std::u16string first_focus = pola_klawiatury.empty() ? u"" : pola_klawiatury.front();
    return {.name = std::move(name), .caption = u"1.2", .left = 0, .top = 135, .width = 667, .height = 667,
            .key_preview = true, .back_colour = pd::szary, .first_focus = std::move(first_focus),
            .keypad_boxes = std::move(pola_klawiatury), .close_key = u"koniec"};
}

inline Design bez_podpowiedzi(Design d) {
    d.tooltip.clear();
    return d;
}
inline Design wylaczony(Design d) {
    d.enabled = false;
    return d;
}

// ---- boxes and their titles ----
inline Design tytul(const char16_t* name, int left, int top, int width, const char16_t* caption) {
    return {.name = name, .left = left, .top = top, .width = width, .height = 20, .caption = caption,
            .font = verdana_maly, .fore_colour = pd::bialy, .back_colour = pd::ciemnoszary,
            .alignment = platform::align_centre};
}
// A rich-text box; output boxes take no paste.
inline Design pole(const char16_t* name, int left, int top, int width, int height, const char16_t* tooltip,
                   double size, const char16_t* tag = u"", bool wynikowe = false) {
    return {.name = name, .left = left, .top = top, .width = width, .height = height, .tooltip = tooltip,
            .font = {u"Verdana", size, true}, .tag = tag, .accepts_paste = !wynikowe};
}
// A tool's number box, which only the digit keys write: a paste must be digits alone, or
// the characters the box takes besides.
inline Design pole_liczby(Design d, std::u16string_view znaki = u"1234567890") {
    d.paste_only = znaki;
    return d;
}
// The result box under its title, the same in every tool window but for its height.
inline Design wynik(const char16_t* tooltip, int height) {
    return pole(u"Text2", 64, 325, 536, height, tooltip, 14.25, u"", true);
}
// A chooser: its keys type nothing, so a paste takes nothing either.
inline Design rodzaj(int left, int width, const char16_t* caption, const char16_t* tooltip) {
    return {.name = u"rodzaj", .left = left, .top = 305, .width = width, .height = 21, .caption = caption,
            .tooltip = tooltip, .font = verdana_maly, .accepts_paste = false};
}
// The small box over the right end of the first title: decimal places where a tool reads
// them, an empty disabled leftover elsewhere.
inline Design male_pole(const char16_t* name, bool enabled, const char16_t* text = u"") {
    Design d = bez_podpowiedzi(pd::przybl);
    d.name = name;
    d.caption = text;
    d.enabled = enabled;
    return d;
}

// ---- the frame every tool window carries ----
inline const Design blad = pd::blad;
inline const Design Label2 = pd::Label2;
inline Design Label7(int) {
    return {.name = u"Label7", .left = 63, .top = 203, .width = 538, .height = 3, .back_colour = pd::ciemnoszary};
}
inline Design menu() {
    Design d = pd::menu;
    d.font.bold = true;
    return d;
}
// The tool row: the window's own button selected, each window with its own tooltips.
using PodpowiedziNarzedzi = std::array<std::u16string_view, 6>;
inline Design narzedzie(int i, int wlasne, const PodpowiedziNarzedzi& podpowiedzi) {
    static const std::array<const Design*, 6> rzad = {&pd::kalkulator,   &pd::dzielnik, &pd::systemy_licz,
                                                      &pd::rownania,     &pd::stat,     &pd::pierwsze};
    Design d = *rzad[static_cast<std::size_t>(i)];
    d.value = i == wlasne;
    d.tooltip = podpowiedzi[static_cast<std::size_t>(i)];
    return d;
}
// bok(1) stands at the right edge, bok(2) at the left.
inline Design bok(int k) {
    return {.name = u"bok", .left = k == 1 ? 612 : 28, .top = 264, .width = 27, .height = 147,
            .caption = k == 1 ? u">>" : u"<<", .font = {u"MS Sans Serif", 8.25, true}};
}
inline Design oblicz(const char16_t* tooltip) {
    Design d = pd::oblicz;
    d.tooltip = tooltip;
    return d;
}

// ---- leftovers of the main window's layout ----
// me1-me4 "+M1".."+M4", me5-me8 "MR1".."MR4", me9-me12 all "MR4"; enabled from `od` on.
inline Design me(int k, int od) {
    const int slot = (k - 1) % 4, rzad = (k - 1) / 4;
    std::u16string caption = rzad == 0 ? u"+M" : u"MR";
    caption += static_cast<char16_t>(u'1' + (rzad == 2 ? 3 : slot));
    return {.name = pd::numbered(u"me", k), .left = 372 + 39 * slot, .top = 96 + 28 * rzad, .width = 39,
            .height = 27, .caption = std::move(caption), .font = verdana_maly, .enabled = k >= od};
}
inline Design dz(int k) {
    static constexpr std::array<const char16_t*, 6> podpisy = {u"Log", u"LogN", u"Abs", u"Fix", u"Frac", u"Rnd"};
    Design d = wylaczony(bez_podpowiedzi(pd::dz(k)));
    d.caption = podpisy[static_cast<std::size_t>(k - 1)];
    return d;
}
inline Design tr(int k) {
    Design d = wylaczony(bez_podpowiedzi(pd::tr(k)));
    if (k == 10) d.caption = u"CosH";
    return d;
}
inline Design zn(int k) { return wylaczony(bez_podpowiedzi(pd::zn(k))); }
inline Design li(int k) {
    Design d = wylaczony(pd::li(k));
    d.width = 22;
    return d;
}
inline const Design c11 = wylaczony(bez_podpowiedzi(pd::c11));
inline Design poprz(bool enabled) {
    Design d = bez_podpowiedzi(pd::poprz(27));
    d.enabled = enabled;
    return d;
}
inline Design nast(bool enabled) {
    Design d = bez_podpowiedzi(pd::nast);
    d.enabled = enabled;
    return d;
}
inline const Design dodajwzor = wylaczony(bez_podpowiedzi(pd::dodajwzor));
inline Design wzory(int n) {
    return wylaczony(n == 1 ? pd::wzory1 : n == 2 ? pd::wzory2 : pd::wzory3);
}
// The panel rows as the main window lays them out, empty.
inline Design qaz(int k) {
    Design d = pd::qaz(k);
    d.caption.clear();
    return d;
}
// What a coefficient box's filter lets through; a paste must hold nothing else.
inline const std::u16string znaki_wspolczynnika = u"1234567890.-";
inline Design wsx(int k) {
    Design d = pd::wsx(k);
    d.paste_only = znaki_wspolczynnika;
    return d;
}
inline const Design pierwiastek = wylaczony(bez_podpowiedzi(pd::pierwiastek));

// Angle keys over the left end of the first title, and the angle options above them.
inline Design klawisz_kata(const char16_t* name, int left, bool enabled) {
    return {.name = name, .left = left, .top = 204, .width = 50, .height = 17, .caption = name,
            .font = verdana_maly, .enabled = enabled, .border = false};
}
inline const Design Frame1{.name = u"Frame1", .left = 66, .top = 189, .width = 162, .height = 13,
                           .back_colour = pd::jasnoszary, .enabled = false};
inline Design opcja_kata(const char16_t* name, int left, const char16_t* caption, bool on) {
    return {.name = name, .left = left, .top = 189, .width = 52, .height = 13, .caption = caption,
            .font = verdana_maly, .back_colour = pd::jasnoszary, .enabled = false, .value = on,
            .group = u"Frame1"};
}
inline const Design o1 = opcja_kata(u"o1", 67, u"deg", true);
inline const Design o3 = opcja_kata(u"o3", 120, u"grad", false);
inline const Design o2 = opcja_kata(u"o2", 173, u"rad", false);

// White lines around the input area and across the lower part.
inline const Design Line1 = pd::linia(u"Line1", 63, 186, 600, 186);
inline const Design Line2 = pd::linia(u"Line2", 63, 186, 63, 411);
inline const Design Line3 = pd::linia(u"Line3", 600, 186, 600, 411);
inline const Design Line4 = pd::linia(u"Line4", 40, 560, 627, 560);
inline const Design Line5 = pd::linia(u"Line5", 40, 582, 627, 582);

// ---- hidden ----
inline Design Text3(const char16_t* text) { return pd::ukryty(u"Text3", text); }

}  // namespace numerion::wyglad
