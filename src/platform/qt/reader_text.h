#pragma once
// What a screen reader asks of a text and is told of it: the piece of the
// text at, before or after an offset by a boundary (a character, a word, a
// sentence, a line, a paragraph), and the one change that took a text to the
// next. Qt only; no widget.
#include <QAccessible>
#include <QString>
#include <functional>

namespace platform::qt {

// A stretch of the text, from `start` to before `end`.
struct Piece {
    int start = 0, end = 0;
    bool operator==(const Piece&) const = default;
};

enum class Around { at, before, after };

// The line a position of the text is on; a text that shows as one line is
// one line whole.
using LineRound = std::function<Piece(int at)>;

// The piece at, before or after `offset` (-1 is the text's end), answered at
// every offset from 0 to the length: Qt's own search for a word or a sentence
// never returns at a text's edge. The pieces of a kind of boundary cover the
// text end to end; at the text's end the piece is the last one (a character
// there is none), and before the first or after the last nothing.
Piece text_piece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, Around around,
                 const LineRound& line_round = {});

// The one change that takes `before` to `after`: `removed` characters at `at`
// replaced by `inserted` ones. Where the same characters could have come or
// gone at several places (a "1" typed before a "1"), the place is the one
// that ends at the caret, where the eye sees the edit.
struct TextChange {
    int at = 0, removed = 0, inserted = 0;
    bool operator==(const TextChange&) const = default;
};
TextChange change_between(const QString& before, const QString& after, int caret_after);

}  // namespace platform::qt
