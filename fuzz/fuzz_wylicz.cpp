// Random coded text into the evaluator: no crash, no sanitizer report, and a result that
// is either a finite value or a failure with the value 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "evaluation/wyliczenia.h"
#include "text/utf8.h"

using namespace numerion;
using namespace numerion::wyliczenia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = from_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    static const AngleUnit units[] = {AngleUnit::degrees, AngleUnit::radians, AngleUnit::grads};
    EvalContext context;
    context.unit = units[size % 3];
    int messages = 0;
    context.message = [&](std::u16string_view) { ++messages; };
    const EvalResult r = wylicz(text, context);
    if (r.ok() && !std::isfinite(r.value)) __builtin_trap();
    if (!r.ok() && r.value != 0) __builtin_trap();
    if (messages > 0 && r.failure != Failure::arcus_sinus) __builtin_trap();
    return 0;
}
