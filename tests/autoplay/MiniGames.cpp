/*
 * Finds which mini-game is on the screen and plays it a small step per call, through the shared
 * thumbs. Play is meant to be called again and again: each game's own state tells what is left to
 * do, and only the photo needs a flag kept here.
 */
#include "tests/autoplay/MiniGames.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "framework/buttons/EasyButton.h"
#include "game/hud/UIController.h"
#include "game/minigames/ElectricPanel.h"
#include "game/minigames/ItemPipe.h"
#include "game/minigames/LineElectricPiece.h"
#include "game/minigames/PopupGameElectric.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "game/minigames/TakePhotoManager.h"
#include "tests/autoplay/PipeSolver.h"
#include "tests/autoplay/Shown.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {

MiniGames::MiniGames(Thumbs& thumbs)
    : thumbs_(thumbs),
      lines_(Service<World>().Find<PopupGameElectric>(Search::All)),
      photo_(Service<World>().Find<TakePhotoManager>(Search::All)) {}

std::string_view MiniGames::Open() const {
    if (Shown(Hud().electricPanel)) return "wire-game";
    if (Shown(Hud().pipePanel)) return "pipe-game";
    if (Shown(lines_)) return "line-game";
    return Shown(photo_) ? "photo-view" : "";
}

void MiniGames::Play() {
    if (Shown(Hud().electricPanel)) CutWires();
    if (Shown(Hud().pipePanel)) TurnPipes();
    if (Shown(lines_)) JoinLines();
    if (Shown(photo_)) TakePhoto();
}

void MiniGames::CutWires() {
    // At most one wire is cut per call, the first whose button takes the tap.
    for (const Ref<JustButton>& wire : Hud().electricPanel->btnCut) {
        if (thumbs_.Tap(wire)) return;
    }
}

void MiniGames::TurnPipes() {
    if (Hud().pipePanel->isCompleted) return;
    if (const Pirra::ItemPipe* tile = NextPipeToTurn(*Hud().pipePanel)) {
        thumbs_.Tap(tile->btnRotate);
    }
}

void MiniGames::JoinLines() {
    constexpr float kScreensPerSecond = 1.5f;
    std::vector<Vec2> ends;
    int id = 0;
    for (const auto* piece : Service<World>().FindAll<LineElectricPiece>()) {
        // The first loose piece sets the id, and from then on only loose pieces with the same id
        // are collected, so the ends belong together.
        if (piece->isConnect || (!ends.empty() && piece->id != id)) continue;
        id = piece->id;
        ends.emplace_back(lines_->cam().WorldToScreen(piece->Object().Position()));
    }
    // The drag starts at the first end and goes on only while the thumb is held.
    if (ends.empty() || !thumbs_.Hold(Thumbs::kRight, lines_->Object(), ends.front())) return;

    const Vec2 at = thumbs_.Position(Thumbs::kRight);
    const float left = glm::distance(at, ends.back());
    // Less than a pixel away counts as arrived. Lifting here also keeps the division below from
    // meeting zero.
    if (left < 1) return thumbs_.Lift(Thumbs::kRight);
    // The speed follows the screen's width: at 1280 pixels and 1/60 of a second, a step is 32
    // pixels.
    const float step = kScreensPerSecond * Service<Screen>().Size().x * Time::UnscaledDelta();
    thumbs_.Move(Thumbs::kRight, Lerp(at, ends.back(), step / left));
}

void MiniGames::TakePhoto() {
    // The note comes once the file is written, after as long as that takes beside the game, and
    // one seed must give the same frames in every run: so a picture on its way counts.
    hasTakenPhoto_ |=
        photo_->IsSaving() || photo_->noteSaved->IsActive() || photo_->noteFailed->IsActive();
    // The flag is never reset, so once a picture has been taken the shutter is left alone and only
    // closing remains.
    thumbs_.Tap(*Ref(photo_->Object().Find(hasTakenPhoto_ ? "Close" : "Shutter")));
}

}  // namespace Autoplay
