#pragma once

#include "framework/helpers/IdComponent.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Pirra {
struct DataMission;
}  // namespace Pirra

namespace Velt {

/// A mission's row in the preview of a level.
class MissionItem : public Kavo::IdComponent {
public:
    static void Describe(Engine::TypeBuilder<MissionItem>& type);

    void SetInfo(const Pirra::DataMission& data);

    Ref<Engine::Text> txtDec;
    Ref<Engine::Text> txtNumber;
};

}  // namespace Velt
