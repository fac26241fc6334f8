#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The rectangle of an interface object, in canvas units. The object's position is its pivot, so
/// placing the object and setting the anchored position are two ways of doing the same thing.
/// Every change takes effect at once, on inactive objects too.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);
    /// The object key "rect" of scene files; see docs/interface.md.
    void Read(const Source& source);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return area_.Size(); }
    void SetSize(const Vec2& size);
    /// How much larger it is than the space between its anchors.
    void SetSizeDelta(const Vec2& delta);
    /// False until a file or a call has given it a size.
    bool HasSize() const { return hasSize_; }

    /// Anchors are fractions of the parent's rectangle, from its bottom left.
    Vec2 AnchorMax() const { return anchorMax_; }
    /// Keeps the anchored position and the size delta.
    void SetAnchors(const Vec2& min, const Vec2& max);

    /// A fraction of its own rectangle, about which it turns and scales.
    Vec2 Pivot() const { return pivot_; }
    /// The object stays where it is, so the rectangle shifts.
    void SetPivot(const Vec2& pivot);

    /// Its bottom left corner from the lower anchor, and its top right from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    void SetOffsets(const Vec2& min, const Vec2& max);

    /// Around the pivot, in the object's own space.
    const Rect& LocalRect() const { return area_; }
    /// The upright box round it, in screen pixels.
    Rect ScreenRect() const;
    /// A screen point in the space of `LocalRect`.
    Vec2 ScreenToLocal(const Vec2& point) const { return Object().PointToLocal({point, 0}); }
    bool ContainsScreenPoint(const Vec2& point) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void HandleTreeChange() override;

    Rect ParentArea() const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    /// Works out its place and size anew, and those of all below it.
    void Place(const Vec2& anchoredPosition);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_;
    bool hasSize_ = false;
    Vec2 anchored_;
    Vec2 anchorPoint_;
    Rect area_;
};

/// An object's rectangle, which is added when it has none.
inline RectTransform& RectOf(SceneObject& object) {
    return object.GetOrAdd<RectTransform>();
}
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.Object());
}

}  // namespace Engine
