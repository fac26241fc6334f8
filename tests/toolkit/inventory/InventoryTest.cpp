/*
 * Checks how an inventory hands out ids, refuses duplicates and sorts. The fixture turns a list of
 * ids into items and reads the ids back in list order, so a test states both sides as plain
 * numbers. New ids depend on what was inserted and deleted before, so the order of calls within a
 * test matters.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/inventory/InventoryData.h"

using namespace Utilities;
using testing::ElementsAre;

namespace {

class Inventory : public ToolkitTest {
protected:
    /// 0 asks for an id.
    bool Insert(std::initializer_list<int> ids) {
        std::vector<InventoryItem> items;
        for (const int id : ids) items.emplace_back().id = id;
        return inventory.Insert(items);
    }
    std::vector<int> Ids() {
        std::vector<int> ids(inventory.Count());
        for (int i = 0; i < inventory.Count(); ++i) ids[i] = inventory[i].id;
        return ids;
    }

    InventoryData<InventoryItem> inventory{0};
};

TEST_F(Inventory, DeletedIdsAreUsedAgainWhileTheCounterMovesOn) {
    inventory.RemoveBuzzId(1);
    Insert({0, 0, 0});
    inventory.Delete(2);
    // The deleted 2 is used first, yet the counter still steps past 4, so the second item gets 5.
    // The explicit 10 then lifts the counter, and the last item gets 11.
    Insert({0, 0});
    Insert({10});
    Insert({0});
    EXPECT_THAT(Ids(), ElementsAre(1, 3, 2, 5, 10, 11));
    EXPECT_FALSE(inventory.Buzzed(10));
    inventory.RemoveBuzzId(2);
    EXPECT_EQ(inventory.GetBuzzedItems().size(), 4u);

    EXPECT_FALSE(inventory.Delete(4));
    ExpectError("Could not delete item, because Id is not found!");
    EXPECT_FALSE(inventory.Update({}));
    ExpectError("Could not update item, because Id is not found!");
}

TEST_F(Inventory, IdsStayUnique) {
    // A 0 skips ids that other items of the batch ask for: 1 is claimed, so the first gets 2, and
    // the last skips 3 and gets 4.
    EXPECT_TRUE(Insert({0, 1, 3, 0}));
    EXPECT_THAT(Ids(), ElementsAre(2, 1, 3, 4));
    inventory.Delete(3);
    Insert({3});
    Insert({0});
    EXPECT_THAT(Ids(), ElementsAre(2, 1, 4, 3, 5));

    EXPECT_FALSE(Insert({20, 20}));
    ExpectError("Id of inventory item must be unique!");
    EXPECT_FALSE(Insert({0, 1}));
    ExpectError("Id of inventory item must be unique!");
    EXPECT_EQ(inventory.Count(), 5);
    EXPECT_TRUE(inventory.Buzzed(6));
}

TEST_F(Inventory, SortsByExchange) {
    Insert({1, 2, 3});
    inventory[2].r = 5;
    // The third item changes places with the first, giving 3, 2, 1. Shifting the others along
    // would give 3, 1, 2.
    inventory.SortyByRarity(true);
    EXPECT_THAT(Ids(), ElementsAre(3, 2, 1));
    inventory.SortyById(false);
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
}

}  // namespace
