// The windows made before the user asks for them, and the one window that
// keeps its pixels while hidden: the first show of a window then only brings
// it to the model and maps it.
#include <QAbstractEventDispatcher>
#include <QTimer>
#include <algorithm>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"

namespace platform::qt {

void View::build_ahead(Form& f) {
    FormWindow* w = make_window(f);
    w->winId();
    w->paint_ahead();
}

void View::keep_pixels(Form& f) { make_window(f)->keep_pixels(); }

void View::make_ahead(Form& after) {
    ahead_.clear();
    for (std::u16string& name : app_.not_made_yet()) ahead_.push_back({std::move(name)});
    FormWindow* w = make_window(after);
    auto begin = [this] {
        QObject::disconnect(idle_);
        idle_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                                 [this] { make_ahead_when_idle(); });
    };
    if (after.is_shown() && w->shown() && !w->awaits_frame()) return begin();
    w->after_next_paint([this, &after, begin] {
        if (!after.is_shown()) return make_ahead(after);
        begin();
    });
}

bool View::frame_awaited() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const auto& w) { return w.second && w.second->awaits_frame(); });
}

void View::make_ahead_when_idle() {
    if (ahead_step_queued_) return;
    ahead_step_queued_ = true;
    // A frame the user waits for comes first; should it never come, the wait ends.
    QTimer::singleShot(frame_awaited() ? 50 : 0, this, [this] {
        ahead_step_queued_ = false;
        make_next_ahead();
    });
}

// A step is a form, its window, or the window's first paint: a key pressed
// meanwhile waits for one step at most. A window the user has already opened
// is left as it is.
void View::make_next_ahead() {
    if (frame_awaited()) return;
    if (!ahead_.empty() && !app_.ended()) {
        Ahead& next = ahead_.front();
        Form* f = app_.find(next.name);  // the first step makes it
        if (f && next.step == Ahead::form) {
            next.step = Ahead::window;
        } else if (f && next.step == Ahead::window && !window_of(*f)) {
            make_window(*f);
            next.step = Ahead::paint;
        } else {
            if (f && next.step == Ahead::paint) window_of(*f)->paint_ahead();
            ahead_.erase(ahead_.begin());
        }
    }
    if (ahead_.empty() || app_.ended()) {
        ahead_.clear();
        QObject::disconnect(idle_);
    }
}

}  // namespace platform::qt
