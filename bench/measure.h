#pragma once
// What the benchmarks read of their own process.
#include <cstdio>

namespace bench {

// The resident memory, in kB.
inline long rss_kb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

}  // namespace bench
