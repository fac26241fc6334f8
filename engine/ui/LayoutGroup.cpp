/*
 * Lays out children in columns and rows, here called tracks, one axis at a time. Members picks the
 * children, Tracks measures them, and Arrange places them. Subclasses differ only in the number of
 * columns, from which TrackOf derives each child's column and row. PreferredSize uses the same
 * measurements, so what a group asks for matches what it fills.
 */
#include "engine/ui/LayoutGroup.h"

#include <numeric>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("align", &LayoutGroup::align)
        .Field("controlWidth", &LayoutGroup::controlWidth)
        .Field("controlHeight", &LayoutGroup::controlHeight);
}

float LayoutGroup::PreferredSize(int axis) const {
    return Extent(Tracks(Members(), axis), axis);
}

void LayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> members = Members();
    const std::vector<float> tracks = Tracks(members, axis);
    const Rect area = RectOf(*this).LocalRect();

    // Distances run the way one reads: from the left, and from the top.
    const auto reading = [axis](const Vec2& fraction) {
        // The fractions count y from the bottom, so it is turned round here.
        return axis == 0 ? fraction.x : 1 - fraction.y;
    };
    const float place = reading(FractionOf(align));
    // Alignment shares out the room that is left. With a padding of 10, an area of 200, an extent
    // of 120 and centring, the first track starts at 10 + 80 * 0.5 = 50.
    std::vector<float> starts{padding[axis] + (area.Size()[axis] - Extent(tracks, axis)) * place};
    for (const float track : tracks) starts.push_back(starts.back() + track + spacing[axis]);

    for (size_t i = 0; i < members.size(); ++i) {
        RectTransform& member = *members[i];
        Vec2 size = member.Size();
        // The size is needed for placing even when the group does not set it, as for a member that
        // will fit itself later.
        size[axis] = SizeOf(member, axis);
        if (Controls(axis)) member.SetSize(size);

        const size_t track = TrackOf(i, members.size(), axis);
        // The position is that of the pivot, hence the last term. In a track of 80 that starts at
        // 50, a centred member of 40 with its pivot in the middle goes to 50 + 20 + 20 = 90.
        const float distance = starts[track] + (tracks[track] - size[axis]) * place +
                               size[axis] * reading(member.Pivot());
        Vec3 position = member.Object().LocalPosition();
        // Distances along y run down from the top edge, while positions grow upwards.
        position[axis] = axis == 0 ? area.min.x + distance : area.max.y - distance;
        member.Object().SetLocalPosition(position);
    }
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Object().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (!child->IsActive() || (element && element->ignoreLayout)) continue;
        if (auto* rect = child->Get<RectTransform>()) members.push_back(rect);
    }
    return members;
}

std::vector<float> LayoutGroup::Tracks(const std::vector<RectTransform*>& members, int axis) const {
    std::vector<float> tracks;
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t track = TrackOf(i, members.size(), axis);
        // One new track at a time is enough, as members reach the tracks in order. Five members in
        // two columns have the columns 0, 1, 0, 1, 0 and the rows 0, 0, 1, 1, 2.
        if (track == tracks.size()) tracks.push_back(0);
        tracks[track] = std::max(tracks[track], SizeOf(*members[i], axis));
    }
    return tracks;
}

size_t LayoutGroup::TrackOf(size_t member, size_t members, int axis) const {
    // The number of columns must not be zero here. A row returns the number of members, which is
    // at least one whenever this is called.
    return axis == 0 ? member % Columns(members) : member / Columns(members);
}

float LayoutGroup::SizeOf(const RectTransform& member, int axis) const {
    // A member that sizes itself is laid out after its group, so its size may not be settled yet.
    const auto* fitter = member.Object().Get<ContentSizeFitter>();
    const bool fits = fitter && fitter->IsEnabled() && fitter->Fits(axis);
    return fits || Controls(axis) ? Layout::PreferredSize(member.Object(), axis)
                                  : member.Size()[axis];
}

float LayoutGroup::Extent(const std::vector<float>& tracks, int axis) const {
    // The test for no tracks is needed because the size is unsigned and would wrap round. Tracks
    // of 50 and 30 with a spacing of 10 and a padding of 5 on both sides make 100.
    const float gaps = tracks.empty() ? 0 : static_cast<float>(tracks.size() - 1) * spacing[axis];
    // Padding is stored as left, top, right, bottom, so `axis` and `axis + 2` are opposite sides.
    return std::accumulate(tracks.begin(), tracks.end(), padding[axis] + gaps + padding[axis + 2]);
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>().Field("columns", &GridLayout::columns);
}

size_t GridLayout::Columns(size_t) const {
    // Zero or a negative number of columns counts as one, as TrackOf divides by it.
    return std::max(columns, 1);
}

}  // namespace Engine
