/*
 * Starts, steps and ends the real application for a test, writes the assets it loads and holds it
 * to account for the errors it logs. Run, RunUntil and AwaitThreads all move the application
 * through Step, so each of their frames lasts frameTime. A test's own scene is first written to
 * the asset folder and then loaded by name.
 */
#include "tests/support/EngineTest.h"

#include <thread>

#include <fstream>

#include "engine/scene/Scenes.h"

using namespace Engine;

void EngineTest::TearDown() {
    // The application ends first, so that errors logged while it shuts down count too.
    app.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

std::unique_ptr<Platform> EngineTest::MakePlatform() {
    return std::make_unique<Platform>();
}

void EngineTest::Restart() {
    // Assigning alone would build the new application while the old one still held the data
    // folder.
    app.reset();
    app = std::make_unique<Application>(settings, MakePlatform());
    Register(Service<TypeRegistry>());
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) app->Step(frameTime);
}

void EngineTest::Run(Duration time) {
    Step(RoundToInt(time.count() / frameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is checked before the first step and again after the last: 10 s at 1/16 s
    // allows 160 steps and 161 checks.
    for (int left = RoundToInt(limit.count() / frameTime); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::AwaitThreads(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
        Step();
    }
    return true;
}

void EngineTest::WriteAsset(const std::string& path, std::string_view text) {
    const std::filesystem::path file = assetFolder.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes with this statement, so the file is complete before it is
    // loaded.
    std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::LoadObjects(std::string_view objects) {
    WriteAsset("scenes/Test.json", fmt::format(R"({{"objects": [{}]}})", objects));
    Service<Scenes>().LoadNow("Test");
}

SceneObject& EngineTest::Find(std::string_view path) {
    SceneObject* object = Service<World>().FindObject(path);
    if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *object;
}

void EngineTest::ExpectError(const std::string& text) {
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(text)));
}
