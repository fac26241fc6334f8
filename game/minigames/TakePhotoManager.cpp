#include "game/minigames/TakePhotoManager.h"

#include <fmt/chrono.h>

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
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

/// Further pictures of the same second end in "_2", "_3" and so on.
std::filesystem::path UnusedPath() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Utilities::LocalNow());
    const std::tm local = fmt::gmtime(now.time_since_epoch().count());
    const std::string stem = fmt::format("CameraScreenshot_{:%Y%m%d_%H%M%S}", local);
    const DataFolder& folder = Service<DataFolder>();
    std::filesystem::path path = folder.File(stem + ".png");
    for (int number = 2; std::filesystem::exists(path); ++number) {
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

void TakePhotoManager::TakeCameraScreenshot() {
    PlaySound(SoundName::BUTTON_CLICK);
    HideNotes();
    RenderTarget target(width, height);
    captureCamera->Render(target);
    try {
        const std::filesystem::path path = UnusedPath();
        ReplaceFile(path, target.Read().EncodePng());
        Log::Debug("Camera screenshot saved to: {}", path.string());
        if (noteSaved) noteSaved->SetActive(true);
    } catch (const std::system_error& error) {
        Log::Error("The picture could not be saved: {}", error.what());
        if (noteFailed) noteFailed->SetActive(true);
    }
}

void TakePhotoManager::HideNotes() {
    for (const auto& note : {noteSaved, noteFailed}) {
        if (note) note->SetActive(false);
    }
}

}  // namespace Velt
