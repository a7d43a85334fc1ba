#include "platform/qt/view.h"

#include "platform/qt/accessible.h"
#include "platform/qt/input.h"
#include "platform/qt/reader_events.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"

namespace platform::qt {

namespace {

// Qt's key to the key code the handlers know (0: none of theirs).
int key_code(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return key_f1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return key_backspace;
    case Qt::Key_Tab: return key_tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key_enter;
    case Qt::Key_Shift: return key_shift;
    case Qt::Key_Control: return key_control;
    case Qt::Key_Alt: return key_alt;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Space: return key_space;
    case Qt::Key_PageUp: return key_page_up;
    case Qt::Key_PageDown: return key_page_down;
    case Qt::Key_End: return key_end;
    case Qt::Key_Home: return key_home;
    case Qt::Key_Left: return key_left;
    case Qt::Key_Up: return key_up;
    case Qt::Key_Right: return key_right;
    case Qt::Key_Down: return key_down;
    case Qt::Key_Insert: return key_insert;
    case Qt::Key_Delete: return key_delete;
    default: return 0;
    }
}

constexpr std::int64_t long_wait_ms = 20, early_ms = 5;

std::u16string model_text(const QString& s) { return s.toStdU16String(); }

FormWindow* form_window_of(QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    return dynamic_cast<FormWindow*>(static_cast<QWidget*>(o)->window());
}

}  // namespace

View::View(Application& app, PicturePainter pictures) : app_(app), pictures_(std::move(pictures)) {
    pin_font_families();
    install_accessibility();
    speak_only_of_what_is_shown();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { run_timers(); });
    // Keys typed into a focused child never reach a filter on the top-level
    // window, so the view watches the application.
    qApp->installEventFilter(this);
    // The form of every shown window hears of a change of the screens.
    auto watch = [this](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, this, [this] { screens_changed(); });
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        screens_changed();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, this, [this] { screens_changed(); });
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { screens_changed(); });
    app_.set_observer(this);
    for (auto& f : app_.forms()) dirty_[f.get()].form = true;
    request_sync();
}

View::~View() {
    qApp->removeEventFilter(this);
    if (app_.observer() == this) app_.set_observer(nullptr);
    for (auto& [form, w] : windows_) delete w.data();
}

FormWindow* View::window_of(const Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* View::widget_of(const Control& c) const {
    FormWindow* w = window_of(c.form());
    ControlWidget* cw = w ? w->widget_of(c) : nullptr;
    return cw ? cw->widget() : nullptr;
}

void View::changed(Form& form, const Control* control) {
    Dirty& d = dirty_[&form];
    if (!control)
        d.form = true;
    else if (std::find(d.controls.begin(), d.controls.end(), control) == d.controls.end())
        d.controls.push_back(control);
    request_sync();
}

void View::popup(Menu& menu, Form& by) {
    pending_popup_ = &menu;
    popup_key_ = in_key_event_ && by.focused() ? widget_of(*by.focused()) : nullptr;
    request_sync();
}

void View::program_ended() {
    timer_.stop();
    for (auto& [form, w] : windows_)
        if (w) w->hide_window();
}

std::optional<int> View::caret_on_shown_lines(const EditBase& box, int key_code) {
    FormWindow* w = window_of(box.form());
    ControlWidget* cw = w ? w->widget_of(box) : nullptr;
    return cw ? cw->caret_by_lines(key_code) : std::nullopt;
}

void View::screens_changed() {
    if (app_.ended()) return;
    for (auto& [form, w] : windows_)
        if (w && w->shown()) w->screen_changed();
}

void View::request_sync() {
    if (sync_queued_) return;
    sync_queued_ = true;
    QMetaObject::invokeMethod(this, [this] { sync(); }, Qt::QueuedConnection);
}

void View::sync() {
    sync_queued_ = false;
    if (app_.ended()) return;
    // Syncing runs no handler, so nothing joins the list while it runs.
    std::unordered_map<Form*, Dirty> dirty;
    dirty.swap(dirty_);
    // Windows that appear are shown before windows that go are hidden, and
    // those go only once the new one is painted: a hand-over from one window
    // to the next never leaves a blank frame.
    FormWindow* shown_now = nullptr;
    std::vector<QPointer<FormWindow>> going;
    // Windows on the screen first: showing a taskbar-only one asks the server
    // whether a window manager runs, and the frame need not wait for that answer.
    for (const bool taskbar_only : {false, true})
        for (auto& [form, d] : dirty) {
            if (!form->is_shown() || form->design().taskbar_only != taskbar_only) continue;
            if (sync_form(*form, d.form, d.controls) && !taskbar_only) shown_now = window_of(*form);
        }
    for (auto& [form, d] : dirty) {
        if (form->is_shown()) continue;
        FormWindow* w = window_of(*form);
        if (w && w->shown()) going.push_back(w);
        else sync_form(*form, d.form, d.controls);
    }
    if (shown_now && !going.empty()) {
        hide_after_paint(*shown_now, std::move(going));
    } else {
        // With no window shown in its place, a window that goes while it has the
        // keyboard leaves it to the window the user is left looking at: some
        // window managers give it to nobody.
        bool had_keys = false;
        for (auto& w : going) {
            had_keys = had_keys || w->isActiveWindow();
            sync_form(w->form(), true, {});
        }
        if (had_keys) give_keys_back();
    }
    show_popup();
    arm_timer();
}

void View::hide_after_paint(FormWindow& shown_now, std::vector<QPointer<FormWindow>> going) {
    auto hide = std::make_shared<std::function<void()>>();
    *hide = [this, going = std::move(going)] {
        for (const auto& w : going)
            if (w && !w->form().is_shown()) sync_form(w->form(), true, {});
    };
    shown_now.after_next_paint([hide] { if (*hide) std::exchange(*hide, nullptr)(); });
    // Should no paint come (an obscured window), the old one still goes.
    QTimer::singleShot(250, this, [hide] { if (*hide) std::exchange(*hide, nullptr)(); });
}

FormWindow* View::make_window(Form& f) {
    QPointer<FormWindow>& w = windows_[&f];
    if (!w) {
        w = new FormWindow(f, pictures_);
        w->on_taskbar_click([this] { bring_program_to_front(); });
    }
    return w;
}

bool View::sync_form(Form& f, bool form_changed, const std::vector<const Control*>& controls) {
    FormWindow* w = window_of(f);
    if (!f.is_shown()) {
        // The window stays for the form's next load, hidden: making its widgets
        // again at every tool switch would cost time and memory. A hidden
        // window gives back its pixels until it is shown again, unless it is
        // the one every switch comes back to.
        if (w && w->shown()) w->hide_window();
        if (w) w->release_pixels();
        if (w && front_ == w) front_ = nullptr;
        return false;
    }
    if (!w) {
        w = make_window(f);
    } else {
        w->sync(form_changed, controls);
    }
    if (w->shown()) {
        if (!f.design().taskbar_only && f.state().shows != 0 && w->isActiveWindow()) front_ = w;
        return false;
    }
    w->show_window();
    if (!f.design().taskbar_only) front_ = w;
    return true;
}

void View::show_popup() {
    Menu* menu = pending_popup_;
    pending_popup_ = nullptr;
    if (!menu || app_.open_popup() != menu) return;
    auto* qmenu = new QMenu;
    qmenu->setAttribute(Qt::WA_DeleteOnClose);
    for (MenuItem* item : menu->items()) {
        const Props& p = item->props();
        if (!p.visible) continue;
        if (p.caption == u"-") {
            qmenu->addSeparator();
            continue;
        }
        QAction* a = qmenu->addAction(shown_text(p.font.name, p.caption));
        a->setEnabled(p.enabled);
        QObject::connect(a, &QAction::triggered, this, [item] { item->user_pick(); });
    }
    // A menu closed without a pick is no longer open; a pick closes it first.
    QObject::connect(qmenu, &QMenu::aboutToHide, this, [this, menu] {
        QMetaObject::invokeMethod(
            this, [this, menu] { if (app_.open_popup() == menu) app_.close_popup(); }, Qt::QueuedConnection);
    });
    QWidget* key = std::exchange(popup_key_, nullptr);
    if (key && key->isVisible()) {
        qmenu->popup(key->mapToGlobal(QPoint(0, key->height())));
        for (QAction* a : qmenu->actions())
            if (a->isEnabled() && !a->isSeparator()) {
                qmenu->setActiveAction(a);
                break;
            }
    } else {
        qmenu->popup(QCursor::pos());
    }
}

void View::run_timers() {
    // A timer's handler may read where a window stands that the user is dragging.
    for (auto& [form, w] : windows_)
        if (w && w->shown()) w->report_place_now();
    app_.run_due_timers();
    sync();
}

void View::arm_timer() {
    const auto due = app_.next_timer_due();
    if (!due || app_.ended()) {
        timer_.stop();
        return;
    }
    auto wait = std::max<std::int64_t>(0, *due - app_.now_ms());
    // A long wait ends a few milliseconds late: it is cut short, and the
    // short one that follows ends on time.
    if (wait > long_wait_ms) wait -= early_ms;
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

bool View::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (auto* w = dynamic_cast<FormWindow*>(watched)) window_activated(*w);
        return false;
    case QEvent::KeyPress:
    case QEvent::InputMethod: caret_.wake(); return key_event(watched, event);
    case QEvent::MouseButtonPress: caret_.wake(); return mouse_event(watched, event);
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return mouse_event(watched, event);
    default: return false;
    }
}

bool View::key_event(QObject* watched, QEvent* event) {
    FormWindow* window = form_window_of(watched);
    if (!window) return false;
    // Keys that come together are told to a screen reader each in turn: the
    // answer that Enter says comes after the digit typed before it.
    if (sync_queued_ && QAccessible::isActive()) sync();
    Form& form = window->form();
    // The model's focus, not Qt's: a box has the keys only once the user put
    // the caret into it.
    Control* focus = form.focused();

    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty()) form.user_type_text(focus, model_text(im->commitString()));
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (clipboard_key(form, focus, key)) return true;
    // Tab moves between the boxes as the platform's dialogs do; it is no key
    // for the handlers.
    const Qt::KeyboardModifiers plain_tab = key->modifiers() & ~Qt::ShiftModifier;
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && plain_tab == Qt::NoModifier) {
        form.user_tab(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // A key held down presses once, as a button does, however long it is held.
    const bool presses = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->isAutoRepeat() && presses && focus && focus->acts_as_key()) return true;
    const unsigned generation = form.generation();
    in_key_event_ = true;
    if (const int code = key_code(key->key())) form.user_key_down(focus, code, shift_state(key->modifiers()));
    in_key_event_ = false;
    if (form.generation() != generation) return true;
    // With Ctrl a letter types its control code, as on the platform the
    // windows were made for; no box inserts one.
    const bool ctrl = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (ctrl) {
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) form.user_type(focus, char16_t(key->key() - Qt::Key_A + 1));
        return true;
    }
    for (QChar ch : key->text())
        if (ch.unicode() != 0x7F) form.user_type(focus, ch.unicode());
    return true;
}

// Copy, cut and paste work on the model's box and reach no handler as keys:
// a paste or a cut is one edit.
bool View::clipboard_key(Form& form, Control* focus, QKeyEvent* key) {
    const bool copy = key->matches(QKeySequence::Copy), cut = key->matches(QKeySequence::Cut);
    if (key->matches(QKeySequence::Paste)) {
        form.user_paste(focus, model_text(QGuiApplication::clipboard()->text()));
        return true;
    }
    if (!copy && !cut) return false;
    if (auto* box = dynamic_cast<EditBase*>(focus); box && box->sel_length_state() > 0) {
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(box->selected_text_state()));
        if (cut) form.user_cut(focus);
    }
    return true;
}

bool View::mouse_event(QObject* watched, QEvent* event) {
    ControlWidget* cw = control_widget_of(watched);
    if (!cw) return false;
    auto* e = static_cast<QMouseEvent*>(event);
    // An event a child left unaccepted reaches the filter again for its parent.
    const MouseSeen seen{event->type(), e->timestamp(), e->globalPosition()};
    if (seen == last_mouse_) return false;
    last_mouse_ = seen;
    Control& c = cw->control();
    QWidget* w = cw->widget();
    const QPointF at = w->mapFromGlobal(e->globalPosition());
    const bool middle = e->button() == Qt::MiddleButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        feed_control_mouse(c, 0, *e, at, true, cw->clicks_itself());
        return middle && cw->edits_text();
    case QEvent::MouseMove:
        feed_control_mouse(c, 1, *e, at, true, cw->clicks_itself());
        return false;
    case QEvent::MouseButtonRelease:
        feed_control_mouse(c, 2, *e, at, w->rect().contains(at.toPoint()), cw->clicks_itself());
        // A middle click pastes the selection at the caret, as Ctrl+V does.
        if (middle && cw->edits_text()) {
            const QString t = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (!t.isEmpty()) c.form().user_paste(&c, model_text(t));
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace platform::qt
