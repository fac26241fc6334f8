/*
 * Runs two lessons, moving and turning, whose progress is held in two flags. The start hides what
 * is already done, and each completion event sets its flag and hides its lesson. Once both flags
 * are set, the background goes and the held-back objects appear.
 */
#include "game/tutorial/TutorialPanel.h"

#include "engine/ui/Image.h"
#include "game/data/Flags.h"

using namespace Engine;
using namespace Velt;

namespace Pirra {
namespace {

bool IsDone() {
    return Flags::IsSet(Flags::kTutMove) && Flags::IsSet(Flags::kTutRotate);
}

}  // namespace

void TutorialPanel::Describe(TypeBuilder<TutorialPanel>& type) {
    type.Field("nHandle", &TutorialPanel::nHandle)
        .Field("imgBG", &TutorialPanel::imgBG)
        .Field("nTutMove", &TutorialPanel::nTutMove)
        .Field("nRotate", &TutorialPanel::nRotate)
        .Field("listUI", &TutorialPanel::listUI);
}

void TutorialPanel::OnCreated() {
    ManagerEvent::RegEvent(EventCMD::COMPLETE_TUTORIAL, {this, &TutorialPanel::OnCompleteTut});
}

void TutorialPanel::OnStarted() {
    if (Flags::IsSet(Flags::kTutMove)) {
        nTutMove->SetActive(false);
    } else {
        // The knob stays invisible while the move lesson is on, and OnCompleteTut brings it back.
        nHandle->SetAlpha(0);
    }
    if (Flags::IsSet(Flags::kTutRotate)) nRotate->SetActive(false);
    // Leaves before the loop, so with both lessons done the listed objects are never hidden.
    if (IsDone()) return imgBG->Object().SetActive(false);
    for (const auto& object : listUI) object->SetActive(false);
}

void TutorialPanel::OnCompleteTut(const Payload& step) {
    // The payload has to hold an int, or the cast throws. A step counts only while its lesson is
    // active, so a repeated event does not set the flag again.
    if (std::any_cast<int>(step) == kRotated && nRotate->IsActive()) {
        Flags::Set(Flags::kTutRotate);
        nRotate->SetActive(false);
    } else if (std::any_cast<int>(step) == kMoved && nTutMove->IsActive()) {
        Flags::Set(Flags::kTutMove);
        nTutMove->SetActive(false);
        nHandle->SetAlpha(1);
    }
    if (!IsDone()) return;
    imgBG->Object().SetActive(false);
    for (const auto& object : listUI) object->SetActive(true);
}

}  // namespace Pirra
