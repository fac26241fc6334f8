/*
 * Builds the mission rows once the mission data has arrived, and shows either the first row or the
 * whole list. The order of `listItems` has to match the order of the child objects, because the
 * folded list shows its front element. A row that completes calls back into `SwapMission`, which
 * restores that match.
 */
#include "game/hud/ExpandableList.h"

#include <algorithm>

#include "framework/helpers/Ez.h"
#include "game/data/Flags.h"
#include "game/hud/MissionGamePlay.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/Definite.h"
#include "game/level/MissionManager.h"

using namespace Engine;

namespace Velt {

void ExpandableList::Describe(TypeBuilder<ExpandableList>& type) {
    type.Field("arrowButton", &ExpandableList::arrowButton)
        .Field("arrowImage", &ExpandableList::arrowImage)
        .Field("arrowDown", &ExpandableList::arrowDown)
        .Field("arrowUp", &ExpandableList::arrowUp)
        .Field("listItems", &ExpandableList::listItems)
        .Field("imgBlink", &ExpandableList::imgBlink);
}

void ExpandableList::OnStarted() {
    arrowButton->AddClick({this, &ExpandableList::PressArrow});
    SetUpData();
}

Task<> ExpandableList::SetUpData() {
    if (imgBlink) imgBlink->SetActive(!Flags::IsSet(Flags::kTutMission));
    const std::vector<Definite::DataMision> missions = co_await MissionManager::ins->GetData();
    Ez::Refresh(listItems);
    for (const Definite::DataMision& mission : missions) Ez::GetClone(listItems)->Init(mission);
    // Drops rows left over from a longer list but spares one even when there are no missions. Five
    // rows and three missions lose two rows; five rows and no missions lose four.
    while (listItems.size() > std::max<size_t>(missions.size(), 1)) {
        listItems.back()->Object().Destroy();
        listItems.pop_back();
    }
    // Handed over after the trimming, so that no destroyed row is in it.
    UIGamePlay::ins->listmissionGamePlay = listItems;
    isExpanded = false;
    ShowRows();
    // Progress may have come while the list was still hidden by the tutorial.
    for (const auto& row : listItems) row->UpdateMision();
}

void ExpandableList::PressArrow() {
    if (imgBlink) {
        imgBlink->SetActive(false);
        // Remembered so that the next `SetUpData` leaves the blink hidden.
        Flags::Set(Flags::kTutMission);
    }
    Toggle();
}

void ExpandableList::Toggle() {
    isExpanded = !isExpanded;
    ShowRows();
}

void ExpandableList::SwapMission(MissionGamePlay& row) {
    // With rows A, B, C, completing A gives it C's index and the sort makes the list B, C, A, so a
    // folded list now shows B. A row that is already last stays where it is.
    row.Object().SetSiblingIndex(listItems.back()->Object().SiblingIndex());
    std::ranges::sort(listItems, {},
                      [](const auto& item) { return item->Object().SiblingIndex(); });
    ShowRows();
}

void ExpandableList::ShowRows() {
    arrowImage->sprite = isExpanded ? arrowUp : arrowDown;
    for (const auto& row : listItems) {
        row->Object().SetActive(isExpanded || row == listItems.front());
    }
}

}  // namespace Velt
