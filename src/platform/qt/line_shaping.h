#pragma once
// The pieces a line is measured in: a few dozen characters of one of Qt's
// items, laid out so that Qt shapes and places them as it does in the whole
// line, several pieces to a layout. Qt only; no widget.
#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/qt/line_items.h"

namespace platform::qt {

// A piece as it is laid out: its characters at [from, from + length) of
// `text`, with up to a few graphemes of its item on either side, forced to
// the item's direction, and with what keeps its script and its ends as the
// line has them.
struct PieceText {
    QString text;
    int from = 0, length = 0;
    bool right_to_left = false;
    bool plain = false;          // laid out as it is, with no bidi
    bool context_before = false;  // characters of the item go before the piece's
    bool alone = false;          // needs a layout of its own
    // What the piece's places depend on, so that one measured is kept.
    QString key() const;
};

// Part of a word: a letter may form a ligature with any number of letters
// before it, so a piece is best cut after a character that is none.
bool in_a_word(QChar c);

// The characters [from, to) of an item of `shown`; `boundary[i]` tells
// whether a grapheme of `shown` starts at i.
PieceText piece_text(const QString& shown, const std::uint8_t* boundary, const LineItem& item, int from, int to);

// A piece's places.
struct PiecePlaces {
    std::vector<float> x;  // each position's place from the piece's left edge
    float width = 0;
    int glyphs = 0;        // of a right-to-left piece, for where the caret goes
    unsigned used = 0;     // the measuring that last used it
};

// Measures the pieces, `boundary[k]` telling where the graphemes of piece k
// start (from its first character to one past its last).
void measure_pieces(const std::vector<const PieceText*>& pieces, const std::vector<const std::uint8_t*>& boundary,
                    const QFont& font, const std::vector<PiecePlaces*>& out);

// The characters laid out so far: a test bounds the work by it.
long long characters_laid_out();

}  // namespace platform::qt
