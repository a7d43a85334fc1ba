#include "platform/qt/line_items.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace platform::qt {

namespace {

// Qt cuts an item after this many characters.
constexpr int longest_item = 4096;

char32_t code_point_at(const QString& t, int i) {
    const QChar c = t[i];
    if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, t[i + 1]);
    return c.unicode();
}

bool boundary_neutral(QChar::Direction d) {
    switch (d) {
    case QChar::DirLRE: case QChar::DirRLE: case QChar::DirLRO: case QChar::DirRLO: case QChar::DirPDF:
    case QChar::DirBN: return true;
    default: return false;
    }
}

// Each character's level in a left-to-right paragraph. The explicit marks
// and other boundary neutrals stay in the line, as Qt keeps them: each takes
// the lower level of its neighbours, the paragraph's at the end.
std::vector<std::uint8_t> levels_of(const QString& t) {
    const int n = static_cast<int>(t.size());
    std::vector<std::uint8_t> level(static_cast<std::size_t>(n), 0);
    if (!sets_off_bidi(t)) return level;
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(n, 0, &error), ubidi_close);
    if (U_FAILURE(error)) return level;
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(t.utf16()), n, UBIDI_LTR, nullptr, &error);
    const UBiDiLevel* resolved = U_SUCCESS(error) ? ubidi_getLevels(bidi.get(), &error) : nullptr;
    if (!resolved || U_FAILURE(error)) return level;
    std::copy(resolved, resolved + n, level.begin());
    // Marks after a bracket of a pair go with the bracket, which ICU leaves
    // undone where the bracket took its direction from its pair.
    for (int i = 1; i < n; ++i) {
        if (t[i].direction() != QChar::DirNSM) continue;
        int base = i - 1;
        while (base > 0 && t[base].direction() == QChar::DirNSM) --base;
        if (u_getIntPropertyValue(t[base].unicode(), UCHAR_BIDI_PAIRED_BRACKET_TYPE) != U_BPT_NONE)
            level[i] = level[base];
    }

    int last = 0, first_neutral = -1;
    for (int i = 0; i < n; ++i) {
        const char32_t c = code_point_at(t, i);
        if (boundary_neutral(QChar::direction(c))) {
            if (first_neutral < 0) first_neutral = i;
            level[i] = static_cast<std::uint8_t>(last);
        } else {
            const int l = level[i];
            if (first_neutral >= 0) {
                if (l < last) std::fill(level.begin() + first_neutral, level.begin() + i, l);
                first_neutral = -1;
            }
            last = l;
        }
        if (c > 0xFFFF) {  // the pair's second half goes with it
            level[i + 1] = level[i];
            ++i;
        }
    }
    if (first_neutral >= 0 && last > 0) std::fill(level.begin() + first_neutral, level.end(), 0);
    return level;
}

// Each character's script as Qt finds it: a common or inherited one, and a
// mark, take the script of what stands before them; the first run takes the
// script of its first letter.
struct Scripts {
    std::vector<QChar::Script> of;
    char32_t sample[QChar::ScriptCount] = {};
};

Scripts scripts_of(const QString& t) {
    const int n = static_cast<int>(t.size());
    Scripts s;
    s.of.assign(static_cast<std::size_t>(n), QChar::Script_Common);
    int run = 0;
    QChar::Script script = QChar::Script_Common;
    for (int i = 0; i < n; ++i) {
        const char32_t c = code_point_at(t, i);
        const int end = c > 0xFFFF ? i + 2 : i + 1;
        const QChar::Script own = QChar::script(c);
        // A letter of the script, else a mark of it, which sets a script as well.
        if (own > QChar::Script_Common && (!s.sample[own] || (QChar::isMark(s.sample[own]) && !QChar::isMark(c))))
            s.sample[own] = c;
        if (own != script && own > QChar::Script_Common) {
            if (script <= QChar::Script_Common) {
                script = own;
            } else if (!QChar::isMark(c)) {
                std::fill(s.of.begin() + run, s.of.begin() + i, script);
                run = i;
                script = own;
            }
        }
        i = end - 1;
    }
    std::fill(s.of.begin() + run, s.of.end(), script);
    return s;
}

}  // namespace

bool sets_off_bidi(QChar c) {
    if (c.unicode() < 0x590) return false;  // none below the Hebrew letters
    switch (c.direction()) {
    case QChar::DirR: case QChar::DirAN: case QChar::DirAL:
    case QChar::DirLRE: case QChar::DirLRO: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirPDF:
    case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirPDI: return true;
    default: return false;
    }
}

bool sets_off_bidi(QStringView t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return sets_off_bidi(c); });
}

std::vector<LineItem> line_items(const QString& shown) {
    const int n = static_cast<int>(shown.size());
    std::vector<LineItem> items;
    if (n == 0) return items;
    const std::vector<std::uint8_t> level = levels_of(shown);
    const Scripts scripts = scripts_of(shown);
    int start = 0;
    auto close = [&](int end) {
        const QChar::Script s = scripts.of[static_cast<std::size_t>(start)];
        items.push_back({start, end, level[static_cast<std::size_t>(start)], s, scripts.sample[s]});
        start = end;
    };
    for (int i = 1; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i), first = static_cast<std::size_t>(start);
        if (level[k] == level[first] && (scripts.of[k] == scripts.of[first] || shown[i] == u'.') &&
            i - start < longest_item)
            continue;
        close(i);
    }
    close(n);
    return items;
}

std::vector<int> visual_order(const std::vector<int>& levels) {
    const int n = static_cast<int>(levels.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    if (n == 0) return order;
    int high = *std::max_element(levels.begin(), levels.end());
    int low = *std::min_element(levels.begin(), levels.end());
    if (low % 2 == 0) ++low;
    // A run's level stays with its place in the logical order while the
    // places are reversed: reverse the places whose run is at this level or higher.
    for (; high >= low; --high) {
        for (int i = 0; i < n;) {
            while (i < n && levels[static_cast<std::size_t>(i)] < high) ++i;
            const int from = i;
            while (i < n && levels[static_cast<std::size_t>(i)] >= high) ++i;
            std::reverse(order.begin() + from, order.begin() + i);
        }
    }
    return order;
}

}  // namespace platform::qt
