#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class MeshBuffers;

/// A colour as it is seen, a byte for each part.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(const Color& color) {
    const auto byte = [](float part) {
        return static_cast<std::uint8_t>(part > 0 ? std::min(part, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Triangles in game space, anticlockwise seen from the front. Every index in it is in range.
struct Mesh {
    static constexpr size_t kMostBones = 256;

    /// What bones and blend shapes move.
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    struct Paint {
        Vec2 uv;
        PackedColor color{255, 255, 255, 255};
    };
    struct Influence {
        std::array<std::uint8_t, 4> bones{};
        /// The largest first; they add up to 1.
        Vec4 weights;
    };
    /// The indices that one material paints.
    struct Part {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct BlendShape {
        struct Shift {
            std::uint32_t vertex;
            Point by;
        };
        std::vector<Shift> shifts;
        /// Round the shifts, and zero.
        Bounds reach;
    };
    struct Bone {
        /// From the mesh's space into the bone's.
        Mat4 inverseBind{1};
        /// Round the vertices that mostly follow it, in its own space.
        Bounds bounds;
        bool hasVertices = false;
    };

    std::vector<Point> points;
    std::vector<Paint> paints;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
    std::vector<BlendShape> blendShapes;
    /// Both are empty without a skin.
    std::vector<Influence> influences;
    std::vector<Bone> bones;

    /// Made when it is first drawn.
    mutable std::shared_ptr<MeshBuffers> buffers;

    /// A set of triangles that meet at their corners.
    struct Piece {
        /// In the mesh's space.
        Bounds box;
        /// The first index of each.
        std::vector<std::uint32_t> triangles;
    };
    /// Made when they are first asked for.
    const std::vector<Piece>& Pieces() const;
    mutable std::shared_ptr<const std::vector<Piece>> pieces;
};

}  // namespace Engine
