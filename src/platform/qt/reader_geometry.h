#pragma once
// Where a screen reader is told a text's characters show. A reader's flat
// review or a magnifier asks for the rectangle of every character of a
// range, one by one, and again after each key, so one character's answer
// must not cost in proportion to the text, and an edit must not cost the
// measuring of the whole text again. Qt only; no widget.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/qt/line_items.h"
#include "platform/qt/line_shaping.h"

namespace platform::qt {

// A text laid out on one line as a line edit lays it out: where each of its
// characters shows, from the line's start. It is measured in pieces of a
// few dozen characters, each within one of Qt's items and with its
// neighbours beside it, so every place is the one layout's of the whole line,
// and a piece measured once is not measured again while a text holds it.
class LinePlaces {
public:
    // Measures the text, unless it is the one measured last in this font.
    void measure(const QString& text, const QFont& font);

    int length() const { return static_cast<int>(left_.size()); }
    // Where a character shows: the glyphs of its grapheme (a letter with its
    // marks, a surrogate pair), from its left to its right edge.
    qreal left(int at) const { return left_[static_cast<std::size_t>(at)]; }
    qreal right(int at) const { return right_[static_cast<std::size_t>(at)]; }
    // Where the line edit draws its caret at a position, from 0 to the length.
    qreal caret(int position) const;
    // The character whose place, rounded to whole pixels and at least one
    // wide, holds x; of two, the narrower; -1 where none does.
    int character_at(int x) const;

    // The characters every LinePlaces has laid out so far: a test bounds the work by it.
    static long long laid_out();

private:
    void place(const QString& shown, const std::vector<LineItem>& items);

    QString text_;  // held, so that its buffer is never reused for another text while kept
    QFont font_;
    std::vector<float> left_, right_;
    std::vector<std::uint8_t> boundary_;  // a grapheme starts at the position
    struct PlacedItem {
        int start, end, level, glyphs;
        float left, right;
    };
    std::vector<PlacedItem> items_;
    std::vector<int> in_order_;  // the graphemes' first characters, left to right
    float caret_extent_ = 0;     // the line's right end
    // The pieces of the text measured last, by what their places depend on;
    // a node's place stays while others come and go.
    std::unordered_map<QString, PiecePlaces> pieces_;
    unsigned measurings_ = 0;
};

// The character beside `near`, the caret place nearest a point, whose
// rectangle holds the point; -1 where none does.
template <typename RectOf>
int character_holding(QPoint point, int near, int length, RectOf rect_of) {
    for (const int k : {near - 1, near, near + 1})
        if (k >= 0 && k < length && rect_of(k).contains(point)) return k;
    return -1;
}

// Where each character of `read` stands in `shown`, and at [read's length]
// where the last one ends: `read` being `shown` as a reader reads it, without
// its invisible format characters and with its blanks simplified. Empty where
// `read` is no such reading of `shown`.
std::vector<int> places_in_shown(const QString& read, const QString& shown);

}  // namespace platform::qt
