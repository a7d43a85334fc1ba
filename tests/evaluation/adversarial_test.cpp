// Every input, however hostile, ends with a value or a failure after a few steps per
// character: steps, not milliseconds, so a busy machine cannot fail it. The benchmark
// (bench/wylicz_bench.cpp) times the same inputs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "evaluation/adversarial_inputs.h"
#include "evaluation/wyliczenia.h"
#include "text/liczby.h"
#include "text/utf8.h"

namespace numerion::wyliczenia {
namespace {
using adversarial::repeat;

// Each character is scanned, read as part of its operand and applied at most once or
// twice; a closing bracket writes its group's value back, which is scanned and read once
// more. A text whose work grows faster than its length goes far past this.
std::uint64_t step_limit(std::u16string_view text) {
    const auto closers = static_cast<std::uint64_t>(
        std::count_if(text.begin(), text.end(), [](char16_t c) { return c == u')' || c == u']'; }));
    return 8 * (text.size() + 1) + 2 * write_back_capacity * closers;
}

std::vector<std::pair<std::string, std::u16string>> saved_corpus() {
    std::vector<std::pair<std::string, std::u16string>> out;
    namespace fs = std::filesystem;
    const fs::path dir = NUMERION_FUZZ_CORPUS;
    if (!fs::is_directory(dir)) return out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        out.emplace_back(entry.path().filename().string(), from_utf8(bytes));
    }
    return out;
}

void expect_few_steps(const std::vector<std::pair<std::string, std::u16string>>& inputs) {
    for (const auto& [name, text] : inputs) {
        for (AngleUnit unit : {AngleUnit::degrees, AngleUnit::radians, AngleUnit::grads}) {
            EvalContext context;
            context.unit = unit;
            const std::uint64_t before = kroki_wyliczen();
            EvalResult r = wylicz(text, context);
            const std::uint64_t steps = kroki_wyliczen() - before;
            if (r.ok()) {
                EXPECT_TRUE(std::isfinite(r.value)) << name;
            }
            EXPECT_LE(steps, step_limit(text))
                << name << ": " << text.size() << " characters";
            if (std::getenv("NUMERION_STEPS"))
                std::printf("%10llu steps of %10llu %8zu characters  %s\n",
                            static_cast<unsigned long long>(steps),
                            static_cast<unsigned long long>(step_limit(text)), text.size(), name.c_str());
        }
    }
}

TEST(Adversarial, EveryInputTakesAFewStepsPerCharacter) { expect_few_steps(adversarial::inputs()); }

TEST(Adversarial, SavedCorpusTakesAFewStepsPerCharacter) {
    auto corpus = saved_corpus();
    EXPECT_FALSE(corpus.empty());
    expect_few_steps(corpus);
}

TEST(Adversarial, SomeResultsAreKnown) {
    EXPECT_EQ(wylicz(u"1^999999999999", {}).value, 1);
    EXPECT_EQ(wylicz(repeat(u"(", 10000) + u"1" + repeat(u")", 10000), {}).value, 1);
    EXPECT_EQ(wylicz(repeat(u"1+", 50000) + u"1", {}).value, 50001);
    EXPECT_EQ(wylicz(repeat(u"(1)+", 25000) + u"1", {}).value, 25001);
    EXPECT_EQ(wylicz(u"3" + repeat(u"!", 100000), {}).failure, Failure::overflow);
    EXPECT_EQ(wylicz(repeat(u"(", 100000), {}).failure, Failure::other);
    EXPECT_EQ(wylicz(repeat(u"2*3+", 25000) + u"1", {}).value, 150001);
    EXPECT_EQ(wylicz(repeat(u"2^2*3+", 10000) + u"1", {}).value, 120001);
}

}  // namespace
}  // namespace numerion::wyliczenia
