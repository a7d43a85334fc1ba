#pragma once
// Leftovers of the main window's layout that three tool windows show and no code of theirs
// uses, written once.
#include "platform/forms.h"
#include "tool_windows/wyglad.h"

namespace numerion {

// The angle keys over the left end of the first title and the angle options above them.
struct KlawiszeKata {
    KlawiszeKata(platform::Form& okno, bool klawisze_wlaczone)
        : deg(okno, 1, 1, [&](int) { return wyglad::klawisz_kata(u"deg", 65, klawisze_wlaczone); }),
          grad(okno, wyglad::klawisz_kata(u"grad", 116, klawisze_wlaczone)),
          rad(okno, wyglad::klawisz_kata(u"rad", 167, klawisze_wlaczone)),
          Frame1(okno, wyglad::Frame1),
          o1(okno, wyglad::o1),
          o3(okno, wyglad::o3),
          o2(okno, wyglad::o2) {}
    platform::ControlArray<platform::Button> deg;
    platform::Button grad, rad;
    platform::Frame Frame1;
    platform::OptionButton o1, o3, o2;
};

// White lines around the input area and across the lower part.
struct Linie {
    explicit Linie(platform::Form& okno)
        : Line1(okno, wyglad::Line1), Line2(okno, wyglad::Line2), Line3(okno, wyglad::Line3),
          Line4(okno, wyglad::Line4), Line5(okno, wyglad::Line5) {}
    platform::LineShape Line1, Line2, Line3, Line4, Line5;
};

}  // namespace numerion
