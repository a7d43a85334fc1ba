#pragma once
// The application: owns every form for the whole run, finds them by name,
// dispatches every handler (catching its errors), carries out deferred
// unloads, drives the timers and holds the services.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/reader_names.h"
#include "platform/services.h"

namespace platform {

class Form;
class Control;
class EditBase;
class Menu;
class Timer;

// Tells the view what to repaint (every such call comes after the model
// changed), and answers what only the view knows.
class Observer {
public:
    virtual ~Observer() = default;
    // A form, or one of its controls (null for the form itself), changed:
    // a property, its lifetime, its surface.
    virtual void changed(Form& /*form*/, const Control* /*control*/) {}
    // `by` pops up `menu` at the mouse pointer.
    virtual void popup(Menu& /*menu*/, Form& /*by*/) {}
    virtual void program_ended() {}
    // Where the caret of a box that shows several lines lands when Home, End,
    // Up, Down, Page Up or Page Down (key codes) moves it by the lines the box
    // shows; nothing when the box is not shown.
    virtual std::optional<int> caret_on_shown_lines(const EditBase& /*box*/, int /*key_code*/) { return std::nullopt; }
};

// Thrown through the running handlers when the program ends; the outermost
// dispatcher stops it.
struct ProgramEnded {};

class Application {
public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // ---- forms ----
    template <class W, class... A>
    W& add(A&&... args) {
        auto w = std::make_unique<W>(*this, std::forward<A>(args)...);
        W& ref = *w;
        adopt(std::move(w));
        return ref;
    }
    // A form made only when something first asks for it by name or by type:
    // most windows of a run are never opened, and each holds hundreds of
    // controls. Until then it is simply not loaded.
    template <class W>
    void add_when_asked(std::u16string name) {
        if (has_name(name)) throw std::logic_error("two forms of one name");
        asked_later_.push_back({std::move(name), &typeid(W), [](Application& app) -> std::unique_ptr<Form> {
                                    return std::make_unique<W>(app);
                                }});
    }
    Form* find(std::u16string_view name);  // null when there is none
    Form& form(std::u16string_view name);  // throws when there is none
    template <class W>
    W& get() {
        if (W* w = made<W>()) return *w;
        if (make_of_type(typeid(W)) || make_all_asked_later())
            if (W* w = made<W>()) return *w;
        throw std::logic_error("no such form");
    }
    // The forms made so far.
    const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
    // The names of the forms to be made when asked for that are not made yet,
    // in the order they were added.
    std::vector<std::u16string> not_made_yet() const;

    // ---- the dispatcher ----
    // Runs one handler. An error it throws ends that handler only; a form it
    // unloaded goes when the outermost handler returns.
    template <class F>
    void dispatch(F&& handler) {
        if (ended_) return;
        ++depth_;
        try {
            handler();
        } catch (const ProgramEnded&) {
            if (--depth_ > 0) throw;
            outermost_returned();
            return;
        } catch (const std::exception& e) {
            note_error(e.what());
        } catch (...) {
            note_error("unknown error");
        }
        if (--depth_ == 0) outermost_returned();
    }
    bool in_handler() const { return depth_ > 0; }
    int handler_errors() const { return errors_; }
    const std::string& last_handler_error() const { return last_error_; }
    void defer_release(Form& f);

    // ---- services ----
    // Ends the program at once: every window disappears, no further handler runs.
    void end_program();
    bool ended() const { return ended_; }
    void open_url(const std::u16string& url);
    const Services& services() const { return services_; }
    std::int64_t now_ms() const;

    // ---- timers ----
    void register_timer(Timer* t) { timers_.push_back(t); }
    std::optional<std::int64_t> next_timer_due() const;
    void run_due_timers();  // fires every timer that is due at the clock's now

    // ---- popup menus ----
    void popup(Menu& menu, Form& by);
    Menu* open_popup() const { return popup_; }
    void close_popup() { popup_ = nullptr; }

    // ---- the view ----
    void set_observer(Observer* o) { observer_ = o; }
    Observer* observer() const { return observer_; }
    // The table of what a screen reader calls the windows and controls; it
    // must outlive the application.
    void set_reader_names(const ReaderNames& names) { reader_names_ = &names; }
    const ReaderNames& reader_names() const { return *reader_names_; }

private:
    struct AskedLater {
        std::u16string name;
        const std::type_info* type;
        std::unique_ptr<Form> (*make)(Application&);
    };
    template <class W>
    W* made() const {
        for (auto& f : forms_)
            if (auto* w = dynamic_cast<W*>(f.get())) return w;
        return nullptr;
    }
    Form* make_asked_later(std::size_t i);
    bool make_of_type(const std::type_info& type);
    bool make_all_asked_later();
    bool has_name(std::u16string_view name) const;
    void adopt(std::unique_ptr<Form> f);
    void note_error(const char* what);
    void outermost_returned();

    Services services_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<AskedLater> asked_later_;
    std::vector<Timer*> timers_;
    std::vector<std::pair<Form*, unsigned>> deferred_;
    Menu* popup_ = nullptr;
    Observer* observer_ = nullptr;
    static constexpr ReaderNames no_names_{};
    const ReaderNames* reader_names_ = &no_names_;
    int depth_ = 0;
    int errors_ = 0;
    std::string last_error_;
    bool ended_ = false;
};

}  // namespace platform
