/*
 * Decides whether the pipe tiles join all the ends, and plays the closing sequence when they do.
 * OnStarted gives the tiles their places and runs the first check; later ones come with the event
 * that a turned tile raises. CheckConnextAll darkens the tiles, floods from the ends through
 * ItemPipe::JoinedTo and lights what it reaches. Complete then runs once, and Finish reports to
 * the item given to StartGame and closes the panel.
 */
#include "game/minigames/PuzzlePipePanel.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/minigames/ItemPipe.h"
#include "game/player/PlayerControl.h"
#include "game/props/ItemInteract.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Velt;

namespace Pirra {
namespace {

constexpr Vec2 kBannerShown{1920, 0};
constexpr float kBannerSeconds = 0.25f;
constexpr float kPauseSeconds = 1.2f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void PuzzlePipePanel::Describe(TypeBuilder<PuzzlePipePanel>& type) {
    type.Field("listItemPipe", &PuzzlePipePanel::listItemPipe)
        .Field("btnBack", &PuzzlePipePanel::btnBack)
        .Field("imgSuccess", &PuzzlePipePanel::imgSuccess);
}

void PuzzlePipePanel::OnCreated() {
    if (!instance) instance = this;
    ManagerEvent::RegEvent(EventCMD::CHECK_PINE_CONNECT, {this, &PuzzlePipePanel::CheckConnection});
}

void PuzzlePipePanel::OnStarted() {
    int index = 0;
    for (const auto& tile : listItemPipe) {
        tile->listPipe = listItemPipe;
        tile->index = index++;
        tile->InitData();
    }
    // This waits for the whole loop, since a flood needs the index, list and openings of the
    // neighbours too.
    CheckConnextAll();
    btnBack->act = {this, &PuzzlePipePanel::Back};
}

void PuzzlePipePanel::StartGame(ItemInteract& item) {
    currentItem = item;
}

void PuzzlePipePanel::SetUp() {
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round to a huge limit.
    for (size_t i = 1; i + 1 < listItemPipe.size(); ++i) listItemPipe[i]->SetState(false);
}

void PuzzlePipePanel::Back() {
    PlaySound(SoundName::BUTTON_CLICK);
    Object().SetActive(false);
}

ItemPipe& PuzzlePipePanel::Tile(int index) const {
    return *listItemPipe.at(static_cast<size_t>(index));
}

void PuzzlePipePanel::CheckConnextAll() {
    std::vector<const ItemPipe*> ends;
    for (const auto& tile : listItemPipe) {
        // Tiles that the last turn cut off stay dark after this, while those still joined go out
        // briefly and light up again after their delay.
        tile->SetState(false);
        if (tile->IsEnd()) ends.push_back(tile.Get());
    }
    for (const ItemPipe* end : ends) {
        const std::set<int> reached = Flood(*end);
        for (const int index : reached) Tile(index).SetState(true);
        const auto isReached = [&](const ItemPipe* tile) { return reached.contains(tile->index); };
        // One flood is enough to tell: when it holds all the ends, starting from another end would
        // find the same tiles.
        if (!std::ranges::all_of(ends, isReached)) continue;
        // Tiles can still be turned during the closing sequence, and a check that finds the ends
        // joined again must not start a second one.
        if (!std::exchange(isCompleted, true)) Complete();
        return;
    }
}

std::set<int> PuzzlePipePanel::Flood(const ItemPipe& end) const {
    std::set<int> reached;
    std::stack<DetectedData> stackDetect;
    PushToStack(stackDetect, {end.index}, reached);
    while (!stackDetect.empty()) {
        // The entry is taken out before the pop, which destroys what is left of it on the stack.
        DetectedData work = std::move(stackDetect.top());
        stackDetect.pop();
        for (int direction = 0; direction < ItemPipe::kDirections; ++direction) {
            const ItemPipe* next = Tile(work.root).JoinedTo(direction);
            // Only a first insertion is followed up, so loops of pipe come to an end. With just
            // tiles 0 and 1 joined, a flood from 0 reaches 1, then 1 reaches back to 0, and the
            // second look from 0 adds nothing: the result is {0, 1}. A lone end gives an empty
            // set.
            if (next && work.detected->insert(next->index).second) {
                work.itemNew.push_back(next->index);
            }
        }
        PushToStack(stackDetect, work.itemNew, reached);
    }
    return reached;
}

void PuzzlePipePanel::PushToStack(std::stack<DetectedData>& stack, const std::vector<int>& itemNew,
                                  std::set<int>& detected) {
    // The entries all point at the caller's set, which therefore has to outlive the stack.
    for (const int index : itemNew) stack.push({index, {}, &detected});
}

void PuzzlePipePanel::Complete() {
    Hud().HideUI(true);
    // The steps run one after another, so Finish comes 0.25 + 1.2 + 0.5 = 1.95 seconds after the
    // start.
    Tweens::Sequence(*this)
        .Append(
            Tweens::Anchor(RectOf(*imgSuccess), kBannerShown, kBannerSeconds).SetEase(Ease::Flash))
        .AppendInterval(kPauseSeconds)
        .Append(Tweens::Scale(Object(), 0, kShrinkSeconds))
        .OnComplete({this, &PuzzlePipePanel::Finish});
}

void PuzzlePipePanel::Finish() {
    if (currentItem) currentItem->Done();
    ManagerEvent::RaiseEvent(EventCMD::PIPE_COMPLETED);
    // A fight or a death that came meanwhile has the cameras, and gives the controls back itself.
    if (Player().CanBeChallenged()) GameManager::instance->DelayPipe();
    Object().SetActive(false);
    // It is up again when the panel was closed during the sequence.
    Hud().ShowAction(false);
}

void PuzzlePipePanel::AddItem(ItemPipe& item) {
    if (!CheckItem(item)) listItemPipeChecked.emplace_back(item);
}

bool PuzzlePipePanel::CheckItem(const ItemPipe& item) const {
    return std::ranges::any_of(listItemPipeChecked,
                               [&](const auto& checked) { return checked == &item; });
}

}  // namespace Pirra
