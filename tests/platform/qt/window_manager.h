#pragma once
// openbox for the whole run of a test program, on the display xvfb-run gives it:
// `::testing::AddGlobalTestEnvironment(new probe::WindowManager)`.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QWidget>

#include "x11_probe.h"

namespace probe {

class WindowManager : public ::testing::Environment {
public:
    void SetUp() override {
        wm_.start(QStringLiteral("openbox"), {});
        if (!QTest::qWaitFor(window_manager_running, deadline_ms)) return;
        // openbox announces itself before it listens: a request sent meanwhile is
        // lost, and a window mapped meanwhile is taken over without the focus. It
        // is ready once it answers; each try that goes unanswered is sent again.
        (void)QTest::qWaitFor([] { return window_manager_caught_up(200); }, deadline_ms);
        // The first test still starts only once a window of its own is focused on being shown.
        QWidget ready;
        ready.resize(40, 40);
        ready.show();
        (void)QTest::qWaitFor([&] { return active_window() == static_cast<std::uint32_t>(ready.winId()); },
                              deadline_ms);
    }
    void TearDown() override {
        wm_.terminate();
        wm_.waitForFinished(2000);
    }

private:
    QProcess wm_;
};

}  // namespace probe
