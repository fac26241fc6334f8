/*
 * Turns pipe tiles and works out which neighbours they are joined to. InitData derives the current
 * openings from the laid-out data, Rotate shifts them with each tap and raises the event on which
 * the panel checks its connections, and JoinedTo answers the panel's flood. A tile needs its index
 * and listPipe from the panel before JoinedTo can find a neighbour.
 */
#include "game/minigames/ItemPipe.h"

#include <algorithm>
#include <array>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/ManagerEvent.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "game/reels/GridIndex.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Velt;
using namespace Zendric;

namespace Pirra {
namespace {

constexpr Vec3 kQuarterTurn{0, 0, -90};
constexpr float kTurnSeconds = 0.2f;
// Longer than the turn, so that the next tap reads a settled angle and not one from the middle of
// the tween.
constexpr float kLockSeconds = 0.3f;
constexpr float kLightSeconds = 0.3f;
constexpr int kHalfTurn = 2;
/// By `ItemPipe::Direction`.
constexpr std::array kSteps{GridIndex::Up, GridIndex::Right, GridIndex::Down, GridIndex::Left};

int Turned(int direction, int quarters) {
    // A quarter turn clockwise adds one and wraps round: Left (3) turned once gives (3 + 1) % 4 =
    // 0, Up. The sum must not be negative, as the remainder would be too.
    return (direction + quarters) % ItemPipe::kDirections;
}

}  // namespace

void DataPipe::Describe(TypeBuilder<DataPipe>& type) {
    type.Field("ID", &DataPipe::ID)
        .Field("listPortal", &DataPipe::listPortal)
        .Field("angle", &DataPipe::angle);
}

void ItemPipe::Describe(TypeBuilder<ItemPipe>& type) {
    type.Field("btnRotate", &ItemPipe::btnRotate)
        .Field("data", &ItemPipe::data)
        .Field("sprOn", &ItemPipe::sprOn)
        .Field("sprOff", &ItemPipe::sprOff);
}

void ItemPipe::OnStarted() {
    btnRotate->act = {this, &ItemPipe::Rotate};
}

void ItemPipe::InitData() {
    // This adds to the object's present angle, while the openings are derived anew from data. A
    // second call with an angle other than 0 would set picture and openings apart.
    Object().SetEuler(Object().Euler() + kQuarterTurn * static_cast<float>(data.angle));
    listPortalFinal.clear();
    for (const int portal : data.listPortal) listPortalFinal.push_back(Turned(portal, data.angle));
    if (IsEnd()) canTransfer = true;
}

void ItemPipe::Rotate() {
    PlaySound(SoundName::BUTTON_CLICK);
    if (rotateTimer.Get("Moving").IsRunning()) return;
    rotateTimer.Set("Moving", kLockSeconds);
    Tweens::Rotate(Object(), FromEuler(Object().Euler() + kQuarterTurn), kTurnSeconds);
    // The openings change at once, ahead of the picture, so that the check raised below works with
    // the new position.
    for (int& portal : listPortalFinal) portal = Turned(portal, 1);
    ManagerEvent::RaiseEvent(EventCMD::CHECK_PINE_CONNECT);
}

void ItemPipe::SetState(bool on) {
    if (on) {
        rotateTimer.Set("Change", kLightSeconds,
                        {this, [this] { btnRotate->img->sprite = sprOn; }});
    } else {
        // A light still waiting for its delay would otherwise come on over the dark sprite.
        rotateTimer.Stop("Change");
        btnRotate->img->sprite = sprOff;
    }
}

bool ItemPipe::IsOpen(int direction) const {
    return std::ranges::count(listPortalFinal, direction) > 0;
}

int ItemPipe::Beside(int index, int direction) {
    return kSteps.at(static_cast<size_t>(direction))(index, kRows, kColumns);
}

ItemPipe* ItemPipe::JoinedTo(int direction) const {
    if (!IsOpen(direction)) return nullptr;
    const int next = Beside(index, direction);
    if (next == GridIndex::kNone) return nullptr;
    ItemPipe& neighbour = *listPipe.at(static_cast<size_t>(next));
    // Both tiles must open onto the edge between them: going Right (1), the neighbour needs an
    // opening at (1 + 2) % 4 = 3, Left.
    return neighbour.IsOpen(Turned(direction, kHalfTurn)) ? &neighbour : nullptr;
}

void ItemPipe::CheckConnect() {
    if (IsEnd()) canTransfer = true;
    CheckUp();
    CheckRight();
    CheckDown();
    CheckLeft();
}

void ItemPipe::Check(Direction direction) {
    PuzzlePipePanel& panel = *PuzzlePipePanel::instance;
    ItemPipe* neighbour = JoinedTo(direction);
    if (!neighbour || panel.CheckItem(*neighbour)) return;
    neighbour->canTransfer = true;
    neighbour->SetState(true);
    SetState(true);
    // Marked before the recursion, so that the neighbour finds this tile checked and does not come
    // back to it.
    panel.AddItem(*this);
    direction == Down ? panel.AddItem(*neighbour) : neighbour->CheckConnect();
}

}  // namespace Pirra
