#include "graphs_units/tabele_jednostek.h"

#include <array>
#include <numbers>

namespace numerion::przelicznik {
namespace {

using J = Jednostka;

// Definitions the kinds share: the international inch and pound, standard gravity.
constexpr double cal_m = 0.0254;        // metres in an inch
constexpr double funt_kg = 0.45359237;  // kilograms in a pound
constexpr double g_n = 9.80665;         // m/s^2, so a kilogram-force is 9.80665 N

// A factor says how many of a unit make one of its kind's first unit: the first unit's
// size over the unit's size, both in one unit of measure.

// Pressures in pascals. The columns of mercury and of water have no exact definition and
// keep their factors (760 mm of mercury to the atmosphere).
constexpr double atm = 101325, at = 98066.5;
constexpr double psi = funt_kg * g_n / (cal_m * cal_m);  // pound-force per square inch
constexpr double tona_sila_na_cal2 = 2000 * psi;         // short ton-force per square inch

constexpr J cisnienie[] = {
    {u"atmosfera fizyczna [atm]", 1},
    {u"atmosfera techniczna [at]", atm / at},
    {u"bar [bar]", atm / 1e5},
    {u"cal słupa rtęci [imHg]", 29.9212598425197},
    {u"cal słupa wody", 407.189358624015},
    {u"cm słupa rtęci", 76},
    {u"dyna na cm^2", atm * 10},
    {u"funt na cal^2", atm / psi},
    {u"funt na stopę^2", atm / (psi / 144)},
    {u"gram na cm^2 [g/cm^2]", atm / (at / 1000)},
    {u"hektopascal [hPa]", atm / 100},
    {u"kilopascal [kPa]", atm / 1000},
    {u"kg na cm^2", atm / at},
    {u"mm słupa rtęci [mmHg]", 760},
    {u"pascal [Pa]", atm},
    {u"stopa słupa wody", 33.910195767377},
    {u"tona na cal^2", atm / tona_sila_na_cal2},
    {u"tona na stopę^2", atm / (tona_sila_na_cal2 / 144)},
};

// A year of 365 days.
constexpr J czas[] = {
    {u"doba", 1}, {u"godzina", 24}, {u"minuta", 24 * 60}, {u"rok", 1.0 / 365}, {u"sekunda", 24 * 60 * 60},
};

// Lengths in inches, or in metres over an inch's 0.0254. The Didot cicero (4.512 mm) and
// the German geographical mile (7421.6 m) have no exact definition and keep their factors.
constexpr double mila_morska_m = 1852;
constexpr double au_m = 149597870700;
constexpr double rok_swietlny_m = 9460730472580800;
constexpr double parsek_m = 648000 / std::numbers::pi * au_m;
constexpr double wiorsta_m = 1066.8;  // 500 sazhens of 7 feet

constexpr J dlugosc[] = {
    {u"cal [inch]", 1},
    {u"centymert [cm]", 2.54},
    {u"cycero", 5.62943262411348},
    {u"decymetr [dm]", 0.254},
    {u"jard angielski", 1.0 / 36},
    {u"jednostka astronomiczna [AU]", cal_m / au_m},
    {u"kabel", cal_m / (mila_morska_m / 10)},
    {u"kilomert [km]", 2.54e-5},
    {u"metr [m]", cal_m},
    {u"mikromert", 25400},
    {u"milimert [mm]", 25.4},
    {u"mila geograficzna", 3.42244259997844e-06},
    {u"mila lądowa", 1.0 / 63360},
    {u"mila morska [Mm]", cal_m / mila_morska_m},
    {u"parsek [pc]", cal_m / parsek_m},
    {u"rok świetlny [ly]", cal_m / rok_swietlny_m},
    {u"sążeń", 1.0 / 72},
    {u"stopa angielska [foot]", 1.0 / 12},
    {u"wiorsta", cal_m / wiorsta_m},
};

// Energies in joules: the international calorie.
constexpr J energia[] = {
    {u"dżuj [J]", 1},
    {u"erg [erg]", 1e7},
    {u"kaloria [cal]", 1 / 4.1868},
    {u"kilkoaloria [kcal]", 1 / 4186.8},
    {u"kilowatogodzina [kWh]", 1 / 3.6e6},
    {u"kilogramometr [kGm]", 1 / g_n},
    {u"megaelektronowolt [MeV]", 1 / 1.602176634e-13},  // the elementary charge times 10^6 V
};

// Counts: a gross is 144.
constexpr J ilosc[] = {
    {u"gros", 1},           {u"kopa", 144.0 / 60}, {u"mendel", 144.0 / 15},
    {u"ryza", 144.0 / 500}, {u"sztuka", 144},      {u"tuzin", 144.0 / 12},
};

// Bits: a byte is 8, each larger unit 1024 of the one before.
constexpr double kB_b = 8 * 1024.0;

constexpr J informacja[] = {
    {u"bit [b]", 1},
    {u"bajt [B]", 1.0 / 8},
    {u"kilobajt [kB]", 1 / kB_b},
    {u"megabajt [MB]", 1 / (kB_b * 1024)},
    {u"gigabajt [GB]", 1 / (kB_b * 1024 * 1024)},
    {u"terabajt [TB]", 1 / (kB_b * 1024 * 1024 * 1024)},
    {u"petabajt [PB]", 1 / (kB_b * 1024 * 1024 * 1024 * 1024)},
    {u"eksabajt [EB]", 1 / (kB_b * 1024 * 1024 * 1024 * 1024 * 1024)},
};

// A gradus is a 400th of a turn; a compass point (rumb) a 32nd.
constexpr J kat[] = {
    {u"gradus", 1},
    {u"minuta", 0.9 * 60},
    {u"radian", std::numbers::pi / 200},
    {u"rumb", 32.0 / 400},
    {u"sekunda", 0.9 * 60 * 60},
    {u"stopień", 0.9},
};

// Masses in kilograms, and the apothecaries' units in grains (7000 to the pound, so
// 64.79891 mg): the British hundredweight is 112 pounds.
constexpr double cetnar_kg = 112 * funt_kg;
constexpr double cetnar_granow = 112 * 7000;

constexpr J masa[] = {
    {u"cetnar [cwt]", 1},
    {u"drachma (aptekarska)", cetnar_granow / 60},
    {u"funt angielski [Lb]", 112},
    {u"funt (aptekarski) [lb]", cetnar_granow / 5760},
    {u"gram [g]", cetnar_kg * 1e3},
    {u"gran (aptekarski)", cetnar_granow},
    {u"karat", cetnar_kg * 1e3 / 0.2},  // the metric carat
    {u"kilogram [kg]", cetnar_kg},
    {u"kwintal", cetnar_kg / 100},
    {u"mikrogram", cetnar_kg * 1e9},
    {u"miligram [mg]", cetnar_kg * 1e6},
    {u"nanogram [ng]", cetnar_kg * 1e12},
    {u"pikogram [pg]", cetnar_kg * 1e15},
    {u"skrupuł (aptekarski)", cetnar_granow / 20},
    {u"tona [t]", cetnar_kg / 1000},
    {u"uncja [oz]", 112 * 16},
    {u"uncja (aptekarska)", cetnar_granow / 480},
};

// Powers in watts: a kilocalorie a second is 4186.8 W, the metric horsepower 735.49875 W.
constexpr J moc[] = {
    {u"kilokaloria na sekunde [kcal/s]", 1},
    {u"kilowat [kW]", 4.1868},
    {u"koń mechaniczny [KM]", 4186.8 / (75 * g_n)},
    {u"wat [W]", 4186.8},
};

// Volumes in litres: the barrel is 36 imperial gallons. The bottle (butla) has no exact
// definition: it stays the 2.274 l its factor was made from.
constexpr double galon_angielski_l = 4.54609;
constexpr double galon_amerykanski_l = 3.785411784;  // 231 cubic inches
constexpr double barylka_l = 36 * galon_angielski_l;
constexpr double cal3_l = 0.254 * 0.254 * 0.254;  // 0.254 dm to an inch
constexpr double stopa3_l = 12 * 12 * 12 * cal3_l;

constexpr J objetosc[] = {
    {u"baryłka", 1},
    {u"buszel angielski", 36.0 / 8},
    {u"buszel amerykański", barylka_l / (2150.42 * cal3_l)},  // 2150.42 cubic inches
    {u"butla", barylka_l / 2.274},
    {u"cal sześcienny [inch^3]", barylka_l / cal3_l},
    {u"centymetr sześcienny [ccm]", barylka_l * 1000},
    {u"decymetr sześcienny [dm^3]", barylka_l},
    {u"galon angielski", 36},
    {u"galon amerykański", barylka_l / galon_amerykanski_l},
    {u"jard sześcienny [yard^3]", barylka_l / (27 * stopa3_l)},
    {u"kubik", barylka_l / 1000},
    {u"kwarta angielska", 36 * 4},
    {u"kwarta amerykańska", barylka_l / (galon_amerykanski_l / 4)},
    {u"litr [l]", barylka_l},
    {u"metr sześcienny [m^3]", barylka_l / 1000},
    {u"mililitr [ml]", barylka_l * 1000},
    {u"milimetr sześcienny [mm^3]", barylka_l * 1e6},
    {u"stopa sześcienna [foot^3]", barylka_l / stopa3_l},
    {u"tona rejestrowa [RT]", barylka_l / (100 * stopa3_l)},
    {u"uncja amerykańska", barylka_l / (galon_amerykanski_l / 128)},
};

// Areas in square metres: the acre is 43,560 square feet. The morga has no exact
// definition: it stays the 5500 m^2 its factor was made from.
constexpr double akr_m2 = 43560 * 0.3048 * 0.3048;

constexpr J powierzchnia[] = {
    {u"akr [ac]", 1},
    {u"ar [a]", akr_m2 / 100},
    {u"cal kwadratowy [inch^2]", 43560 * 144},
    {u"centymetr kwadratowy [cm^2]", akr_m2 * 1e4},
    {u"decymetr kwadratowy [dm^2]", akr_m2 * 100},
    {u"hektar [ha]", akr_m2 / 1e4},
    {u"jard kwadratowy [yard^2]", 43560.0 / 9},
    {u"kilometr kwadratowy [km^2]", akr_m2 / 1e6},
    {u"metr kwadratowy [m^2]", akr_m2},
    {u"milimetr kwadratowy [mm^2]", akr_m2 * 1e6},
    {u"morga", akr_m2 / 5500},
    {u"stopa kwadratowa [foot^2]", 43560},
};

constexpr J prefix[] = {
    {u"tera [T]", 1},     {u"giga [G]", 1000},  {u"mega [M]", 1000000}, {u"kilo [k]", 1000000000},
    {u"hekto [h]", 1e+10}, {u"deka [da]", 1e+11}, {u"jedność", 1e+12},   {u"decy [d]", 1e+13},
    {u"centy [c]", 1e+14}, {u"mili [m]", 1e+15},  {u"mikro", 1e+18},     {u"nano [n]", 1e+21},
    {u"piko [p]]", 1e+24}, {u"femto [f]", 1e+27}, {u"atto [a]", 1e+30},
};

// Speeds in metres a second: the first cosmic speed taken as 7.91 km/s. The other cosmic
// speeds (11.19, 16.7 and 130 km/s) have no exact definition and keep their factors.
constexpr double pierwsza_kosmiczna = 7910;

constexpr J predkosc[] = {
    {u"1 prędkość kosmiczna", 1},
    {u"2 prędkość kosmiczna", 0.706881143878463},
    {u"3 prędkość kosmiczna", 0.473652694610778},
    {u"4 prędkość kosmiczna", 0.0608461538461538},
    {u"kilometr na godzinę [km/h]", pierwsza_kosmiczna * 3600 / 1000},
    {u"kilometr na sekundę [km/s]", pierwsza_kosmiczna / 1000},
    {u"metr na sekundę [m/s]", pierwsza_kosmiczna},
    {u"mila na godzinę [mph]", pierwsza_kosmiczna / 0.44704},  // 1609.344 m an hour
    {u"prędkosć światła [c]", pierwsza_kosmiczna / 299792458},
    {u"węzeł [kn]", pierwsza_kosmiczna / (mila_morska_m / 3600)},
};

constexpr J temperatura[] = {
    {.nazwa = u"Kelwin [K]", .skala = Skala::kelwin},
    {.nazwa = u"Cejsjusz [C]", .skala = Skala::celsjusz},
    {.nazwa = u"Fahrenheit [F]", .skala = Skala::fahrenheit},
    {.nazwa = u"Reaumur [R]", .skala = Skala::reaumur},
    {.nazwa = u"Rankin [Rank]", .skala = Skala::rankine},
};

constexpr std::array<RodzajJednostek, 14> rodzaje = {{
    {u"ciśnienie", cisnienie},
    {u"czas", czas},
    {u"długość", dlugosc},
    {u"energia", energia},
    {u"ilość", ilosc},
    {u"informacja", informacja},
    {u"kąt", kat},
    {u"masa", masa},
    {u"moc", moc},
    {u"objętość", objetosc},
    {u"powierzchnia", powierzchnia},
    {u"prefix", prefix},
    {u"prędkość", predkosc},
    {u"temperatura", temperatura},
}};

}  // namespace

std::span<const RodzajJednostek> rodzaje_jednostek() { return rodzaje; }

const Jednostka* jednostka(int k, int j) {
    if (k < 0 || k >= static_cast<int>(rodzaje.size())) return nullptr;
    const std::span<const Jednostka> jednostki = rodzaje[static_cast<std::size_t>(k)].jednostki;
    if (j < 0 || j >= static_cast<int>(jednostki.size())) return nullptr;
    return &jednostki[static_cast<std::size_t>(j)];
}

}  // namespace numerion::przelicznik
