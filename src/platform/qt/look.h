#pragma once
// How the controls look, drawn as the platform the windows were designed for
// draws them: flat faces in the design's back colour with 3D edges, greyed
// disabled controls, captions fitted to their control.
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <QString>

#include "platform/control.h"

class QPainter;
class QWidget;

namespace platform::qt {

QColor qt_colour(Colour c);

// The design's colours while the control is enabled; disabled its text
// greys in a grey that stands clearly apart from the back it is drawn on.
void set_colours(QWidget& w, const Props& p, QPalette::ColorRole fore, QPalette::ColorRole back);
// That grey: the system's grey text on light backs, a light grey on dark ones.
QColor greyed_on(const QColor& back);

enum class Edge { raised, sunken, pressed };
// The two-pixel edge inside `r`: a raised key, a sunken box, a key held down.
void draw_edge(QPainter& p, const QRect& r, Edge edge);
constexpr int edge_width = 2;
// The mark of the control that has the keys: a dotted line of every other
// pixel round `r`, as the classic desktop draws it inside a key's face, or
// round an ellipse for a round picture.
void draw_focus_mark(QPainter& p, const QRect& r, const QColor& colour, bool round = false);

// The font made smaller, if needed, so that the widest word of `text` fits
// `width` pixels: the design's fonts are narrower than the face we draw with.
QFont fitted_font(const QFont& font, const QString& text, int width);
// The font made smaller, if needed, so that the whole of `text` fits on one
// line `width` pixels wide.
QFont font_for_line(const QFont& font, const QString& text, int width);
// The font made smaller, if needed, so that the whole of `text`, broken into
// lines at blanks, fits `room`. A caption that fits on one line is never
// made smaller for its height.
QFont font_for_caption(const QFont& font, const QString& text, QSize room);

// A one-line caption laid out once and drawn at every paint with the very
// pixels QPainter::drawText(rect, alignment, text) gives it: a window's first
// frame draws a hundred captions, and laying each out again costs the most.
class PreparedCaption {
public:
    void prepare(const QString& text, const QFont& font);
    qreal width() const { return width_; }
    // Left, centred or right; centred vertically or at the top.
    void draw(QPainter& p, const QRect& r, Qt::Alignment alignment) const;

private:
    QStaticText text_;
    qreal width_ = 0, height_ = 0;
};

// Lines break only at blanks, as the platform's labels do: never inside an
// address such as "https://numerion.example/pomoc".
QString breaking_only_at_blanks(const QString& text);

}  // namespace platform::qt
