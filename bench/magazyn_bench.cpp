// The own-formula pair at its size limit: what a reading and a save cost the window that
// waits for them, with many short entries and with one long one.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "formulas/magazyn.h"

namespace {
using namespace numerion::formulas;

// A pair of files just under the limit: short entries (range 0) or one long line each.
class ParaPrzyGranicy {
public:
    explicit ParaPrzyGranicy(bool krotkie) {
        std::string wzor = (std::filesystem::temp_directory_path() / "numerion-bench-XXXXXX").string();
        if (!mkdtemp(wzor.data())) std::abort();
        katalog_ = wzor;
        nazwy_ = katalog_ + "/nazwy.txt";
        tresci_ = katalog_ + "/wzory.txt";
        const std::size_t rozmiar = najwiekszy_plik - 4096;
        if (krotkie) {
            // Lines of one length, so the pair stays in step.
            const std::string nazwa = "pole figury nr 12345\r\n", tresc = "(a+b)*h/2+V(c^2)-a*b\r\n";
            while (bajty_[0].size() + nazwa.size() <= rozmiar) bajty_[0] += nazwa;
            while (bajty_[1].size() + tresc.size() <= rozmiar) bajty_[1] += tresc;
        } else {
            for (std::string& b : bajty_) b = std::string(rozmiar - 2, 'x') + "\r\n";
        }
        odnow();
    }
    ~ParaPrzyGranicy() { std::filesystem::remove_all(katalog_); }
    void odnow() {
        std::ofstream(nazwy_, std::ios::binary | std::ios::trunc) << bajty_[0];
        std::ofstream(tresci_, std::ios::binary | std::ios::trunc) << bajty_[1];
    }
    ParaPlikow para() const { return {nazwy_.c_str(), tresci_.c_str()}; }

private:
    std::string katalog_, nazwy_, tresci_;
    std::string bajty_[2];
};

void read_pair_at_the_limit(benchmark::State& state) {
    ParaPrzyGranicy para(state.range(0) == 0);
    PlikiPosix pliki;
    for (auto _ : state) {
        WczytanaPara wynik = wczytaj_pare(pliki, para.para());
        benchmark::DoNotOptimize(wynik);
    }
}
BENCHMARK(read_pair_at_the_limit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void save_into_pair_at_the_limit(benchmark::State& state) {
    ParaPrzyGranicy para(state.range(0) == 0);
    PlikiPosix pliki;
    for (auto _ : state) {
        if (!dopisz_do_pliku(pliki, para.para(), u"nowy wzór", u"a*b")) {
            state.SkipWithError("save failed");
            break;
        }
        state.PauseTiming();
        para.odnow();
        state.ResumeTiming();
    }
}
BENCHMARK(save_into_pair_at_the_limit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A save that would pass the limit, refused before anything is written.
void refused_save_at_the_limit(benchmark::State& state) {
    ParaPrzyGranicy para(state.range(0) == 0);
    PlikiPosix pliki;
    const std::u16string nazwa(5000, u'x');
    for (auto _ : state)
        if (dopisz_do_pliku(pliki, para.para(), nazwa, u"a*b")) {
            state.SkipWithError("save passed the limit");
            break;
        }
}
BENCHMARK(refused_save_at_the_limit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
