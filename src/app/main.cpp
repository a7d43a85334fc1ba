#include <cstdio>

int main() {
    std::puts("NUMERION: the windows are not built yet.");
    return 0;
}
