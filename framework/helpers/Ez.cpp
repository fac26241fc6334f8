/*
 * Implements the general shorthands: logging that depends on the `DEV` switch, time values
 * multiplied by the framework's scale, and small colour and list helpers.
 */
#include "framework/helpers/Ez.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/driver/CoreGame.h"
#include "framework/driver/ManagerGame.h"

namespace Kavo::Ez {

void Log(std::string_view text) {
    if (CoreGame::DEV()) Engine::Log::Info("{}", text);
}

void LogError(std::string_view text) {
    if (CoreGame::DEV()) return Engine::Log::Error("{}", text);
    Engine::Log::Keep(Engine::Log::Level::Error, std::string(text));
}

float TimeMod() {
    return Engine::Time::Delta() * ManagerGame::TIME_SCALE();
}

float FixedTimeMod() {
    return Engine::Time::kFixedStep * ManagerGame::TIME_SCALE();
}

float TimeModeSpeedBullet() {
    constexpr float kInLongFrame = 1.5f;
    // With a scale of 2, a frame of 0.6 seconds counts as 1.2 and gives 1.5, while one of 0.1
    // gives 2.
    return TimeMod() > 1 ? kInLongFrame : ManagerGame::TIME_SCALE();
}

Engine::Color GetColor(const Engine::Vec4& v) {
    return {v.x / 255, v.y / 255, v.z / 255, v.w};
}

void AddChildren(std::vector<Ref<SceneObject>>& list, SceneObject& target) {
    target.Walk([&](SceneObject& object) {
        if (std::find(list.begin(), list.end(), &object) == list.end()) list.emplace_back(object);
    });
}

int EzBinarySearch(std::span<const int> list, int id) {
    // Finds the first entry not below `id`. In {1, 3, 3, 7}, 3 gives index 1, while 4 lands on the
    // 7 and gives -1.
    const auto found = std::ranges::lower_bound(list, id);
    return found != list.end() && *found == id ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace Kavo::Ez
