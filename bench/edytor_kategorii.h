#pragma once
// The formula editor's category list with an own-formula pair near the store's 16 MiB
// limit (80,000 formulas of about 210 bytes each): "własne wzory" chosen by the arrows,
// then the edits of the list's text a user makes. Each edit is timed in CPU and wall
// time, with the resident memory after it; `pokaz` brings the view, when there is one,
// to the model as the event loop would after a key.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "formula_editor/wzory.h"
#include "formulas/pliki.h"
#include "measure.h"
#include "platform/forms.h"
#include "shell/program.h"
#include "support/katalog_roboczy.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace bench {

inline constexpr int formuly_przy_granicy = 80000;

// Lines of 208 bytes with CR LF: 80,000 of them are 16,640,000 bytes, under 16 MiB.
inline std::string plik_przy_granicy(const std::string& poczatek, const std::string& wypelnienie) {
    std::string bajty;
    bajty.reserve(static_cast<std::size_t>(formuly_przy_granicy) * 210);
    for (int i = 0; i < formuly_przy_granicy; ++i) {
        std::string linia = poczatek + std::to_string(i) + " ";
        while (linia.size() < 206) linia += wypelnienie;
        linia.resize(206);
        bajty += linia;
        bajty += "\r\n";
    }
    return bajty;
}

struct Pomiar {
    double cpu = 0, wall = 0;
    long rss_kb = 0;
};

// The program in a working directory of its own holding the pair. `otworz` shows the
// editor as a user opens it; a view attached in between is brought to the model by
// `pokaz` after each key, as the event loop would.
class EdytorPrzyGranicy {
public:
    EdytorPrzyGranicy() {
        numerion::test::KatalogRoboczy::zapisz("nazwy.txt", plik_przy_granicy("wzor nr ", "pole figury "));
        numerion::test::KatalogRoboczy::zapisz("wzory.txt", plik_przy_granicy("1+", "(a+b)*h/2+V(c^2)-"));
        numerion::set_decimal_separator(u',');
        numerion::dodaj_okna(app);
    }
    virtual ~EdytorPrzyGranicy() = default;
    void otworz() {
        app.get<numerion::program>().Show();
        pokaz();
        app.get<numerion::program>().dodajwzór.user_click();
        pokaz();
    }
    numerion::wzory& e() { return app.get<numerion::wzory>(); }
    virtual void pokaz() {}
    // The arrows choose "własne wzory" in the category list; nothing is read yet.
    void wybierz_wlasne() {
        e().user_focus(e().wzory1);
        for (int i = 0; i < 5; ++i) e().user_key_down(e().focused(), platform::key_down, 0);
        pokaz();
    }
    // A key of the keyboard at the list: its key down, then the character it types.
    Pomiar klawisz(int kod, char16_t znak) {
        Pomiar p;
        const double cpu = cpu_ms(), wall = wall_ms();
        e().user_key_down(e().focused(), kod, 0);
        e().user_type(e().focused(), znak);
        pokaz();
        p.cpu = cpu_ms() - cpu;
        p.wall = wall_ms() - wall;
        p.rss_kb = rss_kb();
        return p;
    }

    numerion::test::KatalogRoboczy katalog;   // first: the files are written into it
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
};

// A user's edits at the list: the first one lists the formulas, then a typed character and
// two Backspaces, each held to 50 ms; then a formula saved, and the next edit, which lists
// the formulas anew.
inline void edycje_listy_kategorii(benchmark::State& state, EdytorPrzyGranicy& ed, const char* nazwa) {
    const long rss_przed = rss_kb();
    Pomiar pierwsza, znak, cofniecie, drugie_cofniecie, po_zapisie;
    for (auto _ : state) {
        ed.otworz();
        ed.wybierz_wlasne();
        pierwsza = ed.klawisz('X', u'x');
        znak = ed.klawisz('Y', u'y');
        cofniecie = ed.klawisz(platform::key_backspace, u'\b');
        drugie_cofniecie = ed.klawisz(platform::key_backspace, u'\b');
        if (ed.e().wzory2.ListCount() != formuly_przy_granicy) state.SkipWithError("the formulas were not listed");
        ed.e().zapisz.user_click();
        po_zapisie = ed.klawisz('Z', u'z');
        if (ed.e().wzory2.ListCount() != formuly_przy_granicy + 1)
            state.SkipWithError("the saved formula is not listed");
    }
    state.counters["first_edit_cpu_ms"] = pierwsza.cpu;
    state.counters["typed_cpu_ms"] = znak.cpu;
    state.counters["backspace_cpu_ms"] = cofniecie.cpu;
    state.counters["backspace2_cpu_ms"] = drugie_cofniecie.cpu;
    state.counters["edit_after_a_save_cpu_ms"] = po_zapisie.cpu;
    state.counters["rss_after_kB"] = static_cast<double>(po_zapisie.rss_kb);
    std::fprintf(stderr,
                 "%s: first edit %.1f ms CPU (%.1f wall); typed character %.1f ms CPU (%.1f wall); "
                 "Backspace %.1f ms CPU (%.1f wall), again %.1f ms CPU (%.1f wall); RSS %ld kB before, "
                 "%ld after the first edit, %ld after the character, %ld after the Backspaces; the edit after "
                 "a save %.1f ms CPU (%.1f wall), RSS %ld kB\n",
                 nazwa, pierwsza.cpu, pierwsza.wall, znak.cpu, znak.wall, cofniecie.cpu, cofniecie.wall,
                 drugie_cofniecie.cpu, drugie_cofniecie.wall, rss_przed, pierwsza.rss_kb, znak.rss_kb,
                 drugie_cofniecie.rss_kb, po_zapisie.cpu, po_zapisie.wall, po_zapisie.rss_kb);
    for (const Pomiar& p : {znak, cofniecie, drugie_cofniecie})
        if (p.cpu > 50 || p.wall > 50) state.SkipWithError("an edit of the category list took more than 50 ms");
}

}  // namespace bench
