#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velt {

struct DataGamePlay {
    static void Describe(Engine::TypeBuilder<DataGamePlay>& type);

    std::vector<int> stateMision = std::vector<int>(3);
};

struct DataPlayer {
    static void Describe(Engine::TypeBuilder<DataPlayer>& type);

    std::vector<int> listNumberWeapon = std::vector<int>(9);
};

/// Two small records beside the saved game, which does not use them. A damaged one throws and is
/// left as it is.
class SaveGame : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SaveGame>& type);

    static inline Ref<SaveGame> Instance;
    static DataGamePlay& dataGamePlay();

    void Init() { InitDataGameplay(); }
    /// Each reads its record, or else stores a new one.
    void InitDataGameplay();
    void InitDataPlayer();

private:
    void OnCreated() override { Instance = this; }
};

}  // namespace Velt
