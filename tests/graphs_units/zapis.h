#pragma once
// A drawing target that records what a drawing does, in the frame's own x and y.
#include <vector>

#include "graphs_units/module1.h"

namespace numerion::wykres::test {

struct Zapis final : Plotno {
    struct Krok {
        bool linia;   // false: the pen was placed
        float X, Y;   // twips
        int kolor;
        float x() const { return (X - poczatek_X) / jednostka; }
        float y() const { return (poczatek_Y - Y) / jednostka; }
    };
    std::vector<Krok> kroki;
    int biezacy = -1;   // no colour set yet

    void kolor(int c) override { biezacy = c; }
    void ustaw(float X, float Y) override { kroki.push_back({false, X, Y, biezacy}); }
    void linia(float X, float Y) override { kroki.push_back({true, X, Y, biezacy}); }

    int linie() const {
        int n = 0;
        for (const Krok& k : kroki) n += k.linia;
        return n;
    }
    // Every line with the point it starts from.
    template <class F>
    void dla_linii(F&& f) const {
        for (std::size_t i = 1; i < kroki.size(); ++i)
            if (kroki[i].linia) f(kroki[i - 1], kroki[i]);
    }
};

}  // namespace numerion::wykres::test
