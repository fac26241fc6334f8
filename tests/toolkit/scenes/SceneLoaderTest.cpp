/*
 * Loads and unloads a small scene through the scene loader while simulated time passes, noting the
 * progress reports and counting the completions. The tests compare these with whether the scene
 * service has the scene loaded.
 */
#include "toolkit/scenes/SceneLoader.h"

#include "tests/toolkit/ToolkitTest.h"

using namespace Engine;
using namespace Utilities::SceneLoader;
using namespace testing;

namespace {

class SceneLoading : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        WriteAsset("scenes/Next.json", R"({"objects": []})");
    }
    static bool Loaded() { return Service<Scenes>().IsLoaded("Next"); }

    std::vector<float> reports;
    int completions = 0;
    Progress report{kUnowned, [this](float progress) { reports.push_back(progress); }};
    Engine::Action complete{kUnowned, [this] { ++completions; }};
};

TEST_F(SceneLoading, AFixedTimeStretchesTheLastFifthOfTheProgress) {
    // The last argument asks for 3 s, so the scene must be absent at 2.8 s and present at 3.2 s.
    LoadScene("Next", false, true, report, complete, 3);
    Run(2.8s);
    EXPECT_FALSE(Loaded());
    Run(0.4s);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(completions, 1);
    // The second report lies below the first, so the check for rising values starts from it.
    EXPECT_THAT(std::vector(reports.begin(), reports.begin() + 2), ElementsAre(0, -0.2f));
    EXPECT_TRUE(std::is_sorted(reports.begin() + 1, reports.end()));
    // Halfway through the 3 s, half of the last fifth is done: 0.8 + 0.2 × 0.5 = 0.9.
    EXPECT_NEAR(reports.at(reports.size() / 2), 0.9, 0.02);
    EXPECT_EQ(reports.back(), 1);
}

TEST_F(SceneLoading, AHeldSceneWaitsAndIsNeitherLoadedNorUnloadedTwice) {
    const Operation operation = LoadScene("Next", true, false, nullptr, complete);
    Run(1s);
    // A held load completes once it is ready, before the scene is active.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Loaded());
    operation->allowActivation = true;
    Step();
    // For a scene already loaded there is no operation to return, and progress goes straight to 1.
    EXPECT_EQ(LoadScene("Next", true, true, report, complete), nullptr);
    EXPECT_THAT(reports, ElementsAre(1));

    UnloadScene("Next", report, complete);
    Run(1s);
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(UnloadScene("Next", report, complete), nullptr);
    EXPECT_EQ(completions, 3);
}

TEST_F(SceneLoading, AFailedLoadDoesNotComplete) {
    LoadScene("Missing", false, true, report, complete);
    Run(1s);
    ExpectError("Missing");
    EXPECT_THAT(reports, Each(0));
    EXPECT_EQ(completions, 0);
}

}  // namespace
