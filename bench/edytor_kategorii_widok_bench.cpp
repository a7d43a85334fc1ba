// The formula editor's category list at the store's limit, with the Qt view attached
// (offscreen): each edit shown as the event loop shows it.
#include <QCoreApplication>

#include "edytor_kategorii.h"
#include "platform/qt/view.h"
#include "qt_application.h"

namespace {

class PokazanyEdytor : public bench::EdytorPrzyGranicy {
public:
    void pokaz() override {
        view_.sync();
        QCoreApplication::processEvents();
    }

private:
    QApplication& qt_ = bench::qt_application();
    platform::qt::View view_{app};
};

void category_list_edits_at_the_limit_shown(benchmark::State& state) {
    PokazanyEdytor ed;
    bench::edycje_listy_kategorii(state, ed, "category_list_edits_at_the_limit_shown");
}

}  // namespace

BENCHMARK(category_list_edits_at_the_limit_shown)->Iterations(1)->Unit(benchmark::kMillisecond);
