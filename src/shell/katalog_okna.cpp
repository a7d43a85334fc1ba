#include "shell/katalog_okna.h"

#include <algorithm>
#include <span>

#include "formulas/katalog.h"
#include "formulas/zmiana_pary.h"

namespace numerion {
namespace {

std::vector<std::u16string> kopie(std::span<const std::u16string_view> pozycje) {
    return {pozycje.begin(), pozycje.end()};
}

const std::u16string zacheta{formulas::zacheta};

// A list's new items in one change: a view follows tens of thousands in one pass.
void wypelnij(platform::ComboBox& lista, std::vector<std::u16string> pozycje) {
    lista.Clear();
    lista.AddItems(std::move(pozycje));
}

}  // namespace

// ---- the panel ----

void PanelZmiennych::daj_wiersz(int k, char16_t litera) {
    const std::u16string& stary = qaz_[k].Caption();
    if (stary.size() == 2 && stary[0] >= u'a' && stary[0] <= u'z' && stary[1] == u'=') uzyta_[stary[0] - u'a'] = 0;
    wsx_[k].set_Enabled(true);
    qaz_[k].set_Enabled(true);
    qaz_[k].set_Caption(formulas::podpis_wiersza(litera));
}

bool PanelZmiennych::zarejestruj_litere(char16_t litera) {
    const std::u16string podpis = formulas::podpis_wiersza(litera);
    const int wiersze = qaz_.last();
    bool ma_wiersz = false;
    for (int k = 1; k <= std::min(licznik_, wiersze) && !ma_wiersz; ++k) ma_wiersz = qaz_[k].Caption() == podpis;
    if (!ma_wiersz) {
        if (licznik_ >= wiersze) return false;
        daj_wiersz(++licznik_, litera);
    }
    uzyta_[litera - u'a'] = 1;
    return true;
}

void PanelZmiennych::daj_wiersze(std::u16string_view litery) {
    const int n = std::min(static_cast<int>(litery.size()), qaz_.last());
    litery = litery.substr(0, std::size_t(n));
    for (int k = 1; k <= n; ++k) daj_wiersz(k, litery[std::size_t(k - 1)]);
    licznik_ = n;
    for (char16_t litera : litery) uzyta_[litera - u'a'] = 1;
}

void PanelZmiennych::wyczysc() {
    licznik_ = 0;
    uzyta_.fill(0);
    for (int k = qaz_.first(); k <= qaz_.last(); ++k) {
        qaz_[k].set_Caption(u"");
        wsx_[k].set_Text(u"");
        qaz_[k].set_Enabled(false);
        wsx_[k].set_Enabled(false);
    }
}

formulas::SystemPlikow& pliki_robocze() {
    static formulas::PlikiPosix posix;
    return posix;
}

// ---- the lists ----

bool KatalogOkna::pokazuje_juz(const formulas::KrokKategorii& krok) {
    const Pokazany& p = pokazany_;
    if (!p.jest || p.pliki != krok.pliki || p.wzory2 != krok.wzory2 ||
        p.rewizja_wzory2 != k_.wzory2.item_list_state().revision())
        return false;
    if (!krok.pliki) return true;
    // A change another copy of the program left half done is finished by the next reading.
    if (formulas::zmiana_niedokonczona(*pliki_, {krok.pliki->nazwy, krok.pliki->tresci})) return false;
    const auto nazwy = pliki_->znacznik(krok.pliki->nazwy), tresci = pliki_->znacznik(krok.pliki->tresci);
    return nazwy && tresci && *nazwy == p.znaczniki[0] && *tresci == p.znaczniki[1];
}

void KatalogOkna::pokaz_krok(const formulas::KrokKategorii& krok, Odczyt odczyt) {
    using formulas::Wzory3;
    const bool juz = odczyt == Odczyt::gdy_zmienione && pokazuje_juz(krok);
    if (!juz) {
        pokazany_.jest = false;
        wypelnij(k_.wzory2, kopie(krok.wzory2));
    }
    k_.wzory2.set_Enabled(krok.wzory2_wlaczona);
    if (krok.wzory3 == Wzory3::oproznij_i_wylacz) k_.wzory3.Clear();
    if (krok.wzory3 != Wzory3::bez_zmian) k_.wzory3.set_Enabled(false);
    k_.wzory2.set_Text(zacheta);
    k_.wzory3.set_Text(zacheta);
    if (juz) return;
    std::array<formulas::Znacznik, 2> znaczniki{};
    if (krok.pliki) {
        formulas::WczytanaPara para = formulas::wczytaj_pare(*pliki_, *krok.pliki);
        k_.wzory2.AddItems(std::move(para.nazwy));
        if (!para.tresci) return;   // the names broke off: the bodies of the last reading stay
        wypelnij(k_.wzor, std::move(*para.tresci));
        if (!para.znaczniki) return;   // not known as read whole: read again next time
        znaczniki = *para.znaczniki;
    }
    pokazany_ = {true, krok.wzory2, krok.pliki, znaczniki, k_.wzory2.item_list_state().revision()};
}

void KatalogOkna::wybierz_pozycje(int pozycja) {
    using Rodzaj = formulas::WyborPozycji::Rodzaj;
    const formulas::WyborPozycji wybor = formulas::wybierz_pozycje(stan_, pozycja);
    switch (wybor.rodzaj) {
        case Rodzaj::figura:
            k_.wzory3.set_Enabled(true);
            wypelnij(k_.wzory3, kopie(wybor.wzory3));
            k_.wzory3.set_Text(zacheta);
            break;
        case Rodzaj::wzor:
            wstaw_wzor(*wybor.wzor);
            break;
        case Rodzaj::wlasny: {
            const int k = wybor.pozycja_wlasna;
            const auto tresc = formulas::tresc_wlasna(k_.wzor.items_state(), k);
            if (!tresc) break;   // a name without a body
            k_.wzor.set_ListIndex(k);
            if (!k_.przekazanie) {
                wstaw_wlasny(*tresc);
                break;
            }
            // Emptied first, so that picking the same body again still inserts it.
            k_.przekazanie->set_Text(u"");
            k_.przekazanie->set_Text(std::u16string(*tresc));
            break;
        }
        case Rodzaj::nic:
            break;
    }
}

void KatalogOkna::wybierz_wielkosc(int pozycja) {
    if (const formulas::Wzor* w = formulas::wybierz_wielkosc(stan_, pozycja)) wstaw_wzor(*w);
}

// A built-in formula goes to the end of the box and takes rows 1 to n.
void KatalogOkna::wstaw_wzor(const formulas::Wzor& wzor) {
    dopisz(wzor.tresc);
    panel_.daj_wiersze(wzor.litery);
}

void KatalogOkna::wstaw_wlasny(std::u16string_view tresc) {
    if (tresc.empty()) return;
    for (char16_t litera : formulas::litery_tresci(tresc)) panel_.zarejestruj_litere(litera);
    dopisz(tresc);
}

// Whatever the caret and the selection, the formula goes at the end, and the caret after it.
void KatalogOkna::dopisz(std::u16string_view tresc) {
    std::u16string tekst = k_.pole.Text();
    tekst += tresc;
    const int koniec = static_cast<int>(tekst.size());
    k_.pole.set_Text(std::move(tekst));
    k_.pole.set_SelStart(koniec);
}

}  // namespace numerion
