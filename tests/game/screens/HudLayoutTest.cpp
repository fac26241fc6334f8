#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/CombatPanel.h"
#include "game/hud/APILogic.h"
#include "game/hud/TargetIndicator.h"
#include "game/level/MissionManager.h"
#include "game/tutorial/FirstLevelHints.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using namespace Velt;

/// What the HUD leaves free of the way.
class HudLayout : public GameTest {
protected:
    static Rect OnScreen(const SceneObject& object) {
        return APILogic::ScreenBox(*APILogic::DrawnBounds(object), Hud().GetMainCamera()).value();
    }
    static bool Meet(const Rect& a, const Rect& b) { return !a.Overlap(b).IsEmpty(); }
};

class EveryLevel : public HudLayout, public testing::WithParamInterface<int> {};

/// The marker stands on the top of what it marks, at most `below` under it.
void ExpectOnTop(const SceneObject& marker, float below = 0.5f) {
    SCOPED_TRACE(marker.Path());
    // A human's marker rides on his head, two of them side by side on a node of their own.
    const SceneObject* target = &marker;
    while (target->Parent()) target = target->Parent();
    const Bounds box = *APILogic::DrawnBounds(*target);
    const Vec3 point = marker.Position();
    // A box on a wall has its marker a little in front of it.
    constexpr float kMargin = 0.15f;
    const Rect footprint{Vec2(box.min.x, box.min.z) - kMargin,
                         Vec2(box.max.x, box.max.z) + kMargin};
    EXPECT_TRUE(footprint.Contains(Vec2(point.x, point.z))) << testing::PrintToString(point);
    EXPECT_LE(point.y, box.max.y + kMargin) << box.max.y;
    // A human's head bobs as it walks.
    EXPECT_GE(point.y, box.max.y - below) << box.max.y;
}

TEST_P(EveryLevel, EachMarkerStandsOnTheTopOfItsTarget) {
    OpenLevel(GetParam());
    for (const auto& marker : MissionManager::ins->listTargetIndicator) ExpectOnTop(*marker);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, 8),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(HudLayout, NothingCoversTheJarOnArrivalAndItsMarkerStandsOnIt) {
    OpenLevel(1);
    Player().currentBlood = PlayerControl::kLoad;
    const SceneObject& jar = Find("Jar");
    TargetIndicator& marker = *UIGamePlay::ins->listIndicator.at(1);
    const Vec3 reach = jar.PointToWorld({0, 0.6f, 0});
    const Vec3 towardsStart = Normalized(Flat(Player().Object().Position() - jar.Position()));
    const std::string_view controls[]{"Boosters/Shield", "Boosters/Stealth", "Boosters/Speed",
                                      "Hud/Action",      "Hud/Target",       "Stick/Base",
                                      "Hints/Caption"};
    // Flying in from the start, low or high over the lid, with the jar near the middle.
    for (const float above : {0.4f, 0.7f, 1.0f}) {
        for (const float offCentre : {-15.0f, 0.0f, 15.0f}) {
            SCOPED_TRACE(testing::Message() << above << " over the trigger, " << offCentre
                                            << " degrees off the middle");
            const float out = std::sqrt(1.1f * 1.1f - above * above);
            const Vec3 place = reach + towardsStart * out + kUp * above;
            HoverSeeing(place, jar.Position(), offCentre);
            ASSERT_TRUE(Shown(Hud().btnAction));
            const Rect seen = OnScreen(jar);
            for (const std::string_view control : controls) {
                if (!Shown(Find(control))) continue;
                EXPECT_FALSE(Meet(RectOf(Find(control)).ScreenRect(), seen)) << control;
            }
            const Vec2 point = marker.Object().Position();
            EXPECT_TRUE(seen.Contains(point));
            const Rect badge = RectOf(*marker.Object().Find("Badge/Rim")).ScreenRect();
            EXPECT_LT(badge.Overlap(seen).Size().y, 0.25f * badge.Size().y);
        }
    }
}

TEST_F(HudLayout, ABoosterOverTheJarIsSeeThroughAndTheOthersAreNot) {
    OpenLevel(1);
    Player().currentBlood = PlayerControl::kLoad;
    const SceneObject& jar = Find("Jar");
    const Vec3 towardsStart = Normalized(Flat(Player().Object().Position() - jar.Position()));
    // Passing the jar, it stands low and well to the right.
    HoverSeeing(jar.Position() + towardsStart * 1.6f + kUp * 1.3f, jar.Position(), 35);
    const Rect seen = OnScreen(jar);
    int over = 0;
    for (const char* name : {"Boosters/Shield", "Boosters/Stealth", "Boosters/Speed"}) {
        SCOPED_TRACE(name);
        const bool isOver = Meet(RectOf(Find(name)).ScreenRect(), seen);
        over += isOver;
        const float alpha = Find<CanvasGroup>(name).alpha;
        EXPECT_TRUE(isOver ? alpha < 0.5f : alpha > 0.9f) << alpha;
    }
    ASSERT_GT(over, 0);
}

TEST_F(HudLayout, ABeatenHumansMarkerLiesWithHim) {
    OpenLevel(1);
    FaceTheHuman();
    ProvokeFight();
    Run(0.6s);
    Human().hpCurrent = 10;
    Tap(CenterOf(CombatPanel::instance->btnAttack->Object()));
    ASSERT_TRUE(RunUntil([] { return Human().IsDead(); }));
    Run(3s);
    // Lying, his head is lower than his belly.
    ExpectOnTop(*MissionManager::ins->listTargetIndicator.at(0), 1);
}

TEST_F(HudLayout, InAFightTheItemBarLeavesTheBoostersFree) {
    OpenLevel(1);
    FaceTheHuman();
    ProvokeFight();
    Run(0.6s);
    const Rect bar = RectOf(Find("ItemBar")).ScreenRect();
    for (const char* name : {"Boosters/Shield", "Boosters/Stealth", "Boosters/Speed"}) {
        ASSERT_TRUE(Shown(Find(name)));
        EXPECT_FALSE(Meet(RectOf(Find(name)).ScreenRect(), bar)) << name;
    }
    EXPECT_FALSE(Meet(RectOf(Find("TopDisplay")).ScreenRect(), bar));
}

}  // namespace
