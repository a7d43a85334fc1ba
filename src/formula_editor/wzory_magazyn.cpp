// The editor's half of the own-formula store: the mirrors of the two boxes with their
// restyle, the save, refresh and clear-list keys, and the catalog lists, which bring a
// formula in as the main window's do.
#include "formula_editor/wzory.h"

#include "formulas/magazyn.h"
#include "formulas/wybor.h"
#include "shell/dwa_pola.h"
#include "shell/klawiatura.h"

namespace numerion {
namespace {

constexpr platform::Colour czerwony = platform::rgb(255, 0, 0);

const Restyle styl_wzoru{{{55, 20}, {120, 16}, {215, 12}, {400, 8}}, u"ÖP"};
const Restyle styl_nazwy{.steps = {{55, 20}, {120, 16}, {215, 12}, {400, 8}}, .symbol_chars = u"", .centred = true,
                          .per_character = false};

// The category step that leaves the lists as a fresh reading of the own formulas does.
constexpr int kategoria_wlasnych = 4;

}  // namespace

// What is saved is what the mirrors hold, so they follow every change of their box.
void wzory::Text1_Change() {
    wzor_kopia.set_Text(Text1.Text());
    formatuj_pole(Text1, styl_wzoru);
}

void wzory::Text2_Change() {
    nazwa_kopia.set_Text(Text2.Text());
    formatuj_pole(Text2, styl_nazwy);
}

// The name and the body are appended as one change of the pair, so the two files never
// fall out of step.
void wzory::Command3_Click() {
    pokaz_wynik_zapisu(formulas::dopisz_do_pliku(katalog.pliki(), formulas::pliki_wlasne, nazwa_kopia.Text(),
                                                 wzor_kopia.Text()));
}

void wzory::oblicz_Click() { Command3.set_Value(true); }
void wzory::zapisz_Click() { Command3.set_Value(true); }

// The user asks for the files to be read again: they are, changed or not.
void wzory::odswiez_Click() { katalog.pokaz_krok(formulas::krok_kategorii_edytora(v.katalog, kategoria_wlasnych)); }

void wzory::wyczysc_Click() {
    pokaz_wynik_zapisu(formulas::wyczysc_pliki(katalog.pliki(), formulas::pliki_wlasne));
}

// A failed change of the files is shown until the next one succeeds.
void wzory::pokaz_wynik_zapisu(bool udany) {
    if (udany) {
        blad.set_Caption(u"");
        return;
    }
    blad.set_Caption(std::u16string(formulas::blad_zapisu));
    blad.set_ForeColor(czerwony);
}

// Every edit of the category list's text runs the step of the category chosen; the text
// itself plays no part. Before any choice an edit does nothing. Each character typed is an
// edit, so what the lists show already, from files unchanged since, is not read again.
void wzory::wzory1_Change() {
    const formulas::KrokKategorii krok = formulas::krok_kategorii_edytora(v.katalog, v.kategoria);
    if (krok.dziala) katalog.pokaz_krok(krok, KatalogOkna::Odczyt::gdy_zmienione);
}

// A category picked is only remembered for the list's next edit. A figure picked fills
// the quantity list, a formula or a quantity goes to the end of the body; after every pick
// the keyboard goes back to the box the keys write into.
void wzory::wzory1_Click() {
    v.kategoria = wzory1.ListIndex();
    do_oznaczonego_pola();
}
void wzory::wzory2_Click() {
    katalog.wybierz_pozycje(wzory2.ListIndex());
    do_oznaczonego_pola();
}
void wzory::wzory3_Click() {
    katalog.wybierz_wielkosc(wzory3.ListIndex());
    do_oznaczonego_pola();
}

void wzory::do_oznaczonego_pola() {
    if (platform::EditBase* pole = pole_docelowe(Text1, Text2)) pole->SetFocus();
}

}  // namespace numerion
