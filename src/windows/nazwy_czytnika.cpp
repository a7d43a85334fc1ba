#include "windows/nazwy_czytnika.h"

namespace numerion {
namespace {

using platform::ControlName;
using platform::WindowName;

// Also the windows' titles; each form's Caption stays as designed.
constexpr WindowName okna[] = {
    {u"poczatek", u"NUMERION – uruchamianie"},
    {u"pasek", u"NUMERION"},
    {u"program", u"NUMERION – kalkulator"},
    {u"dziel", u"NWD"},
    {u"systemy", u"Systemy liczbowe"},
    {u"row", u"Równania"},
    {u"statystyka", u"Statystyka"},
    {u"lpierwsze", u"Liczby pierwsze"},
    {u"kalkulator_maly", u"Mały kalkulator"},
    {u"wzory", u"Edytor wzorów"},
    {u"jednostki", u"Przelicznik jednostek"},
    {u"wykresy", u"Wykresy funkcji"},
    {u"opis_p", u"Opis programu"},
    {u"pomoc_p", u"Pomoc"},
    {u"autor_p", u"Autor programu"},
};

// A caption in words or a tooltip comes first; these name the rest, and the
// rows marked first the controls whose caption or tooltip would not tell them
// from another control of their window.
constexpr ControlName kontrolki[] = {
    // every window that has them, the leftovers of the main window's layout too
    {u"", u"logo", u"strona programu"},
    {u"", u"bok", u"zmniejszenie"},
    {u"", u"poprz", u"poprzednia strona"},
    {u"", u"nast", u"następna strona"},
    {u"", u"c11", u"stałe"},
    {u"", u"wsx", u"wartość zmiennej", u"qaz", false, u"wiersz"},
    {u"", u"przybl", u"liczba miejsc po przecinku"},
    {u"", u"pierwiastek", u"stopień pierwiastka"},
    // the formula catalog, named for what each list holds
    {u"", u"wzory1", u"kategoria wzorów", u"", true},
    {u"", u"wzory2", u"wzór lub figura", u"", true},
    {u"", u"wzory3", u"wielkość figury", u"", true},
    // the main window: the angle keys beside the angle options of the same captions
    {u"program", u"Combo1", u"historia"},
    {u"program", u"deg", u"przelicz na stopnie", u"", true},
    {u"program", u"grad", u"przelicz na grady", u"", true},
    {u"program", u"rad", u"przelicz na radiany", u"", true},
    // the number tools
    {u"systemy", u"Text2", u"wynik"},
    {u"dziel", u"Text1", u"liczba miejsc po przecinku"},
    {u"row", u"wsx", u"współczynnik", u"qaz"},
    {u"statystyka", u"rodzaj", u"rodzaj wyniku"},
    // its tooltip is misspelt ("todzaj")
    {u"lpierwsze", u"rodzaj", u"rodzaj wyniku", u"", true},
    // the formula editor
    {u"wzory", u"Text1", u"wzór"},
    // the graph window: the templates' boxes, then the properties
    {u"wykresy", u"Combo1", u"rodzaj funkcji"},
    {u"wykresy", u"kolor", u"kolor wykresu"},
    {u"wykresy", u"T1", u"współczynnik przy x"},
    {u"wykresy", u"T2", u"wyraz wolny"},
    {u"wykresy", u"T3", u"współczynnik przy x kwadrat"},
    {u"wykresy", u"T4", u"współczynnik przy x"},
    {u"wykresy", u"T5", u"wyraz wolny"},
    {u"wykresy", u"T7", u"licznik: współczynnik przy x"},
    {u"wykresy", u"T8", u"licznik: wyraz wolny"},
    {u"wykresy", u"T6", u"mianownik: współczynnik przy x"},
    {u"wykresy", u"T20", u"mianownik: wyraz wolny"},
    {u"wykresy", u"Text3", u"argument"},
    {u"wykresy", u"Text1", u"wartość funkcji"},
    {u"wykresy", u"Text7", u"argument"},
    {u"wykresy", u"Text8", u"wartość funkcji"},
    {u"wykresy", u"x1", u"miejsce zerowe x1"},
    {u"wykresy", u"x3", u"miejsce zerowe"},
    {u"wykresy", u"x2", u"miejsce zerowe x2"},
    {u"wykresy", u"d", u"dziedzina"},
    {u"wykresy", u"delta", u"delta"},
    {u"wykresy", u"alfa", u"kąt nachylenia"},
    {u"wykresy", u"p", u"współrzędna x wierzchołka"},
    {u"wykresy", u"q", u"współrzędna y wierzchołka"},
    {u"wykresy", u"w", u"wierzchołek"},
    {u"wykresy", u"kanoniczna", u"postać kanoniczna"},
    {u"wykresy", u"iloczynowa", u"postać iloczynowa"},
};

// Where each window answers: its result boxes, each with the label its error
// message shows on, and those labels.
constexpr platform::AnswerName odpowiedzi[] = {
    {u"program", u"Text2", u"blad"},
    {u"program", u"blad"},
    {u"kalkulator_maly", u"Text2"},
    {u"dziel", u"Text2", u"blad"},
    {u"dziel", u"blad"},
    {u"systemy", u"Text2", u"blad"},
    {u"systemy", u"blad"},
    {u"statystyka", u"liczby", u"blad"},
    {u"statystyka", u"kolejne", u"blad"},
    {u"statystyka", u"Text2", u"blad"},
    {u"statystyka", u"blad"},
    {u"lpierwsze", u"Text2", u"blad"},
    {u"lpierwsze", u"blad"},
    {u"row", u"Text2", u"blad"},
    {u"row", u"blad"},
    {u"wzory", u"blad"},
    {u"jednostki", u"ilosc2"},
    // the zeros, the vertex and the function's values
    {u"wykresy", u"x1"},
    {u"wykresy", u"x3"},
    {u"wykresy", u"x2"},
    {u"wykresy", u"w"},
    {u"wykresy", u"Text1"},
    {u"wykresy", u"Text8"},
};

constexpr platform::ReaderNames nazwy{okna, kontrolki, odpowiedzi};

}  // namespace

const platform::ReaderNames& nazwy_czytnika() { return nazwy; }

}  // namespace numerion
