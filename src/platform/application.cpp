#include "platform/application.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace platform {

Application::Application(Services services) : services_(services) {}
Application::~Application() = default;

void Application::adopt(std::unique_ptr<Form> f) {
    if (find(f->name())) throw std::logic_error("two forms of one name");
    forms_.push_back(std::move(f));
}

Form* Application::find(std::u16string_view name) const {
    for (auto& f : forms_)
        if (f->name() == name) return f.get();
    return nullptr;
}

Form& Application::form(std::u16string_view name) const {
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
    for (auto& f : forms_)
        if (f->is_shown()) f->Hide();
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
