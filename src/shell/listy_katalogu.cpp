/*
 * Copies a category step into a window's three catalog combo boxes, reading the step's file pair
 * through the given file system, and supplies the shared working-directory file system.
 */
#include "shell/listy_katalogu.h"

#include "formulas/magazyn.h"

namespace numerion {

void pokaz_krok_kategorii(const formulas::KrokKategorii& krok, platform::ComboBox& wzory2,
                          platform::ComboBox& wzory3, platform::ComboBox& wzor,
                          formulas::SystemPlikow& pliki) {
    using formulas::Wzory3;
    wzory2.Clear();
    for (std::u16string_view pozycja : krok.wzory2) wzory2.AddItem(std::u16string(pozycja));
    wzory2.set_Enabled(krok.wzory2_wlaczona);
    // oproznij_i_wylacz clears and disables the quantity list, any other value except bez_zmian
    // only disables it, and bez_zmian leaves it as it is.
    if (krok.wzory3 == Wzory3::oproznij_i_wylacz) wzory3.Clear();
    if (krok.wzory3 != Wzory3::bez_zmian) wzory3.set_Enabled(false);
    wzory2.set_Text(std::u16string(formulas::zacheta));
    wzory3.set_Text(std::u16string(formulas::zacheta));
    // A step without a file pair ends after the placeholders.
    if (krok.pliki == nullptr) return;
    formulas::WczytanaPara para = formulas::wczytaj_pare(pliki, *krok.pliki);
    // The names read from the files are appended after the step's own items.
    for (std::u16string& nazwa : para.nazwy) wzory2.AddItem(std::move(nazwa));
    if (!para.tresci) return;   // the names broke off: the bodies of the last reading stay
    wzor.Clear();
    for (std::u16string& tresc : *para.tresci) wzor.AddItem(std::move(tresc));
}

formulas::SystemPlikow& pliki_robocze() {
    // A function-local static is created on the first call, and every caller shares it.
    static formulas::PlikiPosix posix;
    return posix;
}

}  // namespace numerion
