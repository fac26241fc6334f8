#include "game/minigames/TakePhotoManager.h"

#include <fmt/chrono.h>

#include <set>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/DataFolder.h"
#include "game/sound/SoundManager.h"
#include "toolkit/time/DateTime.h"

using namespace Engine;

namespace Velt {
namespace {

/// The pictures being written, which are not there yet. Main thread only.
std::set<std::filesystem::path>& Writing() {
    static std::set<std::filesystem::path> paths;
    return paths;
}

/// Further pictures of the same second end in "_2", "_3" and so on.
std::filesystem::path UnusedPath() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Utilities::LocalNow());
    const std::tm local = fmt::gmtime(now.time_since_epoch().count());
    const std::string stem = fmt::format("CameraScreenshot_{:%Y%m%d_%H%M%S}", local);
    const DataFolder& folder = Service<DataFolder>();
    std::filesystem::path path = folder.File(stem + ".png");
    for (int number = 2; Writing().contains(path) || std::filesystem::exists(path); ++number) {
        path = folder.File(fmt::format("{}_{}.png", stem, number));
    }
    return path;
}

}  // namespace

void TakePhotoManager::Describe(TypeBuilder<TakePhotoManager>& type) {
    type.Field("captureCamera", &TakePhotoManager::captureCamera)
        .Field("width", &TakePhotoManager::width)
        .Field("height", &TakePhotoManager::height)
        .Field("noteSaved", &TakePhotoManager::noteSaved)
        .Field("noteFailed", &TakePhotoManager::noteFailed)
        .Method("TakeCameraScreenshot", &TakePhotoManager::TakeCameraScreenshot);
}

TakePhotoManager::TakePhotoManager() = default;
TakePhotoManager::~TakePhotoManager() = default;

// Its buffers take a frame's worth of time to make, so they are made in a frame of their own, after
// the one that opens the view.
void TakePhotoManager::OnFrame() {
    if (++framesShown_ == 2) Target().MakeBuffers();
}

void TakePhotoManager::OnDeactivated() {
    HideNotes();
    target_.reset();
}

RenderTarget& TakePhotoManager::Target() {
    if (!target_ || target_->Width() != width || target_->Height() != height) {
        target_ = std::make_unique<RenderTarget>(width, height);
    }
    return *target_;
}

void TakePhotoManager::TakeCameraScreenshot() {
    PlaySound(SoundName::BUTTON_CLICK);
    HideNotes();
    captureCamera->Render(Target());
    std::unique_ptr<RenderTarget> target = std::move(target_);
    std::filesystem::path path;
    try {
        path = UnusedPath();
    } catch (const std::system_error& error) {
        Log::Error("The picture could not be saved: {}", error.what());
        if (noteFailed) noteFailed->SetActive(true);
        return;
    }
    Save(std::move(target), std::move(path));
}

// Packing a photo takes several frames, so it is done beside the game. Reading it back waits for
// the driver to have drawn it, which it does while this frame is drawn and shown, and in a window
// the next frame waits for that too: so it is read two frames later.
Task<> TakePhotoManager::Save(std::unique_ptr<RenderTarget> target, std::filesystem::path path) {
    ++saving_;
    Writing().insert(path);
    co_await NextFrame();
    co_await NextFrame();
    bool saved = false;
    try {
        auto writing =
            RunAside([photo = target->Read(), path] { ReplaceFile(path, photo.EncodePng()); });
        // Read, it serves the next picture.
        if (!target_ && Object().IsActiveInHierarchy()) target_ = std::move(target);
        target.reset();
        co_await Until({this, [&writing] {
                            return writing.wait_for(std::chrono::seconds(0)) ==
                                   std::future_status::ready;
                        }});
        writing.get();
        saved = true;
        Log::Debug("Camera screenshot saved to: {}", path.string());
    } catch (const std::exception& error) {
        Log::Error("The picture could not be saved: {}", error.what());
    }
    Writing().erase(path);
    --saving_;
    if (!Object().IsActiveInHierarchy()) co_return;
    const Ref<SceneObject>& note = saved ? noteSaved : noteFailed;
    if (note) note->SetActive(true);
}

void TakePhotoManager::HideNotes() {
    for (const auto& note : {noteSaved, noteFailed}) {
        if (note) note->SetActive(false);
    }
}

}  // namespace Velt
