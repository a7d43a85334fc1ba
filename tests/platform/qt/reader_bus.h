#pragma once
// The view as a screen reader meets it, on a display whose session has the
// desktop's accessibility bus switched on (Qt reports to a screen reader
// only then): every event that the view lets through to the bridge is heard
// here instead, in order, and the program's windows are shown on the display.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/view.h"

namespace reader_bus {

// A wait's bound: seconds, for a sanitized build on a loaded machine.
inline constexpr int deadline_ms = 60000;

// An event as the bridge would get it.
struct Heard {
    QAccessible::Event type;
    const QObject* from;
    int at = -1;  // a text change's place, a caret's, a selection's start
    QString removed, inserted;  // of a text change; a selection's end as a number in `inserted`
    QString said;               // a notification's sentence
};
std::ostream& operator<<(std::ostream& o, const Heard& h);

// Everything heard since the last clear().
std::vector<Heard>& heard();
// The sentences the program's notifications said.
std::vector<QString> said();
// The text events (changes, caret, selection) of one object, as "insert 0 '5'",
// "remove 2 '7'", "update 0 '10' '5'", "caret 1", "selection 0 2".
std::vector<std::string> text_events_of(const QObject* o);
// How many events of a type came from an object.
int count_of(QAccessible::Event type, const QObject* from);

// As a desktop does when a screen reader runs; true once Qt reports.
bool switch_accessibility_on();

// Ends the test program, naming the query, when a query runs past its bound:
// one that would hang, or take minutes, fails instead of stopping the tests.
class Bound {
    using Clock = std::chrono::steady_clock;

public:
    explicit Bound(std::chrono::milliseconds limit) : limit_(limit), watcher_([this] { watch(); }) {}
    ~Bound() {
        {
            const std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_one();
        watcher_.join();
    }
    template <class F>
    auto run(const std::string& what, F&& query) {
        {
            const std::lock_guard lock(m_);
            what_ = what;
            due_ = Clock::now() + limit_;
        }
        cv_.notify_one();
        auto result = query();
        const std::lock_guard lock(m_);
        due_.reset();
        return result;
    }

private:
    void watch() {
        std::unique_lock lock(m_);
        while (!stop_) {
            if (!due_) {
                cv_.wait(lock);
                continue;
            }
            if (Clock::now() >= *due_) {
                std::fprintf(stderr, "FAIL: %s did not answer within %lld ms\n", what_.c_str(),
                             static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                std::_Exit(1);
            }
            cv_.wait_until(lock, *due_);
        }
    }
    const std::chrono::milliseconds limit_;
    std::mutex m_;
    std::condition_variable cv_;
    std::optional<Clock::time_point> due_;
    std::string what_;
    bool stop_ = false;
    std::thread watcher_;
};

// The program's windows, each shown and active when opened.
struct OnTheBus : ::testing::Test {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    std::unique_ptr<platform::qt::View> view;

    static void SetUpTestSuite();
    OnTheBus();
    ~OnTheBus() override;
    // Shown and active, its events from then on heard afresh.
    platform::Form& open(std::u16string_view name);
    QWidget* widget(const platform::Control& c) const { return view->widget_of(c); }
    QAccessibleInterface* of(const QObject* o) const;
    // The keys typed as the keyboard types them, into the focused widget.
    void keys(const QString& text);
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Brings the windows to the model, as the event loop does after each input.
    void settle();
};

}  // namespace reader_bus
