#pragma once
// What a screen reader asks of a text and is told of it: the piece of the
// text at, before or after an offset by a boundary (a character, a word, a
// sentence, a line, a paragraph), and the one change that took a text to the
// next. Qt only; no widget.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>
#include <algorithm>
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

// Text a screen reader reads, asks pieces of and is told of: every query
// answers at every offset, the text's ends included. No caret and no
// selection unless a kind has them; nothing edits it.
class ReadText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = read_text();
        if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(read_text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return piece(offset, type, Around::at, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return piece(offset, type, Around::before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return piece(offset, type, Around::after, start, end);
    }

    // What the reader reads.
    virtual QString read_text() const = 0;

protected:
    // The line a position is on, where the text shows in several; none: one line.
    virtual LineRound line_round() const { return {}; }

private:
    QString piece(int offset, QAccessible::TextBoundaryType type, Around around, int* start, int* end) const {
        const QString all = read_text();
        const Piece p = text_piece(all, offset, type, around, line_round());
        *start = p.start;
        *end = p.end;
        return all.mid(p.start, p.end - p.start);
    }
};

}  // namespace platform::qt
