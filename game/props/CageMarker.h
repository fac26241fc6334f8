#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velt {

class MisionCage;

/// A mission has one indicator, so with several cages its target moves to the next that is shut.
class CageMarker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CageMarker>& type);

    std::vector<Ref<MisionCage>> cages;

private:
    void OnFrame() override;
};

}  // namespace Velt
