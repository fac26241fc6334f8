/*
 * Checks switching a destroyed component and a pool that reuses inactive members before it makes
 * new ones.
 */
#include "toolkit/helpers/ComponentExtension.h"

#include "framework/helpers/IdComponent.h"
#include "tests/toolkit/ToolkitTest.h"

using namespace Utilities::ComponentExtension;
using Kavo::IdComponent;

namespace {

using Components = ToolkitTest;

TEST_F(Components, SwitchingADestroyedOneOnlyLogs) {
    const Ref<IdComponent> gone = Make<IdComponent>();
    gone->Object().Destroy();
    SetActive(gone, true);
    // Taking the error also keeps TearDown from failing on it.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Components, APoolHandsOutItsFreeMembersInOrderAndThenGrows) {
    SceneObject& list = SceneObject::Create("List");
    list.SetPosition({5, 5, 5});
    std::vector<Ref<IdComponent>> pool;
    EXPECT_THROW(Obtain(pool, &list), std::out_of_range);
    pool.emplace_back(Make<IdComponent>("Row"));
    Prepare(pool, *pool[0], nullptr, 1, "Spare");
    Free(pool);

    // Members made beforehand come back inactive, while the third, made on demand, is active and
    // numbered by its place.
    for (const std::string name : {"Row", "Spare", "Row_3"}) {
        SceneObject& row = Obtain(pool, &list).Object();
        EXPECT_EQ(row.Name(), name);
        EXPECT_EQ(row.IsActive(), name == "Row_3");
        EXPECT_EQ(row.Position(), list.Position());
        // Marks the row as taken; left inactive, it would be handed out again.
        row.SetActive(true);
    }
    EXPECT_EQ(Obtain(pool, &list, "Named").Object().Name(), "Named");
}

}  // namespace
