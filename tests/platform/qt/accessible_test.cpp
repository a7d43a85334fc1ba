// What a screen reader reads of every window, through Qt's accessibility
// interfaces on the offscreen platform: the windows' roles and names, a name
// a person understands for every control the keys reach and one of its own
// where controls differ, nothing offered that the keys never reach, no hidden
// or invisible text, the controls' roles, and actions that act through the
// model.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "graphs_units/wykresy.h"
#include "formula_editor/wzory.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/widgets.h"
#include "repeated.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "tool_windows/dziel.h"
#include "tool_windows/lpierwsze.h"
#include "tool_windows/row.h"
#include "tool_windows/systemy.h"
#include "windows/okna.h"

namespace {

using namespace platform;

QString q(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

struct ScreenReader : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    std::unique_ptr<qt::View> view;
    ScreenReader() {
        numerion::set_decimal_separator(u',');
        app.add<poczatek>();
        app.add<pasek>();
        numerion::dodaj_okna(app);
        view = std::make_unique<qt::View>(app);
    }
    Form& open(std::u16string_view name) {
        Form& f = app.form(name);
        f.Show();
        view->sync();
        return f;
    }
    QAccessibleInterface* of(const Control& c) {
        QWidget* w = view->widget_of(c);
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    std::string name_of(const Control& c) {
        QAccessibleInterface* i = of(c);
        return i ? i->text(QAccessible::Name).toStdString() : std::string();
    }
    // Every control of a shown window that the keys reach: its Tab stops, and
    // every option of a group, which the arrows choose.
    template <class F>
    void for_each_reached(Form& f, F&& check) {
        for (Control* c : f.controls())
            if (f.tab_stop(*c) || (c->kind() == ControlKind::option_button && c->reachable())) check(*c);
    }
    static bool reached(const Form& f, const Control& c) {
        return f.tab_stop(c) || (c.kind() == ControlKind::option_button && c.reachable());
    }
    // What a screen reader reads of every control the keys reach now, and of
    // everything else it can walk to in the window.
    void expect_readable(Form& f, const std::string& when) {
        view->sync();
        int reached = 0;
        for_each_reached(f, [&](Control& c) {
            ++reached;
            SCOPED_TRACE(when + ": " + QString::fromStdU16String(f.name() + u"." + c.name()).toStdString());
            QAccessibleInterface* i = of(c);
            ASSERT_NE(i, nullptr) << "a control the keys reach has an interface";
            const QString name = i->text(QAccessible::Name);
            EXPECT_TRUE(understood(name, c)) << "named \"" << name.toStdString() << "\"";
            EXPECT_TRUE(i->state().focusable && !i->state().invisible) << "offered to the keys";
            expect_role(c, *i);
        });
        EXPECT_GT(reached, 0) << when;
        expect_offered_well(f, when);
    }

    // Controls of one window that may share a name, since they do the same.
    struct Sharers {
        const char16_t* form;  // empty: any window
        std::initializer_list<const char16_t*> controls;
    };
    static constexpr Sharers sharers[] = {
        {u"", {u"bok"}},                           // both side keys open the small calculator
        {u"kalkulator_maly", {u"plus", u"minus"}},  // both go back to the main window
        {u"jednostki", {u"dr_button1"}},            // both copy the result into the main window
        {u"wzory", {u"zapisz", u"oblicz"}},         // both save the formula
    };
    static bool may_share(const Control& a, const Control& b) {
        auto in = [](const Sharers& row, const Control& c) {
            if (*row.form && row.form != c.form().name()) return false;
            for (const char16_t* name : row.controls)
                if (name == c.name()) return true;
            return false;
        };
        for (const Sharers& row : sharers)
            if (in(row, a) && in(row, b)) return true;
        return false;
    }
    // Invisible format characters (word joiners, zero-width spaces, marks of
    // direction, soft hyphens) that a screen reader would read or stumble on.
    static bool has_format_character(const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch.category() == QChar::Other_Format; });
    }
    template <class F>
    static void walk(QAccessibleInterface& i, F&& f) {
        for (int k = 0; k < i.childCount(); ++k)
            if (QAccessibleInterface* child = i.child(k); child && f(*child)) walk(*child, f);
    }
    // Everything a screen reader can walk to in the window: whatever shows
    // has no invisible characters in what it reads, and an interactive one a
    // name; what is offered as focusable is a control the keys reach, each
    // with a name of its own unless it does what its namesakes do.
    void expect_offered_well(Form& f, const std::string& when) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view->window_of(f));
        ASSERT_NE(window, nullptr);
        std::map<QString, const Control*> names;
        walk(*window, [&](QAccessibleInterface& i) {
            const QAccessible::State state = i.state();
            if (state.invisible) return false;
            const qt::ControlWidget* cw = qt::control_widget_of(i.object());
            const Control* c = cw ? &cw->control() : nullptr;
            SCOPED_TRACE(when + ": " + (c ? QString::fromStdU16String(f.name() + u"." + c->name()) : i.text(QAccessible::Name)).toStdString());
            const QString name = i.text(QAccessible::Name);
            for (const QString& read : {name, i.text(QAccessible::Description), i.text(QAccessible::Value),
                                        i.textInterface() ? i.textInterface()->text(0, -1) : QString()})
                EXPECT_FALSE(has_format_character(read)) << "reads \"" << read.toStdString() << "\"";
            switch (i.role()) {
            case QAccessible::Button:
            case QAccessible::RadioButton:
            case QAccessible::CheckBox:
            case QAccessible::EditableText:
            case QAccessible::ComboBox:
                if (c) {
                    EXPECT_TRUE(understood(name, *c)) << "a reader lands on \"" << name.toStdString() << "\"";
                }
                break;
            default: break;
            }
            if (!state.focusable) return true;
            EXPECT_NE(c, nullptr) << "only controls are offered to the keys";
            if (!c) return true;
            EXPECT_TRUE(reached(f, *c)) << "offered as focusable, named \"" << name.toStdString()
                                        << "\", but the keys never reach it";
            EXPECT_TRUE(understood(name, *c)) << "named \"" << name.toStdString() << "\"";
            if (i.object() != view->widget_of(*c)) return true;  // a list's text part is the list
            // A reader says "C" as it says "c".
            const auto [at, added] = names.emplace(name.toCaseFolded(), c);
            if (!added && at->second != c && !may_share(*at->second, *c))
                ADD_FAILURE() << "\"" << name.toStdString() << "\" names both "
                              << QString::fromStdU16String(at->second->name()).toStdString() << " and "
                              << QString::fromStdU16String(c->name()).toStdString();
            return true;
        });
    }
    // Words or digits, or one arithmetic sign; never empty, an internal name,
    // a bare arrow or cross, nor the letter a sign font shows as a sign.
    static bool understood(const QString& name, const Control& c) {
        static const QRegularExpression internal(
            QStringLiteral("^(Combo|Text|Form|Label|Command|Picture|Frame|Option|Check|List|dr_button)\\d*$"));
        if (name.isEmpty() || internal.match(name).hasMatch()) return false;
        const std::u16string_view font = c.props().font.name;
        if ((font == u"Webdings" || font == u"Symbol" || font == u"symbol") && name == q(c.props().caption)) return false;
        for (QChar ch : name)
            if (ch.isLetterOrNumber()) return true;
        return name.size() == 1 && QStringLiteral("+-*/^\u221A=.,()!%").contains(name.front());
    }
    static void expect_role(const Control& c, QAccessibleInterface& i) {
        switch (c.kind()) {
        case ControlKind::option_button:
            EXPECT_EQ(i.role(), QAccessible::RadioButton);
            EXPECT_TRUE(i.state().checkable);
            EXPECT_EQ(i.state().checked, static_cast<const OptionButton&>(c).value_state());
            break;
        case ControlKind::text_box:
        case ControlKind::rich_text_box: {
            EXPECT_EQ(i.role(), QAccessible::EditableText);
            const bool output = !c.design().accepts_paste;
            EXPECT_EQ(i.state().readOnly, output) << "an output box is read-only";
            EXPECT_EQ(i.state().editable, !output);
            ASSERT_NE(i.textInterface(), nullptr) << "its text can be read";
            EXPECT_EQ(i.textInterface()->characterCount(),
                      static_cast<int>(static_cast<const EditBase&>(c).text_state().size()));
            break;
        }
        case ControlKind::combo_box: {
            EXPECT_EQ(i.role(), QAccessible::ComboBox);
            QAccessibleInterface* items = i.child(0);
            ASSERT_NE(items, nullptr);
            EXPECT_EQ(items->role(), QAccessible::List);
            EXPECT_EQ(items->childCount(), static_cast<const ComboBox&>(c).item_list_state().size())
                << "its items";
            // The history's text lies under the expression, where nobody sees it.
            const bool hidden = c.form().name() == u"program" && c.name() == u"Combo1";
            EXPECT_EQ(i.text(QAccessible::Value), hidden ? QString() : q(static_cast<const EditBase&>(c).text_state()));
            break;
        }
        default:
            EXPECT_EQ(i.role(), QAccessible::Button) << "a key, or a label or picture that acts as one";
            ASSERT_NE(i.actionInterface(), nullptr);
            EXPECT_TRUE(i.actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }
};

TEST_F(ScreenReader, EveryWindowIsAWindowNamedForWhatItIsAndReadableAsItOpens) {
    const struct {
        const char16_t* form;
        const char* name;
    } windows[] = {
        {u"poczatek", "NUMERION – uruchamianie"},
        {u"pasek", "NUMERION"},
        {u"program", "NUMERION – kalkulator"},
        {u"dziel", "NWD"},
        {u"systemy", "Systemy liczbowe"},
        {u"row", "Równania"},
        {u"statystyka", "Statystyka"},
        {u"lpierwsze", "Liczby pierwsze"},
        {u"kalkulator_maly", "Mały kalkulator"},
        {u"wzory", "Edytor wzorów"},
        {u"jednostki", "Przelicznik jednostek"},
        {u"wykresy", "Wykresy funkcji"},
        {u"opis_p", "Opis programu"},
        {u"pomoc_p", "Pomoc"},
        {u"autor_p", "Autor programu"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        Form& f = open(w.form);
        const std::u16string caption = f.state().caption;
        qt::FormWindow* window = view->window_of(f);
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(i, nullptr);
        EXPECT_TRUE(i->role() == QAccessible::Window || i->role() == QAccessible::Dialog);
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(w.name));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(w.name)) << "the title shows the name";
        EXPECT_EQ(f.state().caption, caption) << "the form's caption stays as designed";
        if (!f.design().taskbar_only && f.name() != u"poczatek") expect_readable(f, "as it opens");
        else expect_offered_well(f, "as it opens");
        f.Hide();
        view->sync();
    }
}

TEST_F(ScreenReader, TheMainWindowNamesItsKeysAndBoxesOnEveryPanelPage) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    const struct {
        const Control& control;
        const char* name;
    } named[] = {
        {p.Text1, "działanie"},       {p.Text2, "wynik"},          {p.przybl, "liczba miejsc po przecinku"},
        {p.Combo1, "historia"},       {p.poprz[27], "poprzednie"}, {p.nast, "następne"},
        {p.koniec, "koniec"},         {p.bok[0], "zmniejszenie"},  {p.logo, "strona programu"},
        {p.c11, "stałe"},             {p.tr[1], "sin"},            {p.zn[6], "\u221A"},
        {p.o3, "grad"},               {p.cy[10], "0"},             {p.li[3], "c"},
    };
    for (const auto& n : named) EXPECT_EQ(name_of(n.control), n.name);

    // A panel box is named for the variable its label gives it.
    p.li[1].user_click();
    p.li[2].user_click();
    view->sync();
    EXPECT_EQ(name_of(p.wsx[1]), "wartość zmiennej a");
    EXPECT_EQ(name_of(p.wsx[2]), "wartość zmiennej b");
    for (int page = 1; page <= 9; ++page) {
        expect_readable(p, "panel page " + std::to_string(page));
        // rows enabled from the start, with no letter yet, told apart by their place
        if (page == 4) {
            EXPECT_EQ(name_of(p.wsx[10]), "wartość zmiennej, wiersz 10");
        }
        p.nast.user_click();
    }
    // The three formula lists in use: geometry, then the triangle, chosen.
    p.wzory1.user_pick(1);
    p.wzory2.user_pick(1);
    ASSERT_TRUE(p.wzory3.reachable());
    expect_readable(p, "the formula catalog in use");
    p.kasujc.user_click();
    view->sync();
    EXPECT_EQ(name_of(p.wsx[1]), "wartość zmiennej, wiersz 1") << "an empty label gives the row's number";
}

// Controls of one window that do different things are told apart by their
// names, where their captions or tooltips are alike; the captions and
// tooltips stay as designed.
TEST_F(ScreenReader, ControlsThatDoDifferentThingsHaveDifferentNames) {
    const struct {
        const char16_t* form;
        const char16_t* control;
        int index;  // in its array; 0 for a single control
        const char* name;
    } named[] = {
        // the angle keys beside the angle options of the same captions
        {u"program", u"deg", 1, "przelicz na stopnie"},
        {u"program", u"grad", 0, "przelicz na grady"},
        {u"program", u"rad", 0, "przelicz na radiany"},
        {u"program", u"o1", 0, "deg"},
        {u"program", u"o3", 0, "grad"},
        {u"program", u"o2", 0, "rad"},
        // the formula catalog, in the main window and in the editor
        {u"program", u"wzory1", 0, "kategoria wzorów"},
        {u"program", u"wzory2", 0, "wzór lub figura"},
        {u"program", u"wzory3", 0, "wielkość figury"},
        {u"wzory", u"wzory1", 0, "kategoria wzorów"},
        {u"wzory", u"wzory2", 0, "wzór lub figura"},
        {u"wzory", u"wzory3", 0, "wielkość figury"},
        {u"wzory", u"Text1", 0, "wzór"},
        // the small calculator's modulo and delete keys, beside its letters' keys elsewhere
        {u"kalkulator_maly", u"qzn11", 0, "reszta z dzielenia"},
        {u"kalkulator_maly", u"dr_button1", 0, "skasuj ostatni znak"},
        {u"kalkulator_maly", u"kasujc", 0, "kasuj wszystko"},
        // the main window's clear key beside its letter key "c"
        {u"program", u"kasujc", 0, "kasuj wszystko"},
        {u"program", u"li3", 0, "c"},
    };
    for (const auto& n : named) {
        Form& f = open(n.form);
        const Control* c = nullptr;
        int place = n.index;
        for (const Control* o : f.controls())
            if (o->name() == n.control && (n.index == 0 || --place == 0)) {
                c = o;
                break;
            }
        ASSERT_NE(c, nullptr) << QString::fromStdU16String(n.control).toStdString();
        EXPECT_EQ(name_of(*c), n.name) << QString::fromStdU16String(f.name() + u"." + c->name()).toStdString();
        f.Hide();
        view->sync();
    }
    auto& p = app.get<numerion::program>();
    EXPECT_EQ(p.deg[1].ToolTipText(), u"przelicz na: stopnie") << "the tooltip stays as designed";
    EXPECT_EQ(p.deg[1].Caption(), u"deg");
}

TEST_F(ScreenReader, TheEquationWindowIsReadableForEveryKindOnEveryPage) {
    auto& r = app.get<numerion::row>();
    open(u"row");
    for (int kind = 0; kind < r.rodzaj.ListCount(); ++kind) {
        r.rodzaj.user_pick(kind);
        for (int page = 1; page <= 2; ++page) {
            expect_readable(r, "kind " + std::to_string(kind) + ", page " + std::to_string(page));
            (page == 1 ? static_cast<Control&>(r.nast) : r.poprz[27]).user_click();
        }
    }
    r.rodzaj.user_pick(0);
    view->sync();
    EXPECT_EQ(name_of(r.wsx[1]), "współczynnik a");
    EXPECT_EQ(name_of(r.nast), "następna strona");
    EXPECT_EQ(name_of(r.bok[1]), "zmniejszenie");
}

TEST_F(ScreenReader, AMisspeltTooltipGivesWayToTheTablesName) {
    auto& w = app.get<numerion::lpierwsze>();
    open(u"lpierwsze");
    EXPECT_EQ(name_of(w.rodzaj), "rodzaj wyniku");
    EXPECT_EQ(w.rodzaj.ToolTipText(), u"todzaj wyniku") << "the tooltip itself stays as designed";
}

TEST_F(ScreenReader, TheGraphWindowIsReadableForEveryKindOfFunction) {
    auto& w = app.get<numerion::wykresy>();
    open(u"wykresy");
    for (int kind = 0; kind < w.Combo1.ListCount(); ++kind) {
        w.Combo1.user_pick(kind);
        expect_readable(w, "function kind " + std::to_string(kind));
    }
}

// The history's text, "Combo1" at first, lies under the expression: a reader
// reads nothing there, nor finds a text part to read, while a list whose text
// shows reads it.
TEST_F(ScreenReader, TheHistorysHiddenTextReadsAsNothing) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    for (const char16_t* expression : {u"", u"2+3"}) {
        if (*expression) {
            for (char16_t ch : std::u16string(expression) + u"\r") p.user_type(p.focused(), ch);
            p.Combo1.user_pick(0);
            view->sync();
        }
        SCOPED_TRACE(QString::fromStdU16String(p.Combo1.text_state()).toStdString());
        QAccessibleInterface* history = of(p.Combo1);
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->text(QAccessible::Name), QStringLiteral("historia"));
        EXPECT_EQ(history->text(QAccessible::Value), QString());
        walk(*history, [](QAccessibleInterface& i) {
            if (i.state().invisible) return false;
            EXPECT_NE(i.role(), QAccessible::EditableText) << "no text part to read";
            EXPECT_NE(i.text(QAccessible::Value), QStringLiteral("Combo1"));
            return true;
        });
    }
    EXPECT_EQ(p.Text1.text_state(), u"2+3") << "the entry picked shows in the expression";
    EXPECT_EQ(of(p.wzory1)->text(QAccessible::Value), QStringLiteral("wybierz wzór")) << "a text that shows is read";
    EXPECT_EQ(of(p.wzory1)->childCount(), 2);
}

// An option's Press, the action most readers and switch devices send,
// chooses it as its Toggle does, in the model.
TEST_F(ScreenReader, AnOptionsPressAndToggleChooseIt) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    const struct {
        const OptionButton& option;
        QString action;
    } cases[] = {
        {p.o2, QAccessibleActionInterface::pressAction()},
        {p.o3, QAccessibleActionInterface::toggleAction()},
        {p.o1, QAccessibleActionInterface::pressAction()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action.toStdString() + " " + QString::fromStdU16String(c.option.name()).toStdString());
        QAccessibleActionInterface* actions = of(c.option)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(c.action));
        actions->doAction(c.action);
        view->sync();
        for (const OptionButton* o : {&p.o1, &p.o2, &p.o3}) {
            EXPECT_EQ(o->value_state(), o == &c.option) << QString::fromStdU16String(o->name()).toStdString();
            EXPECT_EQ(of(*o)->state().checked, o == &c.option);
        }
    }
}

// A caret or a selection a screen reader sets in a keypad box chooses that
// box, as a click there does: what is typed while a key has the keys lands
// in it. In the formula editor, the name box after the formula box.
TEST_F(ScreenReader, ACaretOrSelectionSetByAReaderChoosesTheBox) {
    auto& w = app.get<numerion::wzory>();
    open(u"wzory");
    const struct {
        const char* how;
        bool select;
    } cases[] = {{"the caret", false}, {"a selection", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        w.Text1.set_Text(u"12");
        w.Text2.set_Text(u"pole");
        w.Text1.user_click();  // the formula box chosen first
        view->sync();
        QAccessibleTextInterface* name_box = of(w.Text2)->textInterface();
        ASSERT_NE(name_box, nullptr);
        if (c.select) name_box->setSelection(0, 4, 4);
        else name_box->setCursorPosition(4);
        view->sync();
        EXPECT_EQ(w.focused(), &w.Text2);
        w.user_tab(false);  // on to a key
        ASSERT_NE(w.focused(), nullptr);
        ASSERT_TRUE(w.focused()->types_nothing()) << "a key has the keys";
        w.user_type(w.focused(), u'x');
        view->sync();
        EXPECT_EQ(w.Text2.text_state(), u"polex");
        EXPECT_EQ(w.Text1.text_state(), u"12");
    }
}

// An option chosen through its accessible action is chosen in the model, so
// what the program computes with is what the view shows; keys press through
// theirs, and a screen reader's move of the keys goes through the model.
TEST_F(ScreenReader, ActionsActThroughTheModel) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    auto act = [&](const Control& c, const QString& action) {
        QAccessibleInterface* i = of(c);
        ASSERT_NE(i, nullptr);
        ASSERT_NE(i->actionInterface(), nullptr);
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(action));
        i->actionInterface()->doAction(action);
        view->sync();
    };
    act(p.o3, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(p.o3.value_state());
    EXPECT_FALSE(p.o1.value_state());
    EXPECT_TRUE(of(p.o3)->state().checked);
    EXPECT_FALSE(of(p.o1)->state().checked);

    act(p.tr[1], QAccessibleActionInterface::pressAction());
    for (char16_t ch : std::u16string(u"100\r")) p.user_type(p.focused(), ch);
    view->sync();
    EXPECT_EQ(p.Text2.text_state(), u"1") << "sin 100 in grads";
    EXPECT_EQ(of(p.Text2)->textInterface()->text(0, -1), QStringLiteral("1")) << "the result read from its box";

    act(p.kasujc, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p.Text1.text_state(), u"");

    act(p.tr[2], QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(p.focused(), &p.tr[2]) << "the keys moved in the model";
    EXPECT_EQ(view->window_of(p)->focusWidget(), view->widget_of(p.tr[2])) << "and the view follows";

    act(p.Combo1, QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(qobject_cast<QComboBox*>(view->widget_of(p.Combo1))->view()->isVisible()) << "the list opens";
}

// An error shows on a label beside the result box. Tab to the box reads the
// error while the box holds nothing, and the result once one comes; the box's
// name stays its own.
TEST_F(ScreenReader, AnErrorIsReadFromTheBoxNamedForTheResult) {
    // As the keyboard types: a key down, then the character; Tab moves the keys.
    auto press = [&](Form& f, std::u16string_view keys) {
        for (char16_t ch : keys) {
            if (ch == u'\t') {
                f.user_tab(false);
                continue;
            }
            const int code = ch == u'\r' ? key_enter : ch == u'\b' ? key_backspace : ch >= u'0' && ch <= u'9' ? ch : 0;
            if (code) f.user_key_down(f.focused(), code, 0);
            f.user_type(f.focused(), ch);
        }
        view->sync();
    };
    auto reads = [&](const Control& box) {
        QAccessibleInterface* i = of(box);
        if (!i || !i->textInterface()) return std::string("(unreadable)");
        const QString text = i->textInterface()->text(0, -1);
        EXPECT_EQ(i->text(QAccessible::Value).toStdString(), text.toStdString()) << "its value is its text";
        EXPECT_EQ(i->textInterface()->characterCount(), text.size());
        int start = -1, end = -1;
        EXPECT_EQ(i->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end).toStdString(),
                  text.toStdString())
            << "a reader reads it by line";
        return text.toStdString();
    };
    auto& p = app.get<numerion::program>();
    auto& gcd = app.get<numerion::dziel>();
    auto& systems = app.get<numerion::systemy>();
    const struct {
        Form& window;
        const Control& result;
        const char* name;
        const char16_t* wrong;
        const char* error;
        const char16_t* right;  // after the wrong input
        const char* answer;
    } cases[] = {
        {p, p.Text2, "wynik", u"2**3\r", "BŁĄD: Nieprawidłowe liczby", u"\b\b\b\b2+3\r", "5"},
        {gcd, gcd.Text2, "największy wspólny dzielnik", u"0\t0\r", "BŁĄD: Nieprawidłowe liczby", u"\b3\r", "3"},
        {systems, systems.Text2, "wynik", u"10\r", "BŁĄD: Wybierz rodzaj konwersji", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.window.name()).toStdString());
        open(c.window.name());
        EXPECT_EQ(reads(c.result), "") << "nothing to read before an answer";
        press(c.window, c.wrong);
        ASSERT_EQ(static_cast<const EditBase&>(c.result).text_state(), u"") << "the box shows nothing";
        EXPECT_EQ(reads(c.result), c.error);
        EXPECT_EQ(name_of(c.result), c.name);
        if (c.right) {
            press(c.window, c.right);
            EXPECT_EQ(reads(c.result), c.answer) << "the result, and no error beside it";
        }
        c.window.Hide();
        view->sync();
    }
}

TEST_F(ScreenReader, ALongExpressionReadsAsItsTextCharacterByCharacter) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    const std::u16string text = repeated(u"12345+678*9-", 30000);
    p.Text1.set_Text(text);
    view->sync();
    QAccessibleTextInterface* reader = of(p.Text1)->textInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->characterCount(), static_cast<int>(text.size()));
    EXPECT_EQ(reader->text(0, -1), q(text)) << "no line of the box adds a character";
    // Each character is read where the box shows the caret before it, and a
    // pointer there finds it.
    auto* box = qobject_cast<QTextEdit*>(view->widget_of(p.Text1));
    ASSERT_NE(box, nullptr);
    for (int k = 0; k < static_cast<int>(text.size()); k += 997) {
        p.Text1.set_SelStart(k);
        view->sync();
        const QRect at = reader->characterRect(k);
        ASSERT_FALSE(at.isEmpty()) << k;
        EXPECT_EQ(at.topLeft(), box->viewport()->mapToGlobal(box->cursorRect().topLeft())) << k;
        EXPECT_EQ(reader->offsetAtPoint(at.center() - QPoint(at.width() / 4, 0)), k) << k;
    }
}

}  // namespace

// A list reads as it shows: its value and its text are the item it shows, as
// a desktop's list offers its current item, and the placeholder only while
// it shows it; a tooltip that names no more than the table's name (the
// placeholder, a misspelt word) is no description.
TEST_F(ScreenReader, AListReadsTheItemItShows) {
    auto& p = app.get<numerion::program>();
    auto& primes = app.get<numerion::lpierwsze>();
    open(u"program");
    auto reads = [&](const ComboBox& list) {
        QAccessibleInterface* i = of(list);
        EXPECT_NE(i->textInterface(), nullptr) << "its text can be read";
        const QString text = i->textInterface() ? i->textInterface()->text(0, -1) : QString();
        EXPECT_EQ(i->text(QAccessible::Value), text);
        return text.toStdString();
    };
    EXPECT_EQ(reads(p.wzory2), "wybierz wzór") << "the placeholder, while it shows";
    p.wzory1.user_pick(1);
    p.wzory2.user_pick(1);
    view->sync();
    EXPECT_EQ(reads(p.wzory1), "geometria");
    EXPECT_EQ(reads(p.wzory2), "trójkąt");
    for (const ComboBox* list : {&p.wzory1, &p.wzory2, &p.wzory3}) {
        EXPECT_EQ(of(*list)->text(QAccessible::Description), QString()) << "no placeholder beside the item";
    }
    EXPECT_EQ(of(p.Text1)->text(QAccessible::Description), QStringLiteral("działanie")) << "a tooltip of its own";
    open(u"lpierwsze");
    EXPECT_EQ(of(primes.rodzaj)->text(QAccessible::Description), QString()) << "not \"todzaj wyniku\"";
    EXPECT_EQ(reads(primes.rodzaj), "Wybierz rodzaj wyniku");
}

// The history's text part lies under the expression: reached itself (by a
// caret event, a hit test), it reads nothing either.
TEST_F(ScreenReader, TheHistorysTextPartReadsNothingAlsoWhenReachedItself) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    for (char16_t ch : std::u16string(u"2+3\r")) p.user_type(p.focused(), ch);
    p.Combo1.user_pick(0);
    view->sync();
    ASSERT_EQ(p.Combo1.text_state(), u"2+3");
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(
        qobject_cast<QComboBox*>(view->widget_of(p.Combo1))->lineEdit());
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->textInterface(), nullptr);
    EXPECT_EQ(part->textInterface()->text(0, -1), QString());
    EXPECT_EQ(part->textInterface()->characterCount(), 0);
    EXPECT_EQ(part->text(QAccessible::Value), QString());
    EXPECT_TRUE(part->state().invisible);
}

// A box shows its selection only while it has the keys, so a reader's
// "where am I" in the expression reads no selection of another box.
TEST_F(ScreenReader, ABoxWithoutTheKeysOffersNoSelection) {
    auto& p = app.get<numerion::program>();
    open(u"program");
    p.przybl.user_select(0, 2);
    view->sync();
    QAccessibleTextInterface* places = of(p.przybl)->textInterface();
    EXPECT_EQ(places->selectionCount(), 1) << "with the keys";
    p.Text1.SetFocus();
    view->sync();
    EXPECT_EQ(places->selectionCount(), 0) << "without them";
    int start = -1, end = -1;
    places->selection(0, &start, &end);
    EXPECT_EQ(start, end);
}

// An information window reads its text as it opens, as a desktop's message
// window does: it is a dialog, its text labels readable.
TEST_F(ScreenReader, AnInformationWindowIsADialog) {
    for (const char16_t* name : {u"opis_p", u"pomoc_p", u"autor_p"}) {
        Form& f = open(name);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view->window_of(f));
        EXPECT_EQ(window->role(), QAccessible::Dialog) << QString::fromStdU16String(name).toStdString();
        bool text_read = false;
        walk(*window, [&](QAccessibleInterface& i) {
            text_read |= i.role() == QAccessible::StaticText && i.text(QAccessible::Name).contains(u"programu");
            return true;
        });
        EXPECT_TRUE(text_read) << QString::fromStdU16String(name).toStdString();
        f.Hide();
        view->sync();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view->window_of(open(u"program")))->role(), QAccessible::Window);
}
