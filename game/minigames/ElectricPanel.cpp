/*
 * Runs a game in which a tap on a wire's button cuts that wire and restarts the wait for a
 * pointing hint. OnStarted binds the buttons; each cut lowers totalPairs, and at zero, or on a
 * skip, Finish completes the item given to StartGame, closes the panel and hands over to
 * GameManager. btnCut, spotLeft and spotRight share one index per wire.
 */
#include "game/minigames/ElectricPanel.h"

#include <algorithm>

#include "game/level/GameManager.h"
#include "game/props/ItemInteract.h"
#include "game/sound/SoundManager.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kIdleSeconds = 3;

}  // namespace

void ElectricPanel::Describe(TypeBuilder<ElectricPanel>& type) {
    type.Field("btnSkip", &ElectricPanel::btnSkip)
        .Field("btnCut", &ElectricPanel::btnCut)
        .Field("spotLeft", &ElectricPanel::spotLeft)
        .Field("spotRight", &ElectricPanel::spotRight)
        .Field("totalPairs", &ElectricPanel::totalPairs)
        .Field("hand", &ElectricPanel::hand)
        .Field("text", &ElectricPanel::text);
}

void ElectricPanel::OnStarted() {
    for (size_t i = 0; i < btnCut.size(); ++i) {
        // The index is captured by value, as the loop has moved on by the time of a tap.
        const auto cut = [this, i] {
            PlaySound(SoundName::BUTTON_CLICK);
            CutWire(static_cast<int>(i));
            StartCounting();
        };
        btnCut[i]->AddClick({this, cut});
    }
    btnSkip->AddClick({this, &ElectricPanel::Skip});
}

void ElectricPanel::StartGame(ItemInteract& item) {
    currentItem = item;
}

void ElectricPanel::CutWire(int index) {
    const auto wire = static_cast<size_t>(index);
    ComponentExtension::SetActive(btnCut.at(wire), false);
    spotLeft.at(wire)->SetActive(true);
    spotRight.at(wire)->SetActive(true);
    if (--totalPairs == 0) Finish();
}

void ElectricPanel::StartCounting() {
    // The last cut closes the panel inside CutWire, just before this runs, and then no hint is
    // wanted.
    if (!Object().IsActiveInHierarchy()) return;
    // Each cut starts the wait afresh: after cuts at 0 and 2 seconds the hand comes at 5, not at
    // 3.
    StopRoutines();
    Start(HintWhenIdle());
    ShowHand(false);
}

Routine ElectricPanel::HintWhenIdle() {
    co_await Seconds{kIdleSeconds};
    ShowHand(true);
}

void ElectricPanel::ShowHand(bool show) {
    const auto uncut =
        std::ranges::find_if(btnCut, [](const auto& wire) { return wire->Object().IsActive(); });
    if (show && uncut != btnCut.end()) hand->SetPosition((*uncut)->Object().Position());
    hand->SetActive(show);
    text->SetActive(show);
}

void ElectricPanel::Finish() {
    if (currentItem) currentItem->Done();
    // Closing frees the mosquito, so it comes before the cut scene that holds it again.
    Object().SetActive(false);
    GameManager::instance->AfterCut();
}

}  // namespace Velt
