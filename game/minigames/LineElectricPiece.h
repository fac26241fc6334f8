#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class SplineRenderer;
}  // namespace Engine

namespace Velt {

/// The loose end of a line in the line game. Its own object stays where the end rests.
class LineElectricPiece : public Engine::Component {
public:
    /// The point of a line's spline that can be dragged.
    static constexpr size_t kLooseEnd = 2;
    static void Describe(Engine::TypeBuilder<LineElectricPiece>& type);

    void Init();
    Vec3 LooseEnd() const;

    /// Two pieces with the same one belong together.
    int id = 0;
    bool isConnect = false;
    /// On an identity transform, as its points are taken for places in the world.
    Ref<Engine::SplineRenderer> spriteShapeController;
    Ref<SceneObject> tickV;
    Ref<SceneObject> objTut;
    Vec2 posInit;
    Ref<SceneObject> vfxElectric;
    /// The plug or socket that rides on the loose end; optional.
    Ref<SceneObject> head;

private:
    void OnStarted() override;
    void OnLateFrame() override;
};

}  // namespace Velt
