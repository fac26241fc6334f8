#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
class RenderTarget;
}  // namespace Engine

namespace Velt {

/// Writes what a camera sees to the player's data folder.
class TakePhotoManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TakePhotoManager>& type);
    TakePhotoManager();
    ~TakePhotoManager() override;

    /// One PNG file, named for the local time. It is read back two frames later and written
    /// beside the game; once it is, if the view still shows, the note tells how that went. When
    /// it cannot be written, that is logged.
    void TakeCameraScreenshot();
    /// Whether a picture that was taken is still being written.
    bool IsSaving() const { return saving_ > 0; }

    Ref<Engine::Camera> captureCamera;
    int width = 1920;
    int height = 1080;
    /// One of them is shown afresh after each picture; both are optional.
    Ref<SceneObject> noteSaved;
    Ref<SceneObject> noteFailed;

private:
    void OnActivated() override { framesShown_ = 0; }
    void OnFrame() override;
    void OnDeactivated() override;
    void HideNotes();
    Engine::RenderTarget& Target();
    Task<> Save(std::unique_ptr<Engine::RenderTarget> target, std::filesystem::path path);

    /// Made while the view shows, before the shutter is pressed.
    std::unique_ptr<Engine::RenderTarget> target_;
    int framesShown_ = 0;
    int saving_ = 0;
};

}  // namespace Velt
