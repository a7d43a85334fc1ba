#pragma once
// A window's formula catalog over its own controls: the item, quantity and hidden body
// lists, the box the formulas go into and the variable panel whose rows they caption.
// The main window and the formula editor each configure one; what a choice means is
// decided in formulas/ and is the same in both.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/magazyn.h"
#include "formulas/wybor.h"
#include "platform/forms.h"

namespace numerion {

// The rows of a variable panel and the window variables that say which are given out:
// the rule the letter keys, the catalog and the clear key follow.
class PanelZmiennych {
public:
    PanelZmiennych(platform::ControlArray<platform::Label>& qaz, platform::ControlArray<platform::TextBox>& wsx,
                   int& licznik_zmiennych, std::array<int, 26>& litera_uzyta)
        : qaz_(qaz), wsx_(wsx), licznik_(licznik_zmiennych), uzyta_(litera_uzyta) {}

    // Row k goes to the letter, and the letter it carried loses its mark.
    void daj_wiersz(int k, char16_t litera);
    // A letter keeps the given-out row that carries it, or takes the next one; either way
    // it is marked. False, and nothing done, when no row is left.
    bool zarejestruj_litere(char16_t litera);
    // A built-in formula's letters take rows 1 to n, whatever rows were given out before.
    void daj_wiersze(std::u16string_view litery);
    // Every row empty and disabled, none given out, no letter marked.
    void wyczysc();

private:
    platform::ControlArray<platform::Label>& qaz_;
    platform::ControlArray<platform::TextBox>& wsx_;
    int& licznik_;
    std::array<int, 26>& uzyta_;
};

// The program's own files, in the working directory.
formulas::SystemPlikow& pliki_robocze();

class KatalogOkna {
public:
    struct Kontrolki {
        platform::ComboBox& wzory2;
        platform::ComboBox& wzory3;
        platform::ComboBox& wzor;         // the bodies of the names a file pair listed
        platform::RichTextBox& pole;      // where a chosen formula goes
        // Where the window takes a chosen file formula's body from, to insert it itself;
        // without one it is inserted here.
        platform::TextBox* przekazanie = nullptr;
    };
    KatalogOkna(Kontrolki kontrolki, PanelZmiennych& panel, formulas::StanKatalogu& stan)
        : k_(kontrolki), panel_(panel), stan_(stan) {}

    enum class Odczyt { zawsze, gdy_zmienione };
    // A category step into the lists. With `gdy_zmienione`, a step the lists show already,
    // with its files as they were read for it, lists nothing again; the rest of the step
    // (enabling, the quantity list, the placeholders) is done as always.
    void pokaz_krok(const formulas::KrokKategorii& krok, Odczyt odczyt = Odczyt::zawsze);
    // A choice in the item list: a figure fills the quantity list, a formula goes into the
    // box; and a choice in the quantity list.
    void wybierz_pozycje(int pozycja);
    void wybierz_wielkosc(int pozycja);
    // A file formula's body at the end of the box; each letter without a row takes the next.
    void wstaw_wlasny(std::u16string_view tresc);

    // The files the lists are read from and the editor writes: the working directory's, or
    // those a test puts in their place.
    formulas::SystemPlikow& pliki() { return *pliki_; }
    void czytaj_z(formulas::SystemPlikow& pliki) {
        pliki_ = &pliki;
        pokazany_.jest = false;
    }

private:
    void wstaw_wzor(const formulas::Wzor& wzor);
    void dopisz(std::u16string_view tresc);
    bool pokazuje_juz(const formulas::KrokKategorii& krok);

    Kontrolki k_;
    PanelZmiennych& panel_;
    formulas::StanKatalogu& stan_;
    formulas::SystemPlikow* pliki_ = &pliki_robocze();
    // The last step the lists were filled by, with its files as they were read, and the
    // item list's revision it left: a list changed since (a window loaded anew, which
    // empties every list) no longer shows it.
    struct Pokazany {
        bool jest = false;
        std::vector<std::u16string_view> wzory2;
        const formulas::ParaPlikow* pliki = nullptr;
        std::array<formulas::Znacznik, 2> znaczniki{};
        std::uint64_t rewizja_wzory2 = 0;
    } pokazany_;
};

}  // namespace numerion
