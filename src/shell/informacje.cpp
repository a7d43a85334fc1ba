/*
 * Builds the main menu, the web menu and three round information windows that share the
 * OknoInformacji frame. Menu items either open a web page through otworz_strone or load and show
 * an information window by form name. Each window's text labels are namespace-scope Designs. The
 * same Design creates the label and, through ramki, its frame of lines, so the frame always
 * matches the label's rectangle.
 */
#include "shell/informacje.h"

#include <string>
#include <vector>

#include "shell/program_design.h"
#include "shell/strony.h"

namespace numerion {
namespace pd = program_design;
using platform::Design;

namespace {

// The form is loaded before it is shown.
void pokaz(platform::Application& app, const char16_t* name) {
    platform::Form& okno = app.form(name);
    okno.Load();
    okno.Show();
}

// Every text label is centred, bold Verdana in white. The back colour defaults to 0x404040 unless
// a caller gives one.
Design tekst(const char16_t* name, int left, int top, int width, int height, std::u16string caption,
             double size, platform::Colour back = 0x404040) {
    return {.name = name, .left = left, .top = top, .width = width, .height = height, .caption = std::move(caption),
            .font = {u"Verdana", size, true}, .fore_colour = pd::bialy, .back_colour = back,
            .alignment = platform::align_centre};
}

// A link-like label 25 units high in the program's small Verdana font, captioned with the address
// itself.
Design adres(const char16_t* name, int left, int top, int width, std::u16string_view address) {
    return {.name = name, .left = left, .top = top, .width = width, .height = 25, .caption = std::u16string(address),
            .font = pd::verdana_maly};
}

// Kept as constants because the label and its frame lines are both built from this one Design.
const Design opis_tekst = tekst(u"Label2", 30, 76, 265, 175,
                                u"Program NUMERION 2.0 powstał w 2006 roku. Jest kolejną wersją cieszącego sie dużą "
                                u"popularnoscią programu NUMERION. Program umożliwia oblicznie działań z zachowaniem "
                                u"kolejności ich wykonywania. Ponadto posiada wiele dodatkowych funkcji, takich jak: "
                                u"rozwiązywanie równań, konwersje systemów liczbowych, rysowanie wykresów funkcji, "
                                u"poszukiwanie największego wspólnego dzielnika, funkcje statystyczne itp. SUGEROWANA "
                                u"ROZDZIELCZOŚĆ: 1024x768",
                                8.25);
const Design pomoc_tekst = tekst(u"Label2", 30, 112, 265, 53,
                                 u"Pomoc oraz opis funkcji programu numerion znajdują się na stronie programu: " +
                                     std::u16string(strony::pomoc) + u" ZAPRASZAMY",
                                 8.25);
const Design autor_nazwisko = tekst(u"Label2", 30, 92, 265, 31, u"Wendaris", 15.75);
const Design autor_tekst = tekst(u"Label3", 28, 144, 269, 45,
                                 u"Więcej informacji o autorze na stronie internetowej programu: " +
                                     std::u16string(strony::domowa) + u" ZAPRASZAMY",
                                 8.25);

}  // namespace

// Makes a line array indexed 0 to 4n-1 for n labels. k/4 picks the label and k%4 the side: top,
// bottom, left, right.
platform::ControlArray<platform::LineShape> ramki(platform::Form& okno, std::initializer_list<Design> etykiety) {
    // Copied into a vector the lambda owns, because the initializer_list's elements end with this
    // call.
    std::vector<Design> e(etykiety);
    return {okno, 0, static_cast<int>(e.size()) * 4 - 1, [e](int k) {
                const Design& l = e[static_cast<std::size_t>(k / 4)];
                // The far edges sit at left+width-1 and top+height-1, on the label's last row and
                // column. For left 30, top 76, width 265 and height 175, k 1 is the bottom line
                // from (30,250) to (294,250).
                const int x1 = l.left, y1 = l.top, x2 = l.left + l.width - 1, y2 = l.top + l.height - 1;
                const int boki[4][4] = {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
                const int* b = boki[k % 4];
                return Design{.name = u"Line3", .fore_colour = pd::bialy, .x1 = b[0], .y1 = b[1], .x2 = b[2], .y2 = b[3]};
            }};
}

glowne_menu::glowne_menu(platform::Application& app) : Form(app, {.name = u"glowne_menu", .caption = u"menu"}) {
    strona.Click = &glowne_menu::strona_Click;
    opis.Click = &glowne_menu::opis_Click;
    pomoc.Click = &glowne_menu::pomoc_Click;
    autor.Click = &glowne_menu::autor_Click;
}
void glowne_menu::strona_Click() { otworz_strone(app(), strony::domowa); }
void glowne_menu::opis_Click() { pokaz(app(), u"opis_p"); }
void glowne_menu::pomoc_Click() { pokaz(app(), u"pomoc_p"); }
void glowne_menu::autor_Click() { pokaz(app(), u"autor_p"); }

www_menu::www_menu(platform::Application& app) : Form(app, {.name = u"www_menu", .caption = u"menu"}) {
    // These handlers are lambdas capturing this and go through this->app(). The other menus use
    // member-function pointers.
    www.Click = std::function<void()>([this] { otworz_strone(this->app(), strony::przelicznik_walut); });
    encyklopedia.Click = std::function<void()>([this] { otworz_strone(this->app(), strony::encyklopedia); });
}

// Placed by the system at 325 by 325. The `koniec` key and Escape both close it, and close_window
// closes only this window rather than ending the program.
OknoInformacji::OknoInformacji(platform::Application& app, const char16_t* name, const char16_t* title)
    : RoundWindow(app,
                  {.name = name, .caption = u"Form1", .width = 325, .height = 325, .placed_by_system = true,
                   .back_colour = pd::szary, .close_key = u"koniec", .escape_closes = true},
                  platform::CloseBehaviour::closes_own_window),
      Line1(*this, {.name = u"Line1", .fore_colour = pd::bialy, .x1 = 0, .y1 = 43, .x2 = 325, .y2 = 43}),
      Line2(*this, {.name = u"Line2", .fore_colour = pd::bialy, .x1 = 0, .y1 = 63, .x2 = 325, .y2 = 63}),
      Label1(*this, tekst(u"Label1", -26, 44, 400, 19, title, 9.75, pd::ciemnoszary)),
      koniec(*this, pd::koniec_w(141, 276)) {
    koniec.Click = &OknoInformacji::koniec_Click;
}

opis_p::opis_p(platform::Application& app)
    : OknoInformacji(app, u"opis_p", u"Opis programu"), Label2(*this, opis_tekst), Line3(ramki(*this, {opis_tekst})) {}

pomoc_p::pomoc_p(platform::Application& app)
    : OknoInformacji(app, u"pomoc_p", u"Pomoc:"), Label2(*this, pomoc_tekst),
      strona(*this, adres(u"strona", 48, 172, 233, strony::pomoc)), Line3(ramki(*this, {pomoc_tekst})) {
    // The button opens the same help page that its caption shows.
    strona.Click = &pomoc_p::strona_Click;
}
void pomoc_p::strona_Click() { otworz_strone(app(), strony::pomoc); }

autor_p::autor_p(platform::Application& app)
    : OknoInformacji(app, u"autor_p", u"Autor:"), Label2(*this, autor_nazwisko), Label3(*this, autor_tekst),
      dr_button1(*this, adres(u"dr_button1", 40, 212, 245, strony::domowa)),
      Line3(ramki(*this, {autor_nazwisko, autor_tekst})) {
    // The button opens the home page that its caption shows.
    dr_button1.Click = &autor_p::dr_button1_Click;
}
void autor_p::dr_button1_Click() { otworz_strone(app(), strony::domowa); }

}  // namespace numerion
