/*
 * Keeps the built-in catalog as constexpr tables in an anonymous namespace and hands them out as
 * spans over those static arrays, which live for the whole run. A figure is tied to the figure
 * list by numer, the index of its name in pozycje_figur, so figura finds it by a linear scan and
 * wzor_geometrii then checks a 0-based quantity position against that figure's span. Each record's
 * letters name the panel rows its body needs, in row order, so the panel shows exactly the
 * variables that record uses.
 */
#include "formulas/katalog.h"

#include <array>

namespace numerion::formulas {
namespace {

using W = Wzor;

// The two category lists match at every index except 3, where the main window has the quadratic
// function and the editor has "inne".
constexpr std::array<std::u16string_view, 5> glowne = {
    u"ZAKOŃCZ", u"geometria", u"trygonometria", u"funkcja kwadratowa", u"własne wzory"};
constexpr std::array<std::u16string_view, 5> edytora = {
    u"ZAKOŃCZ", u"geometria", u"trygonometria", u"inne", u"własne wzory"};

// Indices 0 and 11 are headings and 10 is the empty spacer; the figures occupy 1 to 9 and 12 to
// 22.
constexpr std::array<std::u16string_view, 23> pozycje_figur = {
    u"F. PŁASKIE:", u"trójkąt", u"t. równoboczny", u"kwadrat", u"prostokąt",
    u"równoległobok", u"romb", u"trapez", u"koło", u"okrąg", u"", u"F. PRZESTRZENNE:",
    u"sześcian", u"prostopadłościan", u"ostrosłup", u"ostrosłup praw. trójkątny",
    u"ostrosłup praw. czworokątny", u"graniastosłup", u"graniastosłup praw. trójkątny",
    u"graniastosłup praw. czworokątny", u"stożek", u"walec", u"kula"};

// A square root is written "V" in front of its radicand in these bodies.
constexpr W trojkat[] = {
    {u"pole powierzchni", u"1/2*a*h", u"ah"},
    {u"obwód", u"a+b+c", u"abc"}};
// Letters give the rows in their own order: "a" here gives a single row "a=", while trapez's "abh"
// gives the rows a=, b= and h=.
constexpr W rownoboczny[] = {
    {u"pole powierzchni", u"(a^2*V3)/4", u"a"},
    {u"obwód", u"3*a", u"a"},
    {u"wysokość", u"(a*V3)/2", u"a"}};
constexpr W kwadrat[] = {
    {u"pole powierzchni", u"a^2", u"a"},
    {u"obwód", u"a*4", u"a"},
    {u"pzekątna", u"a*V2", u"a"}};  // the item is spelt so in the list
constexpr W prostokat[] = {
    {u"pole powierzchni", u"a*b", u"ab"},
    {u"obwód", u"2*a+2*b", u"ab"},
    {u"przekątna", u"V(a^2+b^2)", u"ab"}};
constexpr W rownoleglobok[] = {
    {u"pole powierzchni", u"a*h", u"ah"},
    {u"obwód", u"2*a+2*b", u"ab"}};
constexpr W romb[] = {
    {u"pole powierzchni 1", u"a*h", u"ah"},
    {u"pole powierzchni 2", u"1/2*w*z", u"wz"},
    {u"obwód", u"a*4", u"a"}};
constexpr W trapez[] = {
    {u"pole powierzchni", u"1/2*(a+b)*h", u"abh"},
    {u"obwód", u"a+b+c+d", u"abcd"}};
// kolo repeats okrag's four records after its own area, so one quantity sits at different
// positions: "obwód 1" is position 1 in kolo but 0 in okrag.
constexpr W kolo[] = {
    {u"pole powierzchni", u"PI*r^2", u"r"},
    {u"obwód 1", u"2*PI*r", u"r"},
    {u"obwód 2", u"PI*d", u"d"},
    {u"promień", u"1/2*d", u"d"},
    {u"średnica", u"r*2", u"r"}};
constexpr W okrag[] = {
    {u"obwód 1", u"2*PI*r", u"r"},
    {u"obwód 2", u"PI*d", u"d"},
    {u"promień", u"1/2*d", u"d"},
    {u"średnica", u"r*2", u"r"}};
constexpr W szescian[] = {
    {u"pole całkowite", u"a^2*6", u"a"},
    {u"pole boczne", u"a^2*4", u"a"},
    {u"pole podstawy", u"a^2", u"a"},
    {u"suma długości krawędzi", u"a*12", u"a"},
    {u"objętość", u"a^3", u"a"},
    {u"przekątna", u"V((a*V2)^2+a^2)", u"a"}};
// Letters follow each record and not the figure: this figure's wysokość needs v and p, not a, b
// and c.
constexpr W prostopadloscian[] = {
    {u"pole całkowite", u"2*a*b+2*a*c+2*b*c", u"abc"},
    {u"pole boczne", u"2*a*b+2*a*c", u"abc"},
    {u"pole podstawy", u"b*c", u"bc"},
    {u"suma długości krawędzi", u"4*a+4*b+4*c", u"abc"},
    {u"objętość", u"a*b*c", u"abc"},
    {u"przekątna", u"V(a^2+b^2+c^2)", u"abc"},
    {u"wysokość", u"v/p", u"vp"}};
constexpr W ostroslup[] = {
    {u"objętość", u"1/3*p*h", u"ph"},
    {u"pole podstawy", u"3*v/h", u"vh"},
    {u"wysokość", u"3*v/p", u"vp"}};
constexpr W ostroslup3[] = {
    {u"objętość", u"1/3*(a^2*V3)/4*h", u"ah"},
    {u"pole całkowite", u"(a^2*V3)/4+3/2*a*f", u"af"},
    {u"pole boczne", u"3/2*a*f", u"af"},
    {u"pole podstawy", u"(a^2*V3)/4", u"a"},
    {u"suma długości krawędzi", u"3*a+3*b", u"ab"},
    {u"wysokość", u"3*v/p", u"vp"}};
constexpr W ostroslup4[] = {
    {u"objętość", u"1/3*a^2*h", u"ah"},
    {u"pole całkowite", u"a^2+2*a*f", u"af"},
    {u"pole boczne", u"2*a*f", u"af"},
    {u"pole podstawy", u"a^2", u"a"},
    {u"suma długości krawędzi", u"4*a+4*b", u"ab"},
    {u"wysokość", u"3*v/p", u"vp"}};
constexpr W graniastoslup[] = {
    {u"objętość", u"p*h", u"ph"},
    {u"pole podstawy", u"v/h", u"vh"},
    {u"wysokość", u"v/p", u"vp"}};
constexpr W graniastoslup3[] = {
    {u"objętość", u"(a^2*V3)/4*h", u"ah"},
    {u"pole całkowite", u"2*(a^2*V3)/4+3*a*f", u"af"},
    {u"pole boczne", u"3*a*f", u"af"},
    {u"pole podstawy", u"(a^2*V3)/4", u"a"},
    {u"suma długości krawędzi", u"6*a+3*b", u"ab"},
    {u"wysokość", u"v/p", u"vp"}};
constexpr W graniastoslup4[] = {
    {u"objętość", u"a^2*h", u"ah"},
    {u"pole całkowite", u"2*a^2+4*a*f", u"af"},
    {u"pole boczne", u"4*a*f", u"af"},
    {u"pole podstawy", u"a^2", u"a"},
    {u"suma długości krawędzi", u"8*a+4*b", u"ab"},
    {u"wysokość", u"v/p", u"vp"},
    {u"przekątna", u"V(a^2+b^2+c^2)", u"abc"}};
constexpr W stozek[] = {
    {u"objętość", u"1/3*PI*r^2*h", u"rh"},
    {u"pole całkowite", u"PI*r*l+PI*r^2", u"rl"},
    {u"pole boczne", u"PI*r*l", u"rl"},
    {u"pole podstawy", u"PI*r^2", u"r"},
    {u"wysokość", u"3*v/p", u"vp"}};
constexpr W walec[] = {
    {u"objętość", u"PI*r^2*h", u"rh"},
    {u"pole całkowite", u"2*PI*r*h+2*(PI*r^2)", u"rh"},
    {u"pole boczne", u"2*PI*r*h", u"rh"},
    {u"pole podstawy", u"PI*r^2", u"r"},
    {u"wysokość", u"v/p", u"vp"}};
constexpr W kula[] = {
    {u"objętość", u"4/3*PI*r^3", u"r"},
    {u"pole całkowite", u"4*PI*r^2", u"r"},
    {u"średnica", u"2*r", u"r"},
    {u"promień", u"1/2*d", u"d"}};

// Each entry takes its name from pozycje_figur at its own numer, so the list item and the figure
// cannot drift apart. Numbers 10 and 11 are skipped, leaving 20 figures in ascending list order.
constexpr Figura tabela_figur[] = {
    {1, pozycje_figur[1], trojkat},          {2, pozycje_figur[2], rownoboczny},
    {3, pozycje_figur[3], kwadrat},          {4, pozycje_figur[4], prostokat},
    {5, pozycje_figur[5], rownoleglobok},    {6, pozycje_figur[6], romb},
    {7, pozycje_figur[7], trapez},           {8, pozycje_figur[8], kolo},
    {9, pozycje_figur[9], okrag},            {12, pozycje_figur[12], szescian},
    {13, pozycje_figur[13], prostopadloscian}, {14, pozycje_figur[14], ostroslup},
    {15, pozycje_figur[15], ostroslup3},     {16, pozycje_figur[16], ostroslup4},
    {17, pozycje_figur[17], graniastoslup},  {18, pozycje_figur[18], graniastoslup3},
    {19, pozycje_figur[19], graniastoslup4}, {20, pozycje_figur[20], stozek},
    {21, pozycje_figur[21], walec},          {22, pozycje_figur[22], kula}};

// The inverse hyperbolic functions need the natural logarithm, LOGN.
constexpr W trygonometryczne[] = {
    {u"secant", u"1/COS(x)", u"x"},
    {u"cosecant", u"1/SIN(x)", u"x"},
    {u"secant hiperboliczny", u"2/(E^(x)+E^(-x))", u"x"},
    {u"cosecant hiperboliczny", u"2/(E^(x)-E^(-x))", u"x"},
    {u"arcus sinus hiperboliczny", u"LOGN(x+Ö(x*x+1))", u"x"},
    {u"arcus cosinus hiperboliczny", u"LOGN(x+Ö(x*x-1))", u"x"},
    {u"arcus tangens hiperboliczny", u"LOGN((1+x)/(1-x))/2", u"x"},
    {u"arcus cotangens hiperboliczny", u"LOGN((x+1)/(x-1))/2", u"x"},
    {u"arcus secant hiperboliczny", u"LOGN((Ö(-x*x+1)+1)/x)", u"x"},
    {u"arcus cosecant hiperboliczny", u"LOGN((SGN(x)*Ö(x*x+1)+1)/x)", u"x"}};

// The roots and q take d as an input row rather than computing delta, and their letters put b
// before d and a, so the rows follow that order, not the alphabet.
constexpr W kwadratowe[] = {
    {u"delta", u"b^2-4*a*c", u"bac"},
    {u"x1 (1 miejsce zerowe)", u"(-b-Öd)/(2*a)", u"bda"},
    {u"x2 (2 miejsce zerowe)", u"(-b+Öd)/(2*a)", u"bda"},
    {u"p", u"-b/(2*a)", u"ba"},
    {u"q", u"-d/(4*a)", u"da"},
    {u"x1+x2", u"-b/a", u"ba"},
    {u"x1*x2", u"c/a", u"ca"}};

}  // namespace

// The returned spans view the static arrays directly, so they never dangle.
std::span<const std::u16string_view> kategorie_glowne() { return glowne; }
std::span<const std::u16string_view> kategorie_edytora() { return edytora; }
std::span<const std::u16string_view> lista_figur() { return pozycje_figur; }
std::span<const Figura> figury() { return tabela_figur; }

// A linear scan over the 20 figures; headings, the spacer, negative numbers and anything above 22
// return nullptr, e.g. figura(11).
const Figura* figura(int numer) {
    for (const Figura& f : tabela_figur)
        if (f.numer == numer) return &f;
    return nullptr;
}

// pozycja is 0-based within the figure: (8, 4) gives kolo's "średnica", while (9, 4) returns
// nullptr because okrag has only four records.
const Wzor* wzor_geometrii(int numer_figury, int pozycja) {
    const Figura* f = figura(numer_figury);
    if (f == nullptr || pozycja < 0 || std::size_t(pozycja) >= f->wielkosci.size()) return nullptr;
    return &f->wielkosci[std::size_t(pozycja)];
}

std::span<const Wzor> wzory_trygonometryczne() { return trygonometryczne; }
std::span<const Wzor> wzory_funkcji_kwadratowej() { return kwadratowe; }

// Builds a two-character string, e.g. 'a' gives "a=".
std::u16string podpis_wiersza(char16_t litera) { return {litera, u'='}; }

}  // namespace numerion::formulas
