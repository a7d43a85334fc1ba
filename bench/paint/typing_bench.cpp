// typing: what one edit costs in a long text, seen from the X server. In
// every wrapping box of the main window, the number-systems window and the
// small calculator, holding 1,000, 10,000 and 100,000 characters: one typed
// character, one Backspace and one paste of 1,000 characters. A result box
// takes no typing: its window writes its text one character longer, one
// shorter and 1,000 longer, as a result is written. Each edit against the
// same one in a plain QTextEdit with the same text, font and width that breaks
// its lines anywhere, the two taking turns: the thread's CPU time and the time
// from the key to the last piece of drawing it brings, medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/art.h"
#include "app/start.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "probes.h"
#include "windows/okna.h"

namespace {

using namespace paint;
using platform::Form;
using platform::RichTextBox;

constexpr int repetitions = 15;
constexpr int sizes[] = {1000, 10000, 100000};
constexpr int paste_length = 1000;

struct BoxCase {
    const char16_t* form;
    const char16_t* box;
    bool typed;    // false: a result box, which its window writes
    bool digits;   // a number box: digits alone
};
constexpr BoxCase boxes[] = {
    {u"program", u"Text1", true, false},         {u"program", u"Text2", false, true},
    {u"systemy", u"liczba1", true, true},        {u"systemy", u"liczba2", true, true},
    {u"systemy", u"Text2", false, true},         {u"kalkulator_maly", u"Text1", true, false},
    {u"kalkulator_maly", u"Text2", false, true},
};
const char* const edits[] = {"type", "backspace", "paste"};

std::u16string long_text(std::size_t n, bool digits) {
    const std::u16string_view piece = digits ? u"1234567890" : u"12345+678*9-";
    std::u16string s;
    while (s.size() < n) s += piece;
    s.resize(n);
    return s;
}

std::string name(const BoxCase& b) {
    return QString::fromUtf16(b.form).toStdString() + "." + QString::fromUtf16(b.box).toStdString();
}

// Runs the steps one after another, each from the event loop as the user's
// input arrives; a step is over once the loop has been idle for 100 ms with
// nothing new drawn. A timed step reports the thread's CPU time up to the last
// drawing into its window, and the time from its start to that drawing.
class TypingProbe {
public:
    explicit TypingProbe(FILE* out) : out_(out) {
        // A caret that blinks would draw between the edits.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        numerion::prepare_qt();
        numerion::dodaj_okna(app_);
        view_ = std::make_unique<platform::qt::View>(app_, draw_picture);
        reference_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        reference_.setFrameShape(QFrame::NoFrame);
        reference_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        reference_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        reference_.setUndoRedoEnabled(false);
        reference_.setWordWrapMode(QTextOption::WrapAnywhere);
        reference_.document()->setDocumentMargin(0);
        // Below every window of the program, so nothing covers either.
        reference_.move(20, 900);
        reference_.show();
        plan();
        QTimer::singleShot(500, [this] { next(); });
        QTimer::singleShot(4 * 3600 * 1000, [] { QCoreApplication::exit(1); });
    }

private:
    struct Step {
        std::string report;                   // what is reported; empty: setting up, not timed
        std::function<xcb_window_t()> act;    // does it; the window whose drawing it waits for
    };

    RichTextBox& box(const BoxCase& b) {
        for (platform::Control* c : app_.form(b.form).controls())
            if (c->name() == b.box) return static_cast<RichTextBox&>(*c);
        std::abort();
    }
    QTextEdit& widget(const BoxCase& b) { return *qobject_cast<QTextEdit*>(view_->widget_of(box(b))); }
    xcb_window_t window(const BoxCase& b) {
        return static_cast<xcb_window_t>(view_->window_of(app_.form(b.form))->winId());
    }
    xcb_window_t reference_window() { return static_cast<xcb_window_t>(reference_.winId()); }
    static void key(QWidget& to, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QCoreApplication::postEvent(&to, new QKeyEvent(QEvent::KeyPress, key, mods, text));
        QCoreApplication::postEvent(&to, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
    }

    // Only the box's window shown; the text in the box, the caret at its end;
    // the reference given the same text, font, width and alignment.
    xcb_window_t set_up(const BoxCase& b, int n) {
        for (auto& f : app_.forms())
            if (f->is_shown() && f->name() != b.form) f->Hide();
        Form& form = app_.form(b.form);
        if (!form.is_shown()) form.Show();
        RichTextBox& r = box(b);
        r.set_Text(long_text(static_cast<std::size_t>(n), b.digits));
        r.set_SelStart(n);
        if (b.typed) r.SetFocus();
        view_->sync();
        const QTextEdit& shown = widget(b);
        QTextCursor at(shown.document());
        at.setPosition(1);
        reference_.setFont(at.charFormat().font());
        reference_.setFixedSize(shown.viewport()->size());
        reference_.setPlainText(QString::fromStdU16String(r.text_state()));
        QTextBlockFormat paragraph;
        paragraph.setAlignment(shown.document()->begin().blockFormat().alignment());
        QTextCursor(reference_.document()).mergeBlockFormat(paragraph);
        reference_.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(long_text(paste_length, b.digits)));
        return window(b);
    }
    // Back to n characters after the paste.
    xcb_window_t take_paste_back(const BoxCase& b, int n) {
        RichTextBox& r = box(b);
        r.set_SelStart(n);
        r.set_SelLength(paste_length);
        r.set_SelText(u"");
        QTextCursor c = reference_.textCursor();
        c.setPosition(n);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        reference_.setTextCursor(c);
        return window(b);
    }
    xcb_window_t edit_box(const BoxCase& b, int edit, int n) {
        if (!b.typed) {
            const int length = edit == 0 ? n + 1 : edit == 1 ? n : n + paste_length;
            box(b).set_Text(long_text(static_cast<std::size_t>(length), b.digits));
            return window(b);
        }
        QWidget& to = *view_->window_of(app_.form(b.form));
        if (edit == 0) key(to, Qt::Key_1, QStringLiteral("1"));
        if (edit == 1) key(to, Qt::Key_Backspace, QStringLiteral("\b"));
        if (edit == 2) key(to, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        return window(b);
    }
    xcb_window_t edit_reference(int edit) {
        if (edit == 0) key(reference_, Qt::Key_1, QStringLiteral("1"));
        if (edit == 1) key(reference_, Qt::Key_Backspace, QStringLiteral("\b"));
        if (edit == 2) key(reference_, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        return reference_window();
    }

    void plan() {
        for (const BoxCase& b : boxes)
            for (const int n : sizes) {
                const std::string at = name(b) + ":" + std::to_string(n);
                steps_.push_back({"", [this, b, n] { return set_up(b, n); }});
                for (int rep = 0; rep < repetitions; ++rep) {
                    for (int edit = 0; edit < 3; ++edit) {
                        // Taking turns, which goes first alternating, so a busy machine weighs on both alike.
                        Step own{"box:" + at + ":" + edits[edit], [this, b, edit, n] { return edit_box(b, edit, n); }};
                        Step plain{"ref:" + at + ":" + edits[edit], [this, edit] { return edit_reference(edit); }};
                        if (rep % 2) std::swap(own, plain);
                        steps_.push_back(own);
                        steps_.push_back(plain);
                    }
                    steps_.push_back({"", [this, b, n] { return take_paste_back(b, n); }});
                }
            }
    }

    void next() {
        if (at_ == steps_.size()) {
            std::fflush(out_);
            QCoreApplication::exit(0);
            return;
        }
        watching_.read();
        frames_.forget();
        QTimer::singleShot(0, [this] {
            started_ = Clock::now();
            cpu_at_start_ = cpu_at_drawing_ = thread_cpu_ms();
            drawn_ = 0;
            cpu_at_first_poll_ = -1;
            watched_ = steps_[at_].act();
            last_poll_ = Clock::now();
            idle_since_ = last_poll_;
            QTimer::singleShot(5, [this] { poll(); });
        });
    }

    // The loop counts as idle while the polls come on time.
    void poll() {
        // The edit's own work is over by the first poll: its posted events come first.
        if (cpu_at_first_poll_ < 0) cpu_at_first_poll_ = thread_cpu_ms();
        watching_.read();
        const auto now = Clock::now();
        if (now - last_poll_ > std::chrono::milliseconds(20) || drawn_changed()) idle_since_ = now;
        last_poll_ = now;
        if (now - idle_since_ < std::chrono::milliseconds(100) && now - started_ < std::chrono::minutes(2)) {
            QTimer::singleShot(5, [this] { poll(); });
            return;
        }
        const Step& s = steps_[at_];
        const auto drawing = frames_.all_drawing(watched_, std::chrono::milliseconds(0));
        // An edit out of sight draws nothing: its CPU is what it took, its frame none (-1).
        if (!s.report.empty() && drawing)
            std::fprintf(out_, "%s %f %f\n", s.report.c_str(), cpu_at_drawing_ - cpu_at_start_,
                         ms_between(started_, drawing->complete));
        else if (!s.report.empty())
            std::fprintf(out_, "%s %f -1\n", s.report.c_str(), cpu_at_first_poll_ - cpu_at_start_);
        ++at_;
        next();
    }
    bool drawn_changed() {
        const std::size_t n = frames_.count();
        if (n == drawn_) return false;
        drawn_ = n;
        return true;
    }

    FILE* out_;
    platform::FakeServices fakes_;
    platform::Application app_{fakes_.services()};
    std::unique_ptr<platform::qt::View> view_;
    QTextEdit reference_;
    Frames frames_;
    Watching watching_{[this](const DamageWatch::Event& e) {
        frames_.seen(e);
        if (e.kind == DamageWatch::Event::damaged && e.window == watched_) cpu_at_drawing_ = thread_cpu_ms();
    }, true};
    std::vector<Step> steps_;
    std::size_t at_ = 0;
    xcb_window_t watched_ = 0;
    Clock::time_point started_, last_poll_, idle_since_;
    double cpu_at_start_ = 0, cpu_at_drawing_ = 0, cpu_at_first_poll_ = -1;
    std::size_t drawn_ = 0;
};

void typing(benchmark::State& state) {
    Lines lines;
    for (auto _ : state) {
        lines = probe_runs({"--typing-probe"}, 1);
        state.SetIterationTime(1);
    }
    if (lines.empty()) return state.SkipWithError("the probe reported nothing");
    auto value = [&](const std::string& who, const BoxCase& b, int n, const char* edit, std::size_t i) {
        std::vector<double> v = column(lines[who + ":" + name(b) + ":" + std::to_string(n) + ":" + edit], i);
        std::erase_if(v, [](double x) { return x < 0; });
        return v.empty() ? NAN : median(v);
    };
    std::printf("\none edit in a long text: the thread's CPU and the time to the last drawing, ms, medians of %d;\n"
                "plain: a QTextEdit with the same text, font and width wrapping anywhere; frame nan: nothing drawn\n",
                repetitions);
    std::printf("%-22s %-9s %7s %9s %9s %9s %9s %7s %7s\n", "box", "edit", "chars", "cpu", "frame", "plain cpu",
                "plain frm", "x cpu", "x frame");
    double worst_growth = 0, worst_ratio = 0;
    for (const BoxCase& b : boxes)
        for (const char* edit : edits) {
            for (const int n : sizes) {
                const double cpu = value("box", b, n, edit, 0), frame = value("box", b, n, edit, 1);
                const double plain_cpu = value("ref", b, n, edit, 0), plain_frame = value("ref", b, n, edit, 1);
                std::printf("%-22s %-9s %7d %9.2f %9.2f %9.2f %9.2f %7.2f %7.2f\n", name(b).c_str(), edit, n, cpu,
                            frame, plain_cpu, plain_frame, cpu / plain_cpu, frame / plain_frame);
                if (n == sizes[2]) worst_ratio = std::max(worst_ratio, cpu / plain_cpu);
            }
            const double growth = value("box", b, sizes[2], edit, 0) / value("box", b, sizes[1], edit, 0);
            const double frame_growth = value("box", b, sizes[2], edit, 1) / value("box", b, sizes[1], edit, 1);
            std::printf("%-22s %-9s   10,000 -> 100,000: cpu %.2fx, frame %.2fx\n", name(b).c_str(), edit, growth,
                        frame_growth);
            worst_growth = std::max(worst_growth, growth);
        }
    std::printf("\n");
    std::fflush(stdout);
    state.counters["worst_cpu_growth_10k_to_100k"] = worst_growth;
    state.counters["worst_cpu_x_plain_at_100k"] = worst_ratio;
}

}  // namespace

int paint::run_typing_probe(int argc, char** argv) {
    QApplication qt(argc, argv);
    FILE* out = fdopen(3, "w");
    if (!out) return 2;
    TypingProbe probe(out);
    return QApplication::exec();
}

BENCHMARK(typing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
