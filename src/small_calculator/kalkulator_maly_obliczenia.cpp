// The small calculator's calculation: translated into text11, substituted into text10,
// evaluated once with the window's own places; a failure shows "BŁĄD". Nothing of any
// other window is read.
#include "evaluation/obliczenie_malego.h"
#include "small_calculator/kalkulator_maly.h"
#include "text/liczby.h"

namespace numerion {
using namespace wyliczenia;

void kalkulator_maly::oblicz_Click() { zakoduj(); }
void kalkulator_maly::oblicz2_Click() { zakoduj(); }

void kalkulator_maly::zakoduj() {
    const KodMalego kod = zakoduj_maly(Text1.Text());
    text11.set_Text(kod.text);
    kod_poprawny_ = kod.ok;
    obliczanie.set_Value(true);
}

void kalkulator_maly::obliczanie_Click() {
    const Substitution s = podstaw(text11.Text(), {});
    text10.set_Text(s.text);
    Wynik w;
    w.failure = Failure::other;
    if (kod_poprawny_ && s.ok) w = wylicz_malego(s.text, przybl.Text(), decimal_separator());
    Text2.set_Text(tekst_wyniku_malego(w));
}

}  // namespace numerion
