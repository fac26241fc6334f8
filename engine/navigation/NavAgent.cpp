/*
 * Moves an object along a path over the navigation mesh. `SetDestination` plans the corners and
 * stores them backwards, so that the next one can be popped off the back, and `OnFrame` turns the
 * object, changes its speed and hands a distance to `Walk`. `lastPosition_` is where the agent
 * left its object: when the two differ, something else has moved the object and the path is
 * planned again.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/WalkableFloor.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A turn eases out: each second leaves e to the minus this of it.
constexpr float kTurnEasing = 9;
/// The part of its speed that it keeps while it faces away from its path.
constexpr float kPaceWhileTurning = 0.2f;
/// A corner this close has no direction worth turning to.
constexpr float kAtCorner = 1e-3f;

}  // namespace

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("turnSpeed", &NavAgent::turnSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("isStopped", &NavAgent::isStopped);
}

bool NavAgent::SetDestination(const Vec3& destination) {
    corners_.clear();
    const WalkableFloor* floor = NavMesh::Floor();
    if (!floor) return false;
    lastPosition_ = Object().Position();
    floor->FindPath(lastPosition_, destination, corners_);
    std::ranges::reverse(corners_);
    // The path begins at the agent's own place, so its first corner as a rule goes at once.
    while (!corners_.empty() && glm::distance(corners_.back(), lastPosition_) < kAtCorner) {
        corners_.pop_back();
    }
    return true;
}

float NavAgent::RemainingDistance() const {
    if (corners_.empty()) return 0;
    float distance = glm::distance(Object().Position(), corners_.back());
    for (size_t i = 1; i < corners_.size(); ++i) {
        distance += glm::distance(corners_[i - 1], corners_[i]);
    }
    return distance;
}

void NavAgent::OnFrame() {
    if (!corners_.empty() && Object().Position() != lastPosition_) {
        // The front is the destination. It is copied because `SetDestination` clears `corners_`
        // before it reads its argument.
        SetDestination(Vec3(corners_.front()));
    }
    const float toGo = RemainingDistance() - stoppingDistance;
    if (isStopped || toGo <= 0) {
        currentSpeed_ = 0;
        return;
    }

    const Vec3 way = Normalized(Flat(corners_.back() - Object().Position()));
    TurnTowards(way);
    const float pace = std::max(glm::dot(way, Object().Forward()), kPaceWhileTurning);
    const float change = acceleration * Time::Delta();
    const float before = currentSpeed_;
    currentSpeed_ += std::clamp(speed * pace - before, -change, change);
    // The mean of both speeds gives the distance under steady acceleration. The small excess over
    // `toGo` keeps rounding from leaving the agent just short of its goal.
    Walk(std::min((before + currentSpeed_) / 2 * Time::Delta(), toGo + kAtCorner));
}

void NavAgent::TurnTowards(const Vec3& direction) {
    if (direction == Vec3{}) return;
    const float heading = Heading(Object().Forward());
    // With 90 degrees to go and a frame of 0.02 s, easing asks for about 15 degrees, and the
    // default `turnSpeed` allows 7.2.
    const float eased =
        DeltaAngle(heading, Heading(direction)) * (1 - std::exp(-kTurnEasing * Time::Delta()));
    const float most = turnSpeed * Time::Delta();
    Object().SetEuler({0, heading + std::clamp(eased, -most, most), 0});
}

void NavAgent::Walk(float distance) {
    Vec3 position = Object().Position();
    while (!corners_.empty()) {
        const float toCorner = glm::distance(position, corners_.back());
        // With 0.5 to walk and corners 0.3 and then 1 further on, the first is popped and the
        // remaining 0.2 leads a fifth of the way to the second.
        if (toCorner > distance) {
            position = Lerp(position, corners_.back(), distance / toCorner);
            break;
        }
        distance -= toCorner;
        position = corners_.back();
        corners_.pop_back();
    }
    Object().SetPosition(position);
    // Read back from the object, since `OnFrame` compares it exactly with what the object reports.
    lastPosition_ = Object().Position();
}

}  // namespace Engine
