#pragma once
// The one random sequence of a run: it starts from a fixed state and is never reseeded,
// so every run draws the same numbers.
#include <cstdint>

namespace numerion::wyliczenia {

class RandomSequence {
public:
    double next();   // uniform in [0, 1)

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

RandomSequence& random_sequence();

}  // namespace numerion::wyliczenia
