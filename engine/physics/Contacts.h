#pragma once

#include "engine/core/Log.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/ContactListener.h"

namespace Engine {

/// Remembers which colliders touch, and tells their listeners what has changed.
class Contacts {
public:
    void Update(std::span<const LiveCollider> colliders);

private:
    struct Contact {
        bool operator<(const Contact& other) const { return serials < other.serials; }

        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger;
        Gap gap;
    };

    void Find(std::span<const LiveCollider> colliders);
    void Consider(const LiveCollider& mover, const LiveCollider& other);
    static void Send(const Contact& contact, void (ContactListener::*hook)(Collider&));
    static void SendCollision(const Contact& contact);

    std::vector<Contact> current_;
    std::vector<Contact> previous_;
};

/// Calls `tell(ContactListener&)` for the listeners on an object, which may change it meanwhile.
template <class Tell>
void TellListeners(const SceneObject& object, Tell tell) {
    for (size_t i = 0; object.Alive() && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (auto* listener = dynamic_cast<ContactListener*>(component)) {
            Log::Guard(component, [&] { tell(*listener); });
            // One that destroyed itself has left its place to the next.
            if (!component->Alive()) --i;
        }
    }
}

}  // namespace Engine
