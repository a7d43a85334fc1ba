#include "platform/application.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace platform {

Application::Application(Services services) : services_(services) {}
Application::~Application() = default;

bool Application::has_name(std::u16string_view name) const {
    for (auto& f : forms_)
        if (f->name() == name) return true;
    for (const AskedLater& later : asked_later_)
        if (later.name == name) return true;
    return false;
}

void Application::adopt(std::unique_ptr<Form> f) {
    if (has_name(f->name())) throw std::logic_error("two forms of one name");
    forms_.push_back(std::move(f));
}

Form* Application::find(std::u16string_view name) {
    for (auto& f : forms_)
        if (f->name() == name) return f.get();
    for (std::size_t i = 0; i < asked_later_.size(); ++i)
        if (asked_later_[i].name == name) return make_asked_later(i);
    return nullptr;
}

Form* Application::make_asked_later(std::size_t i) {
    // Out of the list first: the new form's constructor may ask for others.
    const AskedLater later = asked_later_[i];
    asked_later_.erase(asked_later_.begin() + static_cast<std::ptrdiff_t>(i));
    std::unique_ptr<Form> f = later.make(*this);
    if (f->name() != later.name) throw std::logic_error("a form made later under another name");
    Form* made = f.get();
    adopt(std::move(f));
    return made;
}

bool Application::make_of_type(const std::type_info& type) {
    for (std::size_t i = 0; i < asked_later_.size(); ++i)
        if (*asked_later_[i].type == type) {
            make_asked_later(i);
            return true;
        }
    return false;
}

// Asked for by a base class: only a made form can say what it derives from.
bool Application::make_all_asked_later() {
    if (asked_later_.empty()) return false;
    while (!asked_later_.empty()) make_asked_later(0);
    return true;
}

std::vector<std::u16string> Application::not_made_yet() const {
    std::vector<std::u16string> names;
    for (const AskedLater& later : asked_later_) names.push_back(later.name);
    return names;
}

Form& Application::form(std::u16string_view name) {
    if (Form* f = find(name)) return *f;
    throw std::out_of_range("no form of that name");
}

void Application::note_error(const char* what) {
    ++errors_;
    last_error_ = what;
}

void Application::defer_release(Form& f) { deferred_.emplace_back(&f, f.generation()); }

void Application::outermost_returned() {
    // Releasing runs no handler, so nothing can be added while this runs.
    for (auto& [form, generation] : deferred_)
        if (form->generation() == generation) form->release_contents();
    deferred_.clear();
}

void Application::end_program() {
    if (ended_) return;
    ended_ = true;
    popup_ = nullptr;
    // By index: a Hide runs handlers, which may make a form asked for later.
    for (std::size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i]->is_shown()) forms_[i]->Hide();
    if (services_.program_end) services_.program_end->end();
    if (observer_) observer_->program_ended();
    if (depth_ > 0) throw ProgramEnded{};
}

void Application::open_url(const std::u16string& url) {
    if (services_.urls) services_.urls->open(url);
}

std::int64_t Application::now_ms() const { return services_.clock ? services_.clock->now_ms() : 0; }

std::optional<std::int64_t> Application::next_timer_due() const {
    std::optional<std::int64_t> due;
    for (const Timer* t : timers_)
        if (t->running() && (!due || t->due() < *due)) due = t->due();
    return due;
}

void Application::run_due_timers() {
    const std::int64_t now = now_ms();
    // Each timer fires at most once per call: it is due again only after its
    // interval, which is above 0.
    for (;;) {
        if (ended_) return;
        Timer* next = nullptr;
        for (Timer* t : timers_)
            if (t->running() && t->due() <= now && (!next || t->due() < next->due())) next = t;
        if (!next) return;
        next->fire();
    }
}

void Application::popup(Menu& menu, Form& by) {
    popup_ = &menu;
    if (observer_) observer_->popup(menu, by);
}

}  // namespace platform
