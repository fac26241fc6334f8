#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

enum class ShadowMode { Off, On };
constexpr auto EnumNames(ShadowMode) {
    return std::array{"Off", "On"};
}

/// Something that cameras draw while it is live; `SetEnabled` shows and hides it. Its kinds are
/// `MeshRenderer` and `DynamicRenderer`.
class Renderer : public Component {
public:
    /// Meshes on this layer get a yellow outline.
    static constexpr int kOutlinedLayer = 9;

    static void Describe(TypeBuilder<Renderer>& type);

    /// In the world.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it is live and its bounds are in the view of a live camera, with or without pixels.
    bool IsVisible() const;

    /// The first of its materials.
    Material& GetMaterial() { return materials.at(0); }

    std::vector<Material> materials;
    /// Whether a soft shadow lies on the floor under it. Only meshes have one.
    ShadowMode shadows = ShadowMode::Off;
    /// Among see-through things of one queue, a higher one is drawn later whatever its distance.
    int sortingOrder = 0;

protected:
    /// An override must call these.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Painter;
    /// Hands the painter what there is to draw.
    virtual void Submit(Painter& painter) const = 0;
    /// Hands the painter the boxes that cast its shadow.
    virtual void SubmitShadow(Painter&) const {}
};

}  // namespace Engine
