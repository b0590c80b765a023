#pragma once
// The game's own mesh deformer: pushes a flap's vertices back along the
// mesh's local z around given centres, so that a flap can show dents where a
// tap tried to open it. Without centres it moves nothing.

#include <string>
#include <vector>

#include "engine/deform/MeshModifier.h"
#include "engine/math/Types.h"

class BumpaBump : public engine::MeshModifier {
  public:
    BumpaBump() = default;
    BumpaBump(const BumpaBump&) = default;

    void SetPositions(const std::vector<engine::Vector3>& centres) { positions = centres; }
    engine::Vector3 Map(int index, const engine::Vector3& p) override;
    std::string ModifierName() const override { return "Simple"; }
    std::string GetHelpURL() const override { return "SimpleMod.htm"; }

    float amount = 0.0f;                     // depth along the mesh's local z
    std::vector<engine::Vector3> positions;  // bump centres, mesh local space
};
