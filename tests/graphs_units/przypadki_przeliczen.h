#pragma once
// Conversions whose text a user sees, each checked against python's fractions: the last
// digits that two roundings in doubles got wrong, and units whose relation is exact
// although their size is not. The conversion's own tests and the window's by keys share them.

namespace numerion::przelicznik::dokladnie {

struct PrzypadekPrzeliczenia {
    const char* rodzaj;
    const char* z;
    const char* na;
    const char* ilosc;
    const char* wynik;  // with "," as the separator
};

inline constexpr PrzypadekPrzeliczenia przypadki_uzytkownika[] = {
    {"ciśnienie", "atmosfera fizyczna [atm]", "funt na cal^2", "1", "14,6959487755134"},
    {"ciśnienie", "atmosfera fizyczna [atm]", "tona na cal^2", "1", "0,00734797438775672"},
    {"energia", "kilowatogodzina [kWh]", "kaloria [cal]", "1000", "859845227,858985"},
    {"masa", "miligram [mg]", "skrupuł (aptekarski)", "1000000", "771,617917647072"},
    {"powierzchnia", "akr [ac]", "kilometr kwadratowy [km^2]", "123456", "499,608706483814"},
    {"ciśnienie", "stopa słupa wody", "cal słupa wody", "1", "12"},
    {"długość", "cycero", "cal [inch]", "1", "0,177637795275591"},
    {"długość", "cal [inch]", "stopa angielska [foot]", "12", "1"},
};

}  // namespace numerion::przelicznik::dokladnie
