// The main window's ways out and back: the panel's pages, memory, history, the other
// windows, the menu and the web pages.
#include <string>

#include "shell/informacje.h"
#include "shell/klawiatura.h"
#include "shell/program.h"
#include "shell/przelaczanie.h"
#include "shell/strony.h"

namespace numerion {
namespace {

// The panel's pages: rows 1-3, 4-6, ..., 22-24 and the short 25-26.
constexpr int pages = 9;
int first_row(int page) { return 3 * page + 1; }
int last_row(int page) { return page == pages - 1 ? 26 : 3 * page + 3; }

}  // namespace

bool program::strona_panelu_widoczna(int page) {
    for (int k = first_row(page); k <= last_row(page); ++k)
        if (!qaz[k].Visible() || !wsx[k].Visible()) return false;
    return true;
}

void program::pokaz_strone_panelu(int page, bool shown, bool descending) {
    const int a = first_row(page), b = last_row(page);
    for (int i = 0; i <= b - a; ++i) qaz[descending ? b - i : a + i].set_Visible(shown);
    for (int i = 0; i <= b - a; ++i) wsx[descending ? b - i : a + i].set_Visible(shown);
}

void program::nast_Click() {
    for (int page = 0; page < pages - 1; ++page) {
        if (!strona_panelu_widoczna(page)) continue;
        pokaz_strone_panelu(page, false, false);
        pokaz_strone_panelu(page + 1, true, false);
        return;
    }
}

void program::poprz_Click(int) {
    for (int page = pages - 1; page > 0; --page) {
        if (!strona_panelu_widoczna(page)) continue;
        pokaz_strone_panelu(page, false, true);
        pokaz_strone_panelu(page - 1, true, true);
        return;
    }
}

// me1-me4 store the shown result, me5-me8 recall it at the caret, me9-me12 forget it; the
// recall key's tooltip shows what its slot holds.
void program::me_Click(int Index) {
    const int slot = (Index - 1) % 4;
    Button& recall = me[5 + slot];
    std::u16string& pamiec = v.pamiec[static_cast<std::size_t>(slot)];
    if (Index <= 4) {
        pamiec = Text2.Text();
        recall.set_ToolTipText(pamiec);
    } else if (Index <= 8) {
        wstaw_znak(Text1, pamiec);
    } else {
        pamiec.clear();
        recall.set_ToolTipText(u"pamięć pusta");
    }
}

// A history pick puts the entry back, caret at its end, and the keyboard with it;
// nothing is evaluated.
void program::Combo1_Click() {
    const std::u16string entry = Combo1.Text();
    Text1.set_Text(entry);
    Text1.set_SelStart(static_cast<int>(entry.size()));
    Text1.SetFocus();
}

// The history's text lies under the expression, where nobody sees it: no key edits it.
void program::Combo1_KeyPress(int& KeyAscii) { KeyAscii = 0; }
void program::Combo1_KeyDown(int& KeyCode, int) {
    if (KeyCode == platform::key_delete) KeyCode = 0;
}

void program::bok_Click(int) { przejdz_do_malego(*this); }

// The editor takes this window's place while this one waits hidden, keeping everything.
void program::dodajwzór_Click() { przejdz_zostawiajac(*this, app().form(u"wzory")); }

void program::jednostkiq_Click() { pokaz_obok(app(), u"jednostki"); }
void program::wykresyq_Click() { pokaz_obok(app(), u"wykresy"); }

void program::menu_Click() { PopupMenu(app().get<glowne_menu>().menu); }
void program::logo_Click() { otworz_strone(app(), strony::domowa); }
void program::strona1_Click() { otworz_strone(app(), strony::kalkulatory); }
void program::strona2_Click() { otworz_strone(app(), strony::portal_b2b); }
void program::strona3_Click() { otworz_strone(app(), strony::serwis_studentow); }

}  // namespace numerion
