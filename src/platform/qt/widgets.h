#pragma once
// One widget per visible control kind. Each widget only shows its control:
// `sync()` brings it to the model's state, and what the user does goes back
// into the model (the view routes keys and mouse; the widgets report clicks,
// picks and caret moves).
#include <QWidget>
#include <functional>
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
    // The widget shows the model's state; pushing it in raises no input.
    void sync();
    // Whether the widget reports the user's click itself (buttons, lists).
    virtual bool clicks_itself() const { return false; }
    // Whether typed text may go into it (boxes).
    virtual bool edits_text() const { return false; }
    // The frame the control stands in, whose inside clips it.
    void set_container(const Control* frame) { container_ = frame; }

protected:
    virtual void sync_kind() = 0;

private:
    Control& control_;
    const Control* container_ = nullptr;
};

// Makes the widget of a control; null for kinds that show nothing (timers, menus).
ControlWidget* make_control_widget(Control& c, QWidget* parent, const PicturePainter& pictures);

// The control widget that `o` belongs to (itself or a parent), stopping at
// the top-level window; null if none.
ControlWidget* control_widget_of(QObject* o);

// Lightweight kinds (labels, lines) stack below the windowed ones, as the
// platform the windows were designed for draws them.
bool is_lightweight(ControlKind k);


}  // namespace platform::qt
