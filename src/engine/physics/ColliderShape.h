#pragma once
// A collider's shape in world space, rebuilt from the current transforms for
// every query: either one convex shape or a triangle mesh. Queries reuse one
// of these as scratch space, so building allocates only when a mesh grows.
// Internal to engine/physics.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/ConvexShape.h"

namespace engine::shapes {

struct ColliderShape {
    ColliderShape() = default;
    // A hull points into `points`, so a copy would point into the original.
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;

    // Clears the shape, keeping the storage.
    void Reset();
    // Sets the bounds from the convex shape or the mesh points.
    void ComputeAabb();
    Convex Triangle(std::size_t index) const;

    bool empty = false;      // no volume to meet (a mesh without usable data)
    bool triangles = false;  // a triangle mesh: `points` and `tris`
    Convex convex;           // the shape unless `triangles` (a hull points into `points`)
    std::vector<Vec> points;
    std::vector<std::array<std::uint32_t, 3>> tris;
    Vec min{0.0};
    Vec max{0.0};
};

}  // namespace engine::shapes
