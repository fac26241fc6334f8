#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Velt {

/// For making levels: gives each listed weapon an empty object with a copy of its `Weapon`.
class ToolMaker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToolMaker>& type);

    void StartMake();

    template <class T>
    static void CopyProperties(T& target, const T& source) {
        target.CopyFields(source);
        target.SetEnabled(source.IsEnabled());
    }

    std::vector<Ref<SceneObject>> listOriginal;
};

}  // namespace Velt
