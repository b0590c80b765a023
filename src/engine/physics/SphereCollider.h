#pragma once
// A sphere: `center` in local space, `radius` scaled by the largest axis of
// the lossy scale (a sphere stays round under uneven scale).

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    SphereCollider() { UpdateReach(); }
    SphereCollider(const SphereCollider&) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        UpdateReach();
    }
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        UpdateReach();
    }

    void BuildShape(shapes::ColliderShape& out) const override;

  private:
    void UpdateReach();

    Vector3 center_{0.0f, 0.0f, 0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
