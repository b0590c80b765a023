#pragma once
// An oriented box: `center` and `size` in the object's local space. The world
// box is the transform applied to the centre, the size times the lossy scale,
// turned by the world rotation.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    BoxCollider() { UpdateReach(); }
    BoxCollider(const BoxCollider&) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        UpdateReach();
    }
    // Full size along each local axis (not half).
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) {
        size_ = size;
        UpdateReach();
    }

    void BuildShape(shapes::ColliderShape& out) const override;

  private:
    void UpdateReach();

    Vector3 center_{0.0f, 0.0f, 0.0f};
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
