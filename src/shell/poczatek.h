/*
 * Lays out the start-up window as design constants that the poczatek class passes to its controls:
 * a centred form, a picture, four labels on dark or grey bands, white lines built from a segment
 * table and a timer that starts idle. The line control array has one element per segment.
 */
#pragma once
// The start-up window: the product's picture, name, version, address and
// author; two seconds after its load it opens the main window where it stands
// and goes.
#include <iterator>

#include "platform/forms.h"

namespace poczatek_design {
using namespace platform;
// These are the text and line colour and the two band backgrounds of the labels.
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour dark = rgb(0x40, 0x40, 0x40);
constexpr Colour grey = rgb(0x80, 0x80, 0x80);

inline const FormDesign form{.name = u"poczatek", .caption = u"Form1", .width = 667, .height = 667,
                             .centred = true, .back_colour = rgb(0xB7, 0xB7, 0xB7)};
inline const Design Picture1{.name = u"Picture1", .left = 245, .top = 40, .width = 176, .height = 176,
                             .picture = u"emblem"};
inline const Design Label1{.name = u"Label1", .left = 0, .top = 280, .width = 669, .height = 121,
                           .caption = u"NUMERION", .font = {u"Verdana", 72, true}, .fore_colour = white,
                           .back_colour = dark, .alignment = align_centre};
inline const Design Label2{.name = u"Label2", .left = 193, .top = 232, .width = 281, .height = 41,
                           .caption = u"numerion.example", .font = {u"Verdana", 21.75, true},
                           .fore_colour = white, .back_colour = grey, .alignment = align_centre};
inline const Design Label3{.name = u"Label3", .left = 191, .top = 524, .width = 285, .height = 49,
                           .caption = u"Wersja 2.1", .font = {u"Verdana", 27.75, true}, .fore_colour = white,
                           .back_colour = dark, .alignment = align_centre};
inline const Design Label4{.name = u"Label4", .left = 203, .top = 596, .width = 261, .height = 33,
                           .caption = u"Wendaris", .font = {u"Verdana", 18, true}, .fore_colour = white,
                           .back_colour = grey, .alignment = align_centre};
// An interval of 0 keeps the timer idle when it is created, and Form_Load then sets it to 2000.
inline const Design zegar{.name = u"zegar", .interval = 0};

// The thin white lines: across the window above and below the name, and a
// frame round the address, the version and the author.
struct Segment { int x1, y1, x2, y2; };
// The segments trace label edges. Label1 at top 280 with height 121 gives lines at y 280 and 400.
// Label2 spans x 193 to 474 and y 232 to 273, and is framed from 193 to 473 and from 232 to 272,
// one unit inside its far edges.
inline constexpr Segment lines[] = {
    {0, 280, 667, 280}, {0, 400, 667, 400},
    {193, 232, 473, 232}, {193, 272, 473, 272}, {193, 232, 193, 272}, {473, 232, 473, 272},
    {191, 524, 475, 524}, {191, 572, 475, 572}, {191, 524, 191, 572}, {475, 524, 475, 572},
    {203, 596, 463, 596}, {203, 628, 463, 628}, {203, 596, 203, 628}, {463, 596, 463, 628},
};
// Builds element k's design from lines[k]. Every element shares the name Line1 and differs only by
// its index.
inline Design Line1(int k) {
    const Segment& s = lines[k];
    return {.name = u"Line1", .fore_colour = white, .x1 = s.x1, .y1 = s.y1, .x2 = s.x2, .y2 = s.y2};
}
}  // namespace poczatek_design

class poczatek : public platform::RoundWindow {
public:
    explicit poczatek(platform::Application& app);

    platform::PictureBox Picture1{*this, poczatek_design::Picture1};
    platform::Label Label1{*this, poczatek_design::Label1};
    platform::Label Label2{*this, poczatek_design::Label2};
    platform::Label Label3{*this, poczatek_design::Label3};
    platform::Label Label4{*this, poczatek_design::Label4};
    // The bounds run from 0 to std::size(lines) minus 1, which is 0 to 13 for the 14 segments, so
    // adding a segment adds a line.
    platform::ControlArray<platform::LineShape> Line1{
        *this, 0, static_cast<int>(std::size(poczatek_design::lines)) - 1, poczatek_design::Line1};
    platform::Timer zegar{*this, poczatek_design::zegar};

    void Form_Load() override;
    void zegar_Timer();
};
