#pragma once
// Bends a mesh about a line through the gizmo: the line is perpendicular to
// `axis` and to the bend direction (the direction turned `direction` degrees
// about `axis`, from +X for axis Z, +Y for axis X, +Z for axis Y). Vertices
// lying past the gizmo along the bend direction curl toward -axis: over the
// region [limitFrom, limitTo] of their distance from the line they follow an
// arc of `angle` degrees, and beyond it they go on straight at that angle.
// Without a region (limitTo <= limitFrom) everything past the line turns rigidly.

#include "engine/deform/MeshModifier.h"

namespace engine {

class BendModifier : public MeshModifier {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    BendModifier() = default;
    BendModifier(const BendModifier&) = default;

    Vector3 Map(int index, const Vector3& p) override;
    void Prepare() override;
    std::string ModifierName() const override { return "Bend"; }

    float angle = 0.0f;      // degrees
    float direction = 0.0f;  // degrees about `axis`
    Axis axis = Axis::Z;
    Vector3 gizmoPos{0.0f, 0.0f, 0.0f};  // host local space
    float limitFrom = 0.0f;
    float limitTo = 0.0f;

  private:
    Vector3 axisVector_{0.0f, 0.0f, 1.0f};
    Vector3 bendVector_{1.0f, 0.0f, 0.0f};
};

}  // namespace engine
