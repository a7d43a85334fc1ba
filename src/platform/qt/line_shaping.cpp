#include "platform/qt/line_shaping.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

long long laid_out = 0;

constexpr int context_graphemes = 3;
// A layout holds pieces of about this many characters in all: a caret
// query's cost grows with the items of its line.
constexpr int batch_length = 96;
constexpr int longest_alone = 1024;
constexpr int longest_word = 256;

bool explicit_direction(QChar::Direction d) {
    switch (d) {
    case QChar::DirLRE: case QChar::DirRLE: case QChar::DirLRO: case QChar::DirRLO: case QChar::DirPDF:
    case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirPDI: return true;
    default: return false;
    }
}

bool boundary_neutral(QChar::Direction d) { return d == QChar::DirBN || explicit_direction(d); }

bool takes_script_before(char32_t c) { return QChar::script(c) <= QChar::Script_Common || QChar::isMark(c); }

// The glyphs that the characters at `a` and at `b` both show.
int shared_glyphs(const QTextLayout& layout, int a, int b) {
    std::vector<std::pair<quint32, QPointF>> first;
    for (const QGlyphRun& run : layout.glyphRuns(a, 1))
        for (qsizetype g = 0; g < run.glyphIndexes().size(); ++g)
            first.emplace_back(run.glyphIndexes()[g], run.positions()[g]);
    int shared = 0;
    for (const QGlyphRun& run : layout.glyphRuns(b, 1))
        for (qsizetype g = 0; g < run.glyphIndexes().size(); ++g)
            shared += std::count(first.begin(), first.end(), std::pair(run.glyphIndexes()[g], run.positions()[g])) > 0;
    return shared;
}

// Each piece's places in one layout of them all, which closes every
// embedding it opens, so that none reaches into the next piece.
void measure_together(const std::vector<const PieceText*>& pieces, const std::vector<const std::uint8_t*>& boundary,
                      const QFont& font, const std::vector<PiecePlaces*>& out) {
    QString text;
    std::vector<int> offset;
    for (const PieceText* p : pieces) {
        offset.push_back(static_cast<int>(text.size()));
        text += p->text;
    }
    laid_out += text.size();
    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    option.setTextDirection(pieces.front()->right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const PieceText& p = *pieces[k];
        const int from = offset[k] + p.from;
        PiecePlaces& places = *out[k];
        places.x.resize(static_cast<std::size_t>(p.length) + 1);
        const qreal start = line.cursorToX(from), end = line.cursorToX(from + p.length);
        const qreal left = std::min(start, end);
        // A grapheme may reach over an item's end (a letter and a joiner of
        // another level): the piece's ends are places too.
        float x = 0;
        for (int i = 0; i <= p.length; ++i) {
            if (i == 0) x = static_cast<float>(start - left);
            else if (i == p.length) x = static_cast<float>(end - left);
            else if (boundary[k][i]) x = static_cast<float>(line.cursorToX(from + i) - left);
            places.x[static_cast<std::size_t>(i)] = x;
        }
        places.width = static_cast<float>(std::abs(end - start));
        // Qt's places within a cluster that a mark makes of a hidden sign may
        // fall outside the piece: none is put outside it.
        for (float& place : places.x) place = std::clamp(place, 0.0F, places.width);
        if (!p.right_to_left) continue;
        places.glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns(from, p.length)) places.glyphs += run.glyphIndexes().size();
        // A soft hyphen has a glyph that no run shows.
        places.glyphs += static_cast<int>(QStringView(p.text).mid(p.from, p.length).count(u'\u00AD'));
        // The glyphs of a cluster across the cut, a ligature and the marks on
        // it, count with the piece its first character is in.
        if (p.context_before) places.glyphs -= shared_glyphs(layout, from - 1, from);
    }
}

}  // namespace

bool in_a_word(QChar c) { return c.isLetter() || c.isMark() || c.isSurrogate(); }

QString PieceText::key() const {
    return text + QChar(right_to_left ? u'\uFFFE' : u'\uFFFF') + QString::number(from) + u',' + QString::number(length);
}

// A piece of left-to-right characters with none that sets off the bidi
// algorithm stays at the paragraph's level as it is: it is laid out plain,
// in a layout of its own, where nothing else costs its queries time. Any
// other piece has all its characters forced to the item's direction, and a
// sign two levels deeper stands on either side: boundary neutrals at their
// ends then take their level, as in the line, and their last blanks are not
// the line's trailing ones, which would go to the paragraph's level. Where a
// piece starts with common characters, which take the script of what
// precedes them, a letter of the item's script goes before it, kept apart.
PieceText piece_text(const QString& shown, const std::uint8_t* boundary, const LineItem& item, int from, int to) {
    int before = from, after = to;
    for (int k = 0; k < context_graphemes && before > item.start; ++k)
        while (--before > item.start && !boundary[before]) {}
    // Letters may form ligatures with any number of letters before them: the
    // word the piece starts in goes before it, up to a bound.
    while (before > item.start && before > from - longest_word && in_a_word(shown[before - 1]))
        while (--before > item.start && !boundary[before]) {}
    for (int k = 0; k < context_graphemes && after < item.end; ++k)
        while (++after < item.end && !boundary[after]) {}
    const QStringView own = QStringView(shown).mid(before, after - before);
    PieceText p;
    p.right_to_left = item.level % 2 != 0;
    const char32_t c = own.front().isHighSurrogate() && own.size() > 1
                           ? QChar::surrogateToUcs4(own[0], own[1])
                           : own.front().unicode();
    const bool sample = takes_script_before(c) && item.sample;
    // Common characters after another piece would take its script.
    p.alone = takes_script_before(c) && !item.sample;
    const QString letter = sample ? QString::fromUcs4(&item.sample, 1) : QString();
    p.plain = !p.right_to_left && !sets_off_bidi(own) && !sets_off_bidi(letter);
    if (p.plain) {
        if (sample) p.text += letter + u'\t';
        p.from = static_cast<int>(p.text.size()) + from - before;
        p.text += own;
    } else {
        if (sample) p.text += u'\u2066' + letter + u'\u2069';  // LRI, PDI
        // RLO or LRO, then a sign in an embedding of the same direction within
        // it (RLE or LRE, PDF)
        // where the piece starts with boundary neutrals, which would else go
        // to the paragraph's level; before anything else the sign's end
        // would join the piece, as it joins them.
        const QString deeper = p.right_to_left ? QStringLiteral(u"\u202B!\u202C") : QStringLiteral(u"\u202A!\u202C");
        p.text += p.right_to_left ? u'\u202E' : u'\u202D';
        if (boundary_neutral(QChar::direction(c))) p.text += deeper;
        p.from = static_cast<int>(p.text.size()) + from - before;
        const qsizetype first = p.text.size();
        p.text += own;
        // The text's own embeddings and isolates would undo the forcing; in
        // the item they change no level, and a blank of no width stands for each.
        for (qsizetype i = first; i < p.text.size(); ++i)
            if (explicit_direction(p.text.at(i).direction())) p.text[i] = u'\u200B';
        p.text += deeper;
        p.text += u'\u202C';  // the override's end
    }
    p.length = to - from;
    p.context_before = before < from;
    p.alone = p.alone || p.text.size() > longest_alone;
    return p;
}

void measure_pieces(const std::vector<const PieceText*>& pieces, const std::vector<const std::uint8_t*>& boundary,
                    const QFont& font, const std::vector<PiecePlaces*>& out) {
    // Left-to-right pieces and right-to-left ones each go together.
    for (const int kind : {0, 1, 2}) {
        std::vector<const PieceText*> batch;
        std::vector<const std::uint8_t*> batch_boundary;
        std::vector<PiecePlaces*> batch_out;
        int length = 0;
        auto flush = [&] {
            if (!batch.empty()) measure_together(batch, batch_boundary, font, batch_out);
            batch.clear();
            batch_boundary.clear();
            batch_out.clear();
            length = 0;
        };
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const PieceText* p = pieces[k];
            if ((p->plain ? 0 : p->right_to_left ? 2 : 1) != kind) continue;
            if (p->alone || p->plain) {
                measure_together({p}, {boundary[k]}, font, {out[k]});
                continue;
            }
            batch.push_back(p);
            batch_boundary.push_back(boundary[k]);
            batch_out.push_back(out[k]);
            length += static_cast<int>(p->text.size());
            if (length >= batch_length) flush();
        }
        flush();
    }
}

long long characters_laid_out() { return laid_out; }

}  // namespace platform::qt
