#pragma once
// The evaluator of coded expressions: every calculator window computes through `wylicz`.
// It expands bracket groups innermost first, writing each group's value back as one
// number, then applies the codes of the flat text level by level.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "evaluation/kody.h"

namespace numerion::wyliczenia {

enum class AngleUnit : std::uint8_t { degrees, radians, grads };

enum class Failure : std::uint8_t { none, overflow, arcus_sinus, other };

// What the evaluating window lends the evaluator: its angle unit, and where the
// arcus-sine message goes (a window without a message label leaves it empty).
struct EvalContext {
    AngleUnit unit = AngleUnit::degrees;
    std::function<void(std::u16string_view)> message;
};

struct EvalResult {
    double value = 0.0;
    Failure failure = Failure::none;

    bool ok() const { return failure == Failure::none; }
    static EvalResult fail(Failure f) { return {0.0, f}; }
};

inline constexpr std::u16string_view komunikat_przepelnienia = u"BŁĄD: Zbyt duże liczby";
inline constexpr std::u16string_view komunikat_arcus_sinusa = u"BŁĄD: Błędna wartość arctus sinusa";
inline constexpr std::u16string_view komunikat_nieprawidlowe = u"BŁĄD: Nieprawidłowe liczby";

// The message a window's label shows for a failed calculation.
std::u16string_view failure_message(Failure failure);

// π of every computation: the double nearest to the digits the program has always used.
inline constexpr double PI = 3.14159265358979;

EvalResult wylicz(std::u16string_view coded, const EvalContext& context);

// The steps of every evaluation so far, added up: characters scanned, operand characters
// read, codes applied. An evaluation takes a few steps per character of its text, however
// the text is built; the tests hold it to that, where a clock would depend on the machine.
std::uint64_t kroki_wyliczen();

// Replaces every bracket group by its value; an unpaired bracket is a failure.
Failure rozwin_nawiasy(std::u16string& expression, const EvalContext& context);

// A text without brackets; it ends at its first blank.
EvalResult wylicz_bez_nawiasow(std::u16string_view text, const EvalContext& context);

// One code applied to its left operand x and right operand y.
EvalResult wykonaj_dzialanie(double x, double y, char16_t kod, const EvalContext& context);

}  // namespace numerion::wyliczenia
