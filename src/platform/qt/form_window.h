#pragma once
// A shown form as a real top-level window: frameless and cut to its region
// when the form is borderless, its controls as child widgets, its drawing
// surface painted from the display list.
#include <QPainterPath>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/widgets.h"

namespace platform::qt {

class FormWindow : public QWidget {
public:
    FormWindow(Form& form, const PicturePainter& pictures);
    Form& form() const { return form_; }
    ControlWidget* widget_of(const Control& c) const;

    // Brings the window to the model: everything after a load, otherwise the
    // form's own state and the controls named.
    void sync(bool form_changed, const std::vector<const Control*>& controls);
    // Shows the window, out of the taskbar before it is mapped: a window
    // manager drops the hint whenever the window is withdrawn.
    void show_window();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void sync_form();
    void sync_all();
    void feed_mouse(int phase, QMouseEvent* e);
    void update_surface_paths();

    Form& form_;
    const PicturePainter& pictures_;
    std::unordered_map<const Control*, ControlWidget*> widgets_;
    unsigned generation_ = 0;
    bool system_move_ = false;  // the window manager is moving the window

    // The display list as one path per colour run, extended as it grows.
    struct Stroke {
        Colour colour;
        QPainterPath path;
    };
    std::vector<Stroke> strokes_;
    std::size_t ops_drawn_ = 0;
};

}  // namespace platform::qt
