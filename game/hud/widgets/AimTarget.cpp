/*
 * Ties the button's click to SelectTarget at the start; btnSelect must be set by then.
 */
#include "game/hud/widgets/AimTarget.h"

using namespace Engine;

namespace Velt {

void AimTarget::Describe(TypeBuilder<AimTarget>& type) {
    type.Field("btnSelect", &AimTarget::btnSelect);
}

void AimTarget::OnStarted() {
    btnSelect->AddClick({this, &AimTarget::SelectTarget});
}

}  // namespace Velt
