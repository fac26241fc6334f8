#pragma once

#include <vector>

#include "engine/core/Codec.h"
#include "engine/scene/SceneObject.h"

struct GameData;

/// The objects of a mosquito model that show its skin and its upgrades.
struct Outfit {
    /// The upgrade level at which the first object of each list appears.
    static constexpr int kFirstShownLevel = 3;

    static void Describe(Engine::TypeBuilder<Outfit>& type);

    /// Shows one skin and what goes with the levels of the upgrades; leaves `normalHat` alone.
    void Wear(const GameData& data) const;
    /// Null below the first level that has a jet pack.
    SceneObject* Flame(const GameData& data) const;

    std::vector<Ref<SceneObject>> listSkin;
    std::vector<Ref<SceneObject>> listJetPack;
    std::vector<Ref<SceneObject>> listFlame;
    std::vector<Ref<SceneObject>> listCapacityThing;
    std::vector<Ref<SceneObject>> listHat;
    Ref<SceneObject> normalHat;
};

/// Shows the object at an index and hides the others; below 0 it hides all.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);
