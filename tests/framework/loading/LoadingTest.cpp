/*
 * Checks the loading screen and the scene switch that runs behind it. The fixture plays frames and
 * writes down the changes in what ManagerLoading reports, so that a whole fade can be compared
 * with one list. The second test follows the active scene's name through the scene in between,
 * first with a loading screen and then without one.
 */
#include "engine/scene/Scenes.h"
#include "framework/loading/ManagerLoading.h"
#include "framework/loading/ManagerScene.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Engine;
using namespace Kavo;

// A list of objects without its outer brackets, so that a test can append more objects after a
// comma.
constexpr std::string_view kScreen = R"({"name": "Loading", "components": [
    {"type": "ManagerLoading", "canvasLoadScene": "Cover", "imgLoadScene": "Picture"}],
  "children": [{"name": "Picture"}, {"name": "Cover", "components": [{"type": "CanvasGroup"}]}]})";

struct LoadingTest : FrameworkTest {
    /// The changes of the next seconds: whether the cover is whole, the picture up and input
    /// blocked.
    std::vector<std::string> Watch(Duration time) {
        std::vector<std::string> seen;
        // A state that lasts many frames is noted once, and one that comes back later is noted
        // again. The state before the first step is not seen.
        for (; time > 0s; time -= Duration(frameTime)) {
            Step();
            const ManagerLoading& screen = *ManagerLoading::Instance;
            std::string now = screen.IsShow() ? "blocked" : "free";
            if (screen.IsShowDone()) now += " covered";
            if (screen.imgLoadScene->IsActive()) now += " picture";
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
    static const std::string& Scene() { return Service<Scenes>().ActiveName(); }
};

TEST_F(LoadingTest, ThePictureComesAndGoesOnlyBehindTheCover) {
    LoadObjects(std::string(kScreen) + R"(, {"name": "Splash", "components": [
        {"type": "SceneSplash"}, {"type": "ManagerLoading"}], "active": false},
        {"name": "Press", "components": [{"type": "SceneSplash"}]})");
    // This object brings a second ManagerLoading while the first one lives, and must end up
    // inactive.
    Find("Splash").SetActive(true);
    EXPECT_FALSE(Find("Splash").IsActive());

    Tap(Vec2(5, 5));
    EXPECT_THAT(Watch(5s),
                testing::ElementsAre("blocked", "blocked covered", "blocked covered picture",
                                     "blocked picture", "blocked covered picture",
                                     "blocked covered", "blocked", "free"));
    EXPECT_EQ(Find<CanvasGroup>("Cover").alpha, 0);

    ManagerLoading::ShowLoadScene({}, 0);
    Step(3);
    EXPECT_EQ(Find<CanvasGroup>("Cover").alpha, 0);
}

TEST_F(LoadingTest, ASwitchPassesThroughTheSceneInBetween) {
    WriteAsset("scenes/SceneLoadScene.json",
               R"({"objects": [{"name": "Pass", "components": [{"type": "SceneLoadScene"}]}]})");
    WriteAsset("scenes/Town.json", R"({"objects": []})");
    LoadObjects(kScreen);
    // The switch replaces the scene twice, and the screen is still asked for its state afterwards.
    Find("Loading").KeepAcrossLoads();
    ManagerScene::LoadScene("Town");
    // The checks bracket the change: the scene in between becomes active after 1.9 but before 2.2
    // seconds, and Town is there by 3.2.
    Run(1.9s);
    EXPECT_NE(Scene(), "SceneLoadScene");
    Run(0.3s);
    EXPECT_EQ(Scene(), "SceneLoadScene");
    Run(1s);
    EXPECT_EQ(Scene(), "Town");
    EXPECT_FALSE(ManagerLoading::Instance->IsShow());

    // Without a loading screen it says so, and still arrives.
    Find("Loading").Destroy();
    ManagerScene::LoadScene("Town");
    // With no cover to wait for, one frame is enough to reach the scene in between.
    Step();
    EXPECT_EQ(Scene(), "SceneLoadScene");
    Run(0.5s);
    EXPECT_EQ(Scene(), "Town");
    ExpectError("no ManagerLoading");
}

}  // namespace
