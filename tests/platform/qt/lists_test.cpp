// Combo and list boxes on the offscreen platform: what Qt shows is the model's
// items in the model's order after any mix of inserts and clears, and Qt is
// told of each insert at the place it happened.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"

namespace {

using namespace platform;

namespace design {
// The window and its two boxes, with the combo box 24 high above a 200 by 200 list, both 10 from
// the window's left edge.
inline const FormDesign okno{.name = u"listy", .left = 1500, .top = 750, .width = 400, .height = 400};
inline const Design Combo1{.name = u"Combo1", .left = 10, .top = 10, .width = 200, .height = 24};
inline const Design List1{.name = u"List1", .left = 10, .top = 60, .width = 200, .height = 200};
}  // namespace design

class listy : public Form {
public:
    explicit listy(Application& app) : Form(app, design::okno) {
        // Each Click records the index chosen at that moment, so a test can read every pick in
        // order. For example, Down, Down, Up from no choice leaves {0, 1, 0}.
        Combo1.Click = [this] { clicks.push_back(Combo1.ListIndex()); };
    }
    ComboBox Combo1{*this, design::Combo1};
    ListBox List1{*this, design::List1};
    std::vector<int> clicks;
};

// Reads column 0 of each row in row order, as Qt's model gives it to the widget. An empty model
// gives an empty vector.
std::vector<std::u16string> shown(const QAbstractItemModel& m) {
    std::vector<std::u16string> out;
    for (int r = 0; r < m.rowCount(); ++r) out.push_back(m.index(r, 0).data().toString().toStdU16String());
    return out;
}
// Copies the model's items into a vector so that EXPECT_EQ can compare them with what Qt shows.
std::vector<std::u16string> items(std::span<const std::u16string> s) { return {s.begin(), s.end()}; }

// Members are built in declaration order: the fakes before the application, and the form added
// before the view is made. The constructor shows and syncs the form, so its widgets exist before
// any widget_of call.
struct ListsTest : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    listy& w = app.add<listy>();
    qt::View view{app};
    ListsTest() {
        w.Show();
        view.sync();
    }
    QComboBox& combo() { return *qobject_cast<QComboBox*>(view.widget_of(w.Combo1)); }
    // Like combo() and list_model(), this takes for granted that the widget is a QComboBox or a
    // QListView.
    QAbstractItemModel& combo_model() { return *qobject_cast<QComboBox*>(view.widget_of(w.Combo1))->model(); }
    QAbstractItemModel& list_model() { return *qobject_cast<QListView*>(view.widget_of(w.List1))->model(); }
};

TEST_F(ListsTest, EveryMixOfInsertsAndClearsShowsTheModelsItems) {
    struct Step {
        const char* what;
        std::function<void(listy&)> change;
    };
    int n = 0;
    // Names cycle e0 to e9 on a counter shared by every step, so the twelfth call gives "e1".
    // Items repeat, so the checks test order and not just a set of names.
    auto entry = [&n] { return u"e" + std::u16string(1, static_cast<char16_t>(u'0' + n++ % 10)); };
    const std::vector<Step> steps = {
        {"one at the front", [&](listy& l) { l.Combo1.AddItem(entry(), 0); l.List1.AddItem(entry()); }},
        {"three in one event: front, end, middle",
         [&](listy& l) {
             l.Combo1.AddItem(entry(), 0);
             l.Combo1.AddItem(entry());
             l.Combo1.AddItem(entry(), 1);
             for (int i = 0; i < 3; ++i) l.List1.AddItem(entry());
         }},
        {"a history of 2000, one sync each",
         [&](listy& l) {
             // Each insert is synced on its own, so Qt hears of 2000 separate changes.
             for (int i = 0; i < 2000; ++i) {
                 l.Combo1.AddItem(entry(), 0);
                 view.sync();
             }
         }},
        {"600 in one event, beyond what is on record",
         [&](listy& l) {
             // Even i appends at the end and odd i inserts at the front. So i=0 goes last, i=1
             // goes to row 0, i=2 goes last again.
             for (int i = 0; i < 600; ++i) l.Combo1.AddItem(entry(), i % 2 ? 0 : l.Combo1.ListCount());
         }},
        {"20,000 in one change after a clear",
         [&](listy& l) {
             l.Combo1.Clear();
             std::vector<std::u16string> many;
             for (int i = 0; i < 20000; ++i) many.push_back(entry());
             l.Combo1.AddItems(std::move(many));
         }},
        {"a clear then two", [&](listy& l) {
             l.Combo1.Clear();
             l.Combo1.AddItem(u"a");
             l.Combo1.AddItem(u"b", 0);
             l.List1.Clear();
             l.List1.AddItem(u"c");
         }},
    };
    // The steps run on one form, so each starts from what the step before left. Both boxes are
    // compared after every sync.
    for (const Step& s : steps) {
        s.change(w);
        view.sync();
        EXPECT_EQ(shown(combo_model()), items(w.Combo1.items_state())) << s.what;
        EXPECT_EQ(shown(list_model()), items(w.List1.items_state())) << s.what;
    }
}

// Qt reads the new row as soon as it hears of it: it must be the item that
// insert put there, also when several came in one event.
TEST_F(ListsTest, EachInsertQtHearsOfShowsTheItemInsertedThere) {
    std::vector<std::u16string> heard;
    // Reads the new row while the signal is still being handled, so its data must already be in
    // place when Qt is told.
    QObject::connect(&combo_model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int) {
        heard.push_back(combo_model().index(first, 0).data().toString().toStdU16String());
    });
    // Traced: x gives [x]; y at 0 gives [y,x]; z at 1 gives [y,z,x]; w at 0 gives [w,y,z,x]. Qt
    // hears x, y, z, w in that order.
    w.Combo1.AddItem(u"x");
    w.Combo1.AddItem(u"y", 0);
    w.Combo1.AddItem(u"z", 1);
    w.Combo1.AddItem(u"w", 0);
    view.sync();
    EXPECT_EQ(heard, (std::vector<std::u16string>{u"x", u"y", u"z", u"w"}));
    EXPECT_EQ(shown(combo_model()), (std::vector<std::u16string>{u"w", u"y", u"z", u"x"}));
}

// A list filled in one change reaches Qt as one reset, whatever its length,
// and not as one insert per item.
TEST_F(ListsTest, ItemsAddedInOneChangeReachQtAsOneReset) {
    // One item is synced first, so the reset must keep it at row 0. The 80000 new items then fill
    // rows 1 to 80000, for 80001 rows in all.
    w.Combo1.AddItem(u"before");
    view.sync();
    int resets = 0, inserts = 0;
    // These are connected after the first sync, so only signals caused by AddItems are counted.
    QObject::connect(&combo_model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&combo_model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    w.Combo1.AddItems(std::vector<std::u16string>(80000, u"wzor"));
    view.sync();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(combo().count(), 80001);
    EXPECT_EQ(combo_model().index(80000, 0).data().toString(), QString("wzor"));
    EXPECT_EQ(combo_model().index(0, 0).data().toString(), QString("before"));
}

TEST_F(ListsTest, ItemsInTheSymbolFontShowTheirSigns) {
    w.Combo1.AddItem(u"Ö2");
    view.sync();
    // The font changes after the item is already shown, so Qt must re-read the item's text when
    // the font changes.
    w.Combo1.set_FontName(u"Symbol");
    view.sync();
    EXPECT_EQ(shown(combo_model()), std::vector<std::u16string>{u"√2"});
}

TEST_F(ListsTest, APickChoosesTheModelsItem) {
    for (auto item : {u"a", u"b", u"c"}) w.List1.AddItem(item);
    view.sync();
    auto* list = qobject_cast<QListView*>(view.widget_of(w.List1));
    // Emits clicked directly instead of sending a mouse event. The model's index is set before any
    // sync, and Qt's current row follows it after the sync.
    emit list->clicked(list_model().index(1, 0));
    EXPECT_EQ(w.List1.list_index_state(), 1);
    view.sync();
    EXPECT_EQ(list->currentIndex().row(), 1);
}

// The keyboard alone chooses from a list: a click into its text gives it the
// keys, the arrows choose in the closed list, Alt+Down opens it and Enter picks
// there; typing chooses nothing.
TEST_F(ListsTest, TheKeyboardChoosesFromAList) {
    for (auto item : {u"a", u"b", u"c"}) w.Combo1.AddItem(item);
    view.sync();
    // Activates the window so that the click can give the combo box the keyboard focus.
    view.window_of(w)->activateWindow();
    QTest::mouseClick(combo().lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(w.focused(), &w.Combo1) << "a click into the text gives the list the keys";
    QTest::keyClick(combo().lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo().lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo().lineEdit(), Qt::Key_Up);
    EXPECT_EQ(w.clicks, (std::vector<int>{0, 1, 0}));
    view.sync();
    EXPECT_EQ(combo().lineEdit()->text(), QStringLiteral("a"));

    // qWaitFor keeps checking for up to 5000 ms while the popup opens.
    QTest::keyClick(combo().lineEdit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo().view()->isVisible(); }, 5000)) << "Alt+Down opens it";
    EXPECT_EQ(w.clicks.size(), 3u) << "opening chooses nothing";
    // Starting from item 0, two Downs reach item 2. Return picks it and closes the list, which
    // makes the fourth click.
    QTest::keyClick(combo().view(), Qt::Key_Down);
    QTest::keyClick(combo().view(), Qt::Key_Down);
    QTest::keyClick(combo().view(), Qt::Key_Return);
    EXPECT_EQ(w.clicks.back(), 2) << "Enter picks in the open list";
    EXPECT_FALSE(combo().view()->isVisible());
    EXPECT_EQ(w.Combo1.text_state(), u"c");

    // Return on the item already current (2) is still a click, the fifth one.
    QTest::keyClick(combo().lineEdit(), Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo().view()->isVisible(); }, 5000)) << "F4 opens it";
    QTest::keyClick(combo().view(), Qt::Key_Return);
    EXPECT_EQ(w.clicks.back(), 2) << "a pick of the same item is a click too";
    EXPECT_EQ(w.clicks.size(), 5u);

    // Typing into the text clears the choice to -1 and adds no click.
    QTest::keyClick(combo().lineEdit(), Qt::Key_X);
    EXPECT_EQ(w.clicks.size(), 5u) << "typing chooses nothing";
    EXPECT_EQ(w.Combo1.list_index_state(), -1);
}

}  // namespace
