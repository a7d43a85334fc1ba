#include "platform/qt/reader_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform::qt {

namespace {

bool item_edge(const QTextBoundaryFinder& f) {
    return f.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// The word or sentence that holds the character at `at`, or the stretch
// between two of them: from the last edge of an item at or before it to the
// next one after it, the text's ends counting as edges. The searches stop at
// the ends, where Qt's own would go on for ever.
Piece item_round(const QString& text, QTextBoundaryFinder::BoundaryType type, int at) {
    QTextBoundaryFinder f(type, text);
    const int n = static_cast<int>(text.size());
    Piece p{0, n};
    f.setPosition(at);
    if (f.isAtBoundary() && item_edge(f)) {
        p.start = at;
    } else {
        for (qsizetype b = f.toPreviousBoundary(); b > 0; b = f.toPreviousBoundary())
            if (item_edge(f)) {
                p.start = static_cast<int>(b);
                break;
            }
    }
    f.setPosition(at);
    for (qsizetype b = f.toNextBoundary(); b > 0 && b < n; b = f.toNextBoundary())
        if (item_edge(f)) {
            p.end = static_cast<int>(b);
            break;
        }
    return p;
}

// One character, a surrogate pair kept whole.
Piece character_round(const QString& text, int at) {
    const int n = static_cast<int>(text.size());
    if (text[at].isHighSurrogate() && at + 1 < n && text[at + 1].isLowSurrogate()) return {at, at + 2};
    if (text[at].isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate()) return {at - 1, at + 1};
    return {at, at + 1};
}

bool ends_paragraph(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

Piece paragraph_round(const QString& text, int at) {
    const int n = static_cast<int>(text.size());
    Piece p{at, at};
    while (p.start > 0 && !ends_paragraph(text[p.start - 1])) --p.start;
    while (p.end < n && !ends_paragraph(text[p.end])) ++p.end;
    if (p.end < n) ++p.end;  // a paragraph holds its own break
    return p;
}

// The piece that holds the character at `at` (0 <= at < n); a line, the one
// the position is on (also at the end).
Piece piece_round(const QString& text, int at, QAccessible::TextBoundaryType boundary, const LineRound& line_round) {
    switch (boundary) {
    case QAccessible::CharBoundary: return character_round(text, at);
    case QAccessible::WordBoundary: return item_round(text, QTextBoundaryFinder::Word, at);
    case QAccessible::SentenceBoundary: return item_round(text, QTextBoundaryFinder::Sentence, at);
    case QAccessible::ParagraphBoundary: return paragraph_round(text, at);
    case QAccessible::LineBoundary:
        if (line_round) return line_round(at);
        return {0, static_cast<int>(text.size())};
    case QAccessible::NoBoundary: break;
    }
    return {0, static_cast<int>(text.size())};
}

}  // namespace

Piece text_piece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, Around around,
                 const LineRound& line_round) {
    const int n = static_cast<int>(text.size());
    if (n == 0) return {};
    const int at = offset == -1 ? n : std::clamp(offset, 0, n);
    const bool by_line = boundary == QAccessible::LineBoundary && line_round;
    auto round = [&](int i) { return piece_round(text, i, boundary, line_round); };
    // At the end: no character, else the last piece (the caret there is on the last line).
    Piece here = at < n || by_line ? round(at) : boundary == QAccessible::CharBoundary ? Piece{n, n} : round(n - 1);
    switch (around) {
    case Around::at: return here;
    case Around::before: return here.start > 0 ? round(here.start - 1) : Piece{};
    case Around::after: return here.end < n ? round(here.end) : Piece{n, n};
    }
    return here;
}

TextChange change_between(const QString& before, const QString& after, int caret_after) {
    const int nb = static_cast<int>(before.size()), na = static_cast<int>(after.size());
    const int shorter = std::min(nb, na);
    int same_start = 0;
    while (same_start < shorter && before[same_start] == after[same_start]) ++same_start;
    int same_end = 0;
    while (same_end < shorter - same_start && before[nb - 1 - same_end] == after[na - 1 - same_end]) ++same_end;
    TextChange c{same_start, nb - same_start - same_end, na - same_start - same_end};
    // The same change could have been made further left: take the place the caret shows.
    const int by_caret = caret_after - c.inserted;
    int at = c.at;
    while (at > by_caret && at > 0 && (c.removed == 0 || before[at - 1] == before[at - 1 + c.removed]) &&
           (c.inserted == 0 || after[at - 1] == after[at - 1 + c.inserted]))
        --at;
    if (at == by_caret) c.at = at;
    return c;
}

}  // namespace platform::qt
