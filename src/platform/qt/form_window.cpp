#include "platform/qt/form_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include <sys/mman.h>

#include "platform/qt/accessible.h"
#include "platform/qt/input.h"
#include "platform/qt/x11.h"

namespace platform::qt {

namespace {
Qt::WindowFlags window_flags(const FormDesign& d) {
    Qt::WindowFlags f = Qt::Window;
    if (d.borderless) f |= Qt::FramelessWindowHint;
    // The window manager must never give it the keyboard (input hint False).
    if (d.taskbar_only) f |= Qt::WindowDoesNotAcceptFocus;
    return f;
}
}  // namespace

FormWindow::FormWindow(Form& form, const PicturePainter& pictures)
    : QWidget(nullptr, window_flags(form.design())), form_(form), pictures_(pictures), answers_(form) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(form.width_px(), form.height_px());
    // Lightweight controls first, so every windowed one stacks above them.
    for (bool lightweight : {true, false})
        for (Control* c : form.controls())
            if (is_lightweight(c->kind()) == lightweight && c->kind() != ControlKind::timer &&
                c->kind() != ControlKind::menu && c->kind() != ControlKind::menu_item)
                stacking_.push_back(c);
    if (!form.design().icon.empty() && pictures_) {
        QPixmap icon(32, 32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        pictures_(p, icon.rect(), form.design().icon);
        p.end();
        setWindowIcon(QIcon(icon));
    }
    sync_all();
    renew_accessible_interface(this);
}

ControlWidget* FormWindow::widget_of(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormWindow::answer_widget(const Control& c) const {
    ControlWidget* w = widget_of(c);
    return w ? w->widget() : nullptr;
}

bool FormWindow::drawing_on_surface() const { return form_.surface_state().picture() != nullptr; }

// A control that draws nothing gets its widget only once a change makes it draw.
void FormWindow::sync_control(Control& c) {
    // A box named by the label beside it says what it holds now.
    if (c.kind() == ControlKind::label)
        for_each_named_by(c, [this](const Control& box) {
            if (ControlWidget* w = widget_of(box)) w->refresh_name();
        });
    if (ControlWidget* w = widget_of(c)) {
        w->sync();
        return;
    }
    if (!draws_something(c, form_.design().back_colour, drawing_on_surface())) return;
    ControlWidget* w = make_control_widget(c, this, pictures_);
    if (!w) return;
    widgets_[&c] = w;
    // A control whose group is a frame of the form stands inside that frame.
    if (!c.design().group.empty())
        for (const Control* frame : form_.controls())
            if (frame->kind() == ControlKind::frame && frame->name() == c.design().group) w->set_container(frame);
    // Below the widget of the next control in the stacking order, if any.
    auto at = std::find(stacking_.begin(), stacking_.end(), &c);
    for (auto next = at == stacking_.end() ? at : at + 1; next != stacking_.end(); ++next)
        if (ControlWidget* above = widget_of(**next)) {
            w->widget()->stackUnder(above->widget());
            break;
        }
    w->sync();
}

Control* FormWindow::control_without_widget_at(QPoint at) const {
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const Props& p = (*it)->props();
        if (!is_lightweight((*it)->kind()) || widget_of(**it) || !p.visible) continue;
        if (QRect(p.left, p.top, p.width, p.height).contains(at)) return *it;
    }
    return nullptr;
}

void FormWindow::sync(bool form_changed, const std::vector<const Control*>& controls) {
    if (form_.generation() != generation_) {
        sync_all();
        return;
    }
    const WidgetOf widget = [this](const Control& c) { return answer_widget(c); };
    const std::vector<const Control*> boxes = boxes_.touched(controls);
    boxes_.before_sync(boxes, widget);
    // The answers are said before anything else changes: a screen reader
    // handles what it hears in turn, and an answer heard behind the other
    // changes of its key is late.
    for (const Control* c : controls)
        if (answers_.read_from_widget(*c)) sync_control(const_cast<Control&>(*c));
    answers_.say_changes(*this, controls, widget);
    for (const Control* c : controls)
        if (!answers_.read_from_widget(*c)) sync_control(const_cast<Control&>(*c));
    if (form_changed) sync_form();
    answers_.say_written(*this, boxes_.after_sync(boxes, widget));
}

void FormWindow::sync_all() {
    if (generation_ != form_.generation()) {
        // A new load: the surface starts empty, the system places the window again.
        drawing_seen_ = false;
        surface_seen_ = form_.surface_state().revision();
        update();
        placed_ = !form_.design().placed_by_system;
    }
    generation_ = form_.generation();
    for (Control* c : stacking_) sync_control(*c);
    sync_form();
    const WidgetOf widget = [this](const Control& c) { return answer_widget(c); };
    boxes_.note_all(form_, widget);
    answers_.note_all(widget);
}

void FormWindow::sync_form() {
    const FormState& s = form_.state();
    const QPoint at(s.left / twips_per_pixel, s.top / twips_per_pixel);
    // Qt restores a minimized window that is moved, which maps it on the
    // screen: the taskbar-only window, once shown as an icon, keeps the place
    // the window manager gave it, and only the form is parked.
    const bool iconic = form_.design().taskbar_only && shown_;
    if (placed_ && !iconic && pos() != at) move(at);
    // A screen reader reads the window's name; the title shows it too.
    const QString title = window_name(form_);
    if (windowTitle() != title) setWindowTitle(title);
    if (isEnabled() != s.enabled) setEnabled(s.enabled);
    const QRegion region = s.region ? QRegion(QRect(s.region->left, s.region->top, s.region->right - s.region->left,
                                                    s.region->bottom - s.region->top),
                                              QRegion::Ellipse)
                                    : QRegion();
    if (region != shape_) {
        shape_ = region;
        apply_shape();
    }
    if (const Control* focus = form_.focused()) {
        // Also while the window is not active yet: Qt gives the focus to it
        // when the window becomes active, so the first keys find their box.
        if (ControlWidget* w = widget_of(*focus); w && !w->widget()->hasFocus())
            w->widget()->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* f = focusWidget()) {
        f->clearFocus();
    }
    if (form_.surface_state().revision() != surface_seen_) {
        surface_seen_ = form_.surface_state().revision();
        update();
        // A label in the form's own colour hides the drawing under it.
        if (!drawing_seen_ && drawing_on_surface()) {
            drawing_seen_ = true;
            for (Control* c : stacking_)
                if (!widget_of(*c)) sync_control(*c);
        }
    }
    if (shown_ && s.shows != shows_) bring_to_front();
}

void FormWindow::show_window() {
    shown_ = true;
    painted_since_shown_ = false;
    shown_at_.start();
    shows_ = form_.state().shows;
    if (form_.design().taskbar_only) {
        // Its button needs a window manager; without one there is no taskbar
        // and the window is not mapped at all.
        if (!window_manager_running()) return;
        setWindowState(Qt::WindowMinimized);
    }
    winId();  // the native window must exist to carry the shape and the hint
    apply_shape();
    if (!form_.design().in_taskbar) keep_out_of_taskbar(*this);
    show();
    if (!form_.design().taskbar_only) bring_to_front();
}

// The shape goes to the native window alone: a widget mask would clip every
// paint of every child to it, which doubles the cost of painting a window.
void FormWindow::apply_shape() {
    if (QWindow* native = windowHandle(); native && native->mask() != shape_) native->setMask(shape_);
}

bool FormWindow::awaits_frame() const {
    return shown_ && !painted_since_shown_ && !form_.design().taskbar_only && shown_at_.elapsed() < 250;
}

void FormWindow::paint_ahead() {
    if (isVisible()) return;
    ensurePolished();
    if (!testAttribute(Qt::WA_WState_Created)) {
        // A window that gives back its pixels has none to paint into yet. The
        // image's pixels come from the system and go straight back: freed into
        // the heap, a buffer this size would stay there for good.
        const std::size_t bytes = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4;
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels == MAP_FAILED) return;
        {
            QImage image(static_cast<uchar*>(pixels), width(), height(), width() * 4, QImage::Format_RGB32);
            render(&image);
        }
        munmap(pixels, bytes);
        return;
    }
    if (QWindow* native = windowHandle()) {
        for (QWidget* child : findChildren<QWidget*>())
            if (child->testAttribute(Qt::WA_SetCursor)) native->setCursor(child->cursor());
        native->unsetCursor();
    }
    // The show paints the whole window again; this touches every page of the
    // store and every glyph before the user waits for it.
    if (QBackingStore* store = backingStore()) {
        store->resize(size());
        const QRegion all(rect());
        store->beginPaint(all);
        render(store->paintDevice(), {}, all);
        store->endPaint();
    }
}

void FormWindow::hide_window() {
    shown_ = false;
    system_move_ = false;
    hide();
}

void FormWindow::release_pixels() {
    // The native window and its backing store go; the next show makes both anew.
    if (!keeps_pixels_ && !isVisible() && testAttribute(Qt::WA_WState_Created)) destroy();
}

void FormWindow::bring_to_front() {
    shows_ = form_.state().shows;
    if (form_.design().taskbar_only || !isVisible()) return;
    raise();
    activateWindow();
}

void FormWindow::paintEvent(QPaintEvent*) {
    {
        QPainter p(this);
        if (const Picture* drawing = form_.surface_state().picture()) {
            // The picture as it stands, not a copy: it lives while the form is loaded.
            p.drawImage(0, 0, QImage(reinterpret_cast<const uchar*>(drawing->pixels.data()), drawing->width,
                                     drawing->height, drawing->width * 4, QImage::Format_RGB32));
        } else {
            const Colour back = form_.design().back_colour;
            p.fillRect(rect(), back == default_colour ? palette().color(QPalette::Window) : qt_colour(back));
        }
    }
    if (isVisible()) painted_since_shown_ = true;
    // The children paint after this window in the same pass: report once the
    // whole pass has reached the screen.
    if (!after_paint_.empty()) QTimer::singleShot(0, this, [this] {
            for (auto& f : std::exchange(after_paint_, {})) f();
        });
}

// X and Y in the form's unit, measured from the form's corner as the model
// has it: during a drag by hand the window follows the model, not the reverse.
void FormWindow::feed_mouse(int phase, QMouseEvent* e) {
    const FormState& s = form_.state();
    const QPointF g = e->globalPosition();
    const double unit = form_.twips_per_unit();
    const double x = (g.x() * twips_per_pixel - s.left) / unit;
    const double y = (g.y() * twips_per_pixel - s.top) / unit;
    const int held = static_cast<int>(e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
    const int button = phase == 1 ? button_code(static_cast<Qt::MouseButton>(held)) : button_code(e->button());
    if (phase == 0) press_ = g.toPoint();
    // Where a window manager exists it moves the window, from the press point
    // on, so the first movement counts; the model's drag ends at once and the
    // model learns the new place from the moves. Only a movement with the
    // button still held hands over: a click whose release is already queued
    // must not leave the window following the pointer.
    auto* round = dynamic_cast<RoundWindow*>(&form_);
    if (phase == 1 && !system_move_ && (e->buttons() & Qt::LeftButton) && round &&
        round->drag_state().przeciaganie && system_move()(*this, press_)) {
        system_move_ = true;
        form_.user_mouse(2, button, shift_state(e->modifiers()), x, y);
        return;
    }
    form_.user_mouse(phase, button, shift_state(e->modifiers()), x, y);
}

std::function<bool(FormWindow&, QPoint)>& FormWindow::system_move() {
    static std::function<bool(FormWindow&, QPoint)> start = [](FormWindow& w, QPoint press) {
        if (!left_button_down() || !move_by_window_manager(w, press)) return false;
        // Qt's own request, which the manager ignores while a move runs, has Qt
        // hear of the release the manager takes.
        if (QWindow* native = w.windowHandle()) native->startSystemMove();
        return true;
    };
    return start;
}

// Over a label that draws nothing the mouse is the label's, as it is over one
// that draws: a press there and what follows until the release go to it.
void FormWindow::mousePressEvent(QMouseEvent* e) {
    system_move_ = false;
    pressed_on_ = control_without_widget_at(e->position().toPoint());
    if (!label_mouse(0, e)) feed_mouse(0, e);
}
void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::NoButton) pressed_on_ = control_without_widget_at(e->position().toPoint());
    if (!label_mouse(1, e)) feed_mouse(1, e);
}
void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (!label_mouse(2, e)) feed_mouse(2, e);
    if (e->buttons() == Qt::NoButton) pressed_on_ = nullptr;
}

bool FormWindow::label_mouse(int phase, QMouseEvent* e) {
    Control* c = pressed_on_;
    if (!c) return false;
    const Props& p = c->props();
    const QPointF at = e->position() - QPointF(p.left, p.top);
    feed_control_mouse(*c, phase, *e, at, QRectF(0, 0, p.width, p.height).contains(at), false);
    return true;
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!form_.is_shown() || !e->spontaneous()) return;
    const bool placing = !placed_ && isVisible();
    // A window manager that moves the taskbar window on its own is reported,
    // so the form can park it again; a manager that keeps putting it at the
    // same place is reported once, or the two would move it back and forth.
    const bool moved_by_manager = form_.design().taskbar_only && e->pos() != reported_;
    if (!placing && !system_move_ && !moved_by_manager) return;
    placed_ = true;
    report_place(e->pos());
}

void FormWindow::report_place(QPoint at) {
    reported_ = at;
    const FormState& s = form_.state();
    const bool moved = at.x() != s.left / twips_per_pixel || at.y() != s.top / twips_per_pixel;
    if (moved) form_.Move(at.x() * twips_per_pixel, at.y() * twips_per_pixel);
}

void FormWindow::report_place_now() {
    if (system_move_ && form_.is_shown()) report_place(place_on_screen(*this));
}

void FormWindow::screen_changed() {
    if (!form_.is_shown()) return;
    // Where the window stands now, which the change may have moved; the form
    // hears of it even when it stands where it did.
    reported_ = pos();
    const FormState& s = form_.state();
    const bool moved = pos().x() != s.left / twips_per_pixel || pos().y() != s.top / twips_per_pixel;
    form_.Move(moved ? pos().x() * twips_per_pixel : s.left, moved ? pos().y() * twips_per_pixel : s.top);
}

// The window manager's close request does what the window's own close key
// does; the window goes when its form goes, never behind the model's back.
void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    form_.user_close();
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !form_.design().taskbar_only || !shown_) return;
    if (windowState() & Qt::WindowMinimized) return;
    // Its taskbar button was clicked: the program comes to the front, and this
    // window goes back to being only a button.
    QTimer::singleShot(0, this, [this] {
        if (shown_) showMinimized();
        if (taskbar_click_) taskbar_click_();
    });
}

}  // namespace platform::qt
