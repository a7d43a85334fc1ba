#pragma once
// What the forms model needs of the machine, behind small interfaces so that
// tests run with fakes and the view supplies the real ones.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now_ms() const = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens the page in the desktop's browser; a missing handler is ignored.
    virtual void open(const std::u16string& url) = 0;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width_twips() const = 0;
    virtual int height_twips() const = 0;
};

// The machine's monotonic clock, for the real program.
class SteadyClock : public Clock {
public:
    std::int64_t now_ms() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

struct Services {
    Clock* clock = nullptr;
    UrlOpener* urls = nullptr;
    ProgramEnd* program_end = nullptr;
    Screen* screen = nullptr;
};

// ---- fakes for tests ----

class FakeClock : public Clock {
public:
    std::int64_t now_ms() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

class FakeUrlOpener : public UrlOpener {
public:
    void open(const std::u16string& url) override { opened.push_back(url); }
    std::vector<std::u16string> opened;
};

class FakeProgramEnd : public ProgramEnd {
public:
    void end() override { ++ends; }
    int ends = 0;
};

class FakeScreen : public Screen {
public:
    int width_twips() const override { return width; }
    int height_twips() const override { return height; }
    int width = 1024 * 15;
    int height = 768 * 15;
};

// All four fakes in one bundle.
struct FakeServices {
    FakeClock clock;
    FakeUrlOpener urls;
    FakeProgramEnd program_end;
    FakeScreen screen;
    Services services() { return {&clock, &urls, &program_end, &screen}; }
};

}  // namespace platform
