#include "platform/qt/chunked_paragraph.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/qt/fonts.h"
#include "platform/qt/line_items.h"

namespace platform::qt {

namespace {

// A text shorter than this is one block; a block longer than twice this is
// cut at its lines into blocks about this long, and one shorter than half of
// it joins its neighbour.
constexpr int chunk_length = 2048;
constexpr int longest = 2 * chunk_length;
constexpr int shortest = chunk_length / 2;
// How far past a boundary an edit can change where the line before it ends:
// the first character of the next line, and what clings to it.
constexpr int reach = 32;

QTextCharFormat char_format(const Font& font) {
    QTextCharFormat f;
    f.setFont(qt_font(font));
    return f;
}

// Characters whose look on a line depends on the paragraph round them: the
// right-to-left letters and digits, the marks that embed or isolate a
// direction, and (to be safe) everything outside the basic plane. Also what
// the document makes a block of its own (a paragraph break, a frame's mark),
// which only the program writes: its blocks would not be ours.
bool needs_context(QChar c) {
    if (c.isSurrogate()) return true;
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case QChar::ParagraphSeparator:
    case 0xFDD0:  // a frame's start
    case 0xFDD1: return true;  // and end
    default: return sets_off_bidi(c);
    }
}

// How many characters two texts share at their start, and at their end (at
// most `most`): compared a stretch at a time, so a long text costs little.
int common_head(const QString& a, const QString& b, int most) {
    constexpr int stretch = 64;
    int n = 0;
    while (n + stretch <= most && std::memcmp(a.constData() + n, b.constData() + n, stretch * sizeof(QChar)) == 0) n += stretch;
    while (n < most && a[n] == b[n]) ++n;
    return n;
}
int common_tail(const QString& a, const QString& b, int most) {
    constexpr int stretch = 64;
    const QChar* x = a.constData() + a.size();
    const QChar* y = b.constData() + b.size();
    int n = 0;
    while (n + stretch <= most && std::memcmp(x - n - stretch, y - n - stretch, stretch * sizeof(QChar)) == 0) n += stretch;
    while (n < most && x[-n - 1] == y[-n - 1]) ++n;
    return n;
}

int count_needing_context(const QString& s, int from, int to) {
    int n = 0;
    for (int i = from; i < to; ++i) n += needs_context(s[i]);
    return n;
}

}  // namespace

std::size_t ChunkedParagraph::chunk_of(int p) const {
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), p) - starts_.begin()) - 1;
}

int ChunkedParagraph::caret_at(int p) const { return p + static_cast<int>(chunk_of(p)); }

int ChunkedParagraph::end_at(int p) const {
    if (p <= 0) return p;
    return p + static_cast<int>(std::lower_bound(starts_.begin(), starts_.end(), p) - starts_.begin()) - 1;
}

int ChunkedParagraph::text_at(int d) const {
    // Block k starts at document position starts_[k] + k.
    std::size_t lo = 0, hi = starts_.size();
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (starts_[mid] + static_cast<int>(mid) <= d) lo = mid;
        else hi = mid;
    }
    return d - static_cast<int>(lo);
}

bool ChunkedParagraph::ends_inner_block(int d) const {
    const int p = text_at(d);
    const std::size_t k = static_cast<std::size_t>(d - p);
    return k + 1 < starts_.size() && p == starts_[k + 1];
}

QTextBlock ChunkedParagraph::block(std::size_t k) const { return doc_.findBlockByNumber(static_cast<int>(k)); }

const QTextLayout& ChunkedParagraph::laid_out(std::size_t k) const {
    const QTextBlock b = block(k);
    doc_.documentLayout()->blockBoundingRect(b);
    return *b.layout();
}

std::optional<ChunkedParagraph::Change> ChunkedParagraph::show(const QString& text, const std::vector<Run>& runs) {
    const int old_n = length(), new_n = static_cast<int>(text.size());
    const int head = common_head(text_, text, std::min(old_n, new_n));
    const int tail = common_tail(text_, text, std::min(old_n, new_n) - head);
    const int old_end = old_n - tail, new_end = new_n - tail;
    int from = INT_MAX, to = -1;  // the stretch whose lines may have moved
    std::optional<Change> change;
    QTextCursor cur(&doc_);
    cur.beginEditBlock();
    if (head != old_n || head != new_n) {
        change = Change{head, old_end - head, new_end - head};
        context_ += count_needing_context(text, head, new_end) - count_needing_context(text_, head, old_end);
        replace(cur, head, old_end, text.mid(head, new_end - head));
        from = head;
        to = new_end;
    }
    // The old formats where the text was kept, at their new places; the
    // edited stretch has none.
    std::vector<Run> kept;
    const int shift = new_n - old_n;
    for (const Run& r : runs_) {
        const int a = r.start, b = r.start + r.length;
        if (a < head) kept.push_back({a, std::min(b, head) - a, r.font});
        const int ta = std::max(a, old_end);
        if (b > ta) kept.push_back({ta + shift, b - ta, r.font});
    }
    text_ = text;
    std::size_t k = 0;
    for (const Run& r : runs) {
        int at = r.start;
        const int end = r.start + r.length;
        while (at < end) {
            while (k < kept.size() && kept[k].start + kept[k].length <= at) ++k;
            int next;
            bool same;
            if (k < kept.size() && kept[k].start <= at) {
                next = std::min(end, kept[k].start + kept[k].length);
                same = kept[k].font == r.font;
            } else {
                next = k < kept.size() ? std::min(end, kept[k].start) : end;
                same = false;
            }
            if (!same || (at < new_end && next > head)) {
                const QTextCharFormat f = char_format(r.font);
                for_each_piece(at, next, [&](int a, int b) {
                    cur.setPosition(a);
                    cur.setPosition(b, QTextCursor::KeepAnchor);
                    cur.setCharFormat(f);
                });
                from = std::min(from, at);
                to = std::max(to, next);
            }
            at = next;
        }
    }
    cur.endEditBlock();
    runs_ = runs;
    if (to >= 0) settle(from, to);
    // The shaped text outlives the layout, so drawing and finding the caret
    // do not shape a block again after every edit.
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
    return change;
}

void ChunkedParagraph::replace(QTextCursor& cur, int from, int to, const QString& with) {
    cur.setPosition(caret_at(from));
    if (from < to) cur.setPosition(end_at(to), QTextCursor::KeepAnchor);
    cur.insertText(with);
    // The boundaries inside the stretch went with their separators.
    const int shift = static_cast<int>(with.size()) - (to - from);
    std::vector<int> starts;
    starts.reserve(starts_.size());
    for (const int b : starts_)
        if (b <= from) starts.push_back(b);
        else if (b >= to) starts.push_back(b + shift);
    starts_ = std::move(starts);
    // A block left empty goes with the separator before it (the first one,
    // with the one after it).
    const int n = static_cast<int>(text_.size()) + shift;
    for (std::size_t k = starts_.size(); k-- > 0 && starts_.size() > 1;) {
        const int end = k + 1 < starts_.size() ? starts_[k + 1] : n;
        if (starts_[k] != end) continue;
        const std::size_t gone = k > 0 ? k : 1;
        cur.setPosition(starts_[gone] + static_cast<int>(gone) - 1);
        cur.deleteChar();
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(gone));
    }
}

void ChunkedParagraph::relayout() {
    if (doc_.textWidth() != width_) settle(0, length());
}

void ChunkedParagraph::settle(int from, int to) {
    const double width = doc_.textWidth();
    if (context_ > 0 || length() < chunk_length || width <= 0) {
        join_all();
        return;
    }
    if (width != width_) {
        width_ = width;
        from = 0;
        to = length();
    }
    keep_at_line_starts(from, to);
    keep_lengths(from, to);
}

// Whether the last line of the block before boundary i ends where the one
// paragraph's line would: the same text laid out apart, from that line's
// start on into the next block, puts as much on its first line, as wide.
bool ChunkedParagraph::ends_a_line(std::size_t i) const {
    const QTextLayout& l = laid_out(i - 1);
    const QTextLine last = l.lineAt(l.lineCount() - 1);
    const int start = starts_[i - 1] + last.textStart();
    for (int ahead = 16;; ahead *= 4) {
        const int end = std::min(length(), starts_[i] + ahead);
        QList<QTextLayout::FormatRange> formats;
        auto r = std::upper_bound(runs_.begin(), runs_.end(), start,
                                  [](int at, const Run& run) { return at < run.start + run.length; });
        for (; r != runs_.end() && r->start < end; ++r) {
            const int a = std::max(start, r->start), b = std::min(end, r->start + r->length);
            formats.append({a - start, b - a, char_format(r->font)});
        }
        QTextLayout probe(text_.mid(start, end - start), doc_.defaultFont());
        probe.setTextOption(l.textOption());
        probe.setFormats(formats);
        probe.beginLayout();
        QTextLine line = probe.createLine();
        line.setLineWidth(last.width());
        probe.endLayout();
        if (line.textLength() == end - start && end < length()) continue;
        return line.textLength() == last.textLength() && line.naturalTextWidth() == last.naturalTextWidth();
    }
}

// Moves each boundary whose block before no longer ends a line of the
// paragraph back to where that block's last line starts: the next block then
// starts with a line of the paragraph again, and its own end is looked at.
void ChunkedParagraph::keep_at_line_starts(int from, int to) {
    std::size_t i = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), from - reach) - starts_.begin()));
    while (i < starts_.size() && starts_[i - 1] <= to) {
        if (ends_a_line(i)) {
            ++i;
            continue;
        }
        const QTextLayout& l = laid_out(i - 1);
        const int line_start = starts_[i - 1] + l.lineAt(l.lineCount() - 1).textStart();
        to = std::max(to, starts_[i]);
        if (line_start == starts_[i - 1]) {
            join(i);
            continue;
        }
        QTextCursor c(&doc_);
        c.beginEditBlock();
        c.setPosition(starts_[i] + static_cast<int>(i) - 1);
        c.deleteChar();
        c.setPosition(line_start + static_cast<int>(i) - 1);
        c.insertBlock();
        c.endEditBlock();
        starts_[i] = line_start;
    }
}

// Blocks too short join a neighbour; blocks too long are cut at their lines.
void ChunkedParagraph::keep_lengths(int from, int to) {
    for (std::size_t j = chunk_of(std::max(0, from)); starts_.size() > 1 && j < starts_.size() && starts_[j] <= to;) {
        if (chunk_end(j) - starts_[j] >= shortest) {
            ++j;
        } else if (j + 1 < starts_.size()) {
            join(j + 1);
        } else {
            join(j);
            --j;
        }
    }
    std::vector<int> added;
    for (std::size_t j = std::min(chunk_of(std::min(to, length())), starts_.size() - 1) + 1; j-- > chunk_of(std::max(0, from));)
        if (chunk_end(j) - starts_[j] > longest) split(j, added);
    if (!added.empty()) keep_at_line_starts(*std::min_element(added.begin(), added.end()),
                                            *std::max_element(added.begin(), added.end()));
}

void ChunkedParagraph::split(std::size_t k, std::vector<int>& added) {
    const QTextLayout& l = laid_out(k);
    const int begin = starts_[k], end = chunk_end(k);
    std::vector<int> cuts;
    int next = begin + chunk_length;
    for (int n = 0; n < l.lineCount(); ++n) {
        const int at = begin + l.lineAt(n).textStart();
        if (at >= next && end - at >= shortest) {
            cuts.push_back(at);
            next = at + chunk_length;
        }
    }
    if (cuts.empty()) return;
    const int block_at = begin + static_cast<int>(k);
    QTextCursor c(&doc_);
    c.beginEditBlock();
    c.setPosition(block_at);
    set_direction(c, Qt::LeftToRight);
    for (auto at = cuts.rbegin(); at != cuts.rend(); ++at) {
        c.setPosition(block_at + *at - begin);
        c.insertBlock();
    }
    c.endEditBlock();
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(k) + 1, cuts.begin(), cuts.end());
    added.insert(added.end(), cuts.begin(), cuts.end());
}

// Runs f on a cursor at p in a document holding only the text round p: the
// words there are the paragraph's as long as the answer keeps clear of the
// excerpt's ends (the paragraph's own ends aside); otherwise the excerpt grows.
template <class F>
auto ChunkedParagraph::in_words_round(int p, F&& f) const {
    for (int room = 64;; room *= 4) {
        const int from = std::max(0, p - room), to = std::min(length(), p + room);
        QTextDocument excerpt;
        excerpt.setPlainText(text_.mid(from, to - from));
        QTextCursor c(&excerpt);
        c.setPosition(p - from);
        auto answer = f(c);
        const int low = std::min(c.anchor(), c.position()), high = std::max(c.anchor(), c.position());
        if ((low > 0 || from == 0) && (high < to - from || to == length())) {
            answer.shift(from);
            return answer;
        }
    }
}

namespace {
struct Moved {
    std::optional<int> to;
    void shift(int by) {
        if (to) *to += by;
    }
};
struct Selected {
    ChunkedParagraph::Word word;
    void shift(int by) {
        word.anchor += by;
        word.position += by;
    }
};
}  // namespace

ChunkedParagraph::Word ChunkedParagraph::word_under(int p) const {
    return in_words_round(p, [](QTextCursor& c) {
               c.select(QTextCursor::WordUnderCursor);
               return Selected{{c.anchor(), c.position()}};
           })
        .word;
}

std::optional<int> ChunkedParagraph::start_of_word(int p) const {
    return in_words_round(p, [](QTextCursor& c) {
               return c.movePosition(QTextCursor::StartOfWord) ? Moved{c.position()} : Moved{};
           })
        .to;
}

std::optional<int> ChunkedParagraph::end_of_word(int p) const {
    return in_words_round(p, [](QTextCursor& c) {
               return c.movePosition(QTextCursor::EndOfWord) ? Moved{c.position()} : Moved{};
           })
        .to;
}

// Blocks of a text with no right-to-left letter run left to right, as the
// one paragraph does; said outright, Qt need not look for the first letter
// that tells through each block again and again. One block finds it itself.
void ChunkedParagraph::set_direction(QTextCursor& c, Qt::LayoutDirection direction) {
    if (c.blockFormat().layoutDirection() == direction) return;
    QTextBlockFormat f;
    f.setLayoutDirection(direction);
    c.mergeBlockFormat(f);
}

void ChunkedParagraph::join(std::size_t i) {
    QTextCursor c(&doc_);
    c.setPosition(starts_[i] + static_cast<int>(i) - 1);
    c.deleteChar();
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ChunkedParagraph::join_all() {
    if (starts_.size() == 1) return;
    QTextCursor c(&doc_);
    c.beginEditBlock();
    for (std::size_t i = starts_.size(); i-- > 1;) {
        c.setPosition(starts_[i] + static_cast<int>(i) - 1);
        c.deleteChar();
    }
    set_direction(c, Qt::LayoutDirectionAuto);
    c.endEditBlock();
    starts_.assign(1, 0);
}

}  // namespace platform::qt
