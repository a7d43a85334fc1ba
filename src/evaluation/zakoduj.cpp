#include "evaluation/zakoduj.h"

#include <array>

#include "evaluation/kody.h"

namespace numerion::wyliczenia {
namespace {

// What an element of the expression is, as far as the minus rule and the implied
// multiplication care.
enum class Kind {
    start,      // nothing yet
    number,
    variable,
    constant,   // P, PI, E
    open,       // (
    close,      // )
    function,   // a function name, RND excepted
    random,     // RND
    operation,  // + - * / ^ Ö V and MOD: a minus behind them is a sign
    postfix,    // ! % ‰
    other,      // anything else that passes unchanged
};

struct Name {
    std::u16string_view text;
    char16_t code;
};

// Longest names first, so that "ASIN" is never read as "A" and "SIN".
constexpr std::array<Name, 22> names = {{
    {u"ASIN", u'A'}, {u"ACOS", u'R'}, {u"ATAN", u'Q'}, {u"ACTG", u'H'},
    {u"SINH", u'N'}, {u"COSH", u'G'}, {u"TANH", u'F'}, {u"CTGH", u'\u0106'},
    {u"LOGN", kod_logn}, {u"FRAC", u'X'},
    {u"SIN", u'S'}, {u"COS", u'W'}, {u"TAN", u'T'}, {u"CTG", u'\u0143'},
    {u"LOG", u'U'}, {u"ABS", u'Y'}, {u"FIX", u'\u00DC'}, {u"EXP", u'E'},
    {u"SGN", u'I'}, {u"RND", u'J'}, {u"MOD", u'M'}, {u"PI", 0},
}};

// Capitals that only ever stand in names or constants; alone they are dropped.
constexpr std::u16string_view name_letters = u"ABCDEFGHILNORSTX";

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool takes_star_before(Kind k) {
    return k == Kind::number || k == Kind::close || k == Kind::postfix || k == Kind::constant ||
           k == Kind::variable;
}

class Tokenizer {
public:
    explicit Tokenizer(std::u16string_view text) : text_(text) { out_.reserve(text.size() + 16); }

    std::u16string run() {
        while (i_ < text_.size()) step();
        return std::move(out_);
    }

private:
    void step() {
        const char16_t c = text_[i_];
        if (c == u' ') { ++i_; return; }
        if (is_digit(c) || c == u'.' || c == u',') return number();
        if (c >= u'a' && c <= u'z') { emit(Kind::variable, c); ++i_; return; }
        for (const Name& n : names) {
            if (text_.substr(i_, n.text.size()) != n.text) continue;
            i_ += n.text.size();
            if (n.code == 0) return emit(Kind::constant, tekst_pi);
            if (n.code == u'M') return emit(Kind::operation, n.code);
            return emit(n.code == u'J' ? Kind::random : Kind::function, n.code);
        }
        ++i_;
        switch (c) {
            case u'P': return emit(Kind::constant, tekst_pi);
            case u'E': return emit(Kind::constant, tekst_e);
            case u'-': return minus();
            case u'(': return emit(Kind::open, c);
            case u')': return emit(Kind::close, c);
            case u'+': case u'*': case u'/': case u'^': case kod_pierwiastka:
                return emit(Kind::operation, c);
            case kod_pierwiastka_kwadratowego: return emit(Kind::operation, c, true);
            case u'!': case u'%': case u'\u2030': return emit(Kind::postfix, c);
            default: break;
        }
        if (name_letters.find(c) != std::u16string_view::npos) return;   // a stray name letter
        emit(Kind::other, c);
    }

    // Digits, points and commas; an "E" behind a digit with a sign and at least two
    // digits is the number's own exponent, written with "D" so it stays one number.
    void number() {
        const std::size_t begin = i_;
        while (i_ < text_.size() && (is_digit(text_[i_]) || text_[i_] == u'.' || text_[i_] == u',')) ++i_;
        star_if_needed(Kind::number, false);
        out_.append(text_.substr(begin, i_ - begin));
        kind_ = Kind::number;
        if (!exponent_follows()) return;
        out_ += u'D';
        if (text_[i_ + 1] == u'-') out_ += u'-';
        i_ += 2;
        while (i_ < text_.size() && is_digit(text_[i_])) out_ += text_[i_++];
    }

    bool exponent_follows() const {
        return is_digit(text_[i_ - 1]) && i_ + 3 < text_.size() && text_[i_] == u'E' &&
               (text_[i_ + 1] == u'+' || text_[i_ + 1] == u'-') && is_digit(text_[i_ + 2]) &&
               is_digit(text_[i_ + 3]);
    }

    // After a value a minus subtracts; after an operation or a function it is a sign.
    void minus() {
        const bool sign = kind_ == Kind::operation || kind_ == Kind::function;
        out_ += sign ? u'-' : kod_odejmowania;
        kind_ = Kind::operation;
    }

    void emit(Kind kind, char16_t c, bool takes_star = false) { emit(kind, std::u16string_view(&c, 1), takes_star); }

    void emit(Kind kind, std::u16string_view text, bool takes_star = false) {
        star_if_needed(kind, takes_star);
        out_.append(text);
        kind_ = kind;
    }

    // An implied "*" between a value and what starts a new one.
    void star_if_needed(Kind right, bool right_is_root_v) {
        if (!takes_star_before(kind_)) return;
        const bool starts_value = right == Kind::open || right == Kind::function || right == Kind::random ||
                                  right == Kind::constant || right == Kind::variable || right_is_root_v ||
                                  (right == Kind::number && kind_ != Kind::number);
        if (starts_value) out_ += u'*';
    }

    std::u16string_view text_;
    std::size_t i_ = 0;
    std::u16string out_;
    Kind kind_ = Kind::start;
};

}  // namespace

std::u16string zakoduj(std::u16string_view expression) { return Tokenizer(expression).run(); }

}  // namespace numerion::wyliczenia
