// How long one evaluation of a coded expression takes, for usual expressions and for the
// hostile inputs the tests hold to a few steps per character.
#include <benchmark/benchmark.h>

#include <string>

#include "evaluation/adversarial_inputs.h"
#include "evaluation/wyliczenia.h"

namespace {
using namespace numerion::wyliczenia;

std::u16string repeat(std::u16string_view piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// One context serves every iteration, and the label is set once after timing so that reports show
// the coded length beside the time.
void evaluate(benchmark::State& state, const std::u16string& coded) {
    EvalContext context;
    for (auto _ : state) {
        EvalResult r = wylicz(coded, context);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(std::to_string(coded.size()) + " characters");
}

const std::u16string ten = u"2+3*4^2~1.5";
const std::u16string forty = u"S30*2+(3.5~1.25)/4^2~W60*12.75+7M3+10/5%";
// Five copies of the 19-character piece plus a closing operand give 96 characters.
const std::u16string hundred = repeat(u"(1.5+2.25)*3~S45/2+", 5) + u"1";
// 100 opening brackets, the 2, then 100 "*1.01)" pieces: 701 characters nested 100 deep.
const std::u16string deep = repeat(u"(", 100) + u"2" + repeat(u"*1.01)", 100);

// Runs during static initialisation, before the benchmark main lists its benchmarks, and registers
// one "evaluate/adversarial/<name>" benchmark per input, each lambda holding its own text.
const bool adversarial_registered = [] {
    for (auto& [name, text] : adversarial::inputs())
        benchmark::RegisterBenchmark(("evaluate/adversarial/" + name).c_str(),
                                     [text = std::move(text)](benchmark::State& state) { evaluate(state, text); });
    return true;
}();

}  // namespace

BENCHMARK_CAPTURE(evaluate, ten_characters, ten);
BENCHMARK_CAPTURE(evaluate, forty_characters, forty);
BENCHMARK_CAPTURE(evaluate, hundred_characters, hundred);
BENCHMARK_CAPTURE(evaluate, hundred_nested_brackets, deep);
