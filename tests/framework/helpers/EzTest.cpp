/*
 * Checks a set of small static helpers: formatting text, logging, moving and turning objects,
 * random picks and walks through object trees. The text tests need no engine and compare strings
 * directly. The others use the framework fixture, because they work on scene objects or on the
 * development flag of the running driver. Many cases sit at the edges, such as empty input,
 * missing objects and the smallest int.
 */
#include "framework/helpers/Ez.h"

#include <climits>

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/framework/FrameworkTest.h"

using Engine::Log::Level;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Helpers = FrameworkTest;

TEST(EzText, Formats) {
    // Numbers are cut, not rounded: 12399.9 gives 12.3K and 59.9 s gives 00:59. Amounts beyond int
    // are held at its limit, so 1e30 reads 2.1B, and a minus is shown only when a sign is asked
    // for. 90061 s is one day, one hour, one minute and one second, hence 25 hours or 1D 01.
    // Shortening counts characters, not bytes, and keeps one fewer than the limit before the dots.
    const std::pair<std::string, const char*> cases[] = {
        {Ez::ToString(7), "007"},
        {Ez::ToString(123, 2), "23"},
        {Ez::ConvertMoney(1'002'034), "1,002,034"},
        {Ez::ConvertMoney(10'000, true), "10,000"},
        {Ez::ConvertMoney(12'399.9f, true), "12.3K"},
        {Ez::ConvertMoney(999'999'999, true), "999.9M"},
        {Ez::ConvertMoney(0, true, true), "+0"},
        {Ez::ConvertMoney(-5), "5"},
        {Ez::ConvertMoney(INT_MIN, false, true), "-2,147,483,648"},
        {Ez::ConvertMoney(1e30, true), "2.1B"},
        {Ez::ConvertTime(-3), "00:00"},
        {Ez::ConvertTime(59.9f), "00:59"},
        {Ez::ConvertTime(3600), "60:00"},
        {Ez::ConvertTime(90'061, true), "25:01:01"},
        {Ez::ConvertTime(90'061, false, true), "1D 01:01:01"},
        {Ez::StringShorten("abcdef", 4), "abc..."},
        {Ez::StringShorten("äöüß", 4), "äöüß"},
        {Ez::StringShorten("ä€üßx", 3), "ä€..."},
        {Ez::StringShorten("abc", 1), "..."},
        {Ez::StringShorten("abc", INT_MIN), "..."},
        {Ez::StringShorten("", -1), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(EzText, ReadsMoneyWithoutItsPunctuation) {
    // Sign, comma, point and space are all dropped, so the point does not start a fraction.
    EXPECT_EQ(Ez::GetMoneyValue("-1,234. 5"), 12345);
    // The last text has only digits and commas but exceeds an int; it fails with the same
    // exception type as the malformed ones.
    for (const char* bad : {"12.3K", "", "99,999,999,999"}) {
        EXPECT_THROW(Ez::GetMoneyValue(bad), std::invalid_argument) << bad;
    }
}

TEST_F(Helpers, TheLogIsSilentOutsideDevelopmentButAnErrorStillCounts) {
    Ez::Log(12);
    Kavo::CoreGame::DEV() = false;
    Ez::Log("hidden");
    Ez::LogError("unprinted");
    // The error is recorded even with the flag off, so a test can still find it, whereas "hidden"
    // leaves no trace.
    EXPECT_THAT(log.Take(Level::Info), ElementsAre("12"));
    EXPECT_THAT(TakeErrors(), ElementsAre("unprinted"));
}

TEST_F(Helpers, PositionsTakeObjectsAndComponentsAndReadAsZeroWhenMissing) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({10, 20, 30});
    const Ref<Kavo::IdComponent> child = Make<Kavo::IdComponent>("Child", &parent);
    // The child starts at its parent's position (10, 20, 30). World z 33, local x 1 and world y 22
    // therefore end as (11, 22, 33) in the world and (1, 2) locally.
    Ez::PosZ(child, 33);
    Ez::LposX(child->Object(), 1);
    Ez::PosY(*child, 22);
    EXPECT_THAT(Ez::Pos(child), IsNear(Vec3(11, 22, 33)));
    EXPECT_THAT(Ez::Lpos(child), IsNear(Vec2(1, 2)));

    parent.Destroy();
    EXPECT_EQ(Ez::Pos(child), Vec3());
    EXPECT_EQ(Ez::Lpos(child), Vec2());
    // Reading a missing object gives zero, but writing to one has to fail instead of being lost.
    EXPECT_ANY_THROW(Ez::PosX(child, 1));
}

TEST_F(Helpers, TurnsAreCappedByTheirRate) {
    SceneObject& me = SceneObject::Create("Me");
    // The target lies at heading 90 and its height does not matter. Steps of at most 40 degrees
    // give 40 and 80, then the remaining 10, and after that it stays.
    for (const float heading : {40, 80, 90, 90}) {
        Ez::RotateToY(me, Vec3(5, 3, 0), 0, 40);
        EXPECT_NEAR(me.Euler().y, heading, 0.05f);
    }
    // Seen from the second point, the first lies at heading 180; the 10 is added to it, and
    // without a rate the turn is made in one call.
    Ez::RotateToY(me, Vec3(0, 0, 1), Vec3(0, 0, 2), 10);
    EXPECT_NEAR(me.Euler().y, 190, 0.05f);

    SceneObject& target = SceneObject::Create("Target");
    // Here x and y give the heading and z is ignored. An offset of 0.01 is too short to give a
    // direction, so 190 is kept; (1, 1) gives 45.
    for (const auto& [position, heading] : {std::pair(Vec3(0.01f, 0, 9), 190), {{1, 1, 9}, 45}}) {
        target.SetPosition(position);
        Ez::RotateToZ(me, target);
        EXPECT_NEAR(me.Euler().y, heading, 0.05f);
    }
}

TEST_F(Helpers, PicksFollowTheWeights) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 1000; ++i) ++counts.at(Ez::GetRandomWithRatio(std::array{3.f, 0.f, 1.f}));
    // The weight 3 of a total of 4 makes 750 of 1000 the expected count. The standard deviation is
    // about 14, so the margin of 50 leaves room for chance.
    EXPECT_NEAR(counts[0], 750, 50);
    EXPECT_EQ(counts[1], 0);
    EXPECT_THROW(Ez::GetRandomWithRatio({}), std::out_of_range);
    EXPECT_EQ(Ez::GetRandom(std::vector<std::string>()), "");

    const auto fair = [](int count) {
        std::array weights{2.5f, 1.5f};
        return Ez::GetRandomListFair(weights, count);
    };
    // The whole parts 2 and 1 of the weights are handed out even if fewer entries are asked for;
    // with a count of 5, one more of each fills the list.
    EXPECT_THAT(fair(1), UnorderedElementsAre(0, 0, 1));
    EXPECT_THAT(fair(5), UnorderedElementsAre(0, 0, 0, 1, 1));
}

TEST_F(Helpers, TreesAreWalkedParentsFirst) {
    LoadObjects(R"(
        {"name": "Old", "children": [{"name": "Hand"}, {"name": "Tail"}]},
        {"name": "New", "children": [{"name": "Arm", "children": [{"name": "Hand"}]},
                                     {"name": "Tail", "active": false}]})");
    SceneObject& root = Find("New");
    // Arm is in the list beforehand: it must not be added twice, yet its child Hand must still be
    // found.
    std::vector<Ref<SceneObject>> list{Find("Arm")};
    Ez::AddChildren(list, root);
    EXPECT_THAT(list, ElementsAre(&Find("Arm"), &root, root.Find("Hand"), root.Find("Tail")));

    auto& skin = Make<Engine::SkinnedMeshRenderer>();
    skin.bones = {Find("Old/Hand"), Find("Old/Tail")};
    Ez::UpdateRootBone(skin, root);
    // Bones are matched by name below the new root. Its Tail is inactive and so gives null here,
    // although the walk above did list it.
    EXPECT_THAT(skin.bones, ElementsAre(root.Find("Hand"), nullptr));
}

}  // namespace
