/*
 * Recursive-descent evaluator that returns a double or throws std::runtime_error. wartosc starts
 * at suma, which calls iloczyn, which calls potega, which calls czynnik, each level consuming text
 * at the single cursor i_ through jest. Any unreadable operand, unmatched parenthesis, unknown
 * letter or leftover text throws. The cursor is never reset, so each object evaluates once.
 * wylicz_wzor builds a fresh one per call.
 */
#pragma once
// A small reference reading of the catalog bodies for the table checks, independent of the
// program's evaluator: numbers, variables, PI, E, COS/SIN (degrees), LOGN, SGN, the square
// roots "V" and bare "Ö", the signs, "^" left to right, then "*" "/", then "+" "-". Prefixes
// take the operand directly behind them before "^" applies (V3^2 = 3).
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace numerion::test {

class Wyrazenie {
public:
    Wyrazenie(std::u16string_view tekst, const std::map<char16_t, double>& wartosci)
        : t_(tekst), w_(wartosci) {}

    // A second call on the same object starts at the end of the text and throws "no operand".
    double wartosc() {
        double v = suma();
        if (i_ != t_.size()) throw std::runtime_error("trailing text");
        return v;
    }

private:
    // Advances the cursor only on a match. substr clamps at the end of the text, so a partial
    // match near the end simply fails.
    bool jest(std::u16string_view s) {
        if (t_.substr(i_, s.size()) != s) return false;
        i_ += s.size();
        return true;
    }
    // Left to right: 8-3-2 gives (8-3)-2 = 3.
    double suma() {
        double v = iloczyn();
        for (;;) {
            if (jest(u"+")) v += iloczyn();
            else if (jest(u"-")) v -= iloczyn();
            else return v;
        }
    }
    double iloczyn() {
        double v = potega();
        for (;;) {
            if (jest(u"*")) v *= potega();
            else if (jest(u"/")) v /= potega();
            else return v;
        }
    }
    double potega() {
        double v = czynnik();
        while (jest(u"^")) v = std::pow(v, czynnik());
        return v;
    }
    double czynnik() {
        // A sign or prefix takes only the next operand, so -2^2 gives (-2)^2 = 4.
        if (jest(u"-")) return -czynnik();
        if (jest(u"V") || jest(u"Ö")) return std::sqrt(czynnik());
        if (jest(u"COS")) return std::cos(czynnik() * std::numbers::pi / 180);
        if (jest(u"SIN")) return std::sin(czynnik() * std::numbers::pi / 180);
        if (jest(u"LOGN")) return std::log(czynnik());
        if (jest(u"SGN")) {
            double v = czynnik();
            // The difference of the two comparisons yields -1, 0 or 1.
            return double((v > 0) - (v < 0));
        }
        if (jest(u"PI")) return std::numbers::pi;
        if (jest(u"E")) return std::numbers::e;
        if (jest(u"(")) {
            double v = suma();
            if (!jest(u")")) throw std::runtime_error("missing )");
            return v;
        }
        // Only unsigned integers are read. A '.' stops the number, and wartosc then rejects the
        // rest as trailing text.
        if (i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9') {
            double v = 0;
            while (i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9') v = v * 10 + (t_[i_++] - u'0');
            return v;
        }
        // One lowercase letter is one variable, looked up in the map.
        if (i_ < t_.size() && t_[i_] >= u'a' && t_[i_] <= u'z') {
            auto it = w_.find(t_[i_++]);
            if (it == w_.end()) throw std::runtime_error("no value");
            return it->second;
        }
        throw std::runtime_error("no operand");
    }

    std::u16string_view t_;
    // Held by reference, as t_ is a view. Both must outlive the object, which wylicz_wzor
    // guarantees by using it within one call.
    const std::map<char16_t, double>& w_;
    std::size_t i_ = 0;
};

inline double wylicz_wzor(std::u16string_view tekst, const std::map<char16_t, double>& w) {
    return Wyrazenie(tekst, w).wartosc();
}

}  // namespace numerion::test
