#include "evaluation/obliczenie_malego.h"

#include <cstdint>

#include "evaluation/kody.h"
#include "evaluation/zakoduj.h"
#include "text/blanks.h"
#include "text/liczby.h"

namespace numerion::wyliczenia {
namespace {

// What the element just read leaves for the next one.
enum class Po : std::uint8_t {
    poczatek,    // the start or "(": a "-" subtracts from 0, a "+" changes nothing
    dzialanie,   // an operator or a sign: an operand must follow, "-" is its sign
    liczba,      // a number
    wartosc,     // ")" or a constant
    przyrostek,  // "!", "%", "‰"
};

bool is_value(Po p) { return p >= Po::liczba; }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

class Tokenizer {
public:
    explicit Tokenizer(std::u16string_view text) : text_(text) { out_.reserve(text.size() + 16); }

    KodMalego run() {
        if (only_balanced_brackets()) return {u"", true};
        while (i_ < text_.size())
            if (!step()) return {};
        if (!is_value(po_) || depth_ != 0) return {};
        return {std::move(out_), true};
    }

private:
    bool step() {
        const char16_t c = text_[i_];
        if (is_digit(c) || c == u'.' || c == u',') return number();
        if (text_.substr(i_).starts_with(u"MOD")) {
            i_ += 3;
            return operation(u'M');
        }
        if (text_.substr(i_).starts_with(u"PI")) {
            i_ += 2;
            return constant(tekst_pi);
        }
        ++i_;
        switch (c) {
            case u'P': return constant(tekst_pi);
            case u'E': return constant(tekst_e);
            case u'(':
                star_if_value();
                out_ += c;
                ++depth_;
                po_ = Po::poczatek;
                return true;
            case u')':
                if (!is_value(po_) || depth_ == 0) return false;
                out_ += c;
                --depth_;
                po_ = Po::wartosc;
                return true;
            case u'+':
                if (is_value(po_)) return operation(c);
                po_ = Po::dzialanie;   // a sign that changes nothing
                return true;
            case u'-': return minus();
            case u'*': case u'/': case u'^': return operation(c);
            case u'!': case u'%': case u'\u2030':
                if (!is_value(po_)) return false;
                out_ += c;
                po_ = Po::przyrostek;
                return true;
            case kod_pierwiastka:
                // Behind "!" or "%" the degree would be an empty operand and the postfix
                // code would swallow the root's value: refused rather than lost.
                if (po_ == Po::przyrostek) return false;
                out_ += c;
                po_ = Po::dzialanie;
                return true;
            default: return false;
        }
    }

    bool number() {
        if (po_ == Po::liczba) return false;   // 1E+05.5 is not one number
        star_if_value();
        const std::size_t end = code_number(text_, i_, out_);
        if (end == std::u16string_view::npos) return false;
        i_ = end;
        po_ = Po::liczba;
        return true;
    }

    bool constant(std::u16string_view value) {
        star_if_value();
        out_.append(value);
        po_ = Po::wartosc;
        return true;
    }

    // Every binary operator needs a value in front of it.
    bool operation(char16_t code) {
        if (!is_value(po_)) return false;
        out_ += code;
        po_ = Po::dzialanie;
        return true;
    }

    bool minus() {
        if (is_value(po_)) out_ += kod_odejmowania;
        else if (po_ == Po::poczatek) out_ += u"0~";   // -5 and (-3) subtract from 0
        else out_ += u'-';                             // a sign of the operand behind it
        po_ = Po::dzialanie;
        return true;
    }

    // A value directly before a number, a bracket or a constant multiplies it.
    void star_if_value() {
        if (is_value(po_)) out_ += u'*';
    }

    // "()" or "(())" alone is an empty calculation, as the empty text is.
    bool only_balanced_brackets() const {
        if (text_.empty()) return false;
        int depth = 0;
        for (char16_t c : text_) {
            if (c == u'(') ++depth;
            else if (c == u')' && depth > 0) --depth;
            else return false;
        }
        return depth == 0;
    }

    std::u16string_view text_;
    std::size_t i_ = 0;
    std::u16string out_;
    Po po_ = Po::poczatek;
    std::size_t depth_ = 0;
};

}  // namespace

KodMalego zakoduj_maly(std::u16string_view expression) {
    const std::u16string text = remove_blanks(expression.substr(0, expression.find(u'=')));
    if (text.empty()) return {u"", true};
    return Tokenizer(text).run();
}

int miejsca_malego(std::u16string_view przybl) { return places_from_text(przybl, 1, 14, 10); }

Wynik wylicz_malego(std::u16string_view substituted, std::u16string_view przybl, char16_t separator) {
    const EvalContext context;   // no functions, so no angle unit; no label for messages
    return oblicz_wynik(substituted, miejsca_malego(przybl), separator, context);
}

Wynik oblicz_maly(std::u16string_view expression, std::u16string_view przybl, char16_t separator) {
    const KodMalego kod = zakoduj_maly(expression);
    const Substitution s = podstaw(kod.text, {});   // no variables: only "," becomes "."
    if (!kod.ok || !s.ok) return Wynik{.text = {}, .value = 0, .failure = Failure::other};
    return wylicz_malego(s.text, przybl, separator);
}

std::u16string tekst_wyniku_malego(const Wynik& w) { return w.ok() ? w.text : std::u16string(wynik_bledny); }

}  // namespace numerion::wyliczenia
