#include "platform/qt/look.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace platform::qt {

QColor qt_colour(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {
// The style's palette, read once per style rather than once per control.
const QPalette& standard_palette(const QStyle* style) {
    static const QStyle* cached_for = nullptr;
    static QPalette cached;
    if (style != cached_for) {
        cached = style ? style->standardPalette() : QPalette();
        cached_for = style;
    }
    return cached;
}
}  // namespace

void set_colours(QWidget& w, const Props& p, QPalette::ColorRole fore, QPalette::ColorRole back) {
    QPalette pal = standard_palette(w.style());
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        if (p.fore_colour != default_colour) pal.setColor(g, fore, qt_colour(p.fore_colour));
        if (p.back_colour != default_colour) pal.setColor(g, back, qt_colour(p.back_colour));
    }
    // A disabled box or list keeps its own back colour only where it is not a
    // field to type in: labels, keys and frames stay as designed.
    if (back != QPalette::Base && p.back_colour != default_colour)
        pal.setColor(QPalette::Disabled, back, qt_colour(p.back_colour));
    // The style's disabled grey vanishes on the light grey backgrounds of labels and option
    // buttons; the system's grey text stays legible there.
    if (fore == QPalette::WindowText && p.back_colour != default_colour)
        pal.setColor(QPalette::Disabled, fore, QColor(128, 128, 128));
    if (pal != w.palette()) w.setPalette(pal);
}

void draw_edge(QPainter& p, const QRect& r, Edge edge) {
    // Outer and inner lines, top-left then bottom-right, as the classic 3D look has them.
    static const QColor white(255, 255, 255), light(0xDF, 0xDF, 0xDF), shadow(0x80, 0x80, 0x80),
        dark(0x40, 0x40, 0x40);
    struct Lines {
        QColor outer_tl, outer_br, inner_tl, inner_br;
    };
    const Lines l = edge == Edge::raised   ? Lines{white, dark, light, shadow}
                    : edge == Edge::sunken ? Lines{shadow, white, dark, light}
                                           : Lines{dark, white, shadow, light};
    const QRect o = r, i = r.adjusted(1, 1, -1, -1);
    auto frame = [&p](const QRect& q, const QColor& tl, const QColor& br) {
        p.setPen(tl);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(br);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    };
    frame(o, l.outer_tl, l.outer_br);
    frame(i, l.inner_tl, l.inner_br);
}

QFont fitted_font(const QFont& font, const QString& text, int width) {
    if (text.isEmpty() || width <= 0) return font;
    auto widest = [&text](const QFont& f) {
        const QFontMetricsF m(f);
        qreal w = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            w = std::max(w, m.horizontalAdvance(word));
        return w;
    };
    QFont f = font;
    for (int tries = 0; tries < 8; ++tries) {
        const qreal w = widest(f);
        if (w <= width || f.pointSizeF() <= 4) break;
        f.setPointSizeF(std::max(4.0, f.pointSizeF() * width / w * 0.98));
    }
    return f;
}

QString breaking_only_at_blanks(const QString& text) {
    static const QChar word_joiner(0x2060);
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        const bool next_joins = i + 1 < text.size() && !text[i + 1].isSpace();
        if (next_joins && !c.isSpace() && !c.isLetterOrNumber()) out += word_joiner;
    }
    return out;
}

}  // namespace platform::qt
