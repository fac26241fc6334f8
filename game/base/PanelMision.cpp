/*
 * Sets up one button, lock and name per level scene at the start, and opens the mission popup for
 * the level that is clicked. The saved level is read once, in OnStarted, so later progress does
 * not unlock buttons on a board that has already started.
 */
#include "game/base/PanelMision.h"

#include <utility>

#include "game/base/UIBase.h"
#include "game/data/DataUseInGame.h"
#include "game/level/Definite.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {

void PanelMision::Describe(TypeBuilder<PanelMision>& type) {
    type.Base<PanelController>()
        .Field("isDisplay", &PanelMision::isDisplay)
        .Field("btnMisionPieces", &PanelMision::btnMisionPieces)
        .Field("listNames", &PanelMision::listNames)
        .Field("listImageAva", &PanelMision::listImageAva)
        .Field("listImageLock", &PanelMision::listImageLock)
        .Field("listTxtName", &PanelMision::listTxtName);
}

void PanelMision::OnStarted() {
    for (size_t i = 0; i < Definite::nameScenesGamePlay.size(); ++i) {
        JustButton& button = *btnMisionPieces.at(i);
        // A saved level of 3 opens the indices 0, 1 and 2. The signed comparison matters: a
        // negative level opens nothing, where a conversion to unsigned would open everything.
        const bool reached = std::cmp_less(i, Saved().level);
        if (!isDisplay) button.AddClick({this, [this, i] { Choose(i); }});
        button.SetEnabled(reached);
        listImageLock.at(i)->SetActive(!reached);
        listTxtName.at(i)->SetText(listNames.at(i));
    }
}

void PanelMision::Choose(size_t index) {
    PlaySound(SoundName::BUTTON_CLICK);
    // Indices count from 0 and levels from 1, so index 2 opens level 3.
    UIBase::Instantiate->ShowPopUpMision(Definite::nameScenesGamePlay.at(index),
                                         listNames.at(index), listImageAva.at(index)->sprite,
                                         static_cast<int>(index) + 1);
}

}  // namespace Velt
