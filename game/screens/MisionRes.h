#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Velt {

class MissionGamePlay;

/// A mission's row in the win and lose popups.
class MisionRes : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MisionRes>& type);

    void Init(int missionId);
    /// Fills one row for each of the HUD's, and hides those left over.
    static void InitAll(const std::vector<Ref<MisionRes>>& rows,
                        const std::vector<Ref<MissionGamePlay>>& missions);

    Ref<SceneObject> bgComplete;
    Ref<SceneObject> tick;
    Ref<Engine::Text> txtVal;
    Ref<Engine::Text> txtDes;
};

}  // namespace Velt
