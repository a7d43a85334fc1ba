// What a screen reader hears of the edits of a long text, on a display whose
// session has the desktop's accessibility bus switched on (Qt reports changes
// to a screen reader only then): each change of the text once, at its place
// in the text, with what went and what came; nothing for the blocks the box
// holds a long text in.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "reader_bus.h"
#include "repeated.h"

namespace {

using namespace platform;
using reader_bus::text_events_of;

struct ReaderHears : reader_bus::OnTheBus {
    RichTextBox* box = nullptr;
    QTextEdit* edit = nullptr;

    ReaderHears() {
        Form& form = open(u"program");
        for (Control* c : form.controls())
            if (c->name() == u"Text1") box = static_cast<RichTextBox*>(c);
        edit = qobject_cast<QTextEdit*>(view->widget_of(*box));
    }
    void hold(const std::u16string& text) {
        box->set_Text(text);
        view->sync();
    }
    // The keys in the box, the caret or selection as given, and nothing heard yet.
    void select(int anchor, int caret) {
        box->SetFocus();
        box->user_select(anchor, caret - anchor);
        settle();
        reader_bus::heard().clear();
    }
    std::vector<int> boundaries() const {
        std::vector<int> at;
        for (QTextBlock b = edit->document()->begin().next(); b.isValid(); b = b.next())
            at.push_back(b.position() - b.blockNumber());
        return at;
    }
    QString text() const { return QString::fromStdU16String(box->text_state()); }
    // The changes of the text heard, without the caret and selection.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (const std::string& e : text_events_of(edit))
            if (e.rfind("caret", 0) != 0 && e.rfind("selection", 0) != 0) out.push_back(e);
        return out;
    }
};

const std::u16string long_text = repeated(u"12345+678*9-", 100000);

// One key, or Ctrl+V, in the box as the keyboard sends it.
void press(QTextEdit& e, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&e, key, m); }

TEST_F(ReaderHears, AnEditIsHeardOnceAtItsPlaceInTheText) {
    const std::u16string short_text = u"12345+678*9-";
    struct Edit {
        const char* what;
        const std::u16string& text;
        std::function<int(const std::vector<int>&)> anchor, caret;
        std::function<void(QTextEdit&)> keys;
        QAccessible::Event type;
        std::function<int(const std::vector<int>&)> at;
        int removed;         // characters of the text from `at`
        const char* inserted;
    };
    auto start = [](const std::vector<int>&) { return 0; };
    auto one = [](const std::vector<int>&) { return 1; };
    auto middle = [](const std::vector<int>&) { return 5; };
    auto boundary = [](const std::vector<int>& b) { return b.at(2); };
    auto before_boundary = [](const std::vector<int>& b) { return b.at(2) - 1; };
    auto across_from = [](const std::vector<int>& b) { return b.at(2) - 5; };
    auto across_to = [](const std::vector<int>& b) { return b.at(2) + 5; };
    const Edit edits[] = {
        {"a digit typed at the start", long_text, start, start, [](QTextEdit& e) { press(e, Qt::Key_7); },
         QAccessible::TextInserted, start, 0, "7"},
        {"the first character typed again before it", long_text, start, start, [](QTextEdit& e) { press(e, Qt::Key_1); },
         QAccessible::TextInserted, start, 0, "1"},
        {"Delete at the start", long_text, start, start, [](QTextEdit& e) { press(e, Qt::Key_Delete); },
         QAccessible::TextRemoved, start, 1, ""},
        {"Backspace after the first character", long_text, one, one, [](QTextEdit& e) { press(e, Qt::Key_Backspace); },
         QAccessible::TextRemoved, start, 1, ""},
        {"a paste at the start", long_text, start, start,
         [](QTextEdit& e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("2*3"));
             press(e, Qt::Key_V, Qt::ControlModifier);
         },
         QAccessible::TextInserted, start, 0, "2*3"},
        {"a digit typed in a short text", short_text, middle, middle, [](QTextEdit& e) { press(e, Qt::Key_7); },
         QAccessible::TextInserted, middle, 0, "7"},
        {"a digit typed where a block starts", long_text, boundary, boundary, [](QTextEdit& e) { press(e, Qt::Key_8); },
         QAccessible::TextInserted, boundary, 0, "8"},
        {"Backspace where a block starts", long_text, boundary, boundary, [](QTextEdit& e) { press(e, Qt::Key_Backspace); },
         QAccessible::TextRemoved, before_boundary, 1, ""},
        {"a selection across a block boundary pasted over", long_text, across_from, across_to,
         [](QTextEdit& e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("9"));
             press(e, Qt::Key_V, Qt::ControlModifier);
         },
         QAccessible::TextUpdated, across_from, 10, "9"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        hold(e.text);
        const std::vector<int> b = boundaries();
        if (&e.text == &long_text) {
            ASSERT_GE(b.size(), 3u) << "the text is held in blocks";
        }
        select(e.anchor(b), e.caret(b));
        const QString before = text();
        e.keys(*edit);
        settle();
        const int at = e.at(b);
        const QString removed = before.mid(at, e.removed), inserted = QString::fromUtf8(e.inserted);
        const std::string place = std::to_string(at);
        const std::string expected =
            e.type == QAccessible::TextInserted  ? "insert " + place + " '" + inserted.toStdString() + "'"
            : e.type == QAccessible::TextRemoved ? "remove " + place + " '" + removed.toStdString() + "'"
                                                 : "update " + place + " '" + removed.toStdString() + "' '" +
                                                       inserted.toStdString() + "'";
        EXPECT_EQ(changes(), std::vector<std::string>{expected});
        EXPECT_EQ(text(), before.left(at) + inserted + before.mid(at + e.removed)) << "the edit was made";
    }
}

TEST_F(ReaderHears, MovingTheBlocksIsNoChangeOfTheText) {
    hold(long_text);
    select(0, 0);
    ASSERT_GE(boundaries().size(), 3u);
    // At another width every line breaks elsewhere, and the blocks move with them.
    box->Move(box->Left(), box->Top(), box->Width() - 37, box->Height());
    view->sync();
    EXPECT_EQ(changes(), std::vector<std::string>{});
    // Formats are no change of the text either.
    box->set_SelStart(100);
    box->set_SelLength(5000);
    box->set_SelBold(true);
    view->sync();
    EXPECT_EQ(changes(), std::vector<std::string>{});
}

}  // namespace
