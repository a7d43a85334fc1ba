// What a screen reader hears of the main window without asking, on a display
// whose session has the desktop's accessibility bus switched on: each edit of
// a box once, at its place, the caret after it; a list's pick as the item
// alone; one word of a list's change; the result box's events following what
// it reads, the error included; each answer said once per action, also when
// it repeats, never an emptied one; what a key writes where typing goes said
// as it appears; a window's and a control's going told, a hidden control's
// changes not.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "reader_bus.h"
#include "formula_editor/wzory.h"
#include "shell/program.h"

namespace {

using namespace platform;
using reader_bus::heard;
using reader_bus::said;
using reader_bus::text_events_of;
using Events = std::vector<std::string>;

struct ReaderIsTold : reader_bus::OnTheBus {
    numerion::program& p = app.get<numerion::program>();
    ReaderIsTold() { open(u"program"); }
    void clear() { heard().clear(); }
    void backspaces(int n) {
        for (int i = 0; i < n; ++i) key(Qt::Key_Backspace);
    }
    QObject* text_part(const ComboBox& list) { return qobject_cast<QComboBox*>(widget(list))->lineEdit(); }
};

TEST_F(ReaderIsTold, AOneLineBoxsEditIsOneEventAtItsPlaceTheCaretAfterIt) {
    p.przybl.SetFocus();
    p.przybl.set_Text(u"");
    settle();
    clear();
    QObject* box = widget(p.przybl);
    keys(QStringLiteral("5"));
    EXPECT_EQ(text_events_of(box), (Events{"insert 0 '5'", "caret 1"}));
    keys(QStringLiteral("67"));
    clear();
    key(Qt::Key_Backspace);
    EXPECT_EQ(text_events_of(box), (Events{"remove 2 '7'", "caret 2"})) << "BackSpace takes the 7 alone";

    // Typing over a selection: the selection went with the text it selected.
    p.przybl.user_select(0, 2);
    settle();
    clear();
    keys(QStringLiteral("9"));
    EXPECT_EQ(text_events_of(box), (Events{"update 0 '56' '9'", "caret 1"}));
}

TEST_F(ReaderIsTold, TheExpressionsCaretFollowsTheTextItBelongsTo) {
    clear();
    keys(QStringLiteral("12"));
    EXPECT_EQ(text_events_of(widget(p.Text1)), (Events{"insert 0 '1'", "caret 1", "insert 1 '2'", "caret 2"}));
}

// A caret moved with nothing selected selects nothing anew: a reader asks the
// program for the selection at each selection event it hears.
TEST_F(ReaderIsTold, ACaretMovedWithNothingSelectedIsNoSelectionEvent) {
    keys(QStringLiteral("12+34"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Events heard;
    } steps[] = {
        {Qt::Key_Left, Qt::ControlModifier, {"caret 3"}},
        {Qt::Key_Right, Qt::ControlModifier, {"caret 5"}},
        {Qt::Key_Home, Qt::NoModifier, {"caret 0"}},
        {Qt::Key_Right, Qt::ShiftModifier, {"caret 1", "selection 0 1"}},
        {Qt::Key_Right, Qt::NoModifier, {"selection 0 0"}},  // the selection goes, the caret at its end stays
        {Qt::Key_End, Qt::NoModifier, {"caret 5"}},
    };
    for (const auto& s : steps) {
        clear();
        key(s.key, s.modifiers);
        EXPECT_EQ(text_events_of(widget(p.Text1)), s.heard) << "key " << s.key << " with " << s.modifiers.toInt();
    }
}

// A reader that follows the events (a braille display) holds what the box
// reads, the error beside an empty result box included.
TEST_F(ReaderIsTold, TheResultBoxsEventsRebuildWhatItReads) {
    QObject* result = widget(p.Text2);
    QAccessibleTextInterface* t = of(result)->textInterface();
    QString held = t->text(0, -1);
    auto follow = [&](const char* what) {
        for (const reader_bus::Heard& h : heard()) {
            if (h.from != result) continue;
            switch (h.type) {
            case QAccessible::TextInserted: held.insert(h.at, h.inserted); break;
            case QAccessible::TextRemoved:
                EXPECT_EQ(held.mid(h.at, h.removed.size()), h.removed) << what;
                held.remove(h.at, h.removed.size());
                break;
            case QAccessible::TextUpdated:
                EXPECT_EQ(held.mid(h.at, h.removed.size()), h.removed) << what;
                held.replace(h.at, h.removed.size(), h.inserted);
                break;
            default: break;
            }
        }
        EXPECT_EQ(held, t->text(0, -1)) << what;
        clear();
    };
    const struct {
        const char* expression;
        const char* reads;
    } steps[] = {
        {"2+3", "5"},
        {"2**3", "BŁĄD: Nieprawidłowe liczby"},
        {"2*/3", "BŁĄD: Nieprawidłowe liczby"},
        {"4-2", "2"},
        {"9**", "BŁĄD: Nieprawidłowe liczby"},
    };
    for (const auto& s : steps) {
        clear();
        keys(QString::fromUtf8(s.expression));
        key(Qt::Key_Return);
        EXPECT_EQ(t->text(0, -1), QString::fromUtf8(s.reads)) << s.expression;
        follow(s.expression);
        backspaces(static_cast<int>(std::string(s.expression).size()));
    }
}

// An insertion where the same characters could have come at several places
// is told where the eye sees it: written by the program, which leaves the
// caret at the start, at the text's end; typed, where the caret stands after
// it (below).
TEST_F(ReaderIsTold, TheResultBoxsChangesAreToldWhereTheEyeSeesThem) {
    QObject* result = widget(p.Text2);
    const struct {
        const char* expression;
        Events heard;
    } steps[] = {
        {"2**3", {"insert 0 'BŁĄD: Nieprawidłowe liczby'"}},
        {"1+1", {"update 0 'BŁĄD: Nieprawidłowe liczby' '2'"}},
        {"11*2", {"insert 1 '2'"}},
        {"2*111", {"insert 2 '2'"}},
    };
    for (const auto& s : steps) {
        backspaces(static_cast<int>(p.Text1.text_state().size()));
        keys(QString::fromUtf8(s.expression));
        clear();
        key(Qt::Key_Return);
        EXPECT_EQ(text_events_of(result), s.heard) << s.expression << " and Enter";
    }
}

// A fresh window whose first answer is an error: the result box holds
// nothing before and after, and reads the error beside it.
struct AFreshWindow : reader_bus::OnTheBus {};

TEST_F(AFreshWindow, AnErrorAsItsFirstAnswerIsToldInTheResultBox) {
    Form& systems = open(u"systemy");
    const auto& controls = systems.controls();
    const Control& result =
        **std::find_if(controls.begin(), controls.end(), [](const Control* c) { return c->name() == u"Text2"; });
    key(Qt::Key_Return);
    const QString reads = of(widget(result))->textInterface()->text(0, -1);
    ASSERT_TRUE(reads.startsWith(QStringLiteral("BŁĄD"))) << reads.toStdString();
    EXPECT_EQ(text_events_of(widget(result)), Events{"insert 0 '" + reads.toStdString() + "'"});
}

TEST_F(ReaderIsTold, ACharacterTypedBesideItsLikeIsToldWhereTheCaretStands) {
    const struct {
        const char* text;
        int caret;
        const char* typed;  // else BackSpace
        Events heard;
    } steps[] = {
        {"11", 1, "1", {"insert 1 '1'", "caret 2"}},
        {"11", 2, "1", {"insert 2 '1'", "caret 3"}},
        {"11", 0, "1", {"insert 0 '1'", "caret 1"}},
        {"111", 2, nullptr, {"remove 1 '1'", "caret 1"}},
        {"1212", 2, "12", {"insert 2 '1'", "caret 3", "insert 3 '2'", "caret 4"}},
    };
    for (EditBase* box : {static_cast<EditBase*>(&p.przybl), static_cast<EditBase*>(&p.Text1)})
        for (const auto& s : steps) {
            box->SetFocus();
            box->set_Text(QString::fromUtf8(s.text).toStdU16String());
            box->user_select(s.caret, 0);
            settle();
            clear();
            if (s.typed) keys(QString::fromUtf8(s.typed));
            else key(Qt::Key_Backspace);
            EXPECT_EQ(text_events_of(widget(*box)), s.heard)
                << QString::fromStdU16String(box->name()).toStdString() << ": " << s.text << " at " << s.caret;
        }
}

// Down in a closed list is said as the item alone: no caret and no selection
// in the text the list showed before, and one word of the list's change, all
// from the list, which has the keys.
TEST_F(ReaderIsTold, AListsArrowChoiceIsTheNewItemAlone) {
    p.wzory1.SetFocus();
    settle();
    clear();
    key(Qt::Key_Down);
    EXPECT_EQ(text_events_of(widget(p.wzory1)), (Events{"insert 0 'ZAKOŃCZ'", "remove 7 'wybierz wzór'"}));
    EXPECT_EQ(reader_bus::count_of(QAccessible::ValueChanged, widget(p.wzory1)), 1);
    clear();
    key(Qt::Key_Down);
    EXPECT_EQ(text_events_of(widget(p.wzory1)), (Events{"insert 0 'geometria'", "remove 9 'ZAKOŃCZ'"}));
    EXPECT_EQ(text_events_of(text_part(p.wzory1)), Events{}) << "the text part, which a reader does not follow";
}

TEST_F(ReaderIsTold, EqualsTellsTheHistorysChangeOnce) {
    keys(QStringLiteral("2+3"));
    clear();
    key(Qt::Key_Return);
    EXPECT_EQ(reader_bus::count_of(QAccessible::ValueChanged, widget(p.Combo1)), 1);
    EXPECT_EQ(said(), std::vector<QString>{QStringLiteral("wynik: 5")});
}

// A reader handles what it hears in turn: the answer comes before the other
// changes of its key (the result box's text, the history's new entry), also
// when it is said again.
TEST_F(ReaderIsTold, TheAnswerComesBeforeTheOtherChangesOfItsKey) {
    for (const char* expression : {"2+3", "4+2", "2**3"}) {
        backspaces(static_cast<int>(p.Text1.text_state().size()));
        keys(QString::fromUtf8(expression));
        clear();
        key(Qt::Key_Return);
        const auto& h = heard();
        const auto answer =
            std::find_if(h.begin(), h.end(), [](const reader_bus::Heard& e) { return !e.said.isEmpty(); });
        ASSERT_NE(answer, h.end()) << expression << " and Enter is answered";
        for (auto e = h.begin(); e != answer; ++e)
            EXPECT_EQ(e->from, answer->from) << expression << ": heard before the answer: " << *e;
        EXPECT_EQ(reader_bus::count_of(QAccessible::ValueChanged, widget(p.Combo1)), 1)
            << expression << ": the history";
        EXPECT_FALSE(text_events_of(widget(p.Text2)).empty()) << expression << ": the result box";
    }
}

// Keys that come together, faster than the windows are brought to the model,
// are told in turn: the digit typed before Enter before Enter's answer.
TEST_F(ReaderIsTold, AKeyTypedJustBeforeEnterIsToldBeforeTheAnswer) {
    keys(QStringLiteral("2+"));
    clear();
    QWidget* expression = widget(p.Text1);
    QTest::keyClick(expression, Qt::Key_3);
    QTest::keyClick(expression, Qt::Key_Return);
    settle();
    const auto& h = heard();
    const auto typed = std::find_if(h.begin(), h.end(), [&](const reader_bus::Heard& e) {
        return e.from == expression && e.type == QAccessible::TextInserted;
    });
    const auto answer = std::find_if(h.begin(), h.end(), [](const reader_bus::Heard& e) { return !e.said.isEmpty(); });
    ASSERT_NE(answer, h.end());
    EXPECT_EQ(answer->said, QStringLiteral("wynik: 5"));
    ASSERT_NE(typed, h.end());
    EXPECT_LT(typed - h.begin(), answer - h.begin()) << "the 3 typed is told before the answer";
}

// Each answer is said once, by its own window, also when it repeats; an
// emptied one is not said.
TEST_F(ReaderIsTold, EachAnswerIsSaidOnceAlsoWhenItRepeats) {
    const struct {
        const char* keys;
        int backspaces;  // before the keys
        std::vector<QString> said;
    } steps[] = {
        {"2+3*4", 0, {QStringLiteral("wynik: 14")}},
        {"2**3", 5, {QStringLiteral("BŁĄD: Nieprawidłowe liczby")}},
        {"2**3", 4, {QStringLiteral("BŁĄD: Nieprawidłowe liczby")}},
        {"1+1", 4, {QStringLiteral("wynik: 2")}},
        {"4-2", 3, {QStringLiteral("wynik: 2")}},
        {"", 0, {QStringLiteral("wynik: 2")}},
    };
    for (const auto& s : steps) {
        backspaces(s.backspaces);
        keys(QString::fromUtf8(s.keys));
        clear();
        key(Qt::Key_Return);
        EXPECT_EQ(said(), s.said) << s.keys << " and Enter";
    }
    clear();
    keys(QStringLiteral("5"));
    EXPECT_EQ(said(), std::vector<QString>{}) << "typing says no answer";
}

// What a key writes into the expression while the keys stay on the key is
// said as the eye sees it appear.
TEST_F(ReaderIsTold, AKeysInsertionIsSaidWhereTheKeysAreNot) {
    p.user_focus(p.tr[1]);
    settle();
    ASSERT_EQ(p.focused(), &p.tr[1]);
    clear();
    key(Qt::Key_Space);
    ASSERT_EQ(p.Text1.text_state(), u"SIN");
    EXPECT_EQ(said(), std::vector<QString>{QStringLiteral("SIN")});
    clear();
    keys(QStringLiteral("3"));
    EXPECT_EQ(said(), std::vector<QString>{}) << "a typed character goes with the keys to the box, which tells it";
    EXPECT_EQ(p.focused(), &p.Text1);

    // Nothing is said of a window that is not on the screen, where no eye
    // sees it appear: the program presses the key as it shows the window
    // again, which a reader reads afresh once it is there.
    p.user_focus(p.tr[1]);
    settle();
    p.Hide();
    settle();
    QWindow* native = view->window_of(p)->windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !native || !native->isVisible(); }, reader_bus::deadline_ms));
    clear();
    p.Show();
    p.tr[1].set_Value(true);
    ASSERT_EQ(p.focused(), &p.tr[1]);
    settle();
    ASSERT_EQ(p.Text1.text_state(), u"SIN3SIN") << "the key wrote where typing goes";
    EXPECT_EQ(said(), std::vector<QString>{});
}

// The program's choice in a list without the keys replaces its text, as a
// pick does: the whole new item comes in before the whole old one goes, never
// the difference of the two ("trygon" for "ge" in "geometria"), and no caret
// or selection; one word of the list's change.
TEST_F(ReaderIsTold, AListsItemTheProgramChoosesWithoutTheKeysIsTheWholeItem) {
    ASSERT_EQ(p.focused(), &p.Text1) << "the keys are in the expression";
    const struct {
        int index;
        Events heard;
    } steps[] = {
        {0, {"insert 0 'ZAKOŃCZ'", "remove 7 'wybierz wzór'"}},
        {1, {"insert 0 'geometria'", "remove 9 'ZAKOŃCZ'"}},
        {2, {"insert 0 'trygonometria'", "remove 13 'geometria'"}},
        {1, {"insert 0 'geometria'", "remove 9 'trygonometria'"}},
    };
    QObject* const list = widget(p.wzory1);
    for (const auto& s : steps) {
        clear();
        p.wzory1.set_ListIndex(s.index);
        settle();
        EXPECT_EQ(text_events_of(list), s.heard) << s.index;
        EXPECT_EQ(reader_bus::count_of(QAccessible::ValueChanged, list), 1) << s.index;
        EXPECT_EQ(p.focused(), &p.Text1) << "the keys stay where they are";
    }
}

// A menu or a list's items opened over their window leave the window as it
// was: no word of its activation comes while they are open, nor as they close
// and hand the keys back, which a reader would announce as the window coming
// back from elsewhere. They are read as part of the window (a reader that
// finds them outside it names the window as the keys come back), and the
// control the keys go back to is heard to take them.
TEST_F(ReaderIsTold, AMenuOrAListsItemsOpenAndClosedAreNoActivationOfTheirWindow) {
    const struct {
        const char* what;
        Control& control;
        Qt::Key open;
        Qt::KeyboardModifiers open_modifiers;
        std::vector<Qt::Key> in_it;  // keys while open, the last one closing it
        Qt::KeyboardModifiers close_modifiers;
    } cases[] = {
        {"the menu closed by Escape", p.menu, Qt::Key_Space, Qt::NoModifier, {Qt::Key_Escape}, Qt::NoModifier},
        {"the menu closed by Escape after Down", p.menu, Qt::Key_Space, Qt::NoModifier, {Qt::Key_Down, Qt::Key_Escape},
         Qt::NoModifier},
        {"a list's items closed by Escape", p.wzory1, Qt::Key_Down, Qt::AltModifier, {Qt::Key_Escape}, Qt::NoModifier},
        {"a list's items closed by Alt+Down", p.wzory1, Qt::Key_Down, Qt::AltModifier, {Qt::Key_Down}, Qt::AltModifier},
        {"a list's items closed by F4", p.wzory1, Qt::Key_Down, Qt::AltModifier, {Qt::Key_F4}, Qt::NoModifier},
    };
    QWidget* const window = view->window_of(p);
    const auto popup_has_the_keys = [] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup && popup->windowHandle() && QGuiApplication::focusWindow() == popup->windowHandle();
    };
    const auto window_has_the_keys = [&] {
        return !QApplication::activePopupWidget() && QGuiApplication::focusWindow() == window->windowHandle();
    };
    const auto window_activations = [&] {
        return std::count_if(heard().begin(), heard().end(), [&](const reader_bus::Heard& h) {
            return h.type == QAccessible::StateChanged && h.from == window;
        });
    };
    const auto read_in_the_window = [&](QAccessibleInterface* i) {
        for (int up = 0; i && up < 20; ++up, i = i->parent())
            if (i->object() == window) return true;
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.user_focus(c.control);
        settle();
        ASSERT_EQ(p.focused(), &c.control);
        ASSERT_TRUE(QTest::qWaitFor(window_has_the_keys, reader_bus::deadline_ms));
        clear();
        key(c.open, c.open_modifiers);
        // Qt tells the window's activation again once the platform gave the
        // popup the keys: whatever it tells by then has been heard.
        ASSERT_TRUE(QTest::qWaitFor(popup_has_the_keys, reader_bus::deadline_ms)) << "the popup takes the keys";
        QWidget* const popup = QApplication::activePopupWidget();
        QWidget* const keys = popup->focusWidget() ? popup->focusWidget() : popup;
        EXPECT_TRUE(read_in_the_window(of(keys))) << "the popup is read as part of its window";
        std::size_t closing = 0;
        for (std::size_t i = 0; i < c.in_it.size(); ++i) {
            const bool last = i + 1 == c.in_it.size();
            closing = heard().size();
            QTest::keyClick(keys, c.in_it[i], last ? c.close_modifiers : Qt::NoModifier);
        }
        EXPECT_EQ(window_activations(), 0) << "the window's activation told while the popup was open";
        // The platform gives the window the keys back; Qt tells its
        // activation as it does.
        ASSERT_TRUE(QTest::qWaitFor(window_has_the_keys, reader_bus::deadline_ms)) << "the popup closes";
        settle();
        EXPECT_EQ(window_activations(), 0) << "the window's activation told as the popup closed";
        EXPECT_EQ(p.focused(), &c.control) << "the keys are back";
        const auto focus = std::find_if(heard().rbegin(), heard().rend(), [](const reader_bus::Heard& h) {
            return h.type == QAccessible::Focus;
        });
        ASSERT_NE(focus, heard().rend()) << "the keys are heard to come back";
        EXPECT_EQ(focus->from, widget(c.control)) << "the keys are heard to come back to the control";
        EXPECT_GT(static_cast<std::size_t>(heard().rend() - focus), closing)
            << "the keys are heard to come back as the popup closes";
    }
}

// The menu reads as it shows: its items with their words, the one the arrows
// reached focused, each where it is drawn; pressed through its action, an
// item does what a click does: the menu closes and the item acts.
TEST_F(ReaderIsTold, TheMenusItemsReadAsShownAndPressAsAClick) {
    p.user_focus(p.menu);
    settle();
    key(Qt::Key_Space);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
                                reader_bus::deadline_ms))
        << "Space opens the menu";
    QAccessibleInterface* read = of(menu);
    EXPECT_EQ(read->role(), QAccessible::PopupMenu);
    QStringList names;
    for (int i = 0; i < read->childCount(); ++i) {
        QAccessibleInterface* item = read->child(i);
        ASSERT_NE(item, nullptr);
        names << item->text(QAccessible::Name);
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << i;
        EXPECT_EQ(item->parent(), read) << i;
        EXPECT_EQ(read->indexOfChild(item), i);
        EXPECT_EQ(item->state().focused, i == 0) << "the first item is active as the menu opens; " << i;
        EXPECT_TRUE(menu->geometry().contains(item->rect())) << i;
        EXPECT_EQ(read->childAt(item->rect().center().x(), item->rect().center().y()), item) << i;
        ASSERT_NE(item->actionInterface(), nullptr);
        EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("strona internetowa"), QStringLiteral("opis"),
                                  QStringLiteral("pomoc"), QStringLiteral("autor")}));
    const QPointer<QMenu> open = menu;
    read->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "the menu closes";
    settle();
    EXPECT_TRUE(app.form(u"autor_p").is_shown()) << "\"autor\" opens its window";
    EXPECT_FALSE(app.open_popup()) << "the menu is closed for the program too";
}

TEST_F(ReaderIsTold, AWindowAndAControlTellThatTheyWentAndAHiddenBoxNothing) {
    clear();
    p.przybl.set_Visible(false);
    settle();
    EXPECT_EQ(reader_bus::count_of(QAccessible::ObjectHide, widget(p.przybl)), 1) << "a control hidden on a shown window";
    clear();
    p.przybl.set_Text(u"77");
    settle();
    EXPECT_EQ(text_events_of(widget(p.przybl)), Events{}) << "a hidden box's changes";
    clear();
    p.Hide();
    settle();
    EXPECT_GE(reader_bus::count_of(QAccessible::ObjectHide, view->window_of(p)), 1) << "the window's own going";
}

// A list whose text takes typing tells each edit as a one-line box does, from
// the list, which has the keys: BackSpace after "własne wzoryx" takes the x
// alone, also where the text comes back to an item's; each edit's caret
// follows it.
struct EditorsListIsTold : reader_bus::OnTheBus {
    numerion::wzory& editor = app.get<numerion::wzory>();
    EditorsListIsTold() { open(u"wzory"); }
};

TEST_F(EditorsListIsTold, AnEditOfTheCategoryListIsThePieceAtItsPlace) {
    editor.wzory1.SetFocus();
    settle();
    for (int i = 0; i < 5; ++i) key(Qt::Key_Down);
    ASSERT_EQ(editor.wzory1.text_state(), u"własne wzory");
    key(Qt::Key_End);
    const struct {
        const char* typed;  // else BackSpace
        Events heard;
    } steps[] = {
        {"x", {"insert 12 'x'", "caret 13"}},
        {nullptr, {"remove 12 'x'", "caret 12"}},
        {nullptr, {"remove 11 'y'", "caret 11"}},
        {"y", {"insert 11 'y'", "caret 12"}},
    };
    QObject* const list = widget(editor.wzory1);
    for (const auto& s : steps) {
        const std::string what = s.typed ? s.typed : "BackSpace";
        heard().clear();
        if (s.typed) keys(QString::fromUtf8(s.typed));
        else key(Qt::Key_Backspace);
        EXPECT_EQ(text_events_of(list), s.heard) << what;
        EXPECT_EQ(text_events_of(qobject_cast<QComboBox*>(widget(editor.wzory1))->lineEdit()), Events{}) << what;
    }
}

}  // namespace
