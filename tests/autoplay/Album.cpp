/*
 * Names each moment by scene and activity, times it in unscaled seconds, and writes a picture once
 * it has lasted long enough. The set of moments taken keeps each to one picture and also numbers
 * the files.
 */
#include "tests/autoplay/Album.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Autoplay {
namespace {

// Has to stay below `kSecondsToStay`, which promises a picture to whatever lasts that long.
constexpr double kSecondsUntilShot = 1.4;
/// Sprites and letters are sharp only once they have been drawn at rest.
constexpr double kSecondsDrawn = 0.15;

}  // namespace

bool Album::Watch(std::string_view doing) {
    if (folder_.empty()) return false;
    const std::string moment = fmt::format("{}-{}", Service<Scenes>().ActiveName(), doing);
    // Any change restarts the clock, so a moment that is interrupted has to last its full time
    // again.
    if (std::exchange(moment_, moment) != moment) since_ = Time::UnscaledNow();
    if (taken_.contains(moment)) return false;

    const double lasted = Time::UnscaledNow() - since_;
    // Frames are asked for from 1.25 s to 1.4 s, and the first call after that reads the screen.
    if (lasted < kSecondsUntilShot) return lasted > kSecondsUntilShot - kSecondsDrawn;
    // Inserted before the name is made, so the first file is numbered 001.
    taken_.insert(moment);
    ReplaceFile(folder_ / fmt::format("{:03}-{}.png", taken_.size(), moment),
                Service<Graphics>().ReadScreen().EncodePng());
    return false;
}

void Album::Keep(std::string_view name) const {
    if (folder_.empty()) return;
    std::string file(name);
    // A slash in the name would be read as a folder.
    std::ranges::replace(file, '/', '_');
    ReplaceFile(folder_ / fmt::format("{:08.2f}-{}.png", Time::UnscaledNow(), file),
                Service<Graphics>().ReadScreen().EncodePng());
}

}  // namespace Autoplay
