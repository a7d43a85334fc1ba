#pragma once
// How the controls look, drawn as the platform the windows were designed for
// draws them: flat faces in the design's back colour with 3D edges, greyed
// disabled controls, captions fitted to their control.
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "platform/control.h"

class QPainter;
class QWidget;

namespace platform::qt {

QColor qt_colour(Colour c);

// The design's colours while the control is enabled; disabled it greys as
// the style's own controls do.
void set_colours(QWidget& w, const Props& p, QPalette::ColorRole fore, QPalette::ColorRole back);

enum class Edge { raised, sunken, pressed };
// The two-pixel edge inside `r`: a raised key, a sunken box, a key held down.
void draw_edge(QPainter& p, const QRect& r, Edge edge);
constexpr int edge_width = 2;

// The font made smaller, if needed, so that the widest word of `text` fits
// `width` pixels: the design's fonts are narrower than the face we draw with.
QFont fitted_font(const QFont& font, const QString& text, int width);

// Lines break only at blanks, as the platform's labels do: never inside an
// address such as "https://numerion.example/pomoc".
QString breaking_only_at_blanks(const QString& text);

}  // namespace platform::qt
