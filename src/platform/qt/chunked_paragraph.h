#pragma once
// The one paragraph a rich-text box shows, held by the box's document in
// blocks of a few thousand characters once it is long. Qt lays a block out
// whole after every edit, so one long block costs time in proportion to the
// whole text per key; in blocks, only the block an edit touches is laid out
// again, and the blocks after it only where their lines really move.
//
// Every block starts where one of the paragraph's lines starts and ends where
// that line's predecessor ends, so with lines broken at any character the
// blocks show exactly the lines of the one paragraph. The document holds one
// separator more per boundary; positions map between the two.
#include <QString>
#include <optional>
#include <vector>

#include "platform/rich_text.h"

class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextLayout;
class QTextLine;

namespace platform::qt {

class ChunkedParagraph {
public:
    explicit ChunkedParagraph(QTextDocument& document) : doc_(document) {}

    // A change of the text: where it is, and how many characters went and came.
    struct Change {
        int at, removed, inserted;
    };
    // Brings the document to this text and these formats, touching only what
    // changed, and keeps the blocks at line starts and of a fair length. The
    // change of the text, if it changed: the shortest stretch that did, as
    // far on as it can be.
    std::optional<Change> show(const QString& text, const std::vector<Run>& runs);
    // After the box's width changed: the lines moved everywhere.
    void relayout();

    const QString& text() const { return text_; }
    const std::vector<Run>& runs() const { return runs_; }
    bool chunked() const { return starts_.size() > 1; }

    // The document position of a text position where a caret there shows:
    // at a boundary, the start of the block after it, as on the line that
    // starts there.
    int caret_at(int p) const;
    // The document position of a text position that ends a stretch: at a
    // boundary, the end of the block before it.
    int end_at(int p) const;
    // The text position of a document position.
    int text_at(int d) const;
    // Whether a document position is the end of a block that another follows:
    // the end of a line in the middle of the paragraph.
    bool ends_inner_block(int d) const;
    // The word round a text position and the ends of words, as a cursor in
    // the one paragraph finds them.
    struct Word {
        int anchor, position;
    };
    Word word_under(int p) const;
    // Nothing where the paragraph's cursor would not move.
    std::optional<int> start_of_word(int p) const;
    std::optional<int> end_of_word(int p) const;
    // Calls f(document from, document to) for each block's part of a stretch of the text.
    template <class F>
    void for_each_piece(int from, int to, F&& f) const {
        for (std::size_t k = chunk_of(from); k < starts_.size() && starts_[k] < to; ++k) {
            const int a = std::max(from, starts_[k]), b = std::min(to, chunk_end(k));
            if (a < b) f(a + static_cast<int>(k), b + static_cast<int>(k));
        }
    }

private:
    int length() const { return static_cast<int>(text_.size()); }
    int chunk_end(std::size_t k) const { return k + 1 < starts_.size() ? starts_[k + 1] : length(); }
    std::size_t chunk_of(int p) const;
    QTextBlock block(std::size_t k) const;
    const QTextLayout& laid_out(std::size_t k) const;

    void replace(QTextCursor& cur, int from, int to, const QString& with);
    // Brings the characters' formats to `runs`; the stretch whose formats changed.
    void format(QTextCursor& cur, const std::vector<Run>& runs, int edit_from, int edit_to, int& from, int& to);
    void settle(int from, int to);
    bool ends_a_line(std::size_t i) const;
    void keep_at_line_starts(int from, int to);
    void keep_lengths(int from, int to);
    void split(std::size_t k, std::vector<int>& added);
    void join(std::size_t i);
    void join_all();
    static void set_direction(QTextCursor& c, Qt::LayoutDirection direction);
    template <class F>
    auto in_words_round(int p, F&& f) const;

    QTextDocument& doc_;
    QString text_;
    std::vector<Run> runs_;
    std::vector<int> starts_{0};  // where each block starts in the text
    double width_ = -1;           // the line width the boundaries were found at
    int context_ = 0;             // characters whose look depends on the whole paragraph
};

}  // namespace platform::qt
