// Every factor of the unit table against an independent reference of unit definitions:
// GNU units (the Debian package `units`), asked how many of each unit make one of its
// kind's first unit.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphs_units/tabele_jednostek.h"
#include "support/u16.h"

namespace numerion::przelicznik {
namespace {
using test::s;

struct Odpowiednik {
    const char* nazwa;  // as our lists show it
    const char* gnu;    // the same unit in GNU units' terms
    // Why the unit is not GNU's own of that name: it has no exact definition and is
    // checked against the size its factor stands for.
    const char* uwaga = nullptr;
};

struct Rodzaj {
    const char* nazwa;
    std::vector<Odpowiednik> jednostki;  // the first is the kind's first unit
};

const char* const bez_definicji = "no exact definition: the size the table's factor stands for";

const std::vector<Rodzaj> odpowiedniki = {
    {"ciśnienie",
     {{"atmosfera fizyczna [atm]", "atm"},
      {"atmosfera techniczna [at]", "at"},
      {"bar [bar]", "bar"},
      // GNU's mercury has a density; ours is 760 mm to the atmosphere, the torr
      {"cal słupa rtęci [imHg]", "25.4 torr", bez_definicji},
      {"cal słupa wody", "248.84 Pa", bez_definicji},
      {"cm słupa rtęci", "10 torr", bez_definicji},
      {"dyna na cm^2", "dyne/cm^2"},
      {"funt na cal^2", "psi"},
      {"funt na stopę^2", "lbf/ft^2"},
      {"gram na cm^2 [g/cm^2]", "gram force/cm^2"},
      {"hektopascal [hPa]", "hPa"},
      {"kilopascal [kPa]", "kPa"},
      {"kg na cm^2", "kgf/cm^2"},
      {"mm słupa rtęci [mmHg]", "torr", bez_definicji},
      {"pascal [Pa]", "Pa"},
      {"stopa słupa wody", "12 * 248.84 Pa", "no exact definition: 12 inches of water as the table has them"},
      {"tona na cal^2", "tonf/in^2"},
      {"tona na stopę^2", "tonf/ft^2"}}},
    {"czas", {{"doba", "day"}, {"godzina", "hour"}, {"minuta", "min"}, {"rok", "commonyear"}, {"sekunda", "s"}}},
    {"długość",
     {{"cal [inch]", "inch"},
      {"centymert [cm]", "cm"},
      {"cycero", "4.512 mm", bez_definicji},  // GNU's cicero is 12 Didot points of 0.376065 mm
      {"decymetr [dm]", "dm"},
      {"jard angielski", "yard"},
      {"jednostka astronomiczna [AU]", "au"},
      {"kabel", "cable"},
      {"kilomert [km]", "km"},
      {"metr [m]", "m"},
      {"mikromert", "micrometer"},
      {"milimert [mm]", "mm"},
      {"mila geograficzna", "7421.6 m", bez_definicji},  // the German one, 1/15 of an equator degree
      {"mila lądowa", "mile"},
      {"mila morska [Mm]", "nauticalmile"},
      // GNU takes au/tan(arcsec), 8e-12 longer than the IAU's 648000/π au
      {"parsek [pc]", "648000 au/pi"},
      {"rok świetlny [ly]", "lightyear"},
      {"sążeń", "fathom"},
      {"stopa angielska [foot]", "foot"},
      {"wiorsta", "verst"}}},
    {"energia",
     {{"dżuj [J]", "J"},
      {"erg [erg]", "erg"},
      {"kaloria [cal]", "cal_IT"},
      {"kilkoaloria [kcal]", "kcal_IT"},
      {"kilowatogodzina [kWh]", "kWh"},
      {"kilogramometr [kGm]", "kgf m"},
      {"megaelektronowolt [MeV]", "MeV"}}},
    {"ilość",
     {{"gros", "gross"},
      {"kopa", "60", "a count GNU has no name for"},
      {"mendel", "15", "a count GNU has no name for"},
      {"ryza", "ream"},
      {"sztuka", "1"},
      {"tuzin", "dozen"}}},
    {"informacja",
     {{"bit [b]", "bit"},
      {"bajt [B]", "byte"},
      {"kilobajt [kB]", "kibibyte"},
      {"megabajt [MB]", "mebibyte"},
      {"gigabajt [GB]", "gibibyte"},
      {"terabajt [TB]", "tebibyte"},
      {"petabajt [PB]", "pebibyte"},
      {"eksabajt [EB]", "exbibyte"}}},
    {"kąt",
     {{"gradus", "gon"},
      {"minuta", "arcmin"},
      {"radian", "radian"},
      {"rumb", "circle/32", "a compass point, which GNU has no name for"},
      {"sekunda", "arcsec"},
      {"stopień", "deg"}}},
    {"masa",
     {{"cetnar [cwt]", "brhundredweight"},
      {"drachma (aptekarska)", "apdram"},
      {"funt angielski [Lb]", "lb"},
      {"funt (aptekarski) [lb]", "appound"},
      {"gram [g]", "g"},
      {"gran (aptekarski)", "grain"},
      {"karat", "carat"},
      {"kilogram [kg]", "kg"},
      {"kwintal", "quintal"},
      {"mikrogram", "microgram"},
      {"miligram [mg]", "mg"},
      {"nanogram [ng]", "ng"},
      {"pikogram [pg]", "pg"},
      {"skrupuł (aptekarski)", "scruple"},
      {"tona [t]", "tonne"},
      {"uncja [oz]", "oz"},
      {"uncja (aptekarska)", "apounce"}}},
    {"moc",
     {{"kilokaloria na sekunde [kcal/s]", "kcal_IT/s"},
      {"kilowat [kW]", "kW"},
      {"koń mechaniczny [KM]", "metrichorsepower"},
      {"wat [W]", "W"}}},
    {"objętość",
     {{"baryłka", "brbarrel"},
      {"buszel angielski", "brbushel"},
      {"buszel amerykański", "usbushel"},
      {"butla", "2.274 l", bez_definicji},
      {"cal sześcienny [inch^3]", "in^3"},
      {"centymetr sześcienny [ccm]", "cm^3"},
      {"decymetr sześcienny [dm^3]", "dm^3"},
      {"galon angielski", "brgallon"},
      {"galon amerykański", "usgallon"},
      {"jard sześcienny [yard^3]", "yd^3"},
      {"kubik", "m^3"},
      {"kwarta angielska", "brquart"},
      {"kwarta amerykańska", "usquart"},
      {"litr [l]", "l"},
      {"metr sześcienny [m^3]", "m^3"},
      {"mililitr [ml]", "ml"},
      {"milimetr sześcienny [mm^3]", "mm^3"},
      {"stopa sześcienna [foot^3]", "ft^3"},
      {"tona rejestrowa [RT]", "registerton"},
      {"uncja amerykańska", "usfloz"}}},
    {"powierzchnia",
     {{"akr [ac]", "acre"},
      {"ar [a]", "are"},
      {"cal kwadratowy [inch^2]", "in^2"},
      {"centymetr kwadratowy [cm^2]", "cm^2"},
      {"decymetr kwadratowy [dm^2]", "dm^2"},
      {"hektar [ha]", "hectare"},
      {"jard kwadratowy [yard^2]", "yd^2"},
      {"kilometr kwadratowy [km^2]", "km^2"},
      {"metr kwadratowy [m^2]", "m^2"},
      {"milimetr kwadratowy [mm^2]", "mm^2"},
      {"morga", "5500 m^2", bez_definicji},
      {"stopa kwadratowa [foot^2]", "ft^2"}}},
    {"prefix",
     {{"tera [T]", "tera"},
      {"giga [G]", "giga"},
      {"mega [M]", "mega"},
      {"kilo [k]", "kilo"},
      {"hekto [h]", "hecto"},
      {"deka [da]", "deka"},
      {"jedność", "1"},
      {"decy [d]", "deci"},
      {"centy [c]", "centi"},
      {"mili [m]", "milli"},
      {"mikro", "micro"},
      {"nano [n]", "nano"},
      {"piko [p]]", "pico"},
      {"femto [f]", "femto"},
      {"atto [a]", "atto"}}},
    {"prędkość",
     {{"1 prędkość kosmiczna", "7.91 km/s", bez_definicji},
      {"2 prędkość kosmiczna", "11.19 km/s", bez_definicji},
      {"3 prędkość kosmiczna", "16.7 km/s", bez_definicji},
      {"4 prędkość kosmiczna", "130 km/s", bez_definicji},
      {"kilometr na godzinę [km/h]", "km/hour"},
      {"kilometr na sekundę [km/s]", "km/s"},
      {"metr na sekundę [m/s]", "m/s"},
      {"mila na godzinę [mph]", "mph"},
      {"prędkosć światła [c]", "c"},
      {"węzeł [kn]", "knot"}}},
};

// Runs GNU units once with a fixed argument vector and no shell, and gives each query's
// answer. A query is "(first unit)/(unit)": a number with no unit, which units prints
// alone when the line after it, the unit wanted, is empty. A query it cannot read answers
// with one line of its message, so the answers stay in step with the queries.
std::vector<std::string> odpowiedzi_gnu_units(const std::vector<std::string>& zapytania) {
    int do_units[2], z_units[2];
    if (pipe(do_units) != 0 || pipe(z_units) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, do_units[0], 0);
    posix_spawn_file_actions_adddup2(&akcje, z_units[1], 1);
    posix_spawn_file_actions_adddup2(&akcje, z_units[1], 2);
    for (int fd : {do_units[0], do_units[1], z_units[0], z_units[1]}) posix_spawn_file_actions_addclose(&akcje, fd);
    // the C locale writes a point; no home, so no personal units file changes a definition
    std::string sciezka = std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    std::array<char*, 3> srodowisko = {sciezka.data(), const_cast<char*>("LC_ALL=C"), nullptr};
    std::array<char*, 5> argumenty = {const_cast<char*>("units"), const_cast<char*>("--terse"),
                                      const_cast<char*>("--output-format"), const_cast<char*>("%.17g"), nullptr};
    pid_t pid = 0;
    const int blad = posix_spawnp(&pid, "units", &akcje, nullptr, argumenty.data(), srodowisko.data());
    posix_spawn_file_actions_destroy(&akcje);
    close(do_units[0]);
    close(z_units[1]);
    if (blad != 0) {
        close(do_units[1]);
        close(z_units[0]);
        throw std::runtime_error(std::string("GNU units cannot be run (") + std::strerror(blad) +
                                 "): install the Debian package units, as scripts/install-deps does");
    }
    std::string wejscie;
    for (const std::string& z : zapytania) wejscie += z + "\n\n";
    // a few kilobytes each way, well within a pipe's buffer, so no side waits on the other
    for (std::size_t zapisane = 0; zapisane < wejscie.size();) {
        const ssize_t n = write(do_units[1], wejscie.data() + zapisane, wejscie.size() - zapisane);
        if (n <= 0 && errno != EINTR) break;
        if (n > 0) zapisane += static_cast<std::size_t>(n);
    }
    close(do_units[1]);
    std::string wyjscie;
    char bufor[4096];
    for (;;) {
        const ssize_t n = read(z_units[0], bufor, sizeof bufor);
        if (n > 0) wyjscie.append(bufor, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(z_units[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    std::vector<std::string> linie;
    for (std::size_t p = 0; p < wyjscie.size();) {
        const std::size_t koniec = wyjscie.find('\n', p);
        linie.push_back(wyjscie.substr(p, koniec - p));
        if (koniec == std::string::npos) break;
        p = koniec + 1;
    }
    return linie;
}

const Jednostka* po_nazwie(const RodzajJednostek& rodzaj, std::string_view nazwa) {
    for (const Jednostka& j : rodzaj.jednostki)
        if (s(j.nazwa) == nazwa) return &j;
    return nullptr;
}

TEST(UnitTableAgainstGnuUnits, EveryFactorToTwelveSignificantDigits) {
    // every unit of every kind with a factor has its counterpart, and only those
    const auto rodzaje = rodzaje_jednostek();
    ASSERT_EQ(odpowiedniki.size(), rodzaje.size() - 1) << "all kinds but the temperatures";
    std::vector<std::string> zapytania;
    std::vector<std::pair<const Odpowiednik*, const Jednostka*>> pary;
    for (std::size_t k = 0; k < odpowiedniki.size(); ++k) {
        const Rodzaj& r = odpowiedniki[k];
        ASSERT_EQ(s(rodzaje[k].nazwa), r.nazwa);
        ASSERT_EQ(r.jednostki.size(), rodzaje[k].jednostki.size()) << r.nazwa;
        ASSERT_EQ(s(rodzaje[k].jednostki[0].nazwa), r.jednostki[0].nazwa) << r.nazwa;
        for (const Odpowiednik& o : r.jednostki) {
            const Jednostka* j = po_nazwie(rodzaje[k], o.nazwa);
            ASSERT_NE(j, nullptr) << r.nazwa << ": " << o.nazwa;
            zapytania.push_back("(" + std::string(r.jednostki[0].gnu) + ")/(" + o.gnu + ")");
            pary.emplace_back(&o, j);
        }
    }
    const std::vector<std::string> odpowiedzi = odpowiedzi_gnu_units(zapytania);
    ASSERT_EQ(odpowiedzi.size(), zapytania.size()) << "GNU units answered otherwise than asked";
    for (std::size_t i = 0; i < zapytania.size(); ++i) {
        const auto& [o, j] = pary[i];
        const std::string& odpowiedz = odpowiedzi[i];
        double gnu = 0;
        const auto [koniec, blad] = std::from_chars(odpowiedz.data(), odpowiedz.data() + odpowiedz.size(), gnu);
        ASSERT_TRUE(blad == std::errc() && koniec == odpowiedz.data() + odpowiedz.size() && gnu > 0)
            << zapytania[i] << ": GNU units answered \"" << odpowiedz << "\"";
        EXPECT_NEAR(j->mnoznik / gnu, 1.0, 1e-12)
            << o->nazwa << " = " << o->gnu << (o->uwaga ? std::string(" (") + o->uwaga + ")" : std::string())
            << ": ours " << std::setprecision(17) << j->mnoznik << ", GNU units " << odpowiedz;
    }
}

}  // namespace
}  // namespace numerion::przelicznik
