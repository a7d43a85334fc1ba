// Where a line edit shows its characters, for a screen reader: its text's
// places, measured once per text and font and again only where an edit
// changed them, from where its line starts, which it moves only as it paints
// (its scroll, which also aligns a short text, is set there).
#include <QEvent>
#include <QLineEdit>
#include <optional>

#include "platform/qt/reader_geometry.h"
#include "platform/qt/widget_kinds.h"

namespace platform::qt {

namespace {

class ShownCharacters : public QObject {
public:
    static ShownCharacters& of(QLineEdit& e) {
        for (QObject* child : e.children())
            if (auto* s = dynamic_cast<ShownCharacters*>(child)) return *s;
        return *new ShownCharacters(e);
    }
    // A character's rectangle; at the text's end, the caret's place, a pixel wide.
    QRect character(int at) {
        const int n = static_cast<int>(edit_.text().size());
        if (at < 0 || at > n) return {};
        const Start& s = start();
        int left = qRound(places_.caret(n)), right = left + 1;
        if (at < n) {
            left = qRound(places_.left(at));
            right = std::max(left + 1, qRound(places_.right(at)));
        }
        return {s.line.x() + left, s.line.y(), right - left, s.height};
    }
    // The character shown at a point of the box, or -1.
    int character_at(QPoint p) {
        if (!edit_.rect().contains(p) || edit_.text().isEmpty()) return -1;
        const Start& s = start();
        if (p.y() < s.line.y() || p.y() >= s.line.y() + s.height) return -1;
        return places_.character_at(p.x() - s.line.x());
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    explicit ShownCharacters(QLineEdit& e) : QObject(&e), edit_(e) { e.installEventFilter(this); }
    struct Start {
        unsigned paints;
        QRect contents;
        QMargins margins;
        QFont font;
        QPoint line;  // where the line's start shows
        int height;
    };
    const Start& start() {
        places_.measure(edit_.text(), edit_.font());
        if (!start_ || start_->paints != paints_ || start_->contents != edit_.contentsRect() ||
            start_->margins != edit_.textMargins() || !(start_->font == edit_.font())) {
            // Qt's caret rectangle starts 5 pixels before the caret's line, at the top of the text's line.
            const QRect caret = edit_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
            start_ = Start{paints_, edit_.contentsRect(), edit_.textMargins(), edit_.font(),
                           QPoint(caret.left() + 5 - qRound(places_.caret(edit_.cursorPosition())), caret.top()),
                           QFontMetrics(edit_.font()).height()};
        }
        return *start_;
    }
    QLineEdit& edit_;
    LinePlaces places_;
    unsigned paints_ = 0;
    std::optional<Start> start_;
};

}  // namespace

QRect shown_line_character(QLineEdit& e, int at) { return ShownCharacters::of(e).character(at); }
int line_character_at(QLineEdit& e, QPoint at) { return ShownCharacters::of(e).character_at(at); }

}  // namespace platform::qt
