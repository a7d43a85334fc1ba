// Conversions between units with factors show the exact value's digits: every pair of
// every kind against the units' definitions written out again here, in SI units, as exact
// fractions (GMP's C++ classes), each result rounded once, half to even, to 15 significant
// digits and written in the converter's form by this file's own code.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "graphs_units/dokladnie.h"
#include "graphs_units/jednostki_przeliczanie.h"
#include "graphs_units/przypadki_przeliczen.h"
#include "support/u16.h"

namespace numerion::przelicznik {
namespace {
using numerion::test::s;
using numerion::test::u;
using dokladnie::d;

// π as an exact fraction, not a double: the parsec and the radian are built from it, and the
// radian case for 973076236704790 needs more than 21 correct digits of π to round as a user sees
// it.
const mpq_class pi = d("3.141592653589793238462643383279502884197");  // to 40 significant digits

// Each unit's size in one SI unit per kind (the definitions, not the table's ratios).
std::map<std::string, std::map<std::string, mpq_class>> rozmiary() {
    // Each base is an exact decimal: an inch of 0.0254 m, a pound of 0.45359237 kg, standard
    // gravity in m/s², and the atmosphere in Pa.
    const mpq_class atm = 101325, g_n = d("9.80665"), cal = d("0.0254"), funt = d("0.45359237");
    // A pound-force over a square inch, in Pa: the pound's mass times standard gravity over
    // 0.0254².
    const mpq_class psi = funt * g_n / (cal * cal);
    // Taken from the atmosphere, the kind's first unit, so that the atmosphere-to-inch-of-water
    // pair comes out as that factor exactly.
    const mpq_class cal_wody = atm / d("407.189358624015");  // only the table's factor: 248.84 Pa
    // Exact whole metres, read from text; the parsec below is 648000/π of these.
    const mpq_class au = mpq_class(mpz_class("149597870700"));
    const mpq_class gran = funt / 7000;
    // Volumes are kept in litres, so the cubic inch is 0.0254³ m³ times 1000.
    const mpq_class galon = d("4.54609"), galon_us = d("3.785411784"), cal3 = cal * cal * cal * 1000;
    const mpq_class stopa = 12 * cal, jard = 3 * stopa;
    // The other cosmic speeds are this one divided by the table's own factors, so only the first
    // is a physical value here.
    const mpq_class v1 = 7910;  // the first cosmic speed, m/s
    std::map<std::string, std::map<std::string, mpq_class>> r;
    // Every unit of a kind must appear under the name the table gives it, because the tests look
    // sizes up with at(), which throws on a name it lacks.
    r["ciśnienie"] = {  // Pa
        {"atmosfera fizyczna [atm]", atm},
        {"atmosfera techniczna [at]", d("98066.5")},
        {"bar [bar]", 100000},
        {"cal słupa rtęci [imHg]", atm / 760 * d("25.4")},  // 760 mm of it make the atmosphere
        {"cal słupa wody", cal_wody},
        {"cm słupa rtęci", atm / 76},
        {"dyna na cm^2", d("0.1")},
        {"funt na cal^2", psi},
        {"funt na stopę^2", psi / 144},
        {"gram na cm^2 [g/cm^2]", d("0.001") * g_n / d("0.0001")},
        {"hektopascal [hPa]", 100},
        {"kilopascal [kPa]", 1000},
        {"kg na cm^2", g_n / d("0.0001")},
        {"mm słupa rtęci [mmHg]", atm / 760},
        {"pascal [Pa]", 1},
        {"stopa słupa wody", 12 * cal_wody},
        {"tona na cal^2", 2000 * psi},
        {"tona na stopę^2", 2000 * psi / 144},
    };
    // A year of 365 days of 86400 s, which is 31536000 s with no leap day.
    r["czas"] = {{"doba", 86400}, {"godzina", 3600}, {"minuta", 60}, {"rok", 365 * 86400}, {"sekunda", 1}};
    r["długość"] = {  // m
        {"cal [inch]", cal},
        {"centymert [cm]", d("0.01")},
        {"cycero", d("4.512e-3")},
        {"decymetr [dm]", d("0.1")},
        {"jard angielski", jard},
        {"jednostka astronomiczna [AU]", au},
        {"kabel", d("185.2")},
        {"kilomert [km]", 1000},
        {"metr [m]", 1},
        {"mikromert", d("1e-6")},
        {"milimert [mm]", d("0.001")},
        {"mila geograficzna", cal / d("3.42244259997844e-06")},  // only the table's factor
        {"mila lądowa", 1760 * jard},
        {"mila morska [Mm]", 1852},
        {"parsek [pc]", 648000 / pi * au},
        {"rok świetlny [ly]", mpq_class(mpz_class("9460730472580800"))},
        {"sążeń", 2 * jard},
        {"stopa angielska [foot]", stopa},
        {"wiorsta", 500 * 7 * stopa},
    };
    r["energia"] = {  // J
        {"dżuj [J]", 1},
        {"erg [erg]", d("1e-7")},
        {"kaloria [cal]", d("4.1868")},
        {"kilkoaloria [kcal]", d("4186.8")},
        {"kilowatogodzina [kWh]", 3600000},
        {"kilogramometr [kGm]", g_n},
        {"megaelektronowolt [MeV]", d("1.602176634e-19") * 1000000},
    };
    r["ilość"] = {{"gros", 144}, {"kopa", 60}, {"mendel", 15}, {"ryza", 500}, {"sztuka", 1}, {"tuzin", 12}};
    r["informacja"] = {{"bit [b]", 1}};
    // Each byte unit is 1024 times the one before it, starting from 8 bits: 8192 bits for the
    // kilobyte and 8·1024⁶ bits for the exabyte.
    const char* const bajty[] = {"bajt [B]",      "kilobajt [kB]", "megabajt [MB]", "gigabajt [GB]",
                                 "terabajt [TB]", "petabajt [PB]", "eksabajt [EB]"};
    mpq_class bity = 8;
    for (const char* b : bajty) {
        r["informacja"][b] = bity;
        bity *= 1024;
    }
    // Angles in degrees; the radian is 180/π with the 40-digit π above.
    r["kąt"] = {  // degrees
        {"gradus", d("0.9")}, {"minuta", mpq_class(1, 60)}, {"radian", 180 / pi},
        {"rumb", mpq_class(360, 32)}, {"sekunda", mpq_class(1, 3600)}, {"stopień", 1},
    };
    r["masa"] = {  // kg
        {"cetnar [cwt]", 112 * funt},
        {"drachma (aptekarska)", 60 * gran},
        {"funt angielski [Lb]", funt},
        {"funt (aptekarski) [lb]", 5760 * gran},
        {"gram [g]", d("1e-3")},
        {"gran (aptekarski)", gran},
        {"karat", d("2e-4")},
        {"kilogram [kg]", 1},
        {"kwintal", 100},
        {"mikrogram", d("1e-9")},
        {"miligram [mg]", d("1e-6")},
        {"nanogram [ng]", d("1e-12")},
        {"pikogram [pg]", d("1e-15")},
        {"skrupuł (aptekarski)", 20 * gran},
        {"tona [t]", 1000},
        {"uncja [oz]", funt / 16},
        {"uncja (aptekarska)", 480 * gran},
    };
    r["moc"] = {  // W
        {"kilokaloria na sekunde [kcal/s]", d("4186.8")},
        {"kilowat [kW]", 1000},
        {"koń mechaniczny [KM]", 75 * g_n},
        {"wat [W]", 1},
    };
    r["objętość"] = {  // l
        {"baryłka", 36 * galon},
        {"buszel angielski", 8 * galon},
        {"buszel amerykański", d("2150.42") * cal3},
        {"butla", d("2.274")},
        {"cal sześcienny [inch^3]", cal3},
        {"centymetr sześcienny [ccm]", d("0.001")},
        {"decymetr sześcienny [dm^3]", 1},
        {"galon angielski", galon},
        {"galon amerykański", galon_us},
        {"jard sześcienny [yard^3]", jard * jard * jard * 1000},
        {"kubik", 1000},
        {"kwarta angielska", galon / 4},
        {"kwarta amerykańska", galon_us / 4},
        {"litr [l]", 1},
        {"metr sześcienny [m^3]", 1000},
        {"mililitr [ml]", d("0.001")},
        {"milimetr sześcienny [mm^3]", d("1e-6")},
        {"stopa sześcienna [foot^3]", stopa * stopa * stopa * 1000},
        {"tona rejestrowa [RT]", 100 * stopa * stopa * stopa * 1000},
        {"uncja amerykańska", galon_us / 128},
    };
    // Areas in m², the imperial ones from the 12-inch foot squared; an acre is 43560 square feet.
    r["powierzchnia"] = {  // m^2
        {"akr [ac]", 43560 * stopa * stopa},
        {"ar [a]", 100},
        {"cal kwadratowy [inch^2]", cal * cal},
        {"centymetr kwadratowy [cm^2]", d("1e-4")},
        {"decymetr kwadratowy [dm^2]", d("1e-2")},
        {"hektar [ha]", 10000},
        {"jard kwadratowy [yard^2]", jard * jard},
        {"kilometr kwadratowy [km^2]", 1000000},
        {"metr kwadratowy [m^2]", 1},
        {"milimetr kwadratowy [mm^2]", d("1e-6")},
        {"morga", 5500},
        {"stopa kwadratowa [foot^2]", stopa * stopa},
    };
    // Powers of ten relative to the unit "jedność"; the names must match the table's text
    // character for character.
    r["prefix"] = {
        {"tera [T]", d("1e12")},  {"giga [G]", d("1e9")},   {"mega [M]", d("1e6")},    {"kilo [k]", d("1e3")},
        {"hekto [h]", d("1e2")},  {"deka [da]", d("1e1")},  {"jedność", 1},            {"decy [d]", d("1e-1")},
        {"centy [c]", d("1e-2")}, {"mili [m]", d("1e-3")},  {"mikro", d("1e-6")},      {"nano [n]", d("1e-9")},
        {"piko [p]]", d("1e-12")}, {"femto [f]", d("1e-15")}, {"atto [a]", d("1e-18")},
    };
    // Speeds in m/s; the km/h and the knot are kept as exact fractions, not as rounded decimals.
    r["prędkość"] = {  // m/s; the other cosmic speeds only as the table's factors put them
        {"1 prędkość kosmiczna", v1},
        {"2 prędkość kosmiczna", v1 / d("0.706881143878463")},
        {"3 prędkość kosmiczna", v1 / d("0.473652694610778")},
        {"4 prędkość kosmiczna", v1 / d("0.0608461538461538")},
        {"kilometr na godzinę [km/h]", mpq_class(1000, 3600)},
        {"kilometr na sekundę [km/s]", 1000},
        {"metr na sekundę [m/s]", 1},
        {"mila na godzinę [mph]", 1760 * jard / 3600},
        {"prędkosć światła [c]", 299792458},
        {"węzeł [kn]", mpq_class(1852, 3600)},
    };
    return r;
}

// x rounded once, half to even, to 15 significant digits and written as the converter
// writes a number: "," as the separator, exponent form below 1E-4 or from 1E15 on (of the
// rounded value), "0" never "-0"; empty at or past the largest double's rounding boundary.
std::string jak_na_ekranie(const mpq_class& x) {
    // Zero returns early: the loop that lowers e below would never end for it. This is also why
    // "-0" and an empty amount both show "0".
    if (sgn(x) == 0) return "0";
    const mpq_class a = abs(x);
    // The halfway point between the largest double, 2^1024 − 2^971, and 2^1024. From there on a
    // double would round to infinity, so the expected text is empty.
    const mpz_class granica = (mpz_class(1) << 1024) - (mpz_class(1) << 970);
    if (a >= granica) return "";
    // Gives 10^n exactly for negative n as well, as the fraction 1/10^|n|.
    auto dziesiec_do = [](long n) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
        return n < 0 ? mpq_class(1, p) : mpq_class(p);
    };
    // These loops bring e to 10^e ≤ a < 10^(e+1); for 365, e = 2.
    long e = 0;
    while (a >= dziesiec_do(e + 1)) ++e;
    while (a < dziesiec_do(e)) --e;
    // Moves the value so that 15 digits lie before the point: 365·10^12 = 365000000000000.
    const mpq_class skalowana = a * dziesiec_do(14 - e);
    // The numerator and denominator are both positive here, so integer division floors.
    mpz_class q = skalowana.get_num() / skalowana.get_den();
    const mpq_class reszta = skalowana - q;
    // A remainder of exactly one half raises q only when q is odd. For 1000000000000005, q =
    // 100000000000000 stays and gives 1E+15. For 1000000000000015, q = 100000000000001 goes up to
    // …02.
    if (reszta > mpq_class(1, 2) || (reszta == mpq_class(1, 2) && q % 2 != 0)) ++q;
    // Rounding 999999999999999.5 up gives 10^15, which has 16 digits. Dividing by 10 and raising e
    // chooses the exponent from the rounded value, so 9999999999999995 shows 1E+16.
    if (q == mpz_class("1000000000000000")) {
        q /= 10;
        ++e;
    }
    // q is at least 10^14, so the string is never empty; trailing zeros are dropped because the
    // display writes none.
    std::string cyfry = q.get_str();
    while (cyfry.back() == '0') cyfry.pop_back();
    std::string w = sgn(x) < 0 ? "-" : "";
    // Since e is taken after rounding, 99999999999999999 nano to tera, that is
    // 9.9999999999999999E-05, rounds up to e = −4 and is written "0,0001", not in exponent form.
    if (e < -4 || e >= 15) {
        w += cyfry.substr(0, 1);
        if (cyfry.size() > 1) w += "," + cyfry.substr(1);
        const std::string wykladnik = std::to_string(e < 0 ? -e : e);
        // The exponent has at least two digits, as in 1E-06 and E+308.
        return w + (e < 0 ? "E-" : "E+") + (wykladnik.size() < 2 ? "0" : "") + wykladnik;
    }
    // With e from −4 to −1 the text is "0," then −e−1 zeros, then the digits: for 0.001, e = −3
    // gives "0,001".
    if (e < 0) return w + "0," + std::string(static_cast<std::size_t>(-e - 1), '0') + cyfry;
    const auto calych = static_cast<std::size_t>(e + 1);
    // There are fewer digits than whole places, so zeros pad the number and no separator is
    // written. For 31536000, the digits "31536" with e = 7 get three zeros.
    if (cyfry.size() <= calych) return w + cyfry + std::string(calych - cyfry.size(), '0');
    // Otherwise the first e+1 digits are the whole part, as in 29,9212598425197.
    return w + cyfry.substr(0, calych) + "," + cyfry.substr(calych);
}

// Calls wynik_przeliczenia with the amount, pointers to both units, and ',' as the separator, the
// form jak_na_ekranie writes.
std::string pokaz(const std::string& ilosc, const Jednostka& z, const Jednostka& na) {
    return s(wynik_przeliczenia(u(ilosc), &z, &na, u','));
}

// Every kind with factors, every ordered pair (a unit with itself too), six amounts.
TEST(ExactConversion, EveryPairOfEveryKindShowsTheExactValuesDigits) {
    const auto r = rozmiary();
    const std::string ilosci[] = {"1", "7", "365", "1000", "-7", "123456789012345678901234567"};
    int porownane = 0, zle = 0;
    std::string pierwsze;
    for (const RodzajJednostek& rodzaj : rodzaje_jednostek()) {
        // Kinds whose first unit has a scale other than Skala::zadna are skipped; only kinds
        // converted by plain factors are compared.
        if (rodzaj.jednostki[0].skala != Skala::zadna) continue;
        const auto& rozmiar = r.at(s(rodzaj.nazwa));
        // A unit added to the table without a size here fails the test at this point, before any
        // comparison.
        ASSERT_EQ(rozmiar.size(), rodzaj.jednostki.size()) << s(rodzaj.nazwa);
        for (const Jednostka& z : rodzaj.jednostki)
            for (const Jednostka& na : rodzaj.jednostki)
                for (const std::string& ilosc : ilosci) {
                    // The expected text is the amount as an exact integer, times the source size,
                    // over the target size, rounded once.
                    const std::string oczekiwany =
                        jak_na_ekranie(mpq_class(mpz_class(ilosc, 10)) * rozmiar.at(s(z.nazwa)) / rozmiar.at(s(na.nazwa)));
                    const std::string pokazany = pokaz(ilosc, z, na);
                    ++porownane;
                    // Every mismatch is counted, but only the first ten are written into the
                    // message.
                    if (pokazany != oczekiwany && ++zle <= 10)
                        pierwsze += "\n  " + ilosc + " " + s(z.nazwa) + " -> " + s(na.nazwa) + ": " + pokazany +
                                    ", exactly " + oczekiwany;
                }
    }
    // 2069 is the sum of the squared unit counts of the compared kinds, from 18² for pressure to
    // 10² for speed. Adding or removing a unit changes it.
    EXPECT_EQ(porownane, 2069 * 6);
    EXPECT_EQ(zle, 0) << pierwsze;
}

// Amounts of every length up to the longest that can still give a double, random pairs:
// the amounts past 30 digits and past a double's range take other paths.
TEST(ExactConversion, AmountsOfAnyLengthShowTheExactValuesDigits) {
    const auto r = rozmiary();
    std::vector<const RodzajJednostek*> rodzaje;
    for (const RodzajJednostek& rodzaj : rodzaje_jednostek())
        if (rodzaj.jednostki[0].skala == Skala::zadna) rodzaje.push_back(&rodzaj);
    // A fixed seed, so every run draws the same 6000 cases.
    std::mt19937_64 los(61);
    int zle = 0, puste = 0;
    std::string pierwsze;
    for (int i = 0; i < 6000; ++i) {
        const RodzajJednostek& rodzaj = *rodzaje[los() % rodzaje.size()];
        const Jednostka& z = rodzaj.jednostki[los() % rodzaj.jednostki.size()];
        const Jednostka& na = rodzaj.jednostki[los() % rodzaj.jednostki.size()];
        std::string ilosc = los() % 2 ? "-" : "";
        // The first digit is 1 to 9, so an amount has no leading zero; with its sign it has from 1
        // to 345 characters.
        ilosc += static_cast<char>('1' + los() % 9);
        for (std::size_t n = 1 + los() % 345; ilosc.size() < n;) ilosc += static_cast<char>('0' + los() % 10);
        const std::string oczekiwany =
            jak_na_ekranie(mpq_class(mpz_class(ilosc, 10)) * r.at(s(rodzaj.nazwa)).at(s(z.nazwa)) /
                           r.at(s(rodzaj.nazwa)).at(s(na.nazwa)));
        // An empty expected text marks a result past a double's range. The bounds below require
        // that both sides of that range were drawn.
        puste += oczekiwany.empty();
        const std::string pokazany = pokaz(ilosc, z, na);
        if (pokazany != oczekiwany && ++zle <= 10)
            pierwsze += "\n  " + ilosc + " " + s(z.nazwa) + " -> " + s(na.nazwa) + ": " + pokazany + ", exactly " +
                        oczekiwany;
    }
    EXPECT_EQ(zle, 0) << pierwsze;
    EXPECT_GT(puste, 300);  // beyond a double, some of them
    EXPECT_LT(puste, 3000);
}

// The amount is a std::string so that a case can hold built amounts, such as 100000 zeros or the
// digits of the range boundary.
struct Przypadek {
    const char* rodzaj;
    const char* z;
    const char* na;
    std::string ilosc;
    const char* wynik;
};

// Searches by kind name, then by unit name. A misspelt name throws std::out_of_range with the
// unit's name instead of skipping the case.
const Jednostka& po_nazwie(const char* rodzaj, const char* nazwa) {
    for (const RodzajJednostek& r : rodzaje_jednostek())
        if (s(r.nazwa) == rodzaj)
            for (const Jednostka& j : r.jednostki)
                if (s(j.nazwa) == nazwa) return j;
    throw std::out_of_range(nazwa);
}

// Where a double's rounding reaches infinity, 2^1024 - 2^970, and the largest double.
const mpz_class granica_zakresu = (mpz_class(1) << 1024) - (mpz_class(1) << 970);
// At the boundary the displayed text turns empty: boundary − 1 still shows 1,79769313486232E+308.
const mpz_class najwieksza_liczba = (mpz_class(1) << 1024) - (mpz_class(1) << 971);

std::string tekst(const mpz_class& v) { return v.get_str(); }

// What a user sees, each checked against python's fractions.
TEST(ExactConversion, UserCasesShowTheseTexts) {
    // At the limits, granica_zakresu/10 deka to jedność is ten times a floored quotient, below the
    // boundary, so it is shown, while adding 1 to the quotient passes the boundary. The boundary
    // is 2^970·(2^54 − 1), a multiple of 12, so the foot case lands on it exactly.
    const Przypadek przypadki[] = {
        // units whose relation is exact although their size is not
        {"ciśnienie", "cal słupa rtęci [imHg]", "mm słupa rtęci [mmHg]", "10", "254"},
        {"ciśnienie", "atmosfera fizyczna [atm]", "cal słupa rtęci [imHg]", "1", "29,9212598425197"},
        {"długość", "cycero", "milimert [mm]", "1000", "4512"},
        {"powierzchnia", "morga", "metr kwadratowy [m^2]", "3", "16500"},
        // exact definitions, exact results
        {"długość", "parsek [pc]", "jednostka astronomiczna [AU]", "1", "206264,806247096"},
        {"kąt", "stopień", "radian", "180", "3,14159265358979"},
        {"kąt", "radian", "stopień", "1", "57,2957795130823"},
        {"kąt", "radian", "stopień", "973076236704790", "5,57531615076575E+16"},  // π's 21st digit decides
        {"objętość", "galon amerykański", "cal sześcienny [inch^3]", "1", "231"},
        {"czas", "rok", "sekunda", "1", "31536000"},
        // the exponent form, decided on the rounded value
        {"długość", "milimert [mm]", "kilomert [km]", "1", "1E-06"},
        {"długość", "metr [m]", "kilomert [km]", "-1", "-0,001"},
        {"czas", "sekunda", "doba", "1", "1,15740740740741E-05"},
        {"prefix", "tera [T]", "atto [a]", "1", "1E+30"},
        {"prefix", "kilo [k]", "mega [M]", "999999999999999500", "1E+15"},
        {"prefix", "kilo [k]", "mega [M]", "999999999999998500", "999999999999998"},
        {"prefix", "nano [n]", "tera [T]", "99999999999999999", "0,0001"},
        {"prefix", "nano [n]", "tera [T]", "99999999999999", "9,9999999999999E-08"},
        {"długość", "rok świetlny [ly]", "mikromert", "1000", "9,4607304725808E+24"},
        // ties go to the even digit; anything past a half goes up
        {"prefix", "jedność", "jedność", "1000000000000005", "1E+15"},
        {"prefix", "jedność", "jedność", "1000000000000015", "1,00000000000002E+15"},
        {"prefix", "jedność", "jedność", "-1000000000000025", "-1,00000000000002E+15"},
        {"prefix", "jedność", "jedność", "9999999999999995", "1E+16"},
        {"prefix", "kilo [k]", "tera [T]", "1000000000000005000000000", "1E+15"},
        {"prefix", "kilo [k]", "tera [T]", "1000000000000005000000001", "1,00000000000001E+15"},
        {"ilość", "tuzin", "gros", "15", "1,25"},
        // negative amounts, zero, and amounts of many digits
        {"masa", "funt angielski [Lb]", "kilogram [kg]", "-7", "-3,17514659"},
        {"energia", "kilowatogodzina [kWh]", "kaloria [cal]", "-1000", "-859845227,858985"},
        {"masa", "kilogram [kg]", "uncja [oz]", "-0", "0"},
        {"masa", "kilogram [kg]", "uncja [oz]", "", "0"},
        {"objętość", "baryłka", "litr [l]", "123456789012345678901234567", "2,02048442626008E+28"},
        {"powierzchnia", "akr [ac]", "kilometr kwadratowy [km^2]", "-98765432109876543210", "-3,99689523244965E+17"},
        {"prefix", "atto [a]", "tera [T]", "1" + std::string(40, '0'), "10000000000"},
        {"prefix", "jedność", "jedność", std::string(100000, '0') + "7", "7"},
        // past the range of a double, on the exact value
        {"prefix", "tera [T]", "atto [a]", "1" + std::string(280, '0'), ""},
        {"czas", "doba", "godzina", std::string(400, '9'), ""},
        {"prefix", "jedność", "jedność", std::string(32767, '9'), ""},
        {"prefix", "jedność", "jedność", tekst(granica_zakresu), ""},
        {"prefix", "jedność", "jedność", tekst(granica_zakresu - 1), "1,79769313486232E+308"},
        {"prefix", "jedność", "jedność", tekst(-najwieksza_liczba), "-1,79769313486232E+308"},
        {"prefix", "deka [da]", "jedność", tekst(granica_zakresu / 10), "1,79769313486232E+308"},
        {"prefix", "deka [da]", "jedność", tekst(granica_zakresu / 10 + 1), ""},
        {"długość", "stopa angielska [foot]", "cal [inch]", tekst(granica_zakresu / 12 - 1), "1,79769313486232E+308"},
        {"długość", "stopa angielska [foot]", "cal [inch]", tekst(-(granica_zakresu / 12)), ""},  // exactly there
        // an amount beyond a double whose result is not
        {"masa", "pikogram [pg]", "tona [t]", "1" + std::string(310, '0'), "1E+292"},
    };
    // Only the first 40 characters of the amount go into a failure message, since some amounts
    // have many thousands of digits.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(pokaz(p.ilosc, po_nazwie(p.rodzaj, p.z), po_nazwie(p.rodzaj, p.na)), p.wynik)
            << p.ilosc.substr(0, 40) << " " << p.z << " -> " << p.na;
    // Then the user cases shared through przypadki_przeliczen.h, checked by the same call.
    for (const dokladnie::PrzypadekPrzeliczenia& p : dokladnie::przypadki_uzytkownika)
        EXPECT_EQ(pokaz(p.ilosc, po_nazwie(p.rodzaj, p.z), po_nazwie(p.rodzaj, p.na)), p.wynik)
            << p.ilosc << " " << p.z << " -> " << p.na;
}

TEST(ExactConversion, TheSeparatorIsTheOneGiven) {
    const Jednostka& atm = po_nazwie("ciśnienie", "atmosfera fizyczna [atm]");
    const Jednostka& psi = po_nazwie("ciśnienie", "funt na cal^2");
    // The given '.' takes the place of ',' in both the plain form and the exponent form.
    EXPECT_EQ(s(wynik_przeliczenia(u"1", &atm, &psi, u'.')), "14.6959487755134");
    EXPECT_EQ(s(wynik_przeliczenia(u"100000000000000000", &atm, &psi, u'.')), "1.46959487755134E+18");
}

// A number the box's keys cannot type (a point, an exponent) converts from its double's
// exact value, also rounded once.
TEST(ExactConversion, AnAmountThatIsNotWholeConvertsFromItsDoublesExactValue) {
    const auto r = rozmiary();
    // Each text comes with the double it parses to. The expected value starts from that double's
    // exact binary value, so 0.1 is not 1/10. 1E-320 is subnormal and the last amount is the
    // largest double.
    const std::pair<std::string, double> ilosci[] = {
        {"0.1", 0.1}, {"2.5E3", 2500}, {"-1.5", -1.5}, {"1E-320", 1e-320}, {"1.7976931348623157E308", 1.7976931348623157e308}};
    for (const auto& [tekst, wartosc] : ilosci)
        for (const char* na : {"stopa angielska [foot]", "parsek [pc]", "mikromert"}) {
            const Jednostka& z = po_nazwie("długość", "metr [m]");
            // The expected value converts the double's exact value from metres to each unit,
            // rounded once by jak_na_ekranie.
            const std::string oczekiwany =
                jak_na_ekranie(mpq_class(wartosc) * r.at("długość").at("metr [m]") / r.at("długość").at(na));
            EXPECT_EQ(pokaz(tekst, z, po_nazwie("długość", na)), oczekiwany) << tekst << " -> " << na;
        }
}

}  // namespace
}  // namespace numerion::przelicznik
