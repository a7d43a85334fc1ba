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
        for (int i = 0; i < 100 && !window_manager_running(); ++i) QTest::qWait(50);
        // openbox announces itself before it has finished starting, and a window
        // mapped meanwhile is taken over as an old one, without the focus: the
        // first test waits until a window of its own is focused on being shown.
        QWidget ready;
        ready.resize(40, 40);
        ready.show();
        (void)QTest::qWaitFor([&] { return active_window() == static_cast<std::uint32_t>(ready.winId()); }, 10000);
    }
    void TearDown() override {
        wm_.terminate();
        wm_.waitForFinished(2000);
    }

private:
    QProcess wm_;
};

}  // namespace probe
