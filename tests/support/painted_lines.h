#pragma once
// Lines as Qt's raster painter paints them, for comparing pixels with the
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

// Pixels of the one drawing with no pixel of the same colour within one pixel (a 3 × 3
// square round it) in the other, and the first few. The picture closes the gaps Qt's
// painter leaves in runs of short lines, so the two may differ, but only by that much.
struct Strays {
    int count = 0;
    std::vector<QPoint> first;
};
inline Strays strays(const Picture& picture, const QImage& image, Colour back, bool picture_in_image) {
    const std::uint32_t grey = Picture::pixel_of(back);
    const auto in_picture = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y * picture.width + x)]; };
    const auto in_image = [&](int x, int y) { return static_cast<std::uint32_t>(image.pixel(x, y)); };
    Strays s;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture_in_image ? in_picture(x, y) : in_image(x, y);
            if (p == grey) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                    near = (picture_in_image ? in_image(nx, ny) : in_picture(nx, ny)) == p;
                }
            if (!near && ++s.count <= 10) s.first.push_back({x, y});
        }
    return s;
}

}  // namespace platform::test
