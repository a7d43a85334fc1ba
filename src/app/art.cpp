#include "app/art.h"

#include <QRadialGradient>

// A round emblem: a dark disc with a light ring and the letter N. The same
// emblem serves every picture at its own size.
void draw_picture(QPainter& painter, const QRect& box, const std::u16string& /*name*/) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(box).adjusted(1, 1, -1, -1);
    QRadialGradient shade(disc.center() - QPointF(disc.width() / 6, disc.height() / 6), disc.width() / 1.6);
    shade.setColorAt(0, QColor(0x5A, 0x6E, 0x8C));
    shade.setColorAt(1, QColor(0x1E, 0x28, 0x3C));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), std::max(1.0, disc.width() / 30)));
    painter.drawEllipse(disc);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(8, static_cast<int>(disc.height() * 0.55)));
    painter.setFont(f);
    painter.setPen(QColor(0xF0, 0xF0, 0xF0));
    painter.drawText(disc, Qt::AlignCenter, QStringLiteral("N"));
    painter.restore();
}
