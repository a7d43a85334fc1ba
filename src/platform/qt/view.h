#pragma once
// The Qt view: shows the model's forms as real windows and feeds the user's
// input back into the model. It knows forms and controls, never a window class.
//
// The model is the only state: keys, pasted and dropped text go through the
// model's key pipeline (preview, filters, editing), and the widgets are
// brought to the model's state once per handled event.
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/caret.h"
#include "platform/qt/widgets.h"

namespace platform::qt {

class FormWindow;

class View : public QObject, public Observer {
public:
    explicit View(Application& app, PicturePainter pictures = {});
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Brings every window to the model now (normally queued after each event).
    void sync();
    // Makes the form's window and its widgets now, hidden, so that its first
    // show only brings them to the model and maps the window.
    void build_ahead(Form& f);
    // The form's window keeps its native window and backing store when the
    // form is unloaded: the window every switch comes back to.
    void keep_pixels(Form& f);
    // Once `after` has shown its first frame, makes the forms still to be
    // made when asked for, and their windows, hidden and painted once: one
    // step at a time, each in an idle moment of the event loop and none while
    // a window just shown waits for its first frame.
    void make_ahead(Form& after);
    // The window of a shown form; null while the form is not shown.
    FormWindow* window_of(const Form& f) const;
    QWidget* widget_of(const Control& c) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed(Form& form, const Control* control) override;
    void popup(Menu& menu, Form& by) override;
    void program_ended() override;
    std::optional<int> caret_on_shown_lines(const EditBase& box, int key_code) override;

    void request_sync();
    void screens_changed();
    // Brings one form's window to the model; true when the window was shown now.
    bool sync_form(Form& f, bool form_changed, const std::vector<const Control*>& controls);
    FormWindow* make_window(Form& f);
    void hide_after_paint(FormWindow& shown_now, std::vector<QPointer<FormWindow>> going);
    void show_popup();
    void run_timers();
    void arm_timer();
    bool key_event(QObject* watched, QEvent* event);
    bool clipboard_key(Form& form, Control* focus, QKeyEvent* key);
    bool mouse_event(QObject* watched, QEvent* event);

    // focus_history.cpp
    void bring_program_to_front();
    // Activates the window that last had the keyboard and is still shown.
    void give_keys_back();
    void window_activated(FormWindow& w);

    // windows_ahead.cpp
    // A window just shown still waits for its first frame.
    bool frame_awaited() const;
    void make_ahead_when_idle();
    void make_next_ahead();

    Application& app_;
    PicturePainter pictures_;
    std::unordered_map<const Form*, QPointer<FormWindow>> windows_;
    struct Dirty {
        bool form = false;
        std::vector<const Control*> controls;
    };
    std::unordered_map<Form*, Dirty> dirty_;
    bool sync_queued_ = false;
    Menu* pending_popup_ = nullptr;
    // A menu opened from the keyboard opens at the key that has the keys, its
    // first item chosen, not at the pointer wherever it happens to be.
    QPointer<QWidget> popup_key_;
    bool in_key_event_ = false;
    QPointer<FormWindow> front_;  // the window last brought to the front
    std::vector<QPointer<FormWindow>> activated_;  // in the order they had the keyboard
    QTimer timer_;
    struct Ahead {  // a form whose window is still to be made ahead, and its next step
        std::u16string name;
        enum { form, window, paint } step = form;
    };
    std::vector<Ahead> ahead_;
    bool ahead_step_queued_ = false;
    QMetaObject::Connection idle_;
    struct MouseSeen {
        int type = 0;
        quint64 time = 0;
        QPointF at;
        bool operator==(const MouseSeen&) const = default;
    };
    MouseSeen last_mouse_;
    CaretRest caret_;
};

}  // namespace platform::qt
