#pragma once

#include <fmt/core.h>

#include <vector>

#include "engine/core/Color.h"
#include "framework/helpers/EzPlacement.h"
#include "framework/helpers/EzRandom.h"
#include "framework/helpers/EzText.h"
#include "framework/pools/EzPools.h"

namespace Engine {
class Image;
class SkinnedMeshRenderer;
}  // namespace Engine

/// The framework's shorthands. This header brings in all of them.
namespace Kavo::Ez {

/// Both print only while `CoreGame::DEV` is set. An error counts all the same where the log is
/// captured, as in a test.
void Log(std::string_view text);
void LogError(std::string_view text);

template <class Value>
    requires(!std::convertible_to<Value, std::string_view>)
void Log(const Value& value) {
    Log(fmt::format("{}", value));
}
template <class Value>
    requires(!std::convertible_to<Value, std::string_view>)
void LogError(const Value& value) {
    LogError(fmt::format("{}", value));
}

/// The frame's time and the fixed step, each times the framework's time scale.
float TimeMod();
float FixedTimeMod();
/// The framework's time scale, or 1.5 in a frame that is longer than a second by it.
float TimeModeSpeedBullet();

/// The native size, with the width and the height each cut to a limit.
void SetNativeSize(Engine::Image& img, float mX, float mY);
/// Moves a skinned mesh onto another skeleton, bone by name. One without a namesake becomes empty.
void UpdateRootBone(Engine::SkinnedMeshRenderer& skinnedMeshRenderer, SceneObject& root);
/// From red, green and blue of 0 to 255, and an alpha of 0 to 1.
Engine::Color GetColor(const Engine::Vec4& v);
/// Adds an object and all below it, parents first, leaving out what the list already has.
void AddChildren(std::vector<Ref<SceneObject>>& list, SceneObject& target);
/// The index of `id` in an ascending list, or -1.
int EzBinarySearch(std::span<const int> list, int id);

}  // namespace Kavo::Ez

namespace Ez = Kavo::Ez;
