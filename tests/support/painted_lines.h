#pragma once
// Lines as the Qt view used to paint them, for comparing pixels with the
// surface's picture: one path per run of one colour, a line that starts where
// the path stands continuing its polyline, each path stroked with a 1-pixel pen.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "platform/design.h"
#include "platform/picture.h"

namespace platform::test {

class PaintedLines {
public:
    // Coordinates are in the surface's unit, `unit_pixels` pixels to the unit.
    explicit PaintedLines(double unit_pixels) : scale_(unit_pixels) {}
    void line(Colour colour, double x1, double y1, double x2, double y2) {
        if (runs_.empty() || runs_.back().colour != colour) runs_.push_back({colour, {}});
        QPainterPath& path = runs_.back().path;
        const QPointF a(x1 * scale_, y1 * scale_);
        if (path.elementCount() == 0 || path.currentPosition() != a) path.moveTo(a);
        path.lineTo(x2 * scale_, y2 * scale_);
    }
    void clear() { runs_.clear(); }
    QImage image(int width, int height, Colour back) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Picture::pixel_of(back));
        QPainter p(&image);
        for (const Run& r : runs_) {
            p.setPen(QPen(QColor::fromRgb(Picture::pixel_of(r.colour)), 1));
            p.drawPath(r.path);
        }
        return image;
    }

private:
    struct Run {
        Colour colour;
        QPainterPath path;
    };
    double scale_;
    std::vector<Run> runs_;
};

// How many pixels differ between a picture and an image of its size, and the first few.
struct Differences {
    int count = 0;
    std::vector<QPoint> first;
};
inline Differences differences(const Picture& picture, const QImage& image) {
    Differences d;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixels[static_cast<std::size_t>(y * picture.width + x)] != image.pixel(x, y))
                if (++d.count <= 10) d.first.push_back({x, y});
    return d;
}

}  // namespace platform::test
