#pragma once
// One change of a file pair at a time, and none lost half way. Every read and change takes
// the lock file beside the pair (shared to read, exclusive to change, waited for at most
// 2 s). A change writes both new files completely beside their targets, keeps the first
// target under a second name, and only then creates its commit marker and renames the
// new files over the targets. Whatever step a crash cuts, the next holder of the exclusive
// lock finds the leftovers at their fixed names: with the commit marker it finishes the
// change, without it it undoes it, and no leftover stays. A power cut may keep or lose any
// name change not yet synced, in any order, so the directory is synced wherever one step
// relies on another: a power cut at any point is then repaired the same way. A call that
// fails leaves the marker in place, for the next repair to end the work.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "formulas/pliki.h"

namespace numerion::formulas {

struct Para {
    std::string nazwy, tresci;
};

inline constexpr const char* plik_blokady = "wzory.lock";
inline constexpr std::chrono::milliseconds czekanie_na_blokade{2000};

std::string nazwa_pliku(const std::string& sciezka);
// A name in the directory of the path.
std::string obok(const std::string& sciezka, std::string_view nazwa);

// A lock held until the end of its scope.
class Trzymana {
public:
    Trzymana(SystemPlikow& pliki, const std::string& sciezka, Blokada rodzaj);
    ~Trzymana() { zwolnij(); }
    Trzymana(const Trzymana&) = delete;
    Trzymana& operator=(const Trzymana&) = delete;
    explicit operator bool() const { return uchwyt_.has_value(); }
    void zwolnij();

private:
    SystemPlikow& pliki_;
    std::optional<int> uchwyt_;
};

// The shared lock for a read, taken after an interrupted change of the pair is repaired
// under the exclusive one. Without any lock (a directory we may not write, or a holder
// that does not let go) the read goes on and repairs nothing.
class BlokadaOdczytu {
public:
    BlokadaOdczytu(SystemPlikow& pliki, const std::string& blokada, const std::optional<Para>& para);
    // False when a change of the pair could be neither finished nor undone: its files may
    // be half old, half new, and are not to be shown.
    bool mozna_czytac() const { return mozna_czytac_; }

private:
    std::optional<Trzymana> trzymana_;
    bool mozna_czytac_ = true;
};

// Whether a change of the pair stands unfinished (or cannot be told not to): the pair's
// next reading repairs it first, so what an earlier reading showed may be out of date.
bool zmiana_niedokonczona(SystemPlikow& pliki, const Para& para);

enum class KolejnoscZmiany { nazwy_najpierw, tresci_najpierw };

// Computes both new files from the old ones (index 0 the names, 1 the bodies).
using NowePliki = std::function<void(const Odczyt (&stare)[2], std::string (&nowe)[2])>;

// Replaces both files of the pair as one change: with what `nowe` computes from their
// complete old contents, or, with no `nowe`, with empty files (reading nothing). Existing
// files must be regular and owner-writable by their mode bits; a replacement keeps the old
// mode & 0777. A new file larger than pliki.najwiekszy(), which no reading would take, is
// not written. False when it could not, and both files are then as they were.
bool zmien_pare(SystemPlikow& pliki, const Para& para, KolejnoscZmiany kolejnosc,
                const NowePliki& nowe);

}  // namespace numerion::formulas
