// The formula editor's category list at the store's limit, the forms model alone.
#include "edytor_kategorii.h"

namespace {

void category_list_edits_at_the_limit(benchmark::State& state) {
    bench::EdytorPrzyGranicy ed;
    bench::edycje_listy_kategorii(state, ed, "category_list_edits_at_the_limit");
}

}  // namespace

BENCHMARK(category_list_edits_at_the_limit)->Iterations(1)->Unit(benchmark::kMillisecond);
