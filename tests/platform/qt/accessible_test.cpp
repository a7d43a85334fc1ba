// What a screen reader reads of every window, through Qt's accessibility
// interfaces on the offscreen platform: the windows' roles and names, a name
// a person understands for every control the keys reach, the controls'
// roles, and actions that act through the model.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>
#include <memory>
#include <string>

#include "graphs_units/wykresy.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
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
    // What a screen reader reads of every control the keys reach now.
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
            expect_role(c, *i);
        });
        EXPECT_GT(reached, 0) << when;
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
            EXPECT_EQ(i.text(QAccessible::Value), q(static_cast<const EditBase&>(c).text_state()));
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
        {p.o3, "grad"},               {p.cy[10], "0"},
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
        p.nast.user_click();
    }
    p.kasujc.user_click();
    view->sync();
    EXPECT_EQ(name_of(p.wsx[1]), "wartość zmiennej") << "an empty label gives nothing";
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
        EXPECT_EQ(i->text(QAccessible::Value), text) << "its value is its text";
        EXPECT_EQ(i->textInterface()->characterCount(), text.size());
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
