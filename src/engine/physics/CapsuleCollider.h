#pragma once
// A capsule: a segment along local axis `direction` (0 = X, 1 = Y, 2 = Z)
// through `center`, rounded by `radius`; `height` is the full length, caps
// included. Under scale the height follows the scale along the axis and the
// radius the larger scale of the two other axes; a height below twice the
// radius leaves a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() { UpdateReach(); }
    CapsuleCollider(const CapsuleCollider&) = default;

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
    float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        UpdateReach();
    }
    int direction() const { return direction_; }
    // Axes outside 0..2 are refused with an error log.
    void SetDirection(int axis);

    // The world end points of the segment (the centres of the caps) and the
    // world radius, as the queries use them.
    void GetWorldSegment(Vector3& point0, Vector3& point1, float& worldRadius) const;

    void BuildShape(shapes::ColliderShape& out) const override;

  private:
    // The segment and its caps stay within half the height or the radius.
    void UpdateReach();

    Vector3 center_{0.0f, 0.0f, 0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
