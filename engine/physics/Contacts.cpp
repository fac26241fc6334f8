/*
 * Finds the pairs of colliders that touch in this step, compares them with the pairs of the step
 * before, and tells listeners on both sides. Pairs are keyed by the two serials, and both lists
 * are kept sorted so that either can be searched for a pair of the other. Exits go out first, then
 * enters, stays and new collisions in the order of the serials. Listeners may destroy colliders
 * along the way, so liveness is checked again before each contact is sent.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

/// Solid colliders are kept from overlapping, so this close counts as touching.
constexpr float kTouchingDistance = 0.01f;

// Kinematic bodies count too: they can set off triggers, though two solids also need a loose body
// between them.
bool Moves(const LiveCollider& live) {
    return live.body || live.isController;
}

bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsLive();
}

template <class Tell>
void TellSide(const Collider& collider, Tell tell) {
    TellListeners(collider.Object(), tell);
    // The listeners just called may have destroyed the collider, and its body must not be looked
    // up then. When the body sits on the collider's own object, its listeners have been told
    // already.
    const RigidBody* body = collider.Alive() ? collider.Body() : nullptr;
    if (body && &body->Object() != &collider.Object()) TellListeners(body->Object(), tell);
}

}  // namespace

void Contacts::Update(std::span<const LiveCollider> colliders) {
    // The last step's contacts become the previous ones; `Find` then clears and refills the other
    // list, reusing its memory.
    std::swap(current_, previous_);
    Find(colliders);

    // A collider that was switched off and on again has a new serial, and owes no exit.
    const auto isKnown = [&](std::uint64_t serial) {
        return std::ranges::binary_search(colliders, serial, {}, &LiveCollider::serial);
    };
    // Erasing keeps the order, so the searches in `previous_` below still work.
    std::erase_if(previous_, [&](const Contact& contact) {
        return !isKnown(contact.serials.first) || !isKnown(contact.serials.second);
    });

    for (const Contact& contact : previous_) {
        // Solid pairs that part are dropped silently, as only triggers report an exit.
        if (contact.isTrigger && !std::binary_search(current_.begin(), current_.end(), contact)) {
            Send(contact, &ContactListener::OnTriggerExit);
        }
    }
    for (const Contact& contact : current_) {
        const bool isNew = !std::binary_search(previous_.begin(), previous_.end(), contact);
        if (contact.isTrigger) {
            Send(contact,
                 isNew ? &ContactListener::OnTriggerEnter : &ContactListener::OnTriggerStay);
        } else if (isNew) {
            SendCollision(contact);
        }
    }
}

void Contacts::Find(std::span<const LiveCollider> colliders) {
    current_.clear();
    for (const LiveCollider& mover : colliders) {
        if (!Moves(mover) || !mover.geometry) continue;
        for (const LiveCollider& other : colliders) {
            // A cheap test of the boxes that spares most distant pairs the exact gap. The margin
            // is needed for solids that touch without overlapping.
            if (AreNear(mover.shape.bounds, other.shape.bounds, kTouchingDistance)) {
                Consider(mover, other);
            }
        }
    }
    // The search runs by mover, so a mover with serial 5 and a still collider with serial 2 add
    // the key (2, 5) after pairs such as (3, 4).
    std::sort(current_.begin(), current_.end());
}

void Contacts::Consider(const LiveCollider& mover, const LiveCollider& other) {
    // Two that move meet twice in the search.
    if (Moves(other) && other.serial <= mover.serial) return;
    if (!other.geometry || (other.body && other.body == mover.body)) return;
    const bool isTrigger = mover.collider->isTrigger || other.collider->isTrigger;
    if (!isTrigger && !mover.IsLoose() && !other.IsLoose()) return;
    // Triggers have to overlap, whereas solids count from a small distance. The key is ordered by
    // serial, but `first` is the mover and may have the higher one.
    if (const auto gap = mover.shape.GapTo(other.shape, isTrigger ? 0 : kTouchingDistance)) {
        current_.push_back({std::minmax(mover.serial, other.serial), mover.collider, other.collider,
                            isTrigger, *gap});
    }
}

void Contacts::Send(const Contact& contact, void (ContactListener::*hook)(Collider&)) {
    if (!IsLive(contact.first) || !IsLive(contact.second)) return;
    // The second is told whatever the first does about it.
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    TellSide(first, [&](ContactListener& listener) { (listener.*hook)(second); });
    TellSide(second, [&](ContactListener& listener) { (listener.*hook)(first); });
}

void Contacts::SendCollision(const Contact& contact) {
    if (!IsLive(contact.first) || !IsLive(contact.second)) return;
    // The gap's normal points away from the second collider, so the first side gets it as it is
    // and the second gets it reversed. Both records are made before any listener runs and hold
    // references, so they don't depend on the contact's `Ref`s afterwards.
    const Collision ofFirst{*contact.second, contact.gap.point, contact.gap.normal};
    const Collision ofSecond{*contact.first, contact.gap.point, -contact.gap.normal};
    TellSide(ofSecond.other,
             [&](ContactListener& listener) { listener.OnCollisionEnter(ofFirst); });
    TellSide(ofFirst.other,
             [&](ContactListener& listener) { listener.OnCollisionEnter(ofSecond); });
}

}  // namespace Engine
