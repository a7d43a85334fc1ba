#pragma once
// The simple control kinds: label, key (push button), option button, frame,
// picture box, line shape and timer.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/control.h"

namespace platform {

class Label : public Control {
public:
    Label(Form& f, Design d) : Control(f, std::move(d), ControlKind::label) {}
    const std::u16string& Caption();
    void set_Caption(std::u16string v);
    int Alignment();
    void set_Alignment(int a);
};

// A push button, visible key or hidden. Setting Value to true presses it:
// its Click runs at once, inside the write, and the value springs back.
class Button : public Control {
public:
    Button(Form& f, Design d) : Control(f, std::move(d), ControlKind::button) {}
    const std::u16string& Caption();
    void set_Caption(std::u16string v);
    bool Value();
    void set_Value(bool v);
};

// Option buttons with the same `group` in their design rows (empty: the form)
// form one group; exactly the selected one has Value true.
class OptionButton : public Control {
public:
    OptionButton(Form& f, Design d) : Control(f, std::move(d), ControlKind::option_button) { reset(); }
    const std::u16string& Caption();
    void set_Caption(std::u16string v);
    bool Value();
    // true: selects it, clearing the others of its group; Click runs only when
    // that changed the selection. false: clears it, no Click.
    void set_Value(bool v);
    bool value_state() const { return value_; }  // for the view; never loads
    void user_click() override;

protected:
    void reset() override;

private:
    bool value_ = false;
};

class Frame : public Control {
public:
    Frame(Form& f, Design d) : Control(f, std::move(d), ControlKind::frame) {}
    const std::u16string& Caption();
    void set_Caption(std::u16string v);
};

class PictureBox : public Control {
public:
    PictureBox(Form& f, Design d) : Control(f, std::move(d), ControlKind::picture_box) { reset(); }
    // Cuts the picture to an ellipse in its own pixel coordinates.
    void set_region(Ellipse e);
    const std::optional<Ellipse>& region() const { return region_; }
    const std::u16string& picture() const { return design().picture; }

protected:
    void reset() override;

private:
    std::optional<Ellipse> region_;
};

class LineShape : public Control {
public:
    LineShape(Form& f, Design d) : Control(f, std::move(d), ControlKind::line) { reset(); }
    struct Ends { int x1, y1, x2, y2; };
    Ends ends();
    void set_ends(Ends e);
    Ends ends_state() const { return ends_; }
    int BorderWidth();

protected:
    void reset() override;

private:
    Ends ends_{};
};

// Ticks every Interval milliseconds of the application's clock while its form
// is loaded and it is enabled with an interval above 0.
class Timer : public Control {
public:
    Timer(Form& f, Design d);
    Event<> Tick;  // the timer's Timer event
    int Interval();
    void set_Interval(int ms);
    void set_Enabled(bool v) override;
    bool running() const;
    std::int64_t due() const { return due_; }
    void fire();  // the application calls this when due

protected:
    void reset() override;

private:
    void restart();
    int interval_ = 0;
    std::int64_t due_ = 0;
};

}  // namespace platform
