/*
 * Keeps a short queue of positions and prepares a timed leg from where the object is to the front
 * of the queue. A new position restarts the leg.
 */
#include "framework/paths/AutoMoving.h"

namespace Kavo {

namespace {

constexpr size_t kMostPositions = 10;
constexpr float kHastePerPosition = 0.1f;

}  // namespace

void AutoMoving::Describe(Engine::TypeBuilder<AutoMoving>& type) {
    type.Base<IdComponent>()
        .Field("listPath", &AutoMoving::listPath)
        .Field("Speed", &AutoMoving::Speed);
}

void AutoMoving::UpdatePath(const Vec3& position) {
    listPath.push_back(position);
    while (listPath.size() > kMostPositions) {
        listPath.erase(listPath.begin());
        // With an eleventh position the first is dropped and the object is put on the second, now
        // the front.
        Object().SetPosition(listPath.front());
    }
    InitMove();
}

void AutoMoving::InitMove() {
    Moving = !listPath.empty();
    if (Moving) BeginLeg(listPath.front());
}

void AutoMoving::BeginLeg(const Vec3& end) {
    From = Object().Position();
    To = end;
    currentTime = 0;
    // Five queued positions give 1.5, so at Speed 6 a leg of 18 units takes 18 / 9 = 2 seconds.
    const float haste = 1 + static_cast<float>(listPath.size()) * kHastePerPosition;
    totalTime = glm::distance(From, To) / (Speed * haste);
}

}  // namespace Kavo
