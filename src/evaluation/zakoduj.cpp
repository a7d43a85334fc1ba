#include "evaluation/zakoduj.h"

#include <array>

#include "evaluation/kody.h"
#include "text/blanks.h"

namespace numerion::wyliczenia {
namespace {

// What an element of the expression is, as far as the sign rules and the implied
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
    operation,  // + - * / ^ Ö V and MOD: a sign may follow
    postfix,    // ! % ‰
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

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool takes_star_before(Kind k) {
    return k == Kind::number || k == Kind::close || k == Kind::postfix || k == Kind::constant ||
           k == Kind::variable || k == Kind::random;
}

// Where a "-" is a sign rather than a subtraction, a "+" is a sign that changes nothing.
bool sign_may_follow(Kind k) { return k == Kind::operation || k == Kind::function; }

class Tokenizer {
public:
    explicit Tokenizer(std::u16string_view text) : text_(text) { out_.reserve(text.size() + 16); }

    Coded run() {
        while (ok_ && i_ < text_.size()) step();
        if (sign_pending_) ok_ = false;   // a "+" sign with nothing behind it
        if (!ok_) return {};
        return {std::move(out_), true};
    }

private:
    void step() {
        const char16_t c = text_[i_];
        if (is_digit(c) || c == u'.' || c == u',') return number();
        if (c >= u'a' && c <= u'z') { ++i_; return emit(Kind::variable, c); }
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
            case u'+': return plus();
            case u'(': return emit(Kind::open, c);
            case u')':
                if (sign_pending_) return fail();
                return emit(Kind::close, c);
            case u'*': case u'/': case u'^': case kod_pierwiastka:
                return emit(Kind::operation, c);
            case kod_pierwiastka_kwadratowego: return emit(Kind::operation, c, true);
            case u'!': case u'%': case u'\u2030': return emit(Kind::postfix, c);
            default: return fail();   // no element of the grammar: a stray letter or sign
        }
    }

    void number() {
        if (kind_ == Kind::number) return fail();   // 1E+05.5 is not one number
        star_if_needed(Kind::number, false);
        const std::size_t end = code_number(text_, i_, out_);
        if (end == std::u16string_view::npos) return fail();
        i_ = end;
        record(Kind::number);
    }

    // After a value a minus subtracts; after an operation or a function it is a sign. At
    // the start and after "(" it subtracts from 0.
    void minus() {
        out_ += sign_may_follow(kind_) ? u'-' : kod_odejmowania;
        kind_ = Kind::operation;
        sign_pending_ = false;
    }

    void plus() {
        if (kind_ == Kind::start || kind_ == Kind::open || sign_may_follow(kind_)) {
            sign_pending_ = true;   // written as nothing; what it signs must follow
            return;
        }
        emit(Kind::operation, u'+');
    }

    void emit(Kind kind, char16_t c, bool takes_star = false) { emit(kind, std::u16string_view(&c, 1), takes_star); }

    void emit(Kind kind, std::u16string_view text, bool takes_star = false) {
        star_if_needed(kind, takes_star);
        out_.append(text);
        record(kind);
    }

    void record(Kind kind) {
        if (kind != Kind::open && kind != Kind::close) any_value_ = true;
        kind_ = kind;
        sign_pending_ = false;
    }

    // An implied "*" between a value and what starts a new one.
    void star_if_needed(Kind right, bool right_is_root_v) {
        if (!takes_star_before(kind_)) return;
        if (kind_ == Kind::close && !any_value_) return;   // "()()" stays brackets alone
        const bool starts_value = right == Kind::open || right == Kind::function || right == Kind::random ||
                                  right == Kind::constant || right == Kind::variable || right_is_root_v ||
                                  (right == Kind::number && kind_ != Kind::number);
        if (starts_value) out_ += u'*';
    }

    void fail() { ok_ = false; }

    std::u16string_view text_;
    std::size_t i_ = 0;
    std::u16string out_;
    Kind kind_ = Kind::start;
    bool ok_ = true;
    bool sign_pending_ = false;
    bool any_value_ = false;
};

}  // namespace

std::size_t code_number(std::u16string_view text, std::size_t begin, std::u16string& out) {
    std::size_t i = begin;
    int digits = 0, points = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (is_digit(c)) ++digits;
        else if (c == u'.' || c == u',') ++points;
        else break;
    }
    if (digits == 0 || points > 1) return std::u16string_view::npos;
    out.append(text.substr(begin, i - begin));
    const bool exponent = is_digit(text[i - 1]) && i + 3 < text.size() && text[i] == u'E' &&
                          (text[i + 1] == u'+' || text[i + 1] == u'-') && is_digit(text[i + 2]) &&
                          is_digit(text[i + 3]);
    if (!exponent) return i;
    out += u'D';
    if (text[i + 1] == u'-') out += u'-';
    const std::size_t from = i + 2;
    for (i = from; i < text.size() && is_digit(text[i]);) ++i;
    out.append(text.substr(from, i - from));
    return i;
}

Coded zakoduj(std::u16string_view expression) {
    const std::u16string_view text = expression.substr(0, expression.find(u'='));
    for (char16_t c : text) {
        if ((c > u' ' && c < u'\u00A0') || !is_expression_blank(c)) continue;   // the usual case first
        const std::u16string without = remove_blanks(text);   // copied only when it has blanks
        return Tokenizer(without).run();
    }
    return Tokenizer(text).run();
}

}  // namespace numerion::wyliczenia
