#pragma once
// The one QApplication of the benchmark program, offscreen unless the caller
// chose a platform: the benchmarks with the Qt view share it. It is never
// destroyed: at exit Qt's own statics may already be gone, and tearing it down
// then crashed the benchmark program after its last benchmark.
#include <QApplication>
#include <cstdlib>

namespace bench {

inline QApplication& qt_application() {
    static int argc = 1;
    static char name[] = "numerion_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static auto* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace bench
