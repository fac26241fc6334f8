/*
 * Adds to the common start of use that the marker of the wiretap spot disappears.
 */
#include "game/props/MisionWiretap.h"

using namespace Engine;

namespace Velt {

void MisionWiretap::Describe(TypeBuilder<MisionWiretap>& type) {
    type.Base<ItemInteract>().Field("visual", &MisionWiretap::visual);
}

void MisionWiretap::Do(const Payload& payload) {
    ItemInteract::Do(payload);
    visual->SetActive(false);
}

}  // namespace Velt
