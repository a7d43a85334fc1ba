// Every input, however hostile, finishes quickly with a value or a failure.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "evaluation/wyliczenia.h"
#include "text/utf8.h"

namespace numerion::wyliczenia {
namespace {

std::u16string repeat(std::u16string_view piece, std::size_t times) {
    std::u16string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

std::vector<std::pair<std::string, std::u16string>> adversarial_inputs() {
    return {
        {"huge whole exponent", u"1^999999999999"},
        {"huge negative exponent", u"0.5^-999999999999"},
        {"10,000 nested brackets", repeat(u"(", 10000) + u"1" + repeat(u")", 10000)},
        {"10,000 nested square brackets", repeat(u"[", 10000) + u"0.5" + repeat(u"]", 10000)},
        {"100,000-character sum", repeat(u"1+", 50000) + u"1"},
        {"100,000-character product", repeat(u"1.0001*", 14285) + u"1"},
        {"25,000 bracket groups", repeat(u"(1)+", 25000) + u"1"},
        {"20,000 functions in a row", repeat(u"S", 20000) + u"30"},
        {"20,000 roots in a row", repeat(u"2\u00D6", 20000) + u"2"},
        {"100,000 factorials", u"3" + repeat(u"!", 100000)},
        {"100,000-digit number", repeat(u"9", 100000)},
        {"100,000-digit fraction", u"0." + repeat(u"3", 100000) + u"*3"},
        {"huge exponent digits", u"1D" + repeat(u"9", 10000)},
        {"power tower", repeat(u"9^", 1000) + u"9"},
        {"signs", repeat(u"-", 100000) + u"1"},
        {"unpaired openers", repeat(u"(", 100000)},
        {"unpaired closers", repeat(u")", 100000)},
        {"many remainders", repeat(u"2147483647M", 10000) + u"7"},
        {"random draws", repeat(u"J+", 10000) + u"J"},
        {"many blanks", repeat(u" ", 100000)},
    };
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

void expect_quick(const std::vector<std::pair<std::string, std::u16string>>& inputs) {
    for (const auto& [name, text] : inputs) {
        for (AngleUnit unit : {AngleUnit::degrees, AngleUnit::radians, AngleUnit::grads}) {
            EvalContext context;
            context.unit = unit;
            // the best of five runs: the first may grow the working tables, and a busy
            // machine may interrupt any one of them
            double ms = 1e9;
            for (int attempt = 0; attempt < 5; ++attempt) {
                const auto start = std::chrono::steady_clock::now();
                EvalResult r = wylicz(text, context);
                const auto took = std::chrono::steady_clock::now() - start;
                ms = std::min(ms, std::chrono::duration<double, std::milli>(took).count());
                if (r.ok()) {
                    EXPECT_TRUE(std::isfinite(r.value)) << name;
                }
            }
#ifndef NUMERION_SANITIZED
            EXPECT_LT(ms, 10.0) << name;
            if (std::getenv("NUMERION_TIMES")) std::printf("%8.3f ms  %s\n", ms, name.c_str());
#else
            (void)ms;
#endif
        }
    }
}

TEST(Adversarial, EveryInputFinishesQuickly) { expect_quick(adversarial_inputs()); }

TEST(Adversarial, SavedCorpusFinishesQuickly) {
    auto corpus = saved_corpus();
    EXPECT_FALSE(corpus.empty());
    expect_quick(corpus);
}

TEST(Adversarial, SomeResultsAreKnown) {
    EXPECT_EQ(wylicz(u"1^999999999999", {}).value, 1);
    EXPECT_EQ(wylicz(repeat(u"(", 10000) + u"1" + repeat(u")", 10000), {}).value, 1);
    EXPECT_EQ(wylicz(repeat(u"1+", 50000) + u"1", {}).value, 50001);
    EXPECT_EQ(wylicz(repeat(u"(1)+", 25000) + u"1", {}).value, 25001);
    EXPECT_EQ(wylicz(u"3" + repeat(u"!", 100000), {}).failure, Failure::overflow);
    EXPECT_EQ(wylicz(repeat(u"(", 100000), {}).failure, Failure::other);
}

}  // namespace
}  // namespace numerion::wyliczenia
