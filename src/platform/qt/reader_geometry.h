#pragma once
// Where a screen reader is told a text's characters show. A reader's flat
// review or a magnifier asks for the rectangle of every character of a
// range, one by one, so one character's answer must not cost in proportion
// to the text. Qt only; no widget.
#include <QFont>
#include <QString>
#include <vector>

namespace platform::qt {

// The x of each caret position of a text laid out on one line, from the
// line's start, as a line edit lays it out: measured once for a text and a
// font, each position after that costs nothing.
class LinePlaces {
public:
    // One place per position, from 0 to the text's length.
    const std::vector<qreal>& of(const QString& text, const QFont& font);
    // The characters every LinePlaces has laid out so far: a test bounds the work by it.
    static long long laid_out();

private:
    QString text_;  // held, so that its buffer is never reused for another text while kept
    QFont font_;
    std::vector<qreal> x_;
};

// Where each character of `read` stands in `shown`, and at [read's length]
// where the last one ends: `read` being `shown` as a reader reads it, without
// its invisible format characters and with its blanks simplified. Empty where
// `read` is no such reading of `shown`.
std::vector<int> places_in_shown(const QString& read, const QString& shown);

}  // namespace platform::qt
