#pragma once
// The graph window headless, opened from the main window's key and driven as a user
// would: a kind and a colour picked from the lists, numbers typed, keys clicked; and what
// its picture shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "graphs_units/wykresy.h"
#include "platform/test_driver.h"
#include "shell/program.h"
#include "support/u16.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace numerion::test {

using platform::Control;
using Lista = std::initializer_list<const Control*>;

constexpr int czerwony = 0x0000FF;
constexpr std::uint32_t tlo = 0xFFB7B7B7, czarne = 0xFF000000, czerwone = 0xFFFF0000, zielone = 0xFF00FF00;

class Wykresy : public ::testing::Test {
protected:
    Wykresy() {
        set_decimal_separator(u',');
        dodaj_okna(app);
        app.get<program>().Show();
        drive.click(app.get<program>().wykresyq);
    }
    ~Wykresy() override { EXPECT_EQ(app.handler_errors(), 0); }

    wykresy& okno() { return app.get<wykresy>(); }
    void rodzaj(int index) { drive.pick(okno().Combo1, index); }
    void kolor(int index) { drive.pick(okno().kolor, index); }
    void wpisz(platform::TextBox& box, std::string_view text) {
        drive.click(box);
        drive.type(box, u(text));
    }
    void rysuj() { drive.click(okno().rysuj); }
    void kwadratowa(std::string_view a, std::string_view b, std::string_view c) {
        rodzaj(1);
        wpisz(okno().T3, a);
        wpisz(okno().T4, b);
        wpisz(okno().T5, c);
        rysuj();
    }
    // What the picture shows over the window's grey.
    struct Rysunek {
        int piksele = 0;
        int lewy = 1 << 20, prawy = -1;   // the outermost columns drawn
        std::set<std::uint32_t> kolory;
        std::set<int> wiersze;
    };
    Rysunek rysunek() {
        Rysunek r;
        const platform::Picture* obraz = okno().surface_state().picture();
        if (!obraz) return r;
        for (int y = 0; y < obraz->height; ++y)
            for (int x = 0; x < obraz->width; ++x)
                if (const std::uint32_t p = piksel(x, y); p != tlo) {
                    ++r.piksele;
                    r.lewy = std::min(r.lewy, x);
                    r.prawy = std::max(r.prawy, x);
                    r.kolory.insert(p);
                    r.wiersze.insert(y);
                }
        return r;
    }
    std::uint32_t piksel(int x, int y) {
        const platform::Picture* obraz = okno().surface_state().picture();
        return obraz ? obraz->pixels[static_cast<std::size_t>(y * obraz->width + x)] : tlo;
    }
    // Whether the point (x, y) of the frame is drawn in this colour: a pixel next to it at most.
    bool narysowany(double x, double y, std::uint32_t kolor) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (piksel(kolumna(x) + dx, wiersz(y) + dy) == kolor) return true;
        return false;
    }
    std::vector<std::uint32_t> piksele() {
        const platform::Picture* obraz = okno().surface_state().picture();
        return obraz ? obraz->pixels : std::vector<std::uint32_t>{};
    }
    // The picture's column of x and row of y: 15 twips to the pixel.
    static int kolumna(double x) { return static_cast<int>((6360 + 120 * x) / 15); }
    static int wiersz(double y) { return static_cast<int>((3000 - 120 * y) / 15); }
    static bool widac(const Control& c) { return c.props().visible; }
    static bool wlaczone(const Control& c) { return c.props().enabled; }

    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    platform::Driver drive{app, fakes.clock};
};

}  // namespace numerion::test
