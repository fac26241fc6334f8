#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"

namespace Velt {

class PosSuck;

/// The marker over the suck spot on offer.
class UIPosSuck : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPosSuck>& type);

    void Init(PosSuck& spot);
    void UpdatePos(bool onScreen);

    Ref<PosSuck> posSuck;
    Ref<SceneObject> model;
    Ref<JustButton> btn;

private:
    void OnStarted() override;
};

}  // namespace Velt
