#include "graphs_units/tabele_jednostek.h"

#include <array>
#include <concepts>
#include <numbers>

namespace numerion::przelicznik {
namespace {

using J = Jednostka;

// The definitions below are exact fractions, worked out by the compiler: an overflow, a
// division by zero or a factor that is not positive stops the build rather than give a
// wrong factor.
class Dokladnie {
public:
    template <std::integral T>
    constexpr Dokladnie(T n) : w_{n, 1, 0} {}  // implicit: a whole number is exact
    template <std::floating_point T>
    Dokladnie(T) = delete;  // a double is rounded already: write the decimal with _w

    static constexpr Dokladnie pi() { return Dokladnie(1, 1, 1); }
    constexpr const Wymierna& wymierna() const { return w_; }

    friend constexpr Dokladnie operator*(Dokladnie a, Dokladnie b) {
        // reduced crosswise first, so the products stay as small as the result
        const __int128 g1 = nwd(a.w_.licznik, b.w_.mianownik), g2 = nwd(b.w_.licznik, a.w_.mianownik);
        return Dokladnie(iloczyn(a.w_.licznik / g1, b.w_.licznik / g2), iloczyn(a.w_.mianownik / g2, b.w_.mianownik / g1),
                         a.w_.potega_pi + b.w_.potega_pi);
    }
    friend constexpr Dokladnie operator/(Dokladnie a, Dokladnie b) {
        if (b.w_.licznik == 0) throw "division by zero";
        const bool ujemny = b.w_.licznik < 0;
        return a * Dokladnie(ujemny ? -b.w_.mianownik : b.w_.mianownik, ujemny ? -b.w_.licznik : b.w_.licznik,
                             -b.w_.potega_pi);
    }

    // l / m · π^p with m > 0, reduced.
    constexpr Dokladnie(__int128 l, __int128 m, int p) : w_{} {
        const __int128 g = nwd(l, m);
        w_ = {l / g, m / g, p};
    }

private:
    static constexpr __int128 nwd(__int128 x, __int128 y) {
        if (x < 0) x = -x;
        while (y != 0) {
            const __int128 r = x % y;
            x = y;
            y = r;
        }
        return x == 0 ? 1 : x;
    }
    static constexpr __int128 iloczyn(__int128 x, __int128 y) {
        __int128 w = 0;
        if (__builtin_mul_overflow(x, y, &w)) throw "a factor beyond 128 bits";
        return w;
    }
    Wymierna w_;
};

// A decimal as written, exactly: 0.0254_w is 254/10000, 1.602176634e-13_w is
// 1602176634/10^22.
constexpr Dokladnie operator""_w(const char* tekst) {
    __int128 cyfry = 0;
    int wykladnik = 0;
    bool po_kropce = false;
    const char* p = tekst;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '\'') continue;
        if (*p == '.') {
            po_kropce = true;
            continue;
        }
        if (*p < '0' || *p > '9') throw "not a decimal";
        if (__builtin_mul_overflow(cyfry, 10, &cyfry)) throw "too many digits";
        cyfry += *p - '0';
        if (po_kropce) --wykladnik;
    }
    if (*p != '\0') {
        ++p;
        const bool ujemny = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int e = 0;
        for (; *p != '\0'; ++p) e = 10 * e + (*p - '0');
        wykladnik += ujemny ? -e : e;
    }
    __int128 potega = 1;
    for (int i = wykladnik < 0 ? -wykladnik : wykladnik; i > 0; --i)
        if (__builtin_mul_overflow(potega, 10, &potega)) throw "an exponent beyond 128 bits";
    return wykladnik < 0 ? Dokladnie(cyfry, potega, 0) : Dokladnie(cyfry, 1, 0) * Dokladnie(potega, 1, 0);
}

// A unit with its factor: the fraction, and the double nearest enough to it for estimates.
constexpr Jednostka j(std::u16string_view nazwa, Dokladnie czynnik) {
    const Wymierna w = czynnik.wymierna();
    if (w.licznik <= 0) throw "a factor is positive";
    double m = static_cast<double>(w.licznik) / static_cast<double>(w.mianownik);
    for (int p = w.potega_pi; p > 0; --p) m *= std::numbers::pi;
    for (int p = w.potega_pi; p < 0; ++p) m /= std::numbers::pi;
    return {nazwa, m, Skala::zadna, w};
}

constexpr Dokladnie pi = Dokladnie::pi();

// Definitions the kinds share: the international inch and pound, standard gravity.
constexpr Dokladnie cal_m = 0.0254_w;        // metres in an inch
constexpr Dokladnie funt_kg = 0.45359237_w;  // kilograms in a pound
constexpr Dokladnie g_n = 9.80665_w;         // m/s^2, so a kilogram-force is 9.80665 N

// A factor says how many of a unit make one of its kind's first unit: the first unit's
// size over the unit's size, both in one unit of measure.

// Pressures in pascals. The columns of mercury and of water have no exact definition: 760
// mm of mercury make the atmosphere, and an inch of it is 25.4 mm; an inch of water keeps
// its table factor, and a foot of water is 12 inches of it.
constexpr Dokladnie atm = 101325, at = 98066.5_w;
constexpr Dokladnie psi = funt_kg * g_n / (cal_m * cal_m);  // pound-force per square inch
constexpr Dokladnie tona_sila_na_cal2 = 2000 * psi;         // short ton-force per square inch
constexpr Dokladnie cal_wody = 407.189358624015_w;

constexpr J cisnienie[] = {
    j(u"atmosfera fizyczna [atm]", 1),
    j(u"atmosfera techniczna [at]", atm / at),
    j(u"bar [bar]", atm / 100000),
    j(u"cal słupa rtęci [imHg]", 760 / 25.4_w),
    j(u"cal słupa wody", cal_wody),
    j(u"cm słupa rtęci", 76),
    j(u"dyna na cm^2", atm * 10),
    j(u"funt na cal^2", atm / psi),
    j(u"funt na stopę^2", atm / (psi / 144)),
    j(u"gram na cm^2 [g/cm^2]", atm / (at / 1000)),
    j(u"hektopascal [hPa]", atm / 100),
    j(u"kilopascal [kPa]", atm / 1000),
    j(u"kg na cm^2", atm / at),
    j(u"mm słupa rtęci [mmHg]", 760),
    j(u"pascal [Pa]", atm),
    j(u"stopa słupa wody", cal_wody / 12),
    j(u"tona na cal^2", atm / tona_sila_na_cal2),
    j(u"tona na stopę^2", atm / (tona_sila_na_cal2 / 144)),
};

// A year of 365 days.
constexpr J czas[] = {
    j(u"doba", 1), j(u"godzina", 24), j(u"minuta", 24 * 60), j(u"rok", 1 / 365_w), j(u"sekunda", 24 * 60 * 60),
};

// Lengths in inches, or in metres over an inch's 0.0254. The Didot cicero is taken as
// 4.512 mm; the German geographical mile (7421.6 m) has no exact definition and keeps its
// table factor.
constexpr Dokladnie mila_morska_m = 1852;
constexpr Dokladnie au_m = 149597870700;
constexpr Dokladnie rok_swietlny_m = 9460730472580800;
constexpr Dokladnie parsek_m = 648000 / pi * au_m;
constexpr Dokladnie wiorsta_m = 1066.8_w;  // 500 sazhens of 7 feet
constexpr Dokladnie cycero_m = 0.004512_w;

constexpr J dlugosc[] = {
    j(u"cal [inch]", 1),
    j(u"centymert [cm]", 2.54_w),
    j(u"cycero", cal_m / cycero_m),
    j(u"decymetr [dm]", 0.254_w),
    j(u"jard angielski", 1 / 36_w),
    j(u"jednostka astronomiczna [AU]", cal_m / au_m),
    j(u"kabel", cal_m / (mila_morska_m / 10)),
    j(u"kilomert [km]", 2.54e-5_w),
    j(u"metr [m]", cal_m),
    j(u"mikromert", 25400),
    j(u"milimert [mm]", 25.4_w),
    j(u"mila geograficzna", 3.42244259997844e-06_w),
    j(u"mila lądowa", 1 / 63360_w),
    j(u"mila morska [Mm]", cal_m / mila_morska_m),
    j(u"parsek [pc]", cal_m / parsek_m),
    j(u"rok świetlny [ly]", cal_m / rok_swietlny_m),
    j(u"sążeń", 1 / 72_w),
    j(u"stopa angielska [foot]", 1 / 12_w),
    j(u"wiorsta", cal_m / wiorsta_m),
};

// Energies in joules: the international calorie.
constexpr J energia[] = {
    j(u"dżuj [J]", 1),
    j(u"erg [erg]", 10000000),
    j(u"kaloria [cal]", 1 / 4.1868_w),
    j(u"kilkoaloria [kcal]", 1 / 4186.8_w),
    j(u"kilowatogodzina [kWh]", 1 / 3600000_w),
    j(u"kilogramometr [kGm]", 1 / g_n),
    j(u"megaelektronowolt [MeV]", 1 / 1.602176634e-13_w),  // the elementary charge times 10^6 V
};

// Counts: a gross is 144.
constexpr J ilosc[] = {
    j(u"gros", 1),           j(u"kopa", 144 / 60_w), j(u"mendel", 144 / 15_w),
    j(u"ryza", 144 / 500_w), j(u"sztuka", 144),      j(u"tuzin", 144 / 12_w),
};

// Bits: a byte is 8, each larger unit 1024 of the one before.
constexpr Dokladnie kB_b = 8 * 1024;

constexpr J informacja[] = {
    j(u"bit [b]", 1),
    j(u"bajt [B]", 1 / 8_w),
    j(u"kilobajt [kB]", 1 / kB_b),
    j(u"megabajt [MB]", 1 / (kB_b * 1024)),
    j(u"gigabajt [GB]", 1 / (kB_b * 1024 * 1024)),
    j(u"terabajt [TB]", 1 / (kB_b * 1024 * 1024 * 1024)),
    j(u"petabajt [PB]", 1 / (kB_b * 1024 * 1024 * 1024 * 1024)),
    j(u"eksabajt [EB]", 1 / (kB_b * 1024 * 1024 * 1024 * 1024 * 1024)),
};

// A gradus is a 400th of a turn; a compass point (rumb) a 32nd.
constexpr J kat[] = {
    j(u"gradus", 1),
    j(u"minuta", 0.9_w * 60),
    j(u"radian", pi / 200),
    j(u"rumb", 32 / 400_w),
    j(u"sekunda", 0.9_w * 60 * 60),
    j(u"stopień", 0.9_w),
};

// Masses in kilograms, and the apothecaries' units in grains (7000 to the pound, so
// 64.79891 mg): the British hundredweight is 112 pounds.
constexpr Dokladnie cetnar_kg = 112 * funt_kg;
constexpr Dokladnie cetnar_granow = 112 * 7000;

constexpr J masa[] = {
    j(u"cetnar [cwt]", 1),
    j(u"drachma (aptekarska)", cetnar_granow / 60),
    j(u"funt angielski [Lb]", 112),
    j(u"funt (aptekarski) [lb]", cetnar_granow / 5760),
    j(u"gram [g]", cetnar_kg * 1000),
    j(u"gran (aptekarski)", cetnar_granow),
    j(u"karat", cetnar_kg * 1000 / 0.2_w),  // the metric carat
    j(u"kilogram [kg]", cetnar_kg),
    j(u"kwintal", cetnar_kg / 100),
    j(u"mikrogram", cetnar_kg * 1e9_w),
    j(u"miligram [mg]", cetnar_kg * 1e6_w),
    j(u"nanogram [ng]", cetnar_kg * 1e12_w),
    j(u"pikogram [pg]", cetnar_kg * 1e15_w),
    j(u"skrupuł (aptekarski)", cetnar_granow / 20),
    j(u"tona [t]", cetnar_kg / 1000),
    j(u"uncja [oz]", 112 * 16),
    j(u"uncja (aptekarska)", cetnar_granow / 480),
};

// Powers in watts: a kilocalorie a second is 4186.8 W, the metric horsepower 75 kgf m/s.
constexpr J moc[] = {
    j(u"kilokaloria na sekunde [kcal/s]", 1),
    j(u"kilowat [kW]", 4.1868_w),
    j(u"koń mechaniczny [KM]", 4186.8_w / (75 * g_n)),
    j(u"wat [W]", 4186.8_w),
};

// Volumes in litres: the barrel is 36 imperial gallons. The bottle (butla) has no exact
// definition: it stays the 2.274 l its factor was made from.
constexpr Dokladnie galon_angielski_l = 4.54609_w;
constexpr Dokladnie galon_amerykanski_l = 3.785411784_w;  // 231 cubic inches
constexpr Dokladnie barylka_l = 36 * galon_angielski_l;
constexpr Dokladnie cal3_l = 0.254_w * 0.254_w * 0.254_w;  // 0.254 dm to an inch
constexpr Dokladnie stopa3_l = 12 * 12 * 12 * cal3_l;

constexpr J objetosc[] = {
    j(u"baryłka", 1),
    j(u"buszel angielski", 36 / 8_w),
    j(u"buszel amerykański", barylka_l / (2150.42_w * cal3_l)),  // 2150.42 cubic inches
    j(u"butla", barylka_l / 2.274_w),
    j(u"cal sześcienny [inch^3]", barylka_l / cal3_l),
    j(u"centymetr sześcienny [ccm]", barylka_l * 1000),
    j(u"decymetr sześcienny [dm^3]", barylka_l),
    j(u"galon angielski", 36),
    j(u"galon amerykański", barylka_l / galon_amerykanski_l),
    j(u"jard sześcienny [yard^3]", barylka_l / (27 * stopa3_l)),
    j(u"kubik", barylka_l / 1000),
    j(u"kwarta angielska", 36 * 4),
    j(u"kwarta amerykańska", barylka_l / (galon_amerykanski_l / 4)),
    j(u"litr [l]", barylka_l),
    j(u"metr sześcienny [m^3]", barylka_l / 1000),
    j(u"mililitr [ml]", barylka_l * 1000),
    j(u"milimetr sześcienny [mm^3]", barylka_l * 1000000),
    j(u"stopa sześcienna [foot^3]", barylka_l / stopa3_l),
    j(u"tona rejestrowa [RT]", barylka_l / (100 * stopa3_l)),
    j(u"uncja amerykańska", barylka_l / (galon_amerykanski_l / 128)),
};

// Areas in square metres: the acre is 43,560 square feet. The morga has no exact
// definition: it stays the 5500 m^2 its factor was made from.
constexpr Dokladnie akr_m2 = 43560 * 0.3048_w * 0.3048_w;

constexpr J powierzchnia[] = {
    j(u"akr [ac]", 1),
    j(u"ar [a]", akr_m2 / 100),
    j(u"cal kwadratowy [inch^2]", 43560 * 144),
    j(u"centymetr kwadratowy [cm^2]", akr_m2 * 10000),
    j(u"decymetr kwadratowy [dm^2]", akr_m2 * 100),
    j(u"hektar [ha]", akr_m2 / 10000),
    j(u"jard kwadratowy [yard^2]", 43560 / 9_w),
    j(u"kilometr kwadratowy [km^2]", akr_m2 / 1000000),
    j(u"metr kwadratowy [m^2]", akr_m2),
    j(u"milimetr kwadratowy [mm^2]", akr_m2 * 1000000),
    j(u"morga", akr_m2 / 5500),
    j(u"stopa kwadratowa [foot^2]", 43560),
};

constexpr J prefix[] = {
    j(u"tera [T]", 1),      j(u"giga [G]", 1e3_w),   j(u"mega [M]", 1e6_w),  j(u"kilo [k]", 1e9_w),
    j(u"hekto [h]", 1e10_w), j(u"deka [da]", 1e11_w), j(u"jedność", 1e12_w),  j(u"decy [d]", 1e13_w),
    j(u"centy [c]", 1e14_w), j(u"mili [m]", 1e15_w),  j(u"mikro", 1e18_w),    j(u"nano [n]", 1e21_w),
    j(u"piko [p]]", 1e24_w), j(u"femto [f]", 1e27_w), j(u"atto [a]", 1e30_w),
};

// Speeds in metres a second: the first cosmic speed taken as 7.91 km/s. The other cosmic
// speeds (11.19, 16.7 and 130 km/s) have no exact definition and keep their table factors.
constexpr Dokladnie pierwsza_kosmiczna = 7910;

constexpr J predkosc[] = {
    j(u"1 prędkość kosmiczna", 1),
    j(u"2 prędkość kosmiczna", 0.706881143878463_w),
    j(u"3 prędkość kosmiczna", 0.473652694610778_w),
    j(u"4 prędkość kosmiczna", 0.0608461538461538_w),
    j(u"kilometr na godzinę [km/h]", pierwsza_kosmiczna * 3600 / 1000),
    j(u"kilometr na sekundę [km/s]", pierwsza_kosmiczna / 1000),
    j(u"metr na sekundę [m/s]", pierwsza_kosmiczna),
    j(u"mila na godzinę [mph]", pierwsza_kosmiczna / 0.44704_w),  // 1609.344 m an hour
    j(u"prędkosć światła [c]", pierwsza_kosmiczna / 299792458),
    j(u"węzeł [kn]", pierwsza_kosmiczna / (mila_morska_m / 3600)),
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
