// Fuzzed one-line texts through the measuring of where a screen reader is
// told their characters show. Any UTF-16 text: no crash, no sanitizer
// report, every place finite and within the line, each character found by a
// point at its middle. A text of letters, digits, signs and marks of both
// directions, drawn from the input (with no more opening brackets than the
// bidi algorithm pairs): every caret place where one layout of the whole
// line has it, the characters side by side with no gap and none over another.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/reader_geometry.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Latin, Polish, Greek and Cyrillic letters, Hebrew and Arabic ones with
// their digits and a point, marks, digits, signs and blanks: the scripts a
// user of the program writes, whose shaping looks no further than a
// grapheme's neighbours.
const std::u16string alphabet =
    u"aAV fi1.,-+()[]$%#\u00A0\u05D0\u05D1\u05E9\u05B0 \u0627\u0644\u0628\u0661\u0662\u0301\u0308Ωжą";

QFont box_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

void as_the_whole_line(const QString& text, const platform::qt::LinePlaces& places, const QFont& font) {
    QTextLayout whole(text, font);
    QTextOption option = whole.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    whole.setTextOption(option);
    whole.beginLayout();
    const QTextLine line = whole.createLine();
    whole.endLayout();
    for (int p = 0; p <= text.size(); ++p) check(std::abs(places.caret(p) - line.cursorToX(p)) <= 0.01);
}

// The characters' places side by side, with no gap and none over another.
void side_by_side(const platform::qt::LinePlaces& places, int n) {
    std::vector<std::pair<qreal, qreal>> boxes;
    for (int i = 0; i < n; ++i)
        if (i == 0 || places.left(i) != places.left(i - 1) || places.right(i) != places.right(i - 1))
            boxes.emplace_back(places.left(i), places.right(i));
    std::sort(boxes.begin(), boxes.end());
    qreal x = 0;
    for (const auto& [left, right] : boxes) {
        check(std::abs(left - x) <= 0.01);
        x = right;
    }
}

}  // namespace

// Fontconfig keeps the font lists it read until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "fuzz_line_places";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool drawn = in.ConsumeBool();
    QString text;
    while (in.remaining_bytes() > 0 && text.size() < 300) {
        const auto unit = in.ConsumeIntegral<std::uint16_t>();
        text += drawn ? QChar(alphabet[unit % alphabet.size()]) : QChar(char16_t(unit));
    }
    static const QFont font = box_font();
    platform::qt::LinePlaces places;
    places.measure(text, font);
    const int n = static_cast<int>(text.size());
    check(places.length() == n);

    qreal width = 0;
    for (int i = 0; i < n; ++i) {
        check(std::isfinite(places.left(i)) && std::isfinite(places.right(i)) && places.left(i) <= places.right(i));
        check(places.left(i) >= -0.01);
        width = std::max(width, places.right(i));
    }
    for (int p = 0; p <= n; ++p)
        check(std::isfinite(places.caret(p)) && places.caret(p) >= -0.01 && places.caret(p) <= width + 0.01);
    for (int i = 0; i < n; ++i) {
        const int left = qRound(places.left(i)), right = std::max(left + 1, qRound(places.right(i)));
        const int middle = (left + right - 1) / 2;
        const int found = places.character_at(middle);
        check(found >= 0 && qRound(places.left(found)) <= middle &&
              middle < std::max(qRound(places.left(found)) + 1, qRound(places.right(found))));
    }
    // Beyond 63 opening brackets the bidi algorithm stops pairing them; Qt's
    // keeps to that and ICU's does not, so such a text may be placed apart.
    if (drawn && text.count(u'(') + text.count(u'[') <= 63) {
        as_the_whole_line(text, places, font);
        side_by_side(places, n);
    }
    return 0;
}
