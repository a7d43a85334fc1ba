#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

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
    : QWidget(nullptr, window_flags(form.design())), form_(form), pictures_(pictures) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(form.width_px(), form.height_px());
    // Lightweight controls first, so every windowed one stacks above them.
    for (bool lightweight : {true, false})
        for (Control* c : form.controls())
            if (is_lightweight(c->kind()) == lightweight)
                if (ControlWidget* w = make_control_widget(*c, this, pictures_)) widgets_[c] = w;
    // A control whose group is a frame of the form stands inside that frame.
    for (auto& [c, w] : widgets_) {
        if (c->design().group.empty()) continue;
        for (const Control* frame : form.controls())
            if (frame->kind() == ControlKind::frame && frame->name() == c->design().group) w->set_container(frame);
    }
    if (!form.design().icon.empty() && pictures_) {
        QPixmap icon(32, 32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        pictures_(p, icon.rect(), form.design().icon);
        p.end();
        setWindowIcon(QIcon(icon));
    }
    sync_all();
}

ControlWidget* FormWindow::widget_of(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::sync(bool form_changed, const std::vector<const Control*>& controls) {
    if (form_.generation() != generation_) {
        sync_all();
        return;
    }
    for (const Control* c : controls)
        if (ControlWidget* w = widget_of(*c)) w->sync();
    if (form_changed) sync_form();
}

void FormWindow::sync_all() {
    if (generation_ != form_.generation()) {
        // A new load: the surface starts empty, the system places the window again.
        strokes_.clear();
        ops_drawn_ = 0;
        update();
        placed_ = !form_.design().placed_by_system;
    }
    generation_ = form_.generation();
    for (auto& [c, w] : widgets_) w->sync();
    sync_form();
}

void FormWindow::sync_form() {
    const FormState& s = form_.state();
    const QPoint at(s.left / twips_per_pixel, s.top / twips_per_pixel);
    if (placed_ && pos() != at) move(at);
    const QString caption = QString::fromStdU16String(s.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    if (isEnabled() != s.enabled) setEnabled(s.enabled);
    const QRegion region = s.region ? QRegion(QRect(s.region->left, s.region->top, s.region->right - s.region->left,
                                                    s.region->bottom - s.region->top),
                                              QRegion::Ellipse)
                                    : QRegion();
    if (region != mask()) region.isEmpty() ? clearMask() : setMask(region);
    if (const Control* focus = form_.focused()) {
        if (ControlWidget* w = widget_of(*focus); w && !w->widget()->hasFocus() && isActiveWindow())
            w->widget()->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* f = focusWidget()) {
        f->clearFocus();
    }
    if (form_.surface_state().ops().size() != ops_drawn_) update();
    if (shown_ && s.shows != shows_) bring_to_front();
}

void FormWindow::show_window() {
    shown_ = true;
    shows_ = form_.state().shows;
    if (form_.design().taskbar_only) {
        // Its button needs a window manager; without one there is no taskbar
        // and the window is not mapped at all.
        if (!window_manager_running()) return;
        setWindowState(Qt::WindowMinimized);
    }
    if (!form_.design().in_taskbar) {
        winId();  // the native window must exist to carry the hint
        keep_out_of_taskbar(*this);
    }
    show();
    if (!form_.design().taskbar_only) bring_to_front();
}

void FormWindow::hide_window() {
    shown_ = false;
    system_move_ = false;
    hide();
}

void FormWindow::bring_to_front() {
    shows_ = form_.state().shows;
    if (form_.design().taskbar_only || !isVisible()) return;
    raise();
    activateWindow();
}

void FormWindow::update_surface_paths() {
    const auto& ops = form_.surface_state().ops();
    if (ops.size() < ops_drawn_) {  // cleared
        strokes_.clear();
        ops_drawn_ = 0;
    }
    const double scale = static_cast<double>(form_.twips_per_unit()) / twips_per_pixel;
    for (; ops_drawn_ < ops.size(); ++ops_drawn_) {
        const DrawOp& op = ops[ops_drawn_];
        if (strokes_.empty() || strokes_.back().colour != op.colour) strokes_.push_back({op.colour, {}});
        QPainterPath& path = strokes_.back().path;
        const QPointF a(op.x1 * scale, op.y1 * scale);
        if (op.kind == DrawOp::point) {
            path.addRect(QRectF(a, QSizeF(1, 1)));
        } else {
            // A line that goes on from the last one continues its polyline: half the elements.
            if (path.elementCount() == 0 || path.currentPosition() != a) path.moveTo(a);
            path.lineTo(op.x2 * scale, op.y2 * scale);
        }
    }
}

void FormWindow::paintEvent(QPaintEvent*) {
    {
        QPainter p(this);
        const Colour back = form_.design().back_colour;
        p.fillRect(rect(), back == default_colour ? palette().color(QPalette::Window) : qt_colour(back));
        update_surface_paths();
        for (const Stroke& s : strokes_) {
            p.setPen(QPen(qt_colour(s.colour), 1));
            p.drawPath(s.path);
        }
    }
    // The children paint after this window in the same pass: report once the
    // whole pass has reached the screen.
    if (after_paint_) QTimer::singleShot(0, this, [this] {
            if (auto f = std::move(after_paint_)) {
                after_paint_ = nullptr;
                f();
            }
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
    form_.user_mouse(phase, button, shift_state(e->modifiers()), x, y);
    if (phase != 1 || system_move_ || !(e->buttons() & Qt::LeftButton)) return;
    // Where a window manager exists it moves the window; the model's drag
    // ends at once and the model learns the new place from the move. Only a
    // movement with the button still held hands over: a click whose release
    // is already queued must not leave the window following the pointer.
    auto* round = dynamic_cast<RoundWindow*>(&form_);
    if (round && round->drag_state().przeciaganie && windowHandle() && system_move()(*windowHandle())) {
        system_move_ = true;
        form_.user_mouse(2, button, shift_state(e->modifiers()), x, y);
    }
}

std::function<bool(QWindow&)>& FormWindow::system_move() {
    static std::function<bool(QWindow&)> start = [](QWindow& w) { return w.startSystemMove(); };
    return start;
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    system_move_ = false;
    feed_mouse(0, e);
}
void FormWindow::mouseMoveEvent(QMouseEvent* e) { feed_mouse(1, e); }
void FormWindow::mouseReleaseEvent(QMouseEvent* e) { feed_mouse(2, e); }

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!form_.is_shown()) return;
    const bool placing = !placed_ && isVisible() && e->spontaneous();
    if (!placing && (!system_move_ || !e->spontaneous())) return;
    placed_ = true;
    const FormState& s = form_.state();
    const int left = e->pos().x() * twips_per_pixel, top = e->pos().y() * twips_per_pixel;
    if (left / twips_per_pixel != s.left / twips_per_pixel || top / twips_per_pixel != s.top / twips_per_pixel)
        form_.Move(left, top);
}

// The windows close only through their own keys.
void FormWindow::closeEvent(QCloseEvent* e) { e->ignore(); }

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
