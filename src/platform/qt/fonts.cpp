/*
 * Maps the model's font descriptions onto Qt. pin_font_families sends a set of family names to one
 * pinned face, so qt_font builds a font from size and weight alone and keeps up to 64 of them for
 * reuse. sign_font picks out the Symbol and Webdings families by name, ignoring ASCII case.
 * shown_char and shown_text then swap each character through that font's table, one UTF-16 unit
 * for one, so text lengths and positions stay the same.
 */
#include "platform/qt/fonts.h"

#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace platform::qt {

namespace {

const QString pinned_family = QStringLiteral("DejaVu Sans");

// The Symbol encoding: its Greek letters and the radical sign.
constexpr std::pair<char16_t, char16_t> symbol_signs[] = {
    {u'A', u'Α'}, {u'B', u'Β'}, {u'C', u'Χ'}, {u'D', u'Δ'}, {u'E', u'Ε'}, {u'F', u'Φ'},
    {u'G', u'Γ'}, {u'H', u'Η'}, {u'I', u'Ι'}, {u'J', u'ϑ'}, {u'K', u'Κ'}, {u'L', u'Λ'},
    {u'M', u'Μ'}, {u'N', u'Ν'}, {u'O', u'Ο'}, {u'P', u'Π'}, {u'Q', u'Θ'}, {u'R', u'Ρ'},
    {u'S', u'Σ'}, {u'T', u'Τ'}, {u'U', u'Υ'}, {u'V', u'ς'}, {u'W', u'Ω'}, {u'X', u'Ξ'},
    {u'Y', u'Ψ'}, {u'Z', u'Ζ'}, {u'a', u'α'}, {u'b', u'β'}, {u'c', u'χ'}, {u'd', u'δ'},
    {u'e', u'ε'}, {u'f', u'φ'}, {u'g', u'γ'}, {u'h', u'η'}, {u'i', u'ι'}, {u'j', u'ϕ'},
    {u'k', u'κ'}, {u'l', u'λ'}, {u'm', u'μ'}, {u'n', u'ν'}, {u'o', u'ο'}, {u'p', u'π'},
    {u'q', u'θ'}, {u'r', u'ρ'}, {u's', u'σ'}, {u't', u'τ'}, {u'u', u'υ'}, {u'v', u'ϖ'},
    {u'w', u'ω'}, {u'x', u'ξ'}, {u'y', u'ψ'}, {u'z', u'ζ'}, {u'Ö', u'√'},
};

// The Webdings signs the windows use: the page arrows and the close cross.
constexpr std::pair<char16_t, char16_t> webdings_signs[] = {
    {u'3', u'◀'}, {u'4', u'▶'}, {u'r', u'✕'},
};

// Scans the table linearly and returns the first match; a character missing from the table comes
// back unchanged.
template <std::size_t N>
char16_t look_up(const std::pair<char16_t, char16_t> (&table)[N], char16_t c) {
    for (const auto& [from, to] : table)
        if (from == c) return to;
    return c;
}

// Folds only ASCII capitals, so "Symbol" matches "symbol", while non-ASCII characters must match
// exactly.
bool same_name(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

void pin_font_families() {
    // Each listed name gets the pinned face as its substitution.
    for (const char* family : {"Verdana", "verdena", "MS Sans Serif", "Symbol", "symbol", "Webdings"})
        QFont::insertSubstitution(QString::fromLatin1(family), pinned_family);
}

QFont qt_font(const Font& f) {
    // Every family is the pinned one, so a font is its size and weight; each
    // is made once.
    struct Made {
        double size;
        bool bold;
        QFont font;
    };
    static std::vector<Made> made;
    // A size of zero or less falls back to 8.25 points.
    const double size = f.size > 0 ? f.size : 8.25;
    // Sizes compare exactly, so 8.25 and 8.3 are made as separate fonts.
    for (const Made& m : made)
        if (m.size == size && m.bold == f.bold) return m.font;
    QFont q(pinned_family);
    // The family list holds only the pinned face, so Qt has no other family to fall back to.
    q.setFamilies(QStringList{pinned_family});
    q.setPointSizeF(size);
    q.setBold(f.bold);
    // Once 64 fonts are kept, each new combination is built on every call and never stored.
    if (made.size() < 64) made.push_back({size, f.bold, q});
    return q;
}

SignFont sign_font(std::u16string_view family) {
    if (same_name(family, u"symbol")) return SignFont::symbol;
    if (same_name(family, u"webdings")) return SignFont::webdings;
    return SignFont::none;
}

char16_t shown_char(SignFont font, char16_t c) {
    switch (font) {
    case SignFont::symbol: return look_up(symbol_signs, c);
    case SignFont::webdings: return look_up(webdings_signs, c);
    case SignFont::none: break;
    }
    return c;
}

QString shown_text(std::u16string_view family, std::u16string_view text) {
    QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    const SignFont font = sign_font(family);
    if (font == SignFont::none) return s;
    // Each unit is mapped on its own; a surrogate half matches no table entry and stays as it is.
    for (QChar& c : s) c = QChar(shown_char(font, c.unicode()));
    return s;
}

}  // namespace platform::qt
