/*
 * Each frame, hangs the marker under the first listed cage whose help text is still active, and
 * leaves it where it is when none qualifies.
 */
#include "game/props/CageMarker.h"

#include "game/props/MisionCage.h"

using namespace Engine;

namespace Velt {

void CageMarker::Describe(TypeBuilder<CageMarker>& type) {
    type.Field("cages", &CageMarker::cages);
}

void CageMarker::OnFrame() {
    for (const auto& cage : cages) {
        if (!cage->txtHelp->IsActive()) continue;
        if (Object().Parent() != &cage->Object()) Object().SetParent(&cage->Object(), false);
        return;
    }
}

}  // namespace Velt
