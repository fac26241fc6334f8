/*
 * Splits a mesh into pieces of connected triangles. `Pieces` welds equal corners, joins the
 * corners of each triangle into sets, then gathers the triangles by set. The result is kept in
 * `pieces`, so a change to the points or indices shows only once that is reset.
 */
#include "engine/render/Mesh.h"

#include <numeric>
#include <unordered_map>

namespace Engine {
namespace {

/// Corners closer than this are one: a flat-shaded mesh repeats each corner for every face.
constexpr float kWeld = 1e-4f;

struct CornerKey {
    std::int64_t x, y, z;
    bool operator==(const CornerKey&) const = default;
};

struct CornerHash {
    size_t operator()(const CornerKey& key) const {
        return std::hash<std::int64_t>()(key.x * 73856093 ^ key.y * 19349663 ^ key.z * 83492791);
    }
};

}  // namespace

const std::vector<Mesh::Piece>& Mesh::Pieces() const {
    if (pieces) return *pieces;
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> corners;
    std::vector<std::uint32_t> corner(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 at = points[i].position / kWeld;
        // Positions round to a grid: x = 0.00008 and x = 0.00012 both become 1.
        const CornerKey key{std::llround(at.x), std::llround(at.y), std::llround(at.z)};
        // For a corner already known, `emplace` keeps the old number and returns it.
        corner[i] = corners.emplace(key, static_cast<std::uint32_t>(corners.size())).first->second;
    }
    std::vector<std::uint32_t> leader(corners.size());
    std::iota(leader.begin(), leader.end(), 0u);
    // Follows the leaders up to the one that leads itself, and shortens the chain on the way so
    // that later searches stay quick.
    const auto lead = [&](std::uint32_t at) {
        while (leader[at] != at) at = leader[at] = leader[leader[at]];
        return at;
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t first = lead(corner[indices[i]]);
        leader[lead(corner[indices[i + 1]])] = first;
        leader[lead(corner[indices[i + 2]])] = first;
    }
    std::unordered_map<std::uint32_t, size_t> pieceOf;
    auto found = std::make_shared<std::vector<Piece>>();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Needs all sets joined first, as a leader may change until then.
        const auto [at, isNew] = pieceOf.emplace(lead(corner[indices[i]]), found->size());
        if (isNew)
            found->push_back({{points[indices[i]].position, points[indices[i]].position}, {}});
        Piece& piece = (*found)[at->second];
        piece.triangles.push_back(static_cast<std::uint32_t>(i));
        // The box began at a corner of its own, so it does not take in the origin by accident.
        for (size_t k = 0; k < 3; ++k) piece.box.Include(points[indices[i + k]].position);
    }
    pieces = std::move(found);
    return *pieces;
}

}  // namespace Engine
