/*
 * Builds, per test, fake services, an Application on them, its okno window and a Driver on the
 * fake clock, in declaration order.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "sample_windows.h"

namespace sample {

struct Model : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    okno& w = app.add<okno>();
    Driver drive{app, fakes.clock};

    std::vector<std::string> take_log() {
        std::vector<std::string> l;
        // Swapping leaves the window's log empty, so each call returns only the lines written
        // since the previous call.
        l.swap(w.log);
        return l;
    }
};

using Log = std::vector<std::string>;

}  // namespace sample
