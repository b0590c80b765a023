/*
 * Keeps a reusable world-space shape: Reset empties it, a collider fills in a convex or a mesh,
 * and ComputeAabb then derives the bounds.
 */
#include "engine/physics/ColliderShape.h"

#include <glm/common.hpp>
#include <limits>

namespace engine::shapes {

void ColliderShape::Reset() {
    empty = false;
    triangles = false;
    convex = Convex{};
    points.clear();
    tris.clear();
    min = Vec(0.0);
    max = Vec(0.0);
}

void ColliderShape::ComputeAabb() {
    if (!triangles) {
        convex.Aabb(min, max);
        return;
    }
    const double inf = std::numeric_limits<double>::infinity();
    // Starts inverted so that the first point sets both corners. Only points used by a triangle
    // count.
    min = Vec(inf);
    max = Vec(-inf);
    for (const auto& t : tris) {
        for (const std::uint32_t i : t) {
            min = glm::min(min, points[i]);
            max = glm::max(max, points[i]);
        }
    }
    // Without this an empty mesh would keep the inverted infinite box.
    if (tris.empty())
        min = max = Vec(0.0);
}

Convex ColliderShape::Triangle(std::size_t index) const {
    const auto& t = tris[index];
    return MakeTriangle(points[t[0]], points[t[1]], points[t[2]]);
}

}  // namespace engine::shapes
