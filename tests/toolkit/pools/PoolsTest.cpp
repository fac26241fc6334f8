/*
 * Checks that pools reuse copies, take back those hidden by other code and forget destroyed ones.
 * A single pool serves one original, while a container keeps a pool per original and finds the
 * right one when a copy is released. Tests compare addresses, since reuse means getting the very
 * same object again.
 */
#include "engine/scene/Templates.h"
#include "framework/helpers/IdComponent.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/pools/PoolsContainer.h"

using namespace Engine;
using namespace Utilities::Common;

namespace {

struct Bullet : Component {};

using Pools = ToolkitTest;

TEST_F(Pools, APoolGathersItsCopiesAndRecyclesTheOldestAtItsLimit) {
    Bullet& original = Make<Bullet>("Shot");
    CustomPool<Bullet> pool(original, 1, nullptr, "Ammo");
    EXPECT_FALSE(original.Object().IsActive());
    pool.limitNumber = 2;
    Bullet& first = pool.Spawn();
    // Starts as true so that the check below proves Spawn wrote false.
    bool reused = true;
    EXPECT_EQ(pool.Spawn({}, false, reused).Object().Path(), "/Pool_Ammo/Ammo");
    EXPECT_FALSE(reused);
    // Both copies allowed by the limit are in use, so the oldest is taken back and moved to the
    // end of the active list, where index 1 finds it.
    EXPECT_EQ(&pool.Spawn(kUp, true, reused), &first);
    EXPECT_TRUE(reused);
    EXPECT_EQ(first.Object().Position(), kUp);
    EXPECT_EQ(pool.GetFromActive(1), &first);

    pool.ReleaseAll();
    EXPECT_FALSE(first.Object().IsActive());
    // The limit of 2 holds back Spawn but not Prepare: these two calls take the free copies from
    // two to five.
    pool.Prepare(2);
    pool.Prepare(3);
    EXPECT_EQ(pool.InactiveList().size(), 5u);
    pool.DestroyAll();
    EXPECT_EQ(Find("Pool_Ammo").Children().size(), 1u);
}

TEST_F(Pools, CopiesHiddenFromOutsideComeBackAndDestroyedOnesAreForgotten) {
    CustomPool<Bullet> pool(Make<Bullet>(), 0, nullptr);
    Bullet& hidden = pool.Spawn();
    Bullet& destroyed = pool.Spawn();
    hidden.Object().SetActive(false);
    destroyed.Object().SetActive(false);
    // This call still makes a third copy, but afterwards both hidden ones are listed as free.
    pool.Spawn();
    EXPECT_EQ(pool.InactiveList().size(), 2u);
    destroyed.Object().Destroy();
    Step();
    // The destroyed copy is passed over, so the hidden one comes first and the next Spawn has to
    // make a new one.
    EXPECT_EQ(&pool.Spawn(), &hidden);
    EXPECT_TRUE(pool.Spawn().Object().IsActive());
    EXPECT_EQ(pool.ActiveList().size(), 3u);
}

TEST_F(Pools, AContainerTakesEachCopyBackIntoItsOwnPool) {
    PoolsContainer<Bullet> pools("Pools", 1, nullptr);
    Bullet& red = Make<Bullet>("Red");
    Bullet& blue = Make<Bullet>("Blue");
    Bullet& placed = Make<Bullet>("Placed");
    Bullet& shot = pools.Spawn(red, kUp);
    // The placed object is adopted as an active copy of blue and moved under the container.
    pools.CreatePool(blue, {placed});
    EXPECT_EQ(placed.Object().Path(), "/Pools/Placed");

    auto extra = std::make_shared<CustomPool<Bullet>>(red, 0, nullptr);
    Bullet& merged = extra->Spawn();
    // Red has a pool already, so the active copy of the added pool joins that one and is listed
    // after shot.
    pools.Add(extra);
    EXPECT_EQ(pools.GetActiveList(), (std::vector<Ref<Bullet>>{shot, merged, placed}));

    pools.Release(shot);
    // Releasing a copy twice must not list it twice: red ends with two free copies, shot and
    // merged.
    pools.Release(shot);
    pools.Release(placed);
    pools.Release(merged.Object());
    EXPECT_TRUE(pools.GetActiveList().empty());
    EXPECT_EQ(pools.Get(red).InactiveList().size(), 2u);
    EXPECT_EQ(&pools.Spawn(blue), &placed);
    EXPECT_EQ(pools.FindComponent(shot.Object()), &shot);
}

TEST_F(Pools, AStoredTemplateOutlivesTheSceneOfItsPool) {
    WriteAsset("shot.json", R"({"name": "Shot", "components": [{"type": "IdComponent"}]})");
    const Ref<SceneObject> stored = Service<Templates>().Load("shot.json");
    CustomPool<Kavo::IdComponent> pool(*stored, 1, nullptr, true, "", true);
    EXPECT_TRUE(pool.Spawn().IsLive());
    LoadObjects("");
    // Loading a scene destroys the pool's objects but not the stored template, which must also
    // still be active so that later clones are.
    EXPECT_TRUE(stored && stored->IsTemplate() && stored->IsActive());
}

}  // namespace
