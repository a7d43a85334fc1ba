// The pieces a screen reader is given of a text cover it end to end, once
// each: a reader walking it forward or back meets every piece once and in
// order, and every offset inside a piece answers that piece.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/reader_text.h"

namespace {

using platform::qt::Around;
using platform::qt::Piece;
using platform::qt::text_piece;

std::string utf8(const QString& s) { return s.toStdString(); }

// The pieces met walking from the first by "after", and from the last by
// "before" (given back in the text's order); a walk that does not advance
// stops at the text's length in steps. At the end the piece is the last one,
// but there is no character there.
std::vector<std::string> walk(const QString& text, QAccessible::TextBoundaryType b, bool forward) {
    const int n = static_cast<int>(text.size());
    std::vector<std::string> pieces;
    Piece p = text_piece(text, forward ? 0 : n, b, Around::at);
    if (!forward && b == QAccessible::CharBoundary) p = text_piece(text, n, b, Around::before);
    for (int steps = 0; steps <= n && p.start < p.end; ++steps) {
        pieces.push_back(utf8(text.mid(p.start, p.end - p.start)));
        if (forward ? p.end >= n : p.start <= 0) break;
        p = text_piece(text, p.start, b, forward ? Around::after : Around::before);
    }
    if (!forward) std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

TEST(ReaderText, EveryKindOfPieceCoversTheTextOnceInOrder) {
    const struct {
        const char16_t* text;
        QAccessible::TextBoundaryType boundary;
        std::vector<std::string> pieces;
    } cases[] = {
        // A word starts only at a word's edge: the signs between two words are one piece.
        {u"2*(3+4)", QAccessible::WordBoundary, {"2", "*(", "3", "+", "4", ")"}},
        {u"(1+2)", QAccessible::WordBoundary, {"(", "1", "+", "2", ")"}},
        {u"sin(x)-5", QAccessible::WordBoundary, {"sin", "(", "x", ")-", "5"}},
        {u"a, b", QAccessible::WordBoundary, {"a", ", ", "b"}},
        {u"12+3", QAccessible::WordBoundary, {"12", "+", "3"}},
        // A character outside the first plane is one character, from either of its halves.
        {u"a\U0001F600b", QAccessible::CharBoundary, {"a", "\U0001F600", "b"}},
        {u"\U0001F600\U0001F600", QAccessible::CharBoundary, {"\U0001F600", "\U0001F600"}},
        // A paragraph holds its own line break.
        {u"ab\ncd", QAccessible::ParagraphBoundary, {"ab\n", "cd"}},
        {u"ab\n\ncd", QAccessible::ParagraphBoundary, {"ab\n", "\n", "cd"}},
        {u"ab\u2029cd\n", QAccessible::ParagraphBoundary, {"ab\u2029", "cd\n"}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromStdU16String(c.text);
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(walk(text, c.boundary, true), c.pieces) << "walking forward";
        EXPECT_EQ(walk(text, c.boundary, false), c.pieces) << "walking back";
        // Every offset inside a piece answers that piece, and the one after it starts where it ends.
        int start = 0;
        for (const std::string& piece : c.pieces) {
            const int end = start + static_cast<int>(QString::fromStdString(piece).size());
            for (int at = start; at < end; ++at) {
                const Piece p = text_piece(text, at, c.boundary, Around::at);
                EXPECT_EQ(p, (Piece{start, end})) << "at " << at << ": " << p.start << ".." << p.end;
            }
            start = end;
        }
    }
}

}  // namespace
