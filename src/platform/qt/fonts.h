#pragma once
// How the model's font names are shown. Every family is drawn with one pinned
// face; text in the symbol fonts keeps its plain letters in the model and is
// mapped to the Unicode signs those letters stand for.
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/design.h"

namespace platform::qt {

// Pins every family the windows name to DejaVu Sans, so installed font
// packages cannot change what is shown. Call once before the first window.
void pin_font_families();

QFont qt_font(const Font& f);

enum class SignFont { none, symbol, webdings };
SignFont sign_font(std::u16string_view family);
// One character as the font shows it; characters without a sign of their
// own stay as they are. Always one UTF-16 unit, so positions keep.
char16_t shown_char(SignFont font, char16_t c);
QString shown_text(std::u16string_view family, std::u16string_view text);

}  // namespace platform::qt
