#pragma once
// openbox for the whole run of a test program, on the display xvfb-run gives it:
// `::testing::AddGlobalTestEnvironment(new probe::WindowManager)`.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "x11_probe.h"

namespace probe {

class WindowManager : public ::testing::Environment {
public:
    void SetUp() override {
        wm_.start(QStringLiteral("openbox"), {});
        for (int i = 0; i < 100 && !window_manager_running(); ++i) QTest::qWait(50);
    }
    void TearDown() override {
        wm_.terminate();
        wm_.waitForFinished(2000);
    }

private:
    QProcess wm_;
};

}  // namespace probe
