/*
 * Turns a mesh into world-space geometry for the physics queries. BuildShape moves the vertices
 * into out.points, then either wraps them as one hull or adds index triples that refer to those
 * points, and computes the bounds last.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/mat4x4.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

void MeshCollider::BuildShape(shapes::ColliderShape& out) const {
    out.Reset();
    if (sharedMesh_ == nullptr || sharedMesh_->vertices.empty()) {
        out.empty = true;
        return;
    }
    const glm::dmat4 m(transform().localToWorldMatrix());
    out.points.reserve(sharedMesh_->vertices.size());
    for (const Vector3& v : sharedMesh_->vertices) {
        out.points.push_back(shapes::Vec(m * glm::dvec4(shapes::ToVec(v), 1.0)));
    }
    // The hull only views out.points, so the points must be complete before MakeHull and stay
    // unchanged while the hull is in use.
    if (convex_) {
        out.convex = shapes::MakeHull(out.points);
        out.ComputeAabb();
        return;
    }
    out.triangles = true;
    const std::vector<int>& indices = sharedMesh_->triangles;
    const auto count = static_cast<long long>(out.points.size());
    // An incomplete triple at the end is dropped: 7 indices give the triangles 0-2 and 3-5, and
    // index 6 is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            // Queries rebuild the shape again and again, so without this flag one bad mesh would
            // log on each of them.
            if (!reportedBadTriangle_) {
                reportedBadTriangle_ = true;
                Log::Error("Mesh collider of '" + name() + "': triangle " + std::to_string(i / 3) +
                           " points outside the " + std::to_string(count) +
                           " vertices of its mesh; such triangles are left out");
            }
            continue;
        }
        out.tris.push_back({static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                            static_cast<std::uint32_t>(c)});
    }
    out.empty = out.tris.empty();
    out.ComputeAabb();
}

}  // namespace engine
