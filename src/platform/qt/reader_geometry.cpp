#include "platform/qt/reader_geometry.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// A line edit shows control characters as blanks.
QString as_shown(const QString& text) {
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            shown[i] = u' ';
    }
    return shown;
}

std::vector<std::uint8_t> grapheme_starts(const QString& t) {
    const int n = static_cast<int>(t.size());
    std::vector<std::uint8_t> starts(static_cast<std::size_t>(n) + 1, 0);
    starts.front() = starts.back() = 1;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, t);
    for (qsizetype p = graphemes.toNextBoundary(); p > 0 && p < n; p = graphemes.toNextBoundary())
        starts[static_cast<std::size_t>(p)] = 1;
    return starts;
}

// A piece is at most this many characters of its item, and longer only to
// end with a grapheme.
constexpr int piece_length = 64;

// Where a piece of a long item that starts at `from` ends: after a blank, a
// digit or a sign where there is one in its second half, else at the
// grapheme after its length.
int piece_end(const QString& shown, const std::uint8_t* boundary, const LineItem& item, int from) {
    int to = std::min(item.end, from + piece_length);
    for (int k = to; k > from + piece_length / 2 && k < item.end; --k)
        if (boundary[k] && !in_a_word(shown[k - 1])) return k;
    while (to < item.end && !boundary[to]) ++to;
    return to;
}

}  // namespace

void LinePlaces::measure(const QString& text, const QFont& font) {
    if (text.size() == text_.size() && font == font_ && left_.size() == static_cast<std::size_t>(text.size()) &&
        (text.constData() == text_.constData() || text == text_))
        return;
    if (!(font == font_)) pieces_.clear();
    text_ = text;
    font_ = font;
    const QString shown = as_shown(text);
    boundary_ = grapheme_starts(shown);
    place(shown, line_items(shown));
}

void LinePlaces::place(const QString& shown, const std::vector<LineItem>& items) {
    struct Placed {
        int start, end, level;
        PiecePlaces* piece;
    };
    std::vector<Placed> placed;
    ++measurings_;
    // Pieces not measured before, measured together once all are known.
    std::vector<PieceText> texts;
    std::vector<std::size_t> new_ones;
    auto add = [&](const LineItem& item, int from, int to) {
        PieceText p = piece_text(shown, boundary_.data(), item, from, to);
        auto [k, fresh] = pieces_.try_emplace(p.key());
        k->second.used = measurings_;
        if (fresh) {
            new_ones.push_back(placed.size());
            texts.push_back(std::move(p));
        }
        placed.push_back({from, to, item.level, &k->second});
    };
    for (std::size_t k = 0; k < items.size();) {
        const LineItem& item = items[k];
        std::size_t last = k;
        // Short items of one level, left to right, whose scripts differ, are
        // laid out together: Qt shapes each on its own there as well.
        if (item.level % 2 == 0)
            while (last + 1 < items.size() && items[last + 1].level == item.level &&
                   items[last + 1].end - item.start <= piece_length)
                ++last;
        if (last > k || item.end - item.start <= piece_length) {
            add(item, item.start, items[last].end);
        } else {
            for (int from = item.start; from < item.end;) {
                add(item, from, piece_end(shown, boundary_.data(), item, from));
                from = placed.back().end;
            }
        }
        k = last + 1;
    }
    if (!new_ones.empty()) {
        std::vector<const PieceText*> pieces;
        std::vector<const std::uint8_t*> boundary;
        std::vector<PiecePlaces*> out;
        for (std::size_t i = 0; i < new_ones.size(); ++i) {
            const Placed& p = placed[new_ones[i]];
            pieces.push_back(&texts[i]);
            boundary.push_back(&boundary_[std::size_t(p.start)]);
            out.push_back(p.piece);
        }
        measure_pieces(pieces, boundary, font_, out);
    }
    std::erase_if(pieces_, [this](const auto& kept) { return kept.second.used != measurings_; });

    // The pieces show in the order of their levels, each one's graphemes left
    // to right or, right to left, from its end.
    std::vector<int> levels(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) levels[i] = placed[i].level;
    const std::size_t n = boundary_.size() - 1;
    left_.assign(n, 0);
    right_.assign(n, 0);
    in_order_.clear();
    float x = 0;
    for (const int v : visual_order(levels)) {
        const Placed& p = placed[std::size_t(v)];
        const bool right_to_left = p.level % 2 != 0;
        const std::vector<float>& at = p.piece->x;
        const std::size_t first = in_order_.size();
        for (int s = p.start; s < p.end;) {
            int e = s + 1;
            while (e < p.end && !boundary_[std::size_t(e)]) ++e;
            // Qt's places within a cluster a mark makes of a hidden sign may turn back.
            const float a = x + at[std::size_t(s - p.start)], b = x + at[std::size_t(e - p.start)];
            std::fill(left_.begin() + s, left_.begin() + e, std::min(a, b));
            std::fill(right_.begin() + s, right_.begin() + e, std::max(a, b));
            in_order_.push_back(s);
            s = e;
        }
        if (right_to_left) std::reverse(in_order_.begin() + std::ptrdiff_t(first), in_order_.end());
        x += p.piece->width;
    }

    caret_extent_ = right_.empty() ? 0 : *std::max_element(right_.begin(), right_.end());
    items_.clear();
    std::size_t k = 0;
    for (const LineItem& item : items) {
        PlacedItem placed_item{item.start, item.end, item.level, 0, left_[std::size_t(item.start)],
                               right_[std::size_t(item.start)]};
        for (int i = item.start; i < item.end; ++i) {
            placed_item.left = std::min(placed_item.left, left_[std::size_t(i)]);
            placed_item.right = std::max(placed_item.right, right_[std::size_t(i)]);
        }
        for (; k < placed.size() && placed[k].start < item.end; ++k) placed_item.glyphs += placed[k].piece->glyphs;
        items_.push_back(placed_item);
    }
}

qreal LinePlaces::caret(int position) const {
    const int n = length();
    if (n == 0 || items_.empty()) return 0;
    int p = std::clamp(position, 0, n);
    while (p < n && !boundary_[std::size_t(p)]) ++p;
    // The item the position is in, or at the end the last one.
    auto it = std::upper_bound(items_.begin(), items_.end(), std::min(p, n - 1),
                               [](int at, const PlacedItem& i) { return at < i.start; });
    std::size_t k = std::size_t(it - items_.begin()) - 1;
    // Where a right-to-left item meets one of another level, Qt draws the
    // caret by the neighbour, at that one's end or start.
    if (items_[k].level % 2 != 0) {
        std::size_t neighbour = k;
        if (k > 0 && items_[k].start == p) neighbour = k - 1;
        else if (k + 1 < items_.size() && items_[k].start + items_[k].glyphs == p) neighbour = k + 1;
        if (items_[neighbour].level != items_[k].level) k = neighbour;
    }
    const PlacedItem& item = items_[k];
    const int at = std::clamp(p, item.start, item.end);
    if (item.level % 2 == 0) return at == item.end ? item.right : left_[std::size_t(at)];
    return at == item.end ? item.left : right_[std::size_t(at)];
}

int LinePlaces::character_at(int x) const {
    const auto shown_left = [this](int c) { return qRound(left_[std::size_t(c)]); };
    const auto holds = [&](int c) {
        const int l = shown_left(c);
        return l <= x && x < std::max(l + 1, qRound(right_[std::size_t(c)]));
    };
    // The graphemes stand left to right; one rounded to a pixel's width may
    // reach over its neighbour's first pixel.
    const auto after = std::upper_bound(in_order_.begin(), in_order_.end(), x,
                                        [&](int at, int c) { return at < shown_left(c); });
    const std::ptrdiff_t found = after - in_order_.begin();
    int best = -1;
    auto consider = [&](int c) {
        if (holds(c) && (best < 0 || right_[std::size_t(c)] - left_[std::size_t(c)] <
                                         right_[std::size_t(best)] - left_[std::size_t(best)]))
            best = c;
    };
    for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(0, found - 3); k < found; ++k) consider(in_order_[std::size_t(k)]);
    // Where Qt's places turn back the order is broken: look at them all.
    if (best < 0 && x >= 0 && x < qRound(caret_extent_))
        for (const int c : in_order_) consider(c);
    return best;
}

long long LinePlaces::laid_out() { return characters_laid_out(); }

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
