// The own-formula pair: what a reading and a save cost the window that waits for them, at
// the size limit (many short entries, or one long one each) and at a size a user keeps,
// where a save costs mostly its syncs.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "formulas/magazyn.h"

namespace {
using namespace numerion::formulas;

// A pair of files in a fresh directory of the real filesystem, put back at will.
class ParaWKatalogu {
public:
    ParaWKatalogu(std::string nazwy, std::string tresci) : bajty_{std::move(nazwy), std::move(tresci)} {
        std::string wzor = (std::filesystem::temp_directory_path() / "numerion-bench-XXXXXX").string();
        if (!mkdtemp(wzor.data())) std::abort();
        katalog_ = wzor;
        nazwy_ = katalog_ + "/nazwy.txt";
        tresci_ = katalog_ + "/wzory.txt";
        odnow();
    }
    ~ParaWKatalogu() { std::filesystem::remove_all(katalog_); }
    ParaWKatalogu(const ParaWKatalogu&) = delete;
    ParaWKatalogu& operator=(const ParaWKatalogu&) = delete;
    void odnow() {
        std::ofstream(nazwy_, std::ios::binary | std::ios::trunc) << bajty_[0];
        std::ofstream(tresci_, std::ios::binary | std::ios::trunc) << bajty_[1];
    }
    ParaPlikow para() const { return {nazwy_.c_str(), tresci_.c_str()}; }

private:
    std::string katalog_, nazwy_, tresci_;
    std::string bajty_[2];
};

// Lines of one length, so the pair stays in step.
ParaWKatalogu krotkie_wpisy(std::size_t rozmiar) {
    const std::string nazwa = "pole figury nr 12345\r\n", tresc = "(a+b)*h/2+V(c^2)-a*b\r\n";
    std::string bajty[2];
    while (bajty[0].size() + nazwa.size() <= rozmiar) bajty[0] += nazwa;
    while (bajty[1].size() + tresc.size() <= rozmiar) bajty[1] += tresc;
    return ParaWKatalogu(std::move(bajty[0]), std::move(bajty[1]));
}

// Just under the limit: short entries (range 0) or one long line each.
ParaWKatalogu para_przy_granicy(bool krotkie) {
    const std::size_t rozmiar = najwiekszy_plik - 4096;
    if (krotkie) return krotkie_wpisy(rozmiar);
    const std::string linia = std::string(rozmiar - 2, 'x') + "\r\n";
    return ParaWKatalogu(linia, linia);
}

void zapisuj(benchmark::State& state, ParaWKatalogu& para) {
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

void read_pair_at_the_limit(benchmark::State& state) {
    ParaWKatalogu para = para_przy_granicy(state.range(0) == 0);
    PlikiPosix pliki;
    for (auto _ : state) {
        WczytanaPara wynik = wczytaj_pare(pliki, para.para());
        benchmark::DoNotOptimize(wynik);
    }
}
BENCHMARK(read_pair_at_the_limit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void save_into_pair_at_the_limit(benchmark::State& state) {
    ParaWKatalogu para = para_przy_granicy(state.range(0) == 0);
    zapisuj(state, para);
}
BENCHMARK(save_into_pair_at_the_limit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A hundred entries: the syncs of the files and of the directory are most of the cost.
void save_into_short_pair(benchmark::State& state) {
    ParaWKatalogu para = krotkie_wpisy(100 * 22);
    zapisuj(state, para);
}
BENCHMARK(save_into_short_pair)->Unit(benchmark::kMillisecond);

// A save that would pass the limit, refused before anything is written.
void refused_save_at_the_limit(benchmark::State& state) {
    ParaWKatalogu para = para_przy_granicy(state.range(0) == 0);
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
