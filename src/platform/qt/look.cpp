#include "platform/qt/look.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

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

QPalette make_palette(const QStyle* style, Colour fore_colour, Colour back_colour, QPalette::ColorRole fore,
                      QPalette::ColorRole back) {
    QPalette pal = standard_palette(style);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        if (fore_colour != default_colour) pal.setColor(g, fore, qt_colour(fore_colour));
        if (back_colour != default_colour) pal.setColor(g, back, qt_colour(back_colour));
    }
    // A disabled box or list keeps its own back colour only where it is not a
    // field to type in: labels, keys and frames stay as designed.
    if (back != QPalette::Base && back_colour != default_colour)
        pal.setColor(QPalette::Disabled, back, qt_colour(back_colour));
    // The style's disabled grey vanishes on grey backs (white-on-grey labels
    // drawn in grey 128 on grey 128): the text greys against its own back.
    pal.setColor(QPalette::Disabled, fore, greyed_on(pal.color(QPalette::Disabled, back)));
    return pal;
}
}  // namespace

QColor greyed_on(const QColor& back) {
    static const QColor grey_text(128, 128, 128), light_grey(200, 200, 200);
    // The one further from the back, by lightness: the two meet at 164.
    return qGray(back.rgb()) >= 164 ? grey_text : light_grey;
}

void set_colours(QWidget& w, const Props& p, QPalette::ColorRole fore, QPalette::ColorRole back) {
    // A window has only a few distinct colourings: each palette is made once.
    struct Made {
        const QStyle* style;
        Colour fore_colour, back_colour;
        QPalette::ColorRole fore, back;
        QPalette palette;
    };
    static std::vector<Made> made;
    const QStyle* style = w.style();
    for (const Made& m : made)
        if (m.style == style && m.fore_colour == p.fore_colour && m.back_colour == p.back_colour &&
            m.fore == fore && m.back == back) {
            w.setPalette(m.palette);
            return;
        }
    const QPalette palette = make_palette(style, p.fore_colour, p.back_colour, fore, back);
    if (made.size() < 64) made.push_back({style, p.fore_colour, p.back_colour, fore, back, palette});
    w.setPalette(palette);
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
    // One-pixel rectangles rather than lines: the same pixels, at a fraction
    // of the cost, and a window has a hundred keys to draw.
    auto frame = [&p](const QRect& q, const QColor& tl, const QColor& br) {
        p.fillRect(QRect(q.left(), q.top(), q.width(), 1), tl);
        p.fillRect(QRect(q.left(), q.top(), 1, q.height()), tl);
        p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), br);
        p.fillRect(QRect(q.right(), q.top(), 1, q.height()), br);
    };
    frame(o, l.outer_tl, l.outer_br);
    frame(i, l.inner_tl, l.inner_br);
}

void draw_focus_mark(QPainter& p, const QRect& r, const QColor& colour, bool round) {
    if (round) {
        // A picture may be dark or light: the dots lie on a white line.
        p.save();
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
        QPen pen(colour, 1, Qt::CustomDashLine);
        pen.setDashPattern({1, 1});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
        p.restore();
        return;
    }
    // Dots counted round the rectangle, so every corner joins up as it should.
    auto dot = [&](int x, int y) {
        if (((x - r.left()) + (y - r.top())) % 2 == 0) p.fillRect(QRect(x, y, 1, 1), colour);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
}

void PreparedCaption::prepare(const QString& text, const QFont& font) {
    text_.setText(text);
    text_.setTextFormat(Qt::PlainText);
    text_.prepare(QTransform(), font);
    const QFontMetricsF m(font);
    width_ = m.horizontalAdvance(text);
    height_ = m.ascent() + m.descent();
}

void PreparedCaption::draw(QPainter& p, const QRect& r, Qt::Alignment alignment) const {
    if (text_.text().isEmpty()) return;
    const qreal x = alignment & Qt::AlignRight     ? r.width() - width_
                    : alignment & Qt::AlignHCenter ? (r.width() - width_) / 2
                                                   : 0;
    const qreal y = alignment & Qt::AlignVCenter ? (r.height() - height_) / 2 : 0;
    // drawText keeps to its rectangle.
    const bool clip = width_ > r.width() || height_ > r.height();
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    p.drawStaticText(QPointF(r.x() + x, r.y() + y), text_);
    if (clip) p.restore();
}

namespace {
// The font made smaller until what `measure` gives of it fits `width`, by
// the ratio of the two, down to 4 points.
template <class Measure>
QFont shrunk_to(const QFont& font, int width, Measure measure) {
    QFont f = font;
    for (int tries = 0; tries < 8; ++tries) {
        const qreal w = measure(QFontMetricsF(f));
        if (w <= width || f.pointSizeF() <= 4) break;
        f.setPointSizeF(std::max(4.0, f.pointSizeF() * width / w * 0.98));
    }
    return f;
}
}  // namespace

QFont fitted_font(const QFont& font, const QString& text, int width) {
    if (text.isEmpty() || width <= 0) return font;
    return shrunk_to(font, width, [&text](const QFontMetricsF& m) {
        qreal w = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            w = std::max(w, m.horizontalAdvance(word));
        return w;
    });
}

QFont font_for_line(const QFont& font, const QString& text, int width) {
    if (text.isEmpty() || width <= 0) return font;
    return shrunk_to(font, width, [&text](const QFontMetricsF& m) { return m.horizontalAdvance(text); });
}

QFont font_for_caption(const QFont& font, const QString& text, QSize room) {
    QFont f = fitted_font(font, text, room.width());
    if (text.isEmpty() || room.height() <= 0) return f;
    for (int tries = 0; tries < 8; ++tries) {
        const QFontMetricsF m(f);
        // One line needs no measuring of its breaks.
        if (m.horizontalAdvance(text) <= room.width() && !text.contains(QLatin1Char('\n'))) break;
        const qreal h = m.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text).height();
        if (h <= room.height() || h < 1.5 * m.lineSpacing() || f.pointSizeF() <= 4) break;
        // The lines' area shrinks with the square of the size.
        f.setPointSizeF(std::max(4.0, f.pointSizeF() * std::sqrt(room.height() / h) * 0.98));
        f = fitted_font(f, text, room.width());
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
