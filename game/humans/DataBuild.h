#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Velt {

/// A step of a routine: go to a place of the room, strike a pose and stay.
struct ActionDifinite {
    static constexpr const char* kPath = "tables/ActionDifinite.json";
    static void Describe(Engine::TypeBuilder<ActionDifinite>& type);

    int idAction = 0;
    std::string nameAnim;
    /// Counted from 1.
    int idPos = 0;
    float time = 0;
};

/// The routine of one level's human.
struct NPCActionDefinite {
    static constexpr const char* kPath = "tables/NPCAction.json";
    static void Describe(Engine::TypeBuilder<NPCActionDefinite>& type);

    int idNPC = 0;
    /// The rows of its steps, counted from 1.
    std::vector<int> idAction;
};

/// Reads the tables of the humans' routines.
class DataBuild : public Engine::Component {
public:
    static DataBuild& Instance() { return *m_Instance; }
    static std::vector<ActionDifinite>& listActionDifinite();
    /// By level.
    static std::vector<NPCActionDefinite>& listNPCActionDefinite();

    /// Throws when a table is missing or cannot be read.
    void Init();

private:
    void OnCreated() override;

    static inline Ref<DataBuild> m_Instance;
};

}  // namespace Velt
