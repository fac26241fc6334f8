#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Velt {

/// The places of the room that the human's routine visits.
class MapManager : public Engine::Component {
public:
    static inline Ref<MapManager> ins;
    static void Describe(Engine::TypeBuilder<MapManager>& type);

    std::vector<Ref<SceneObject>> targetPosMove;

private:
    void OnCreated() override;
};

}  // namespace Velt
