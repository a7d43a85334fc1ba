#pragma once
// What a tool tells its window's message label `blad`, and the texts it may say.
#include <optional>
#include <string>
#include <string_view>

namespace numerion::tools {

enum class Colour {
    keep,     // the label keeps the colour it has
    normal,   // the window's normal text colour for the label
    red,      // &HFF
};

struct Message {
    std::optional<std::u16string> text;   // nullopt: the label keeps its caption
    Colour colour = Colour::keep;

    static Message unchanged() { return {}; }
    static Message cleared() { return {std::u16string(), Colour::keep}; }
    static Message error(std::u16string_view t) { return {std::u16string(t), Colour::red}; }
    static Message verdict(std::u16string_view t) { return {std::u16string(t), Colour::normal}; }
};

inline constexpr std::u16string_view nieprawidlowe_liczby = u"BŁĄD: Nieprawidłowe liczby";
inline constexpr std::u16string_view zbyt_duze_liczby = u"BŁĄD: Zbyt duże liczby";

}  // namespace numerion::tools
