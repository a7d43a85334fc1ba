// The unit table: kinds, names and factors as the lists show and the conversion uses them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "graphs_units/tabele_jednostek.h"
#include "support/u16.h"

namespace numerion::przelicznik {
namespace {
using test::s;

const Jednostka& po_nazwie(int k, std::string_view nazwa) {
    for (const Jednostka& j : rodzaje_jednostek()[static_cast<std::size_t>(k)].jednostki)
        if (s(j.nazwa) == nazwa) return j;
    throw std::out_of_range(std::string(nazwa));
}

TEST(UnitTable, FourteenKindsInListOrderWithTheirUnitCounts) {
    const std::pair<const char*, std::size_t> kinds[] = {
        {"ciśnienie", 18}, {"czas", 5},     {"długość", 19},     {"energia", 7},   {"ilość", 6},
        {"informacja", 8}, {"kąt", 6},      {"masa", 17},        {"moc", 4},       {"objętość", 20},
        {"powierzchnia", 12}, {"prefix", 15}, {"prędkość", 10}, {"temperatura", 5}};
    ASSERT_EQ(rodzaje_jednostek().size(), 14u);
    std::size_t total = 0;
    for (std::size_t k = 0; k < 14; ++k) {
        EXPECT_EQ(s(rodzaje_jednostek()[k].nazwa), kinds[k].first);
        EXPECT_EQ(rodzaje_jednostek()[k].jednostki.size(), kinds[k].second) << kinds[k].first;
        total += rodzaje_jednostek()[k].jednostki.size();
    }
    EXPECT_EQ(total, 152u);
}

TEST(UnitTable, NamesAreShownExactlyAsWritten) {
    // the lists' own spellings, slips included
    const std::pair<int, const char*> names[] = {
        {0, "cal słupa rtęci [imHg]"}, {1, "sekunda"},        {2, "centymert [cm]"},   {2, "sążeń"},
        {3, "kilkoaloria [kcal]"},     {5, "eksabajt [EB]"},  {6, "stopień"},          {7, "skrupuł (aptekarski)"},
        {8, "kilokaloria na sekunde [kcal/s]"}, {9, "uncja amerykańska"}, {10, "morga"}, {11, "piko [p]]"},
        {12, "prędkosć światła [c]"},  {13, "Cejsjusz [C]"},  {13, "Rankin [Rank]"}};
    for (const auto& [k, name] : names) EXPECT_NO_THROW(po_nazwie(k, name)) << name;
    EXPECT_EQ(s(jednostka(1, 3)->nazwa), "rok");
    EXPECT_EQ(s(jednostka(13, 0)->nazwa), "Kelwin [K]");
}

TEST(UnitTable, EveryFactorUnitHasAPositiveFactorAndEachKindStartsAtOne) {
    for (std::size_t k = 0; k < 13; ++k) {
        const auto jednostki = rodzaje_jednostek()[k].jednostki;
        EXPECT_EQ(jednostki[0].mnoznik, 1.0) << k;
        std::set<std::u16string_view> seen;
        for (const Jednostka& j : jednostki) {
            EXPECT_TRUE(std::isfinite(j.mnoznik) && j.mnoznik > 0) << s(j.nazwa);
            EXPECT_EQ(j.skala, Skala::zadna) << s(j.nazwa);
            EXPECT_TRUE(seen.insert(j.nazwa).second) << "twice in one list: " << s(j.nazwa);
        }
    }
    for (const Jednostka& j : rodzaje_jednostek()[13].jednostki) EXPECT_NE(j.skala, Skala::zadna) << s(j.nazwa);
}

TEST(UnitTable, FactorsThatDisagreedWithTheirUnitsAreCorrect) {
    const std::tuple<int, const char*, double> factors[] = {
        {0, "cal słupa rtęci [imHg]", 29.9212598425197},
        {0, "mm słupa rtęci [mmHg]", 760},
        {0, "cm słupa rtęci", 76},
        {0, "gram na cm^2 [g/cm^2]", 1033.22745279989},
        {3, "megaelektronowolt [MeV]", 6241509074460.76},
        {7, "skrupuł (aptekarski)", 39200},
        {12, "3 prędkość kosmiczna", 0.473652694610778},
        {12, "węzeł [kn]", 15375.8099352052},
        {12, "mila na godzinę [mph]", 17694.1660701503},
        {6, "rumb", 0.08},
        {2, "mila geograficzna", 3.42244259997844e-06},
        {8, "kilowat [kW]", 4.1868},
        {8, "wat [W]", 4186.8},
        {8, "koń mechaniczny [KM]", 5.69246378732799},
    };
    for (const auto& [k, name, factor] : factors) EXPECT_EQ(po_nazwie(k, name).mnoznik, factor) << name;
}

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
    EXPECT_NE(po_nazwie(12, "prędkosć światła [c]").mnoznik, po_nazwie(12, "węzeł [kn]").mnoznik);
    EXPECT_NE(po_nazwie(7, "kilogram [kg]").mnoznik, po_nazwie(7, "skrupuł (aptekarski)").mnoznik);
}

TEST(UnitTable, LookUpOutsideTheTableFindsNothing) {
    const std::pair<int, int> outside[] = {{-1, 0}, {14, 0}, {0, -1}, {0, 18}, {13, 5}, {8, 4}};
    for (const auto& [k, j] : outside) EXPECT_EQ(jednostka(k, j), nullptr) << k << "," << j;
    EXPECT_NE(jednostka(0, 17), nullptr);
}

}  // namespace
}  // namespace numerion::przelicznik
