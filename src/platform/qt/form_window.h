#pragma once
// A shown form as a real top-level window: frameless and cut to its region
// when the form is borderless, its controls as child widgets over the
// picture of its drawing surface. The window outlives an unload of its form,
// hidden, and is brought back to the design at the next load.
#include <QElapsedTimer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/reader_events.h"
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
    // Shows the window in front, active, out of the taskbar before it is
    // mapped (a window manager drops the hint whenever the window is
    // withdrawn). A taskbar-only window is mapped as an icon, never on the screen.
    void show_window();
    bool shown() const { return shown_; }
    // Shown, and its first frame not painted yet (for at most 250 ms: an
    // obscured window may never paint).
    bool awaits_frame() const;
    // While hidden: paints the window once, into its backing store when it
    // has a native window (whose widgets' pointer shapes it loads too), else
    // into an image, so that its first show pays for none of it (new shared
    // memory, glyphs, styled edges, the cursor theme's files).
    void paint_ahead();
    void hide_window();
    // A hidden window's pixels (its native window and backing store) are
    // given back; its widgets stay. Not for a window that keeps them.
    void release_pixels();
    // The window keeps its native window and backing store across unloads:
    // the window every switch comes back to.
    void keep_pixels() { keeps_pixels_ = true; }
    void bring_to_front();
    // The screens changed: the form hears where its window stands.
    void screen_changed();
    // While the window manager may be moving the window, the form hears where
    // it stands now: a handler about to run may read its place.
    void report_place_now();
    // Runs once, after the next paint reached the screen.
    void after_next_paint(std::function<void()> f) { after_paint_.push_back(std::move(f)); }
    // Runs when the user asks a taskbar-only window to the front (its button).
    void on_taskbar_click(std::function<void()> f) { taskbar_click_ = std::move(f); }
    // How a drag is handed to the window manager, which moves the window with
    // the pointer from the press point (in screen pixels) on; false where there
    // is none, or when the button is no longer down. Tests put a stand-in here.
    static std::function<bool(FormWindow&, QPoint press)>& system_move();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void sync_form();
    void sync_all();
    void sync_control(Control& c);
    // The widget of a control a screen reader is told of, or null.
    QWidget* answer_widget(const Control& c) const;
    bool drawing_on_surface() const;
    // The topmost visible label that has no widget (it draws nothing) under
    // a point of the window: the mouse there is still the label's.
    Control* control_without_widget_at(QPoint at) const;
    void feed_mouse(int phase, QMouseEvent* e);
    bool label_mouse(int phase, QMouseEvent* e);
    void apply_shape();
    // Tells the form where the system put the window.
    void report_place(QPoint at);

    Form& form_;
    const PicturePainter& pictures_;
    std::vector<Control*> stacking_;  // the controls that may show, back to front
    std::unordered_map<const Control*, ControlWidget*> widgets_;
    BoxReports boxes_;
    SpokenAnswers answers_;
    unsigned generation_ = 0;
    unsigned shows_ = 0;               // the form's Show count last brought to the front
    bool shown_ = false;
    bool painted_since_shown_ = false;
    bool keeps_pixels_ = false;
    QElapsedTimer shown_at_;
    QRegion shape_;  // the form's region; the native window carries it
    bool system_move_ = false;         // the window manager is moving the window
    bool placed_ = true;               // false until the system placed a window it places
    QPoint reported_{-1, -1};          // the place last reported to the form
    QPoint press_;                     // where the last press on the background was, on the screen
    Control* pressed_on_ = nullptr;    // the label without a widget that has the mouse
    std::vector<std::function<void()>> after_paint_;
    std::function<void()> taskbar_click_;
    std::uint64_t surface_seen_ = 0;   // the surface's revision last asked to repaint
    bool drawing_seen_ = false;        // a picture was there when last looked at
};

}  // namespace platform::qt
