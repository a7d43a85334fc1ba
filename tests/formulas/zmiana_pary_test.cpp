// Every step of a save and a clear made to fail, or cut by a crash, on a filesystem in
// memory: a failure leaves both files as they were, a crash is finished or undone by the
// next operation, and nothing is left over.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "formulas/magazyn.h"
#include "support/pliki_w_pamieci.h"

namespace numerion::formulas {
namespace {

using test::PlikiWPamieci;

const ParaPlikow para{"nazwy.txt", "wzory.txt"};

// Each file is either absent or present with its bytes and mode; two states are equal only when
// both files match on presence, and present ones on bytes and mode together, so a result that
// keeps the bytes but drops the 0640 of the "both" case is unequal.
struct StanPary {
    std::optional<PlikiWPamieci::Plik> nazwy, tresci;
    bool operator==(const StanPary& o) const {
        auto rowne = [](const auto& a, const auto& b) {
            return a.has_value() == b.has_value() &&
                   (!a || std::tie(a->bajty, a->tryb) == std::tie(b->bajty, b->tryb));
        };
        return rowne(nazwy, o.nazwy) && rowne(tresci, o.tresci);
    }
};

std::ostream& operator<<(std::ostream& o, const StanPary& s) {
    // The mode is printed in decimal by `std::to_string`, so 0644 shows as 420 and 0640 as 416.
    auto plik = [&](const auto& p) { o << (p ? "\"" + p->bajty + "\" " + std::to_string(p->tryb) : "(brak)"); };
    plik(s.nazwy);
    o << " | ";
    plik(s.tresci);
    return o;
}

StanPary stan(const PlikiWPamieci& fs) { return {fs.plik(para.nazwy), fs.plik(para.tresci)}; }

void ustaw(PlikiWPamieci& fs, const StanPary& s) {
    // A fresh filesystem replaces the old one first, so files and settings from an earlier run do
    // not carry into the next; only the present files are then added.
    fs = PlikiWPamieci{};
    if (s.nazwy) fs.dodaj(para.nazwy, s.nazwy->bajty, s.nazwy->tryb);
    if (s.tresci) fs.dodaj(para.tresci, s.tresci->bajty, s.tresci->tryb);
}

// Any name beyond the two files of the pair is a leftover and is reported by name.
void bez_pozostalosci(const PlikiWPamieci& fs) {
    for (const std::string& nazwa : fs.nazwy())
        EXPECT_TRUE(nazwa == para.nazwy || nazwa == para.tresci) << nazwa;
}

using Operacja = std::function<bool(SystemPlikow&)>;
const Operacja zapis = [](SystemPlikow& fs) { return dopisz_do_pliku(fs, para, u"n", u"t"); };
const Operacja czyszczenie = [](SystemPlikow& fs) { return wyczysc_pliki(fs, para); };
const Operacja drugi_zapis = [](SystemPlikow& fs) { return dopisz_do_pliku(fs, para, u"m", u"u"); };
// The reading's result is dropped; it runs for the repair it makes, and returns true so that it
// fits `Operacja`.
const Operacja odczyt = [](SystemPlikow& fs) {
    wczytaj_pare(fs, para);
    return true;
};

// The state after the operation, run without any failure, and how many calls it made.
std::pair<StanPary, int> po(const StanPary& przed, const Operacja& operacja) {
    PlikiWPamieci fs;
    ustaw(fs, przed);
    // A clean run that fails is flagged here; `fs.wywolania` gives the number of calls the other
    // tests walk through.
    EXPECT_TRUE(operacja(fs));
    return {stan(fs), fs.wywolania};
}

struct Przypadek {
    const char* co;
    StanPary przed;
};

class KazdyKrok : public ::testing::TestWithParam<std::tuple<Przypadek, bool>> {
protected:
    const StanPary& przed() const { return std::get<0>(GetParam()).przed; }
    // The bool parameter picks the save when true and the clear when false.
    const Operacja& operacja() const { return std::get<1>(GetParam()) ? zapis : czyszczenie; }
};

// Each call the clean run makes is made to fail in turn, from the first to the last, by its number
// `k`.
TEST_P(KazdyKrok, FailureLeavesThePairAsItWas) {
    const auto [nowy, kroki] = po(przed(), operacja());
    for (int k = 1; k <= kroki; ++k) {
        SCOPED_TRACE(k);
        PlikiWPamieci fs;
        ustaw(fs, przed());
        fs.nieudane = k;
        if (operacja()(fs)) {
            // Only a step of the tidying after the change may fail without failing it.
            EXPECT_EQ(stan(fs), nowy);
            // A failure in the tidying may leave files behind, so the next reading must remove
            // them before the leftover check.
            fs.od_nowa();
            odczyt(fs);
        } else {
            EXPECT_EQ(stan(fs), przed());
        }
        bez_pozostalosci(fs);
    }
}

TEST_P(KazdyKrok, CrashIsFinishedOrUndoneByTheNextOperation) {
    const auto [nowy, kroki] = po(przed(), operacja());
    // These are the expected results of a second save begun from the old pair and from the new
    // one, since a crash may leave either.
    const StanPary po_starym = po(przed(), drugi_zapis).first;
    const StanPary po_nowym = po(nowy, drugi_zapis).first;
    // `k` runs one past the last call: a crash there comes after the whole operation, so the check
    // below expects exactly the clean result.
    for (int k = 1; k <= kroki + 1; ++k) {
        for (const bool zapisem : {false, true}) {
            SCOPED_TRACE(testing::Message() << "crash at " << k << (zapisem ? ", then a save" : ", then a reading"));
            PlikiWPamieci fs;
            ustaw(fs, przed());
            fs.przerwane = k;
            operacja()(fs);
            fs.od_nowa();
            if (zapisem) {
                ASSERT_TRUE(drugi_zapis(fs));
                EXPECT_TRUE(stan(fs) == po_starym || stan(fs) == po_nowym) << stan(fs);
            } else {
                odczyt(fs);
                EXPECT_TRUE(stan(fs) == przed() || stan(fs) == nowy) << stan(fs);
            }
            if (k > kroki) {
                EXPECT_EQ(stan(fs), zapisem ? po_nowym : nowy);
            }
            bez_pozostalosci(fs);
        }
    }
}

// A crash while a failure is being undone: the pair is still whole after the next reading.
TEST_P(KazdyKrok, CrashWhileAFailureIsUndone) {
    const auto [nowy, kroki] = po(przed(), operacja());
    for (int k = 1; k <= kroki; ++k) {
        // The crash comes after the failure, during its undoing, which may make more calls than
        // the clean run; the loop reaches eight calls past that count.
        for (int smierc = k + 1; smierc <= kroki + 8; ++smierc) {
            SCOPED_TRACE(testing::Message() << "failure at " << k << ", crash at " << smierc);
            PlikiWPamieci fs;
            ustaw(fs, przed());
            fs.nieudane = k;
            fs.przerwane = smierc;
            operacja()(fs);
            fs.od_nowa();
            odczyt(fs);
            EXPECT_TRUE(stan(fs) == przed() || stan(fs) == nowy) << stan(fs);
            bez_pozostalosci(fs);
        }
    }
}

// A file with the given bytes and mode 0644 unless another mode is given.
PlikiWPamieci::Plik plik(std::string bajty, unsigned tryb = 0644) { return {std::move(bajty), tryb}; }

// Five starting pairs, each with a save and a clear, give ten instances; "out of step" has two
// names but one body.
INSTANTIATE_TEST_SUITE_P(
    Pary, KazdyKrok,
    ::testing::Combine(::testing::Values(Przypadek{"both", {plik("a\r\n", 0640), plik("1\r\n")}},
                                         Przypadek{"none", {}},
                                         Przypadek{"names only", {plik("a\r\n"), std::nullopt}},
                                         Przypadek{"bodies only", {std::nullopt, plik("1\r\n")}},
                                         Przypadek{"out of step", {plik("a\r\nb\r\n"), plik("1\r\n")}}),
                       ::testing::Bool()),
    [](const auto& info) {
        std::string nazwa = std::string(std::get<0>(info.param).co) + (std::get<1>(info.param) ? " save" : " clear");
        // Spaces become underscores, so "names only" with a save is named "names_only_save", as
        // test names take no spaces.
        for (char& c : nazwa)
            if (c == ' ') c = '_';
        return nazwa;
    });

}  // namespace
}  // namespace numerion::formulas
