/*
 * Turns the saved skin and upgrade levels into list indices: Wear shows the matching objects
 * through ShowOnly, and Flame gives the flame that Wear shows for the same data.
 */
#include "game/player/Outfit.h"

#include "game/data/GameData.h"

using namespace Engine;

void Outfit::Describe(TypeBuilder<Outfit>& type) {
    type.Field("listSkin", &Outfit::listSkin)
        .Field("listJetPack", &Outfit::listJetPack)
        .Field("listFlame", &Outfit::listFlame)
        .Field("listCapacityThing", &Outfit::listCapacityThing)
        .Field("listHat", &Outfit::listHat)
        .Field("normalHat", &Outfit::normalHat);
}

void Outfit::Wear(const GameData& data) const {
    // Skins count from 1.
    ShowOnly(listSkin, data.selectedSkin - 1);
    // Level 3 gives index 0; level 2 gives -1, which hides the list.
    ShowOnly(listJetPack, data.speedLevel - kFirstShownLevel);
    ShowOnly(listFlame, data.speedLevel - kFirstShownLevel);
    ShowOnly(listCapacityThing, data.capacityLevel - kFirstShownLevel);
    ShowOnly(listHat, data.suckLevel - kFirstShownLevel);
}

SceneObject* Outfit::Flame(const GameData& data) const {
    const int index = data.speedLevel - kFirstShownLevel;
    return index < 0 ? nullptr : listFlame.at(static_cast<size_t>(index)).Get();
}

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    // Looked up before the loop, so an index past the end throws before an object has changed.
    const Ref<SceneObject> shown = index < 0 ? nullptr : objects.at(static_cast<size_t>(index));
    for (const auto& object : objects) object->SetActive(object == shown);
}
