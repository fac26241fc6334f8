#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestClock.h"

using namespace std::chrono_literals;

/// Steps the real engine, with a data folder of its own and a clock that follows the frames.
/// The test fails on any logged error that it did not take.
class EngineTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<float>;

    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Runs for every application that the test starts.
    virtual void Register(Engine::TypeRegistry&) {}
    virtual std::unique_ptr<Engine::Platform> MakePlatform();

    /// Ends the application, if one runs, and starts another on the same data folder.
    void Restart();
    void Step(int frames = 1);
    void Run(Duration time);
    /// Steps until the condition holds; false when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 10s);
    /// The same for work on other threads, which takes real time however fast the frames go.
    [[nodiscard]] bool AwaitThreads(const std::function<bool()>& condition);

    /// Writes a file that is found before the real asset of that path.
    void WriteAsset(const std::string& path, std::string_view text);
    /// Loads a scene made of the given objects, separated by commas. No frame runs.
    void LoadObjects(std::string_view objects);
    /// Throws when there is none.
    static SceneObject& Find(std::string_view path);
    template <class T>
    static T& Find(std::string_view path) {
        return Find(path).Require<T>();
    }
    /// A new object with one component.
    template <class T>
    static T& Make(std::string name = "Object", SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).Add<T>();
    }

    // Real fingers on the screen. Each of these steps a frame for each thing that the finger does.

    /// The middle of an interface object, in screen pixels.
    static Vec2 CenterOf(SceneObject& object);
    /// Whether a press on its middle would go to it or to a handler below it.
    static bool CanPress(SceneObject& object);
    void Press(const Vec2& point, int finger = 0);
    /// Fails the test unless `CanPress`.
    void Press(SceneObject& object, int finger = 0);
    /// Moves a finger that is down by so many pixels.
    void Drag(const Vec2& pixels, int finger = 0);
    void Lift(int finger = 0);
    void Tap(const Vec2& point, int finger = 0);
    void Tap(SceneObject& object, int finger = 0);
    void Tap(const Engine::Component& component, int finger = 0) {
        Tap(component.Object(), finger);
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return log.Take(Engine::Log::Level::Error); }
    /// Expects exactly one, containing the text.
    void ExpectError(const std::string& text);

    TemporaryFolder dataFolder;
    TemporaryFolder assetFolder;
    Engine::Log::Capture log;
    /// For the next `Restart`.
    Engine::Settings settings{
        .dataFolder = dataFolder.Path(),
        .extraAssetFolders = {assetFolder.Path()},
        .simulatedClock = TestClock(),
    };
    float frameTime = Engine::Time::kFixedStep;
    std::unique_ptr<Engine::Application> app;
};

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector that is close to another.
template <class Vector>
auto IsNear(const Vector& expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

namespace glm {

template <length_t Parts>
void PrintTo(const vec<Parts, float>& vector, std::ostream* out) {
    for (int i = 0; i < Parts; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
