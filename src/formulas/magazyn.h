#pragma once
// The own formulas: names and bodies in two CP1250 text files, one entry per line ended
// by CR LF, paired by line number. A save and a clear each change both files as one step,
// or neither, also against another copy of the program and across a crash (see
// zmiana_pary.h). No exception leaves these functions.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/pliki.h"

namespace numerion::formulas {

struct ParaPlikow {
    const char* nazwy;
    const char* tresci;
};
inline constexpr ParaPlikow pliki_wlasne{"nazwy.txt", "wzory.txt"};
inline constexpr ParaPlikow pliki_inne{"nazwy_inne.txt", "wzory_inne.txt"};

// What the formula editor shows in red when a save or a clear fails.
inline constexpr std::u16string_view blad_zapisu = u"BŁĄD: Nie można zapisać wzoru";

struct Lista {
    std::vector<std::u16string> pozycje;
    bool kompletna = false;  // false: the file could not be opened or read to its end;
                             // pozycje holds the lines read before that
};

// Every line of a file, in order. CR LF, LF and a lone CR each end a line; a last line
// without an end is still a line; an empty file gives none. A file larger than
// najwiekszy_plik gives none and is not complete, and so does a file of a pair whose
// interrupted change could be neither finished nor undone.
Lista wczytaj_liste(SystemPlikow& pliki, const std::string& plik) noexcept;

// Both files of a pair, the names first. When the names cannot be read completely there is
// no name and tresci is nothing: the reading ends there and the body list keeps what it
// held. Bodies that stand but cannot be read completely read so too, and so does a pair whose
// interrupted change could be neither finished nor undone, as it may be half changed. A
// missing bodies file gives no bodies. When either file is larger than najwiekszy_plik, or
// memory runs out, both lists are empty. A reading is in part also when a file ends before
// the size it had when it was opened (cut short by another program while it was read).
struct WczytanaPara {
    std::vector<std::u16string> nazwy;
    std::optional<std::vector<std::u16string>> tresci;
    // Both files as they were read, when both were read whole and the filesystem tells
    // that: while they stand so, a new reading would list the same.
    std::optional<std::array<Znacznik, 2>> znaczniki;
};
WczytanaPara wczytaj_pare(SystemPlikow& pliki, const ParaPlikow& para) noexcept;

// Appends the name to the names file and the body to the bodies file, as one change. When
// one file has more lines than the other, the shorter one first gets empty lines, so that
// the new name and body share a line number. False when it could not, or when either file
// would grow past the size a reading takes; both files are then as they were.
bool dopisz_do_pliku(SystemPlikow& pliki, const ParaPlikow& para, std::u16string_view nazwa,
                     std::u16string_view tresc) noexcept;
// Empties both files (creating them when missing), as one change.
bool wyczysc_pliki(SystemPlikow& pliki, const ParaPlikow& para) noexcept;

// The byte-level pieces, for the store and its tests.
// Calls `f` with every line, without its end: CR LF, LF and a lone CR each end one, and a
// last line without an end is still a line.
template <class F>
void dla_kazdej_linii(std::string_view bajty, F&& f) {
    // The next CR and the next LF are each found by a scan that runs over the whole text
    // once, so a file at the size limit costs little per byte.
    const char* const poczatek_tekstu = bajty.data();
    const char* const koniec = poczatek_tekstu + bajty.size();
    auto szukaj = [&](const char* od, char znak) {
        const void* p = od < koniec ? std::memchr(od, znak, std::size_t(koniec - od)) : nullptr;
        return p ? static_cast<const char*>(p) : koniec;
    };
    const char* poczatek = poczatek_tekstu;
    const char* cr = szukaj(poczatek, '\r');
    const char* lf = szukaj(poczatek, '\n');
    while (poczatek < koniec) {
        const char* konczy = std::min(cr, lf);
        if (konczy == koniec) {
            f(std::string_view(poczatek, std::size_t(koniec - poczatek)));
            return;
        }
        f(std::string_view(poczatek, std::size_t(konczy - poczatek)));
        poczatek = konczy + (konczy == cr && lf != koniec && lf == cr + 1 ? 2 : 1);
        if (cr < poczatek) cr = szukaj(poczatek, '\r');
        if (lf < poczatek) lf = szukaj(poczatek, '\n');
    }
}
std::vector<std::string_view> linie(std::string_view bajty);
std::size_t policz_linie(std::string_view bajty);
std::u16string bez_znakow_sterujacych(std::u16string_view tekst);
// The file's bytes after appending one encoded entry: every old line, `puste` empty lines,
// then the entry, each ended by CR LF.
std::string z_dopisanym(std::string_view stare, std::string_view wpis, std::size_t puste = 0);

}  // namespace numerion::formulas
