// What a screen reader's geometry costs, with the Qt view offscreen: the
// measuring of a long one-line text that mixes scripts, with and without a
// right-to-left letter, beside a plain QLineEdit's showing of the same text;
// and a key at the end of a 32,000-character box, with the caret's rectangle
// asked after it as a magnifier or a reader's caret tracking does, beside the
// same key with no reader.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <memory>
#include <random>
#include <string>

#include "measure.h"
#include "platform/qt/reader_geometry.h"
#include "platform/qt/view.h"
#include "platform/test_driver.h"
#include "qt_application.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {

QFont box_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// Words of Latin, Greek and Polish letters, digits and signs, and in the
// right-to-left kind Hebrew and Arabic words among them, drawn at random.
QString mixed_line(int length, bool right_to_left) {
    const std::u16string words[] = {u"abc", u"sin(x)", u"Ωμέγα", u"Привет", u"zażółć", u"12,5", u"+", u"(3*4)",
                                    u"שלום", u"עולם", u"مرحبا", u"بالعالم"};
    const std::size_t kinds = right_to_left ? std::size(words) : std::size(words) - 4;
    std::mt19937 draw(right_to_left ? 2 : 1);
    std::u16string s;
    while (s.size() < static_cast<std::size_t>(length)) s += words[draw() % kinds] + u' ';
    s.resize(static_cast<std::size_t>(length));
    return QString::fromStdU16String(s);
}

void measure_mixed_line(benchmark::State& state, bool right_to_left) {
    bench::qt_application();
    const QString text = mixed_line(static_cast<int>(state.range(0)), right_to_left);
    const QFont font = box_font();
    for (auto _ : state) {
        platform::qt::LinePlaces places;
        places.measure(text, font);
        benchmark::DoNotOptimize(places.caret(0));
    }
}
void mixed_line_measured(benchmark::State& state) { measure_mixed_line(state, false); }
void mixed_right_to_left_line_measured(benchmark::State& state) { measure_mixed_line(state, true); }

// The same text set into a line edit and painted, its whole width laid out.
void show_mixed_line(benchmark::State& state, bool right_to_left) {
    bench::qt_application();
    const QString text = mixed_line(static_cast<int>(state.range(0)), right_to_left);
    QLineEdit edit;
    edit.setFont(box_font());
    edit.resize(201, 19);
    QImage image(edit.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        edit.setText(text);
        edit.render(&image);
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
    }
}
void mixed_line_shown_by_a_line_edit(benchmark::State& state) { show_mixed_line(state, false); }
void mixed_right_to_left_line_shown_by_a_line_edit(benchmark::State& state) { show_mixed_line(state, true); }

// The main window's rounding box, shown, with 32,000 digits that do not repeat.
struct LongBox {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    std::unique_ptr<platform::qt::View> view;
    QLineEdit* edit = nullptr;
    LongBox() {
        bench::qt_application();
        numerion::set_decimal_separator(u',');
        numerion::dodaj_okna(app);
        view = std::make_unique<platform::qt::View>(app);
        auto& p = app.get<numerion::program>();
        p.Show();
        std::mt19937 draw(3);
        std::u16string digits;
        for (int i = 0; i < 32000; ++i) digits += static_cast<char16_t>(u'0' + draw() % 10);
        p.przybl.set_Text(digits);
        p.przybl.SetFocus();
        p.przybl.set_SelStart(32000);
        shown();
        edit = qobject_cast<QLineEdit*>(view->widget_of(p.przybl));
        shown();
    }
    void shown() {
        view->sync();
        QCoreApplication::processEvents();
        if (edit) edit->repaint();
    }
};

// One key at the end, shown; with a reader, the caret's rectangle asked after it.
void key_at_the_end_of_a_long_box(benchmark::State& state) {
    const bool reader = state.range(0) != 0;
    LongBox box;
    auto& p = box.app.get<numerion::program>();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box.edit)->textInterface();
    if (reader) benchmark::DoNotOptimize(text->characterRect(text->cursorPosition()));
    const double cpu = bench::cpu_ms();
    for (auto _ : state) {
        p.user_type(&p.przybl, u'7');
        box.shown();
        if (reader) benchmark::DoNotOptimize(text->characterRect(text->cursorPosition()));
    }
    state.counters["cpu_ms_per_key"] = (bench::cpu_ms() - cpu) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(mixed_line_measured)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(mixed_line_shown_by_a_line_edit)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(mixed_right_to_left_line_measured)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(mixed_right_to_left_line_shown_by_a_line_edit)
    ->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(key_at_the_end_of_a_long_box)->ArgName("reader")->Arg(0)->Arg(1)->Iterations(200)
    ->Unit(benchmark::kMillisecond);
