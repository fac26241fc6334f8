/*
 * Checks the pools that are plain vectors of references, through the two sets of helpers that hand
 * out their members. A pool's own entries serve as templates: a free one is handed out again, and
 * when there is none a template is cloned and the clone joins the vector. The tests tell the two
 * cases apart by comparing addresses and by the size of the pool.
 */
#include "engine/scene/Templates.h"
#include "framework/helpers/Ez.h"
#include "framework/pools/Extends.h"
#include "tests/framework/FrameworkTest.h"

using Kavo::IdComponent;
using namespace Velt;

namespace {

class Pools : public FrameworkTest {
protected:
    // Rows start out active, so they count as in use until a test frees them.
    void Fill(std::initializer_list<int> ids) {
        SceneObject& list = SceneObject::Create("List");
        for (const int id : ids) pool.emplace_back(Make<IdComponent>("Row", &list))->ID = id;
    }

    std::vector<Ref<IdComponent>> pool;
};

TEST_F(Pools, RowsAreReusedInOrderAndOnlyTheShortfallIsCloned) {
    Fill({1});
    // The one row is in use, so three clones join it. After the refresh the same four entries
    // serve the next three requests from the front, and move to the parent that is passed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ez::GetClone(pool)->Object().Parent(), &Find("List"));
    Ez::Refresh(pool);
    SceneObject& other = SceneObject::Create("Other");
    for (int i = 0; i < 3; ++i) {
        IdComponent& row = *Ez::GetClone(pool, 0, &other);
        EXPECT_EQ(pool[i], &row);
        EXPECT_TRUE(row.IsLive() && row.Object().Parent() == &other);
    }
    EXPECT_EQ(pool.size(), 4u);
}

TEST_F(Pools, TheTemplateIsChosenByIndexOrId) {
    Fill({10, 11, 12});
    EXPECT_EQ(Ez::GetClone(pool, 2)->ID, 12);
    pool[0]->Object().SetActive(false);
    EXPECT_EQ(Ez::GetCloneByID(pool, 11)->ID, 11);
    // The unknown ID falls back on the first row as a template, but clones it although that row is
    // free. The size shows it: three rows and three clones, with the first row still there for the
    // request after.
    EXPECT_EQ(Ez::GetCloneByID(pool, 99)->ID, 10);
    EXPECT_EQ(pool.size(), 6u);
    EXPECT_EQ(pool[0], Ez::GetCloneByID(pool, 10));
}

TEST_F(Pools, AStoredTemplateIsClonedAndNeverHandedOutById) {
    // The stored object is inactive and so looks like a free row with the right ID; it must still
    // be cloned.
    WriteAsset("row.json", R"({"name": "Row", "active": false,
                               "components": [{"type": "IdComponent", "ID": 4}]})");
    pool = {Engine::Service<Engine::Templates>().Load("row.json").Require<IdComponent>()};
    EXPECT_TRUE(Ez::GetCloneByID(pool, 4)->IsLive());
    EXPECT_TRUE(pool[0]->Object().IsTemplate());
}

TEST_F(Pools, ObtainLeavesAFreeObjectWhereItIsAndPassesOverADestroyedOne) {
    SceneObject& home = SceneObject::Create("Home");
    std::vector<Ref<SceneObject>> stars{SceneObject::Create("Star", &home)};
    Extends::obtain(stars).Destroy();
    SceneObject& third = Extends::obtain(stars);
    EXPECT_EQ(third.Parent(), &home);
    // Once it has left its parent, being freed and obtained again must not put it back there.
    third.SetParent(nullptr);

    Extends::freeAll(stars);
    EXPECT_EQ(stars[0], &Extends::obtain(stars));
    EXPECT_EQ(&third, &Extends::obtain(stars));
    EXPECT_TRUE(third.IsActive() && !third.Parent());
}

TEST_F(Pools, AMissingTemplateGivesNothingOrAClearError) {
    // On an empty pool one helper returns an empty reference and the other throws. Once the pool
    // has rows, an index outside it throws in both directions.
    EXPECT_FALSE(Ez::GetClone(pool));
    EXPECT_FALSE(Ez::GetCloneByID(pool, 1));
    EXPECT_THROW(Extends::obtain(pool), std::out_of_range);
    Fill({1});
    EXPECT_THROW(Ez::GetClone(pool, -1), std::out_of_range);
    EXPECT_THAT([&] { Ez::GetClone(pool, 1); },
                testing::ThrowsMessage<std::out_of_range>("a pool of 1 has no template 1"));
}

}  // namespace
