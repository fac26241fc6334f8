/*
 * Builds the item bar's slots from its records and slides the bar in and out by its anchored x.
 * The show button and the slots themselves both drive `Show`, which also records what the next
 * press will ask for. Until the first item has been picked, the end of the slide in brings up a
 * hint on the first slot.
 */
#include "game/hud/ActionPanel.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasTweens.h"
#include "game/Singleton.h"
#include "game/data/DataTutAction.h"
#include "game/data/Flags.h"
#include "game/hud/ActionItem.h"
#include "game/hud/UIController.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kShownX = -220;
constexpr float kHiddenX = 160;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void ActionPanel::Describe(TypeBuilder<ActionPanel>& type) {
    type.Field("btnShow", &ActionPanel::btnShow)
        .Field("mainPanel", &ActionPanel::mainPanel)
        .Field("listItems", &ActionPanel::listItems)
        .Field("listDatas", &ActionPanel::listDatas)
        .Field("itemParent", &ActionPanel::itemParent);
}

void ActionPanel::OnCreated() {
    TakeOver(Instance, *this);
}

void ActionPanel::OnStarted() {
    btnShow->AddClick({this, [this] { Show(isShowed); }});
    SetInfo();
}

void ActionPanel::SetInfo() {
    ComponentExtension::Free(listItems);
    for (const ActionItemData& data : listDatas) {
        ActionItem& slot = ComponentExtension::Obtain(listItems, &*itemParent);
        slot.SetInfo(data);
        slot.Object().SetActive(true);
    }
}

void ActionPanel::Show(bool show) {
    // A slide still under way would pull the same anchor towards the other end.
    Tweens::Kill(*mainPanel);
    if (show) {
        Tweens::AnchorX(*mainPanel, kShownX, kSlideSeconds)
            .SetEase(Ease::OutBounce)
            .OnComplete({this, &ActionPanel::PointAtFirstItem});
    } else {
        Tweens::AnchorX(*mainPanel, kHiddenX, kSlideSeconds).SetEase(Ease::OutExpo);
    }
    // Flips whatever was passed in, so it stays right only while calls alternate. It starts true:
    // the first press shows the bar and leaves false, and a slot's `Show(false)` then turns it
    // back to true.
    isShowed = !isShowed;
}

void ActionPanel::PointAtFirstItem() {
    if (Flags::IsSet(Flags::kFirstPickItem)) return;
    // `at` throws if the bar has no slots. The hint goes to whichever button the slot offers at
    // that moment.
    UIController::Hint(DataTutAction::ActionState::USE_ITEM, listItems.at(0)->OfferedButton(),
                       true);
}

}  // namespace Velt
