// The items of the lists: inserts anywhere keep the order, and the record of
// recent inserts is what the view follows, or says it cannot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/item_list.h"
#include "fixture.h"

namespace sample {
namespace {

std::vector<std::u16string> all(const ItemList& l) { return {l.items().begin(), l.items().end()}; }

TEST(ItemList, InsertsAtAnyPlaceKeepTheOrderOfAPlainList) {
    ItemList list;
    std::vector<std::u16string> expected;
    // Front, back and middle inserts, enough of each to grow the room at the front.
    for (int i = 0; i < 300; ++i) {
        const int at = i % 3 == 0 ? 0 : i % 3 == 1 ? list.size() : list.size() / 2 + (i % 5 == 0);
        const std::u16string item = u"e" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                    std::u16string(static_cast<std::size_t>(i % 7), u'x');
        list.insert(at, item);
        expected.insert(expected.begin() + at, item);
    }
    EXPECT_EQ(all(list), expected);
    list.clear();
    EXPECT_EQ(list.size(), 0);
    list.insert(0, u"again");
    EXPECT_EQ(all(list), std::vector<std::u16string>{u"again"});
}

TEST(ItemList, TheRecordOfInsertsReachesBackUntilAClearOrItsLimit) {
    ItemList list;
    const auto start = list.revision();
    list.insert(0, u"a");
    list.insert(0, u"b");
    list.insert(2, u"c");
    auto since_start = list.inserts_since(start);
    ASSERT_TRUE(since_start);
    EXPECT_EQ(std::vector<int>(since_start->begin(), since_start->end()), (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(list.inserts_since(list.revision())->size(), 0u) << "nothing new";

    const auto before_clear = list.revision();
    list.clear();
    EXPECT_FALSE(list.inserts_since(before_clear)) << "a clear: rebuild";
    const auto after_clear = list.revision();
    for (int i = 0; i < 1000; ++i) list.insert(0, u"h");
    EXPECT_FALSE(list.inserts_since(after_clear)) << "too many to follow: rebuild";
    const auto recent = list.revision();
    list.insert(0, u"last");
    EXPECT_EQ(list.inserts_since(recent)->size(), 1u) << "after the limit the record starts again";
}

// A history grows by one entry per "=": a view that follows after every insert
// must never be told to rebuild, however long the list grows.
TEST(ItemList, AViewOneInsertBehindAlwaysFollows) {
    ItemList list;
    for (int i = 0; i < 3000; ++i) {
        const auto before = list.revision();
        list.insert(0, u"2+3");
        const auto since = list.inserts_since(before);
        ASSERT_TRUE(since) << "insert " << i;
        ASSERT_EQ(std::vector<int>(since->begin(), since->end()), std::vector<int>{0}) << "insert " << i;
    }
    // and a view 200 inserts behind still follows
    const auto behind = list.revision();
    for (int i = 0; i < 200; ++i) list.insert(list.size(), u"x");
    ASSERT_TRUE(list.inserts_since(behind));
    EXPECT_EQ(list.inserts_since(behind)->size(), 200u);
}

// A list read from a file goes in as one change: appended after what the list
// holds, in order, and a view that knew the list before rebuilds it once.
TEST(ItemList, ItemsAppendedInOneStepKeepTheirOrderAndTheViewRebuilds) {
    ItemList list;
    list.insert(0, u"first");
    const auto before = list.revision();
    std::vector<std::u16string> many;
    for (int i = 0; i < 5000; ++i) many.push_back(u"item " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)));
    list.append(many);
    EXPECT_EQ(list.revision(), before + 1) << "one change";
    EXPECT_FALSE(list.inserts_since(before)) << "followed by one rebuild";
    std::vector<std::u16string> expected{u"first"};
    expected.insert(expected.end(), many.begin(), many.end());
    EXPECT_EQ(all(list), expected);
    const auto after = list.revision();
    list.insert(0, u"front");
    EXPECT_EQ(list.inserts_since(after)->size(), 1u) << "the record starts again after it";
    list.clear();
    list.append(many);   // into an empty list
    EXPECT_EQ(all(list), many);
    list.append({});
    EXPECT_EQ(list.size(), 5000);
}

TEST_F(Model, ACombosItemsAddedInOneStepAreOneChangeAndKeepTheChosenItem) {
    w.Show();
    drive.pick(w.Combo1, 1);
    const std::u16string chosen = w.Combo1.List(1);
    const int count = w.Combo1.ListCount();
    const auto revision = w.revision();
    std::vector<std::u16string> many(20000, u"wzor");
    w.Combo1.AddItems(many);
    EXPECT_EQ(w.revision(), revision + 1) << "the view hears of it once";
    EXPECT_EQ(w.Combo1.ListCount(), count + 20000);
    EXPECT_EQ(w.Combo1.ListIndex(), 1);
    EXPECT_EQ(w.Combo1.List(1), chosen);
    EXPECT_EQ(w.Combo1.List(count + 19999), u"wzor");
}

TEST_F(Model, AHistoryInsertAtTheFrontKeepsTheChosenItem) {
    w.Show();
    drive.pick(w.Combo1, 1);
    w.Combo1.AddItem(u"2+3", 0);
    EXPECT_EQ(w.Combo1.ListIndex(), 2);
    EXPECT_EQ(w.Combo1.List(0), u"2+3");
    EXPECT_EQ(w.Combo1.List(2), u"trygonometria");
}

}  // namespace
}  // namespace sample
