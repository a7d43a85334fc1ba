// The unit table: kinds, names and factors as the lists show and the conversion uses them.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "graphs_units/dokladnie.h"
#include "graphs_units/tabele_jednostek.h"
#include "support/u16.h"

namespace numerion::przelicznik {
namespace {
using numerion::test::s;
using dokladnie::calkowita;
using dokladnie::d;
using dokladnie::ulamek;

// Searches kind k's units in list order and returns the first whose name, converted by s, matches
// exactly; a missing name throws std::out_of_range carrying that name, so a renamed unit fails the
// test that asked for it rather than passing silently. k must be a valid kind index here.
const Jednostka& po_nazwie(int k, std::string_view nazwa) {
    for (const Jednostka& j : rodzaje_jednostek()[static_cast<std::size_t>(k)].jednostki)
        if (s(j.nazwa) == nazwa) return j;
    throw std::out_of_range(std::string(nazwa));
}

// Each kind's name and unit count is checked at its position, since other tests and the conversion
// reach units by kind number and position.
TEST(UnitTable, FourteenKindsInListOrderWithTheirUnitCounts) {
    const std::pair<const char*, std::size_t> kinds[] = {
        {"ciśnienie", 18}, {"czas", 5},     {"długość", 19},     {"energia", 7},   {"ilość", 6},
        {"informacja", 8}, {"kąt", 6},      {"masa", 17},        {"moc", 4},       {"objętość", 20},
        {"powierzchnia", 12}, {"prefix", 15}, {"prędkość", 10}, {"temperatura", 5}};
    // Asserting the size first stops the test before the loop indexes rodzaje_jednostek() past its
    // end when the table has fewer kinds.
    ASSERT_EQ(rodzaje_jednostek().size(), 14u);
    std::size_t total = 0;
    for (std::size_t k = 0; k < 14; ++k) {
        EXPECT_EQ(s(rodzaje_jednostek()[k].nazwa), kinds[k].first);
        EXPECT_EQ(rodzaje_jednostek()[k].jednostki.size(), kinds[k].second) << kinds[k].first;
        total += rodzaje_jednostek()[k].jednostki.size();
    }
    // The listed counts sum to 152 (18+5+19+7+6+8+6+17+4+20+12+15+10+5), so this also catches a
    // unit moved between kinds whose counts would otherwise still add up.
    EXPECT_EQ(total, 152u);
}

// Each spelling is compared whole, so a corrected slip such as "centymert" breaks this test and
// every other lookup by that name.
TEST(UnitTable, NamesAreShownExactlyAsWritten) {
    // the lists' own spellings, slips included
    const std::pair<int, const char*> names[] = {
        {0, "cal słupa rtęci [imHg]"}, {1, "sekunda"},        {2, "centymert [cm]"},   {2, "sążeń"},
        {3, "kilkoaloria [kcal]"},     {5, "eksabajt [EB]"},  {6, "stopień"},          {7, "skrupuł (aptekarski)"},
        {8, "kilokaloria na sekunde [kcal/s]"}, {9, "uncja amerykańska"}, {10, "morga"}, {11, "piko [p]]"},
        {12, "prędkosć światła [c]"},  {13, "Cejsjusz [C]"},  {13, "Rankin [Rank]"}};
    for (const auto& [k, name] : names) EXPECT_NO_THROW(po_nazwie(k, name)) << name;
    // Position 3 of kind 1 is "rok", and position 0 of kind 13 is Kelvin, the index the
    // temperature tests' enum K stands for.
    EXPECT_EQ(s(jednostka(1, 3)->nazwa), "rok");
    EXPECT_EQ(s(jednostka(13, 0)->nazwa), "Kelwin [K]");
}

// Kinds 0 to 12 convert by factors and kind 13 by temperature scales, so the loop stops at 13 and
// the last kind gets its own check.
TEST(UnitTable, EveryFactorUnitHasAPositiveFactorAndEachKindStartsAtOne) {
    for (std::size_t k = 0; k < 13; ++k) {
        const auto jednostki = rodzaje_jednostek()[k].jednostki;
        // The first unit is each kind's reference, so its factor must be exactly 1.0, not merely
        // close to it.
        EXPECT_EQ(jednostki[0].mnoznik, 1.0) << k;
        // The set holds views of names owned by the table; a duplicate would leave the second unit
        // unreachable through po_nazwie, which returns the first match.
        std::set<std::u16string_view> seen;
        for (const Jednostka& j : jednostki) {
            // Factors are multiplied and divided by, so zero, negative, infinite or NaN values are
            // rejected here.
            EXPECT_TRUE(std::isfinite(j.mnoznik) && j.mnoznik > 0) << s(j.nazwa);
            EXPECT_EQ(j.skala, Skala::zadna) << s(j.nazwa);
            EXPECT_TRUE(seen.insert(j.nazwa).second) << "twice in one list: " << s(j.nazwa);
        }
    }
    // The converse of the check above: no temperature unit may lack a scale, since scales and
    // factors do not mix in a conversion.
    for (const Jednostka& j : rodzaje_jednostek()[13].jednostki) EXPECT_NE(j.skala, Skala::zadna) << s(j.nazwa);
}

// Each factor is held as an exact fraction, with its double beside it.
TEST(UnitTable, FactorsThatDisagreedWithTheirUnitsAreCorrect) {
    // Each entry gives a kind, a name and the factor as an exact fraction. For example, mercury
    // inches take 760 / 25.4 (about 29.92) per atmosphere, because one atmosphere is 760 mm of
    // mercury.
    const std::tuple<int, const char*, mpq_class> factors[] = {
        {0, "cal słupa rtęci [imHg]", 760 / d("25.4")},  // 25.4 mm of mercury
        {0, "mm słupa rtęci [mmHg]", 760},
        {0, "cm słupa rtęci", 76},
        {0, "gram na cm^2 [g/cm^2]", 101325 / d("98.0665")},
        {0, "stopa słupa wody", d("407.189358624015") / 12},  // 12 inches of water
        {2, "cycero", d("25.4") / d("4.512")},
        {3, "megaelektronowolt [MeV]", 1 / d("1.602176634e-13")},
        {7, "skrupuł (aptekarski)", 39200},
        {12, "3 prędkość kosmiczna", d("0.473652694610778")},
        {12, "węzeł [kn]", 7910 / (1852 / mpq_class(3600))},
        {12, "mila na godzinę [mph]", 7910 / d("0.44704")},
        {6, "rumb", d("0.08")},
        {2, "mila geograficzna", d("3.42244259997844e-06")},
        {8, "kilowat [kW]", d("4.1868")},
        {8, "wat [W]", d("4186.8")},
        {8, "koń mechaniczny [KM]", d("4186.8") / d("735.49875")},
        {10, "morga", 43560 * d("0.3048") * d("0.3048") / 5500},
    };
    for (const auto& [k, name, factor] : factors) {
        const Jednostka& j = po_nazwie(k, name);
        // The stored fraction must equal the expected one exactly, with no rounding allowed.
        EXPECT_EQ(ulamek(j.dokladny), factor) << name;
        // None of these factors involves π, so its power must be zero for the fraction alone to be
        // the factor.
        EXPECT_EQ(j.dokladny.potega_pi, 0) << name;
        // The stored double must also match the fraction's double within the four units in the
        // last place that EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(j.mnoznik, factor.get_d()) << name;
    }
}

// π to 40 significant digits where a definition holds it: the parsec is 648000/π
// astronomical units, the radian π/200 of a gradus.
TEST(UnitTable, FactorsWithPiHoldItAsAPower) {
    // The parsec's factor is this fraction times π to the power held in potega_pi, here 1.
    const Jednostka& parsek = po_nazwie(2, "parsek [pc]");
    EXPECT_EQ(parsek.dokladny.potega_pi, 1);
    EXPECT_EQ(ulamek(parsek.dokladny), d("0.0254") / (648000 * mpz_class("149597870700", 10)));
    const Jednostka& radian = po_nazwie(6, "radian");
    EXPECT_EQ(radian.dokladny.potega_pi, 1);
    EXPECT_EQ(ulamek(radian.dokladny), mpq_class(1, 200));
    // For the radian the double already includes π, giving π/200 rather than the bare fraction
    // 1/200.
    EXPECT_DOUBLE_EQ(radian.mnoznik, std::numbers::pi / 200);
}

// The conversion multiplies by the factors' parts as they are: each is positive and in
// lowest terms.
TEST(UnitTable, EveryFactorIsAPositiveFractionInLowestTerms) {
    // Only the factor kinds are checked, since temperature units convert by their scales'
    // formulas.
    for (std::size_t k = 0; k < 13; ++k)
        for (const Jednostka& j : rodzaje_jednostek()[k].jednostki) {
            EXPECT_GT(j.dokladny.licznik, 0) << s(j.nazwa);
            EXPECT_GT(j.dokladny.mianownik, 0) << s(j.nazwa);
            mpz_class g;
            // calkowita turns each part into an mpz_class so GMP can take the gcd; a gcd of 1
            // means the fraction is in lowest terms.
            mpz_gcd(g.get_mpz_t(), calkowita(j.dokladny.licznik).get_mpz_t(), calkowita(j.dokladny.mianownik).get_mpz_t());
            EXPECT_EQ(g, 1) << s(j.nazwa);
            // The double must agree with fraction·π^potega_pi to a relative 1e-15, so a stale
            // double beside a corrected fraction is caught.
            EXPECT_NEAR(j.mnoznik / (ulamek(j.dokladny).get_d() * std::pow(std::numbers::pi, j.dokladny.potega_pi)), 1.0,
                        1e-15)
                << s(j.nazwa);
        }
}

// These pairs must share exactly the same double (EXPECT_EQ, not a tolerance), so converting
// between them gives exactly 1.
TEST(UnitTable, UnitsOfEqualSizeShareTheirFactor) {
    const std::tuple<int, const char*, const char*> pairs[] = {
        {0, "atmosfera techniczna [at]", "kg na cm^2"},
        {9, "centymetr sześcienny [ccm]", "mililitr [ml]"},
        {9, "decymetr sześcienny [dm^3]", "litr [l]"},
        {9, "kubik", "metr sześcienny [m^3]"},
    };
    for (const auto& [k, a, b] : pairs) EXPECT_EQ(po_nazwie(k, a).mnoznik, po_nazwie(k, b).mnoznik) << a;
    // no longer equal: the second cosmic speed is not the third, light is not a knot,
    // and a scruple is not a kilogram
    EXPECT_NE(po_nazwie(12, "2 prędkość kosmiczna").mnoznik, po_nazwie(12, "3 prędkość kosmiczna").mnoznik);
    // Kept apart because table entries that once matched by mistake must stay different after
    // being corrected.
    EXPECT_NE(po_nazwie(12, "prędkosć światła [c]").mnoznik, po_nazwie(12, "węzeł [kn]").mnoznik);
    EXPECT_NE(po_nazwie(7, "kilogram [kg]").mnoznik, po_nazwie(7, "skrupuł (aptekarski)").mnoznik);
}

// Units of one kind tied by ratios known exactly (prefixes, definitions, counts): every
// factor below stands in at least one tie, so any single mistyped factor breaks one.
// The factors are the ratios of their definitions, or written to 15 significant digits.
TEST(UnitTable, UnitsOfOneKindKeepTheirExactRatios) {
    // A tie states how many of unit b make one unit a, checked through the two stored factors
    // only, never through the conversion itself.
    struct Tie {
        int kind;
        const char* a;
        const char* b;
        double b_in_a;                 // one a is this many b
        double tolerance = 1e-13;      // relative
    };
    // Entries give three values, so tolerance keeps its default of 1e-13; the radian's ratio 200/π
    // depends on mnoznik including π.
    const Tie ties[] = {
        // pressure: 1 atm = 101325 Pa = 760 mmHg; 1 at = 1 kG/cm^2 = 98066.5 Pa; 1 psi = 6894.757293168 Pa
        {0, "atmosfera fizyczna [atm]", "pascal [Pa]", 101325},
        {0, "hektopascal [hPa]", "pascal [Pa]", 100},
        {0, "kilopascal [kPa]", "pascal [Pa]", 1000},
        {0, "bar [bar]", "pascal [Pa]", 1e5},
        {0, "pascal [Pa]", "dyna na cm^2", 10},
        {0, "atmosfera fizyczna [atm]", "mm słupa rtęci [mmHg]", 760},
        {0, "cm słupa rtęci", "mm słupa rtęci [mmHg]", 10},
        {0, "cal słupa rtęci [imHg]", "mm słupa rtęci [mmHg]", 25.4},
        {0, "atmosfera techniczna [at]", "pascal [Pa]", 98066.5},
        {0, "kg na cm^2", "gram na cm^2 [g/cm^2]", 1000},
        {0, "funt na cal^2", "pascal [Pa]", 6894.757293168},
        {0, "funt na stopę^2", "funt na cal^2", 1.0 / 144},
        {0, "tona na cal^2", "funt na cal^2", 2000},
        {0, "tona na stopę^2", "funt na stopę^2", 2000},
        // time
        {1, "doba", "godzina", 24},
        {1, "godzina", "minuta", 60},
        {1, "minuta", "sekunda", 60},
        {1, "rok", "doba", 365},
        // length: 1 inch = 2.54 cm; fathom 72 in, mile 63360 in, nautical mile 1852 m,
        // cable a tenth of it, cicero 12 Didot points of 0.376 mm
        {2, "cal [inch]", "centymert [cm]", 2.54},
        {2, "decymetr [dm]", "centymert [cm]", 10},
        {2, "metr [m]", "centymert [cm]", 100},
        {2, "kilomert [km]", "metr [m]", 1000},
        {2, "centymert [cm]", "milimert [mm]", 10},
        {2, "milimert [mm]", "mikromert", 1000},
        {2, "sążeń", "cal [inch]", 72},
        {2, "mila lądowa", "cal [inch]", 63360},
        {2, "mila morska [Mm]", "metr [m]", 1852},
        {2, "mila morska [Mm]", "kabel", 10},
        {2, "cycero", "milimert [mm]", 4.512},
        {2, "jard angielski", "stopa angielska [foot]", 3},
        // energy
        {3, "dżuj [J]", "erg [erg]", 1e7},
        {3, "kaloria [cal]", "dżuj [J]", 4.1868},
        {3, "kilkoaloria [kcal]", "kaloria [cal]", 1000},
        {3, "kilowatogodzina [kWh]", "dżuj [J]", 3.6e6},
        {3, "kilogramometr [kGm]", "dżuj [J]", 9.80665},
        {3, "megaelektronowolt [MeV]", "dżuj [J]", 1.602176634e-13},
        // counts
        {4, "gros", "sztuka", 144},
        {4, "kopa", "sztuka", 60},
        {4, "mendel", "sztuka", 15},
        {4, "ryza", "sztuka", 500},
        {4, "tuzin", "sztuka", 12},
        // information
        {5, "bajt [B]", "bit [b]", 8},
        {5, "kilobajt [kB]", "bajt [B]", 1024},
        {5, "megabajt [MB]", "kilobajt [kB]", 1024},
        {5, "gigabajt [GB]", "megabajt [MB]", 1024},
        {5, "terabajt [TB]", "gigabajt [GB]", 1024},
        {5, "petabajt [PB]", "terabajt [TB]", 1024},
        {5, "eksabajt [EB]", "petabajt [PB]", 1024},
        // angle: 1 grad = 54 minutes; a compass point is 11.25 degrees
        {6, "gradus", "minuta", 54},
        {6, "minuta", "sekunda", 60},
        {6, "stopień", "gradus", 10.0 / 9},
        {6, "radian", "gradus", 200 / std::numbers::pi},
        {6, "rumb", "gradus", 12.5},
        // mass: 1 hundredweight = 112 lb = 50.80234544 kg
        {7, "cetnar [cwt]", "kilogram [kg]", 50.80234544},
        {7, "kilogram [kg]", "gram [g]", 1000},
        {7, "gram [g]", "miligram [mg]", 1000},
        {7, "miligram [mg]", "mikrogram", 1000},
        {7, "mikrogram", "nanogram [ng]", 1000},
        {7, "nanogram [ng]", "pikogram [pg]", 1000},
        {7, "kwintal", "kilogram [kg]", 100},
        {7, "tona [t]", "kilogram [kg]", 1000},
        {7, "karat", "gram [g]", 0.2},
        {7, "uncja (aptekarska)", "drachma (aptekarska)", 8},
        // power: the metric horsepower is 735.49875 W
        {8, "kilokaloria na sekunde [kcal/s]", "wat [W]", 4186.8},
        {8, "kilowat [kW]", "wat [W]", 1000},
        {8, "koń mechaniczny [KM]", "wat [W]", 735.49875},
        // volume
        {9, "metr sześcienny [m^3]", "decymetr sześcienny [dm^3]", 1000},
        {9, "decymetr sześcienny [dm^3]", "centymetr sześcienny [ccm]", 1000},
        {9, "centymetr sześcienny [ccm]", "milimetr sześcienny [mm^3]", 1000},
        {9, "litr [l]", "mililitr [ml]", 1000},
        {9, "kubik", "litr [l]", 1000},
        {9, "tona rejestrowa [RT]", "stopa sześcienna [foot^3]", 100},
        {9, "galon amerykański", "uncja amerykańska", 128},
        // area: 1 acre = 4046.8564224 m^2
        {10, "akr [ac]", "metr kwadratowy [m^2]", 4046.8564224},
        {10, "ar [a]", "metr kwadratowy [m^2]", 100},
        {10, "hektar [ha]", "ar [a]", 100},
        {10, "kilometr kwadratowy [km^2]", "hektar [ha]", 100},
        {10, "metr kwadratowy [m^2]", "decymetr kwadratowy [dm^2]", 100},
        {10, "decymetr kwadratowy [dm^2]", "centymetr kwadratowy [cm^2]", 100},
        {10, "centymetr kwadratowy [cm^2]", "milimetr kwadratowy [mm^2]", 100},
        {10, "cal kwadratowy [inch^2]", "centymetr kwadratowy [cm^2]", 6.4516},
        {10, "jard kwadratowy [yard^2]", "stopa kwadratowa [foot^2]", 9},
        // prefixes
        {11, "tera [T]", "giga [G]", 1000},
        {11, "giga [G]", "mega [M]", 1000},
        {11, "mega [M]", "kilo [k]", 1000},
        {11, "kilo [k]", "hekto [h]", 10},
        {11, "hekto [h]", "deka [da]", 10},
        {11, "deka [da]", "jedność", 10},
        {11, "jedność", "decy [d]", 10},
        {11, "decy [d]", "centy [c]", 10},
        {11, "centy [c]", "mili [m]", 10},
        {11, "mili [m]", "mikro", 1000},
        {11, "mikro", "nano [n]", 1000},
        {11, "nano [n]", "piko [p]]", 1000},
        {11, "piko [p]]", "femto [f]", 1000},
        {11, "femto [f]", "atto [a]", 1000},
        // speed: the first cosmic speed taken as 7.91 km/s; 1 knot = 1852 m/h; 1 mph = 0.44704 m/s
        {12, "1 prędkość kosmiczna", "kilometr na sekundę [km/s]", 7.91},
        {12, "kilometr na sekundę [km/s]", "metr na sekundę [m/s]", 1000},
        {12, "metr na sekundę [m/s]", "kilometr na godzinę [km/h]", 3.6},
        {12, "węzeł [kn]", "metr na sekundę [m/s]", 1852.0 / 3600},
        {12, "mila na godzinę [mph]", "metr na sekundę [m/s]", 0.44704},
    };
    for (const Tie& t : ties) {
        // a factor counts how many of its unit make one of the kind's first unit
        const double a = po_nazwie(t.kind, t.a).mnoznik;
        // Since a factor counts units per reference unit, b's factor must be a's factor times
        // b_in_a. For atm (factor 1) and pascal (factor 101325) with b_in_a 101325, the ratio is
        // 101325 / (1·101325) = 1.
        const double b = po_nazwie(t.kind, t.b).mnoznik;
        // The message spells the tie out, as in "1 doba = 24 godzina", so a failure names the
        // relation that broke.
        EXPECT_NEAR(b / (a * t.b_in_a), 1.0, t.tolerance) << "1 " << t.a << " = " << t.b_in_a << " " << t.b;
    }
}

TEST(UnitTable, LookUpOutsideTheTableFindsNothing) {
    // Covers a negative kind, kind 14 past the last, a negative position, position 18 in kind 0
    // (which has 18 units, 0 to 17), position 5 in temperature's five and position 4 in power's
    // four.
    const std::pair<int, int> outside[] = {{-1, 0}, {14, 0}, {0, -1}, {0, 18}, {13, 5}, {8, 4}};
    for (const auto& [k, j] : outside) EXPECT_EQ(jednostka(k, j), nullptr) << k << "," << j;
    // The last valid position must still be found, so the bound check is not off by one in the
    // other direction.
    EXPECT_NE(jednostka(0, 17), nullptr);
}

}  // namespace
}  // namespace numerion::przelicznik
