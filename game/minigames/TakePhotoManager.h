#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Velt {

/// Writes what a camera sees to the player's data folder.
class TakePhotoManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TakePhotoManager>& type);

    /// One PNG file, named for the local time. When it cannot be written, that is logged.
    void TakeCameraScreenshot();

    Ref<Engine::Camera> captureCamera;
    int width = 1920;
    int height = 1080;
    /// One of them is shown afresh after each picture; both are optional.
    Ref<SceneObject> noteSaved;
    Ref<SceneObject> noteFailed;

private:
    void OnDeactivated() override { HideNotes(); }
    void HideNotes();
};

}  // namespace Velt
