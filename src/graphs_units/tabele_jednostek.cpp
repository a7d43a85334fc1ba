#include "graphs_units/tabele_jednostek.h"

#include <array>

namespace numerion::przelicznik {
namespace {

using J = Jednostka;

constexpr J cisnienie[] = {
    {u"atmosfera fizyczna [atm]", 1},
    {u"atmosfera techniczna [at]", 1.03322745279989},
    {u"bar [bar]", 1.01325},
    {u"cal słupa rtęci [imHg]", 29.9212598425197},
    {u"cal słupa wody", 407.189358624015},
    {u"cm słupa rtęci", 76},
    {u"dyna na cm^2", 1013250},
    {u"funt na cal^2", 14.69595},
    {u"funt na stopę^2", 2116.217},
    {u"gram na cm^2 [g/cm^2]", 1033.22745279989},
    {u"hektopascal [hPa]", 1013.25},
    {u"kilopascal [kPa]", 101.325},
    {u"kg na cm^2", 1.03322745279989},
    {u"mm słupa rtęci [mmHg]", 760},
    {u"pascal [Pa]", 101325},
    {u"stopa słupa wody", 33.910195767377},
    {u"tona na cal^2", 0.007347974},
    {u"tona na stopę^2", 1.058108},
};

constexpr J czas[] = {
    {u"doba", 1}, {u"godzina", 24}, {u"minuta", 1440}, {u"rok", 0.002739726}, {u"sekunda", 86400},
};

constexpr J dlugosc[] = {
    {u"cal [inch]", 1},
    {u"centymert [cm]", 2.54},
    {u"cycero", 5.62943262411348},
    {u"decymetr [dm]", 0.254},
    {u"jard angielski", 0.0277786891520938},
    {u"jednostka astronomiczna [AU]", 1.69788512565129e-13},
    {u"kabel", 0.000137149028077754},
    {u"kilomert [km]", 2.54e-05},
    {u"metr [m]", 0.0254},
    {u"mikromert", 25400},
    {u"milimert [mm]", 25.4},
    {u"mila geograficzna", 3.42244259997844e-06},
    {u"mila lądowa", 1.57828282828283e-05},
    {u"mila morska [Mm]", 1.37149028077754e-05},
    {u"parsek [pc]", 8.23071937783539e-19},
    {u"rok świetlny [ly]", 2.68484752391523e-18},
    {u"sążeń", 0.0138888888888889},
    {u"stopa angielska [foot]", 0.0833360674562814},
    {u"wiorsta", 2.38099701906672e-05},
};

constexpr J energia[] = {
    {u"dżuj [J]", 1},
    {u"erg [erg]", 10000000},
    {u"kaloria [cal]", 0.238845896627496},
    {u"kilkoaloria [kcal]", 0.000238845896627496},
    {u"kilowatogodzina [kWh]", 2.77777777777778e-07},
    {u"kilogramometr [kGm]", 0.101971621297793},
    {u"megaelektronowolt [MeV]", 6241509074460.76},
};

constexpr J ilosc[] = {
    {u"gros", 1}, {u"kopa", 2.4}, {u"mendel", 9.6}, {u"ryza", 0.288}, {u"sztuka", 144}, {u"tuzin", 12},
};

constexpr J informacja[] = {
    {u"bit [b]", 1},
    {u"bajt [B]", 0.125},
    {u"kilobajt [kB]", 0.0001220703125},
    {u"megabajt [MB]", 1.19209289550781e-07},
    {u"gigabajt [GB]", 1.16415321826935e-10},
    {u"terabajt [TB]", 1.13686837721616e-13},
    {u"petabajt [PB]", 1.11022302462516e-16},
    {u"eksabajt [EB]", 1.0842021724855e-19},
};

constexpr J kat[] = {
    {u"gradus", 1},  {u"minuta", 54},  {u"radian", 0.015707963267949},
    {u"rumb", 0.08}, {u"sekunda", 3240}, {u"stopień", 0.9},
};

constexpr J masa[] = {
    {u"cetnar [cwt]", 1},
    {u"drachma (aptekarska)", 13066.666495196},
    {u"funt angielski [Lb]", 111.999894495689},
    {u"funt (aptekarski) [lb]", 136.111094738049},
    {u"gram [g]", 50802.35},
    {u"gran (aptekarski)", 783986.882716049},
    {u"karat", 254011.75},
    {u"kilogram [kg]", 50.80235},
    {u"kwintal", 0.5080235},
    {u"mikrogram", 5.080235e+10},
    {u"miligram [mg]", 50802350},
    {u"nanogram [ng]", 5.080235e+13},
    {u"pikogram [pg]", 5.080235e+16},
    {u"skrupuł (aptekarski)", 39200},
    {u"tona [t]", 0.05080235},
    {u"uncja [oz]", 1791.99972627412},
    {u"uncja (aptekarska)", 1633.3333118995},
};

constexpr J moc[] = {
    {u"kilokaloria na sekunde [kcal/s]", 1},
    {u"kilowat [kW]", 4.1868},
    {u"koń mechaniczny [KM]", 5.69246378732799},
    {u"wat [W]", 4186.8},
};

constexpr J objetosc[] = {
    {u"baryłka", 1},
    {u"buszel angielski", 4.49987626825043},
    {u"buszel amerykański", 4.64430444406607},
    {u"butla", 71.9683377308707},
    {u"cal sześcienny [inch^3]", 9986.94086776103},
    {u"centymetr sześcienny [ccm]", 163656},
    {u"decymetr sześcienny [dm^3]", 163.656},
    {u"galon angielski", 36.0007919223916},
    {u"galon amerykański", 43.2380449141347},
    {u"jard sześcienny [yard^3]", 0.214041328799372},
    {u"kubik", 0.163656},
    {u"kwarta angielska", 144.06338028169},
    {u"kwarta amerykańska", 172.997885835095},
    {u"litr [l]", 163.656},
    {u"metr sześcienny [m^3]", 0.163656},
    {u"mililitr [ml]", 163656},
    {u"milimetr sześcienny [mm^3]", 163656000},
    {u"stopa sześcienna [foot^3]", 5.77942578662994},
    {u"tona rejestrowa [RT]", 0.0577942578662994},
    {u"uncja amerykańska", 5534.46974900925},
};

constexpr J powierzchnia[] = {
    {u"akr [ac]", 1},
    {u"ar [a]", 40.468564},
    {u"cal kwadratowy [inch^2]", 6272639.96527993},
    {u"centymetr kwadratowy [cm^2]", 40468564},
    {u"decymetr kwadratowy [dm^2]", 404685.64},
    {u"hektar [ha]", 0.40468564},
    {u"jard kwadratowy [yard^2]", 4840.15835426384},
    {u"kilometr kwadratowy [km^2]", 0.0040468564},
    {u"metr kwadratowy [m^2]", 4046.8564},
    {u"milimetr kwadratowy [mm^2]", 4.0468564e+09},
    {u"morga", 0.735792072727273},
    {u"stopa kwadratowa [foot^2]", 43561.4251883746},
};

constexpr J prefix[] = {
    {u"tera [T]", 1},     {u"giga [G]", 1000},  {u"mega [M]", 1000000}, {u"kilo [k]", 1000000000},
    {u"hekto [h]", 1e+10}, {u"deka [da]", 1e+11}, {u"jedność", 1e+12},   {u"decy [d]", 1e+13},
    {u"centy [c]", 1e+14}, {u"mili [m]", 1e+15},  {u"mikro", 1e+18},     {u"nano [n]", 1e+21},
    {u"piko [p]]", 1e+24}, {u"femto [f]", 1e+27}, {u"atto [a]", 1e+30},
};

constexpr J predkosc[] = {
    {u"1 prędkość kosmiczna", 1},
    {u"2 prędkość kosmiczna", 0.706881143878463},
    {u"3 prędkość kosmiczna", 0.473652694610778},
    {u"4 prędkość kosmiczna", 0.0608461538461538},
    {u"kilometr na godzinę [km/h]", 28476},
    {u"kilometr na sekundę [km/s]", 7.91},
    {u"metr na sekundę [m/s]", 7910},
    {u"mila na godzinę [mph]", 17694.1660701503},
    {u"prędkosć światła [c]", 2.63849602390991e-05},
    {u"węzeł [kn]", 15375.8099352052},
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
