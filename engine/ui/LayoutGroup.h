#pragma once

#include <vector>

#include "engine/ui/Align.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places the active children of its object. After changing a field from code, call
/// `Layout::Invalidate`.
class LayoutGroup : public LayoutController {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Left, top, right and bottom.
    Vec4 padding;
    Vec2 spacing;
    Align align = Align::Center;
    /// Gives each child its preferred width or height, where otherwise it keeps its own.
    bool controlWidth = false;
    bool controlHeight = false;

    /// What the children and the padding take up.
    float PreferredSize(int axis) const;
    void Arrange(int axis) override;

protected:
    /// How many of so many children stand side by side.
    virtual size_t Columns(size_t children) const = 0;

private:
    std::vector<RectTransform*> Members() const;
    /// The size of each column (axis 0) or row: that of its largest member.
    std::vector<float> Tracks(const std::vector<RectTransform*>& members, int axis) const;
    size_t TrackOf(size_t member, size_t members, int axis) const;
    float SizeOf(const RectTransform& member, int axis) const;
    float Extent(const std::vector<float>& tracks, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
};

/// From left to right.
class RowLayout final : public LayoutGroup {
    size_t Columns(size_t children) const override { return children; }
};

/// From top to bottom.
class ColumnLayout final : public LayoutGroup {
    size_t Columns(size_t) const override { return 1; }
};

/// Row after row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    int columns = 2;

private:
    size_t Columns(size_t children) const override;
};

}  // namespace Engine
