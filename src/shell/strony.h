#pragma once
// Every web page the program opens, in one table. Pages open through the desktop's
// URL handler, never through a shell or a fixed browser path.
#include <string_view>

#include "platform/forms.h"

namespace numerion::strony {

inline constexpr std::u16string_view domowa = u"https://numerion.example/";
inline constexpr std::u16string_view pomoc = u"https://numerion.example/pomoc/";
inline constexpr std::u16string_view kalkulatory = u"https://numerion.example/linki/kalkulatory/";
inline constexpr std::u16string_view portal_b2b = u"https://numerion.example/linki/b2b/";
inline constexpr std::u16string_view serwis_studentow = u"https://numerion.example/linki/studenci/";
inline constexpr std::u16string_view przelicznik_walut = u"https://numerion.example/przelicznik-walut/";
inline constexpr std::u16string_view encyklopedia = u"https://numerion.example/encyklopedia/";

}  // namespace numerion::strony

namespace numerion {

// Opens a page; an opener that cannot open it changes nothing.
void otworz_strone(platform::Application& app, std::u16string_view address);

}  // namespace numerion
