#include "platform/qt/reader_geometry.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace platform::qt {

namespace {

long long characters_laid_out = 0;

// A line's x of a position is the sum of the advances before it, so a
// long text is measured in pieces of this many characters.
constexpr int piece_length = 128;

bool right_to_left(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirFSI: return true;
    default: return false;
    }
}

// A right-to-left run is ordered over the whole line: such a text is
// measured in one layout.
bool needs_the_whole_line(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        char32_t c = t[i].unicode();
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(t[i], t[i + 1]);
            ++i;
        }
        if (right_to_left(c)) return true;
    }
    return false;
}

// The places of text[from, to] from the piece's start plus `base`, laid out
// up to `context_end`: the character after the piece may be kerned against
// its last one. A line edit shows control characters as blanks.
qreal measure(const QString& text, int from, int to, int context_end, const QFont& font, qreal base,
              std::vector<qreal>& x) {
    QString piece = text.mid(from, context_end - from);
    for (QChar& c : piece)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            c = u' ';
    characters_laid_out += piece.size();
    QTextLayout layout(piece, font);
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (int i = from; i <= to; ++i) x[i] = base + line.cursorToX(i - from);
    return x[to];
}

}  // namespace

const std::vector<qreal>& LinePlaces::of(const QString& text, const QFont& font) {
    if (!x_.empty() && text.constData() == text_.constData() && text.size() == text_.size() && font == font_)
        return x_;
    text_ = text;
    font_ = font;
    const int n = static_cast<int>(text.size());
    x_.assign(n + 1, 0);
    if (n == 0) return x_;
    if (needs_the_whole_line(text)) {
        measure(text, 0, n, n, font, 0, x_);
        return x_;
    }
    // Pieces end between whole characters, never inside a surrogate pair or before a mark.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qreal base = 0;
    for (int from = 0; from < n;) {
        int to = std::min(n, from + piece_length);
        characters.setPosition(to);
        if (!characters.isAtBoundary()) to = static_cast<int>(characters.toNextBoundary());
        const qsizetype next = to < n ? characters.toNextBoundary() : n;
        base = measure(text, from, to, static_cast<int>(next < 0 ? n : next), font, base, x_);
        from = to;
    }
    return x_;
}

long long LinePlaces::laid_out() { return characters_laid_out; }

std::vector<int> places_in_shown(const QString& read, const QString& shown) {
    auto same = [](QChar s, QChar r) { return s == r || (r == u' ' && s.isSpace()); };
    auto left_out = [](QChar s) { return s.isSpace() || s.category() == QChar::Other_Format; };
    const int n = static_cast<int>(read.size()), m = static_cast<int>(shown.size());
    std::vector<int> at(n + 1);
    int j = 0;
    for (int i = 0; i < n; ++i) {
        while (j < m && !same(shown[j], read[i]) && left_out(shown[j])) ++j;
        if (j == m || !same(shown[j], read[i])) return {};
        at[i] = j++;
    }
    at[n] = j;
    return at;
}

}  // namespace platform::qt
