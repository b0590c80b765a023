#pragma once
// A mesh as a collider, through the full local-to-world matrix. Convex: the
// hull of the mesh's vertices (its triangles are not needed). Otherwise: the
// mesh's triangles, met from both sides; a triangle mesh has no inside, so a
// ray starting "in" it still hits the triangles ahead.
//
// A mesh without vertices (or, for triangles, without a usable triangle) is
// met by nothing. Triangles with an index outside the vertices are skipped
// with one error log per collider.

#include <memory>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    // The copy shares the mesh.
    MeshCollider(const MeshCollider& other)
        : Collider(other), sharedMesh_(other.sharedMesh_), convex_(other.convex_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    // A mesh changed in place is not seen by the physics until it is set again.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        sharedMesh_ = std::move(mesh);
        ShapeChanged();
    }
    bool convex() const { return convex_; }
    void SetConvex(bool on) {
        convex_ = on;
        ShapeChanged();
    }

    void BuildShape(shapes::ColliderShape& out) const override;

  private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool convex_ = false;
    mutable bool reportedBadTriangle_ = false;
};

}  // namespace engine
