#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// One property of one scene object, as tracks move it.
class Channel {
public:
    /// Throws a `ContentError` when `root` has nothing that the track could move.
    Channel(SceneObject& root, const Track& track);

    bool Serves(const Track& track) const {
        return track.property == property_ && track.path == path_;
    }
    Property Moves() const { return property_; }
    /// The value that leaves the object as it was found.
    const Vec4& Rest() const { return rest_; }

    /// Leaves the object alone while the value stays the same, and once it is destroyed.
    void Set(const Vec4& value) {
        if (value != last_ && object_) Write(last_ = value);
    }

private:
    void Capture(SceneObject& object);
    void Write(const Vec4& value);

    Property property_;
    Vec4 rest_;
    Vec4 last_;
    Ref<SceneObject> object_;
    /// What holds the property, where that is not the object itself.
    Ref<Component> holder_;
    /// What relative values count from.
    Vec3 origin_;
    std::string path_;
};

}  // namespace Engine
