#pragma once

#include "engine/cameras/FreeLookRig.h"
#include "framework/input/EasyTouch.h"

namespace Kavo {

/// Holds the touch areas and the camera rig that a character is steered with.
class LogicControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LogicControl>& type) {
        type.Field("ControllerCam", &LogicControl::ControllerCam)
            .Field("ControllerMove", &LogicControl::ControllerMove)
            .Field("Btn", &LogicControl::Btn)
            .Field("freeLook", &LogicControl::freeLook);
    }

    /// For its owner to set.
    static inline Ref<LogicControl> Instance;

    Ref<EasyTouch> ControllerCam;
    Ref<EasyTouch> ControllerMove;
    Ref<EasyTouch> Btn;
    Ref<Engine::FreeLookRig> freeLook;
};

}  // namespace Kavo
