#pragma once
// One widget per visible control kind. Each widget only shows its control:
// `sync()` brings it to the model's state, and what the user does goes back
// into the model (the view routes keys and mouse; the widgets report clicks,
// picks and caret moves).
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms.h"
#include "platform/qt/look.h"

class QPainter;

namespace platform::qt {

// Draws the named picture (a picture box's image, a window's icon) into a
// rectangle; the program supplies its own art.
using PicturePainter = std::function<void(QPainter&, const QRect&, const std::u16string& name)>;

class ControlWidget {
public:
    explicit ControlWidget(Control& c) : control_(c) {}
    virtual ~ControlWidget() = default;
    Control& control() const { return control_; }
    virtual QWidget* widget() = 0;
    // The widget shows the model's state; pushing it in raises no input, and
    // only what changed since the last sync is set.
    void sync();
    // Whether the widget reports the user's click itself (buttons, lists).
    virtual bool clicks_itself() const { return false; }
    // Whether typed text may go into it (boxes).
    virtual bool edits_text() const { return false; }
    // Where the caret lands when Home, End, Up, Down, Page Up or Page Down
    // (key codes) moves it by the lines the widget shows; nothing for a
    // widget that shows no lines of text.
    virtual std::optional<int> caret_by_lines(int /*key_code*/) { return std::nullopt; }
    // The frame the control stands in, whose inside clips it.
    void set_container(const Control* frame) { container_ = frame; }
    // The name a screen reader reads for a control the user reaches, again
    // (a label beside a box changed what the box holds).
    void refresh_name();

protected:
    // The kind's own part of the sync. `was` is what the widget shows of the
    // shared properties; `all` is true at the first sync, when it shows
    // nothing of the control yet.
    virtual void sync_kind(const Props& p, const Props& was, bool all) = 0;

private:
    Control& control_;
    const Control* container_ = nullptr;
    Props shown_;
    bool synced_ = false;
};

// Makes the widget of a control; null for kinds that show nothing (timers, menus).
ControlWidget* make_control_widget(Control& c, QWidget* parent, const PicturePainter& pictures);

// Whether the control draws anything now on a form with this back colour: a
// hidden control does not, nor does a label with no caption, no tooltip and
// no colour of its own (the form's own is none, unless there is a drawing
// under it). Such a control needs no widget until a change makes it draw.
bool draws_something(const Control& c, Colour form_back, bool drawing_below);

// The control widget that `o` belongs to (itself or a parent), stopping at
// the top-level window; null if none.
ControlWidget* control_widget_of(QObject* o);



}  // namespace platform::qt
