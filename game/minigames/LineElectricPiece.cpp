/*
 * Holds the state of one draggable line end, which is a point of a spline, and keeps an optional
 * head on it. PopupGameElectric moves the point, and OnLateFrame places and turns the head to
 * match.
 */
#include "game/minigames/LineElectricPiece.h"

#include <cmath>

#include "engine/render/SplineRenderer.h"

using namespace Engine;

namespace Velt {

void LineElectricPiece::Describe(TypeBuilder<LineElectricPiece>& type) {
    type.Field("id", &LineElectricPiece::id)
        .Field("isConnect", &LineElectricPiece::isConnect)
        .Field("spriteShapeController", &LineElectricPiece::spriteShapeController)
        .Field("tickV", &LineElectricPiece::tickV)
        .Field("objTut", &LineElectricPiece::objTut)
        .Field("vfxElectric", &LineElectricPiece::vfxElectric)
        .Field("head", &LineElectricPiece::head);
}

void LineElectricPiece::Init() {
    isConnect = false;
    objTut->SetActive(true);
    tickV->SetActive(false);
}

Vec3 LineElectricPiece::LooseEnd() const {
    return spriteShapeController->points.at(kLooseEnd);
}

void LineElectricPiece::OnStarted() {
    posInit = LooseEnd();
}

void LineElectricPiece::OnLateFrame() {
    if (!head) return;
    // The head points along the stretch that leads to the loose end: a step of (1, 1) from the
    // point before it gives 45 degrees.
    const Vec3 along = LooseEnd() - spriteShapeController->points.at(kLooseEnd - 1);
    head->SetPosition(LooseEnd());
    head->SetEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
}

}  // namespace Velt
