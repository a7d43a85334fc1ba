#pragma once
// The graph window's coordinate frame and its point plotter `rysuj_punkt`: where a
// point (x, y) of a function lies on the window's surface, which points are drawn,
// and the pen colour of each colour number. Pure: the surface is an interface.
#include <optional>

namespace numerion::wykres {

// One unit of x or y is 120 twips; the origin (0, 0) lies at (6360, 3000) twips.
inline constexpr float poczatek_X = 6360;
inline constexpr float poczatek_Y = 3000;
inline constexpr float jednostka = 120;
// Only points with -20 <= y <= 20 are drawn.
inline constexpr float pasmo = 20;

struct Punkt {
    float X, Y;  // twips, Y downwards
    bool operator==(const Punkt&) const = default;
};

// X = 6360 + 120 x and Y = 3000 - 120 y, each step in single precision.
Punkt na_powierzchnie(float x, float y);
// A value that is not a finite number lies outside the band.
bool w_pasmie(float y);

// Colours as the surface keeps them: &H00BBGGRR.
inline constexpr int czarny = 0x000000;
// The colour of `nr_koloru` 1 to 6 (czarny, biały, niebieski, czerwony, żółty, zielony);
// any other number, 0 for unset included, names none.
std::optional<int> kolor_numeru(int nr_koloru);

// Where a graph is drawn: the window's surface, in twips.
class Plotno {
public:
    virtual void kolor(int colour) = 0;
    virtual void ustaw(float X, float Y) = 0;  // the pen goes there; nothing is drawn
    virtual void linia(float X, float Y) = 0;  // a line from the pen, which moves there

protected:
    ~Plotno() = default;
};

// The pen of one drawing. A curve is never joined across a point that is not drawn:
// the next point inside the band starts a new line.
class Pioro {
public:
    explicit Pioro(Plotno& plotno) : plotno_(plotno) {}
    // Unset and unknown numbers leave the colour in force.
    void kolor_z_numeru(int nr_koloru);
    void na_czarno() { plotno_.kolor(czarny); }
    // Places the pen on the point of the frame, with no band test and nothing drawn.
    void ustaw(float x, float y);
    // A point inside the band is joined to the pen's point; any other point draws nothing
    // and breaks the curve.
    void rysuj_punkt(float x, float y);
    // The next point starts a new line, wherever it lies.
    void przerwij() { przerwa_ = true; }

private:
    Plotno& plotno_;
    bool przerwa_ = true;  // the next point starts a new line
};

}  // namespace numerion::wykres
