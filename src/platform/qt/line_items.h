#pragma once
// How a line edit's layout cuts its one line into items before it shapes
// them: runs of one bidi level and one script, at most 4096 characters
// each. Qt shapes every item on its own and places the items in the order
// the levels give, so a line can be measured a piece at a time and put
// together again only if the pieces keep these cuts. Qt only; no widget.
#include <QChar>
#include <QString>
#include <vector>

namespace platform::qt {

struct LineItem {
    int start = 0, end = 0;  // characters [start, end)
    int level = 0;           // bidi level; odd is right to left
    QChar::Script script = QChar::Script_Common;
    char32_t sample = 0;     // a letter (or a mark) of that script, none for Common
};

// Whether Qt runs the bidi algorithm over a layout of the text: it looks for
// a right-to-left letter or digit or an explicit direction mark, one UTF-16
// unit at a time; without one every character stays at the paragraph's level.
bool sets_off_bidi(QChar c);
bool sets_off_bidi(QStringView t);

// The items of `shown`, the text as the line edit shows it (one paragraph,
// left to right), in logical order.
std::vector<LineItem> line_items(const QString& shown);

// The order in which runs of these levels show from left to right: the
// reversals of the bidi algorithm's last rule, over whole runs.
std::vector<int> visual_order(const std::vector<int>& levels);

}  // namespace platform::qt
