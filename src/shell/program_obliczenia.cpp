// The main window's calculation: the "=" keys, the substitution, the result and the
// angle keys. The arithmetic itself is the evaluator's.
#include <algorithm>
#include <utility>
#include <vector>

#include "evaluation/zakoduj.h"
#include "shell/klawiatura.h"
#include "shell/program.h"
#include "text/liczby.h"

namespace numerion {
using namespace wyliczenia;

namespace {
constexpr platform::Colour czerwony = platform::rgb(255, 0, 0);
}

AngleUnit program::jednostka_kata() {
    if (o2.Value()) return AngleUnit::radians;
    if (o3.Value()) return AngleUnit::grads;
    return AngleUnit::degrees;
}

int program::miejsca_po_przecinku() { return places_from_text(przybl.Text(), 0, 15, 10); }

void program::pokaz_blad(std::u16string_view message) {
    blad.set_Caption(std::u16string(message));
    blad.set_ForeColor(czerwony);
}

void program::oblicz_Click() { zakoduj(); }
void program::oblicz2_Click() { zakoduj(); }
void program::oblicz_z_klawiatury() { oblicz2.set_Value(true); }

// The work of the "=" keys: the expression goes to the top of the history, is coded
// into text11, and obliczanie computes it.
Wynik program::zakoduj() {
    const std::u16string expression = Text1.Text();
    Combo1.AddItem(expression, 0);
    Coded coded = wyliczenia::zakoduj(expression);
    zakodowane_poprawnie_ = coded.ok;
    text11.set_Text(std::move(coded.text));
    ostatni_wynik_ = Wynik{};
    obliczanie.set_Value(true);
    return ostatni_wynik_;
}

// The substitution and the result: each letter takes the value of its row, the whole
// text is evaluated once, and the result or the failure is shown.
void program::obliczanie_Click() {
    std::vector<PanelRow> rows;
    const int given = std::clamp(v.licznik_zmiennych, 0, 26);
    for (int k = 1; k <= given; ++k) rows.push_back({qaz[k].Caption(), wsx[k].Text()});
    const Substitution s = podstaw(text11.Text(), rows);
    Wynik w;
    if (zakodowane_poprawnie_ && s.ok) {
        text10.set_Text(s.text);
        EvalContext context;
        context.unit = jednostka_kata();
        context.message = [this](std::u16string_view m) { pokaz_blad(m); };
        w = oblicz_wynik(s.text, miejsca_po_przecinku(), decimal_separator(), context);
    } else {
        w.failure = Failure::other;
    }
    ostatni_wynik_ = w;
    Text2.set_Text(w.text);
    if (w.ok()) blad.set_Caption(u"");
    else pokaz_blad(failure_message(w.failure));
}

// The angle keys convert the value the calculation returned from the selected unit into
// their own; "rad" and "grad" calculate twice, as they always have.
void program::przelicz_kat(AngleUnit key, int runs) {
    const int places = miejsca_po_przecinku();
    tryg.set_Text(u"");
    const Wynik first = zakoduj();
    std::u16string shown = Text2.Text();
    std::replace(shown.begin(), shown.end(), u',', u'.');
    tryg.set_Text(shown);
    if (runs == 2) zakoduj();
    const AngleUnit selected = jednostka_kata();
    if (selected == key || !first.ok()) return;
    const EvalResult x = wyliczenia::przelicz_kat(first.value, selected, key);
    if (!x.ok()) {
        Text2.set_Text(u"");
        pokaz_blad(failure_message(x.failure));
        return;
    }
    Text2.set_Text(rounded_text(x.value, places, decimal_separator()));
    blad.set_Caption(u"");
}

void program::deg_Click(int) { przelicz_kat(AngleUnit::degrees, 1); }
void program::rad_Click() { przelicz_kat(AngleUnit::radians, 2); }
void program::grad_Click() { przelicz_kat(AngleUnit::grads, 2); }

void program::przybl_Click() { v.flaga_klawiatury = 1; }
void program::pierwiastek_Click() { v.flaga_klawiatury = 1; }
void program::przybl_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u"1234567890"); }
void program::pierwiastek_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u"1234567890"); }

}  // namespace numerion
