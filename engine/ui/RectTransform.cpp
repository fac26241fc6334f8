/*
 * Keeps an object's rectangle in step with its anchors, pivot, size delta and the parent's
 * rectangle. The setters and `Read` change those values and end in `Place`, which moves the
 * object, works out the area around the pivot and goes on to the children if that area has
 * changed. The anchor point and offset last used are stored, so that `AnchoredPosition` can tell
 * whether the object was moved by other means.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Align.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Where the two fractions of an axis are equal, the rectangle keeps its own size on it; where they
// differ, it follows the parent. "StretchTop" spans the width and is pinned to the upper edge.
constexpr std::array<std::pair<std::string_view, Rect>, 7> kStretches{{
    {"Stretch", {{0, 0}, {1, 1}}},
    {"StretchX", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
}};

Vec2 ReadPlace(const Source& source) {
    return source.IsText() ? FractionOf(ReadValue<Align>(source)) : ReadValue<Vec2>(source);
}

Rect ReadAnchors(const Source& source) {
    if (source.IsList() && source.Size() == 4) {
        const auto corners = ReadValue<Vec4>(source);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    for (const auto& [name, anchors] : kStretches) {
        if (source.IsText() && source.Text() == name) return anchors;
    }
    // A text that names no stretch is read as an `Align`. Both anchors then fall on one point.
    const Vec2 place = ReadPlace(source);
    return {place, place};
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Cloned(&RectTransform::anchorMin_)
        .Cloned(&RectTransform::anchorMax_)
        .Cloned(&RectTransform::pivot_)
        .Cloned(&RectTransform::sizeDelta_)
        .Cloned(&RectTransform::hasSize_)
        .Cloned(&RectTransform::anchored_)
        .Cloned(&RectTransform::anchorPoint_)
        .Cloned(&RectTransform::area_);
}

// Works on top of the present values: a key that is absent mostly leaves its setting as it was. A
// bare text stands for the anchor alone.
void RectTransform::Read(const Source& source) {
    const auto has = [&](std::string_view key) { return !source.IsText() && source.Has(key); };
    if (!source.IsText()) source.AllowKeys({"anchor", "position", "size", "pivot", "margin"});

    const bool anchored = source.IsText() || has("anchor");
    if (anchored) {
        const Rect anchors = ReadAnchors(source.IsText() ? source : source["anchor"]);
        anchorMin_ = anchors.min;
        anchorMax_ = anchors.max;
        // The pivot follows the anchors unless "pivot" is given: "StretchTop" puts it at (0.5, 1).
        pivot_ = anchors.Center();
    } else if (has("margin") && anchorMin_ == anchorMax_) {
        // A margin needs space between the anchors to act on, so anchors that coincide are spread
        // over the whole parent.
        anchorMin_ = Vec2(0);
        anchorMax_ = Vec2(1);
    }
    if (has("pivot")) pivot_ = ReadPlace(source["pivot"]);

    Vec2 position = has("position") ? ReadValue<Vec2>(source["position"]) : AnchoredPosition();
    const Vec2 size = has("size") ? ReadValue<Vec2>(source["size"]) : sizeDelta_;
    const Vec4 margin = has("margin") ? ReadValue<Vec4>(source["margin"]) : Vec4();
    // The four numbers run left, top, right, bottom, while `low` pairs left with bottom and `high`
    // right with top.
    const Vec2 low{margin[0], margin[3]};
    const Vec2 high{margin[2], margin[1]};
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin_[axis] == anchorMax_[axis]) {
            sizeDelta_[axis] = size[axis];
        } else if (anchored || has("margin")) {
            // Margins of 10 on the left and 30 on the right with a pivot of 0.5 give a delta of
            // -40 and a position of 10 - 20 = -10. In a parent 200 wide the pivot is at 90 and the
            // width 160, so the rectangle runs from 10 to 170.
            sizeDelta_[axis] = -low[axis] - high[axis];
            // The old position already holds the earlier margins, which would be added a second
            // time.
            if (!has("position")) position[axis] = 0;
            position[axis] += low[axis] + sizeDelta_[axis] * pivot_[axis];
        }
    }
    hasSize_ = hasSize_ || has("size") || anchorMin_ != anchorMax_;
    Place(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    // What was set is given back without rounding, unless the object has been moved since.
    const Vec2 local = Object().LocalPosition();
    return local == anchorPoint_ + anchored_ ? anchored_ : local - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    Place(position);
}

void RectTransform::SetSize(const Vec2& size) {
    // The reverse of the sum in `Place`: a width of 150 between anchors that span a parent of 200
    // is a delta of -50.
    SetSizeDelta(size - ParentArea().Size() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetSizeDelta(const Vec2& delta) {
    sizeDelta_ = delta;
    hasSize_ = true;
    Place(AnchoredPosition());
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    hasSize_ = hasSize_ || min != max;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(const Vec2& pivot) {
    pivot_ = pivot;
    // With anchors apart, the anchor point itself depends on the pivot. The offset is therefore
    // taken anew from where the object stands; keeping the old one would move it.
    Place(Vec2(Object().LocalPosition()) - AnchorPoint(ParentArea()));
}

void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    sizeDelta_ = max - min;
    hasSize_ = true;
    // Offsets of 10 and -30 with a pivot of 0.5 make a delta of -40 and a position of -10.
    Place(min + sizeDelta_ * pivot_);
}

Rect RectTransform::ScreenRect() const {
    const Bounds box = Bounds{{area_.min, 0}, {area_.max, 0}}.Transformed(Object().WorldMatrix());
    return {box.min, box.max};
}

bool RectTransform::ContainsScreenPoint(const Vec2& point) const {
    // At a scale of 0 every point would be taken for the pivot.
    const Vec3 scale = Object().Scale();
    return scale.x != 0 && scale.y != 0 && area_.Contains(ScreenToLocal(point));
}

void RectTransform::OnActivated() {
    Layout::Invalidate(Object());
}

void RectTransform::OnDeactivated() {
    Layout::Invalidate(Object());
}

void RectTransform::HandleTreeChange() {
    // The offset is still measured from the stored anchor point of the old parent, and is then
    // applied to that of the new one.
    Place(AnchoredPosition());
    Layout::Invalidate(Object());
}

Rect RectTransform::ParentArea() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->area_ : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    // The pivot also picks the point between the anchors: 0.5 between 0.2 and 0.6 is 0.4 of the
    // parent.
    return parentArea.min + parentArea.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Place(const Vec2& anchoredPosition) {
    const Rect parentArea = ParentArea();
    anchored_ = anchoredPosition;
    anchorPoint_ = AnchorPoint(parentArea);
    Object().SetLocalPosition({anchorPoint_ + anchored_, Object().LocalPosition().z});

    const Vec2 size = parentArea.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect area{-size * pivot_, size * (1.0f - pivot_)};
    // The new area must be stored before the children are placed, as they read it through
    // `ParentArea`. If only the position changed, they move along with the object and need
    // nothing.
    if (std::exchange(area_, area) == area) return;
    for (const auto& child : Object().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->Place(rect->AnchoredPosition());
    }
    // An object that is not live can skip this, since `OnActivated` invalidates the layout later.
    if (IsLive()) Layout::Invalidate(Object());
}

}  // namespace Engine
