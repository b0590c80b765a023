#pragma once
// A transform's pose as a value: position, rotation and scale.

#include "base/values/PositionAndRotation.h"
#include "engine/math/Types.h"

namespace engine {
class Transform;
}

namespace Tavrel::Base {

struct Prs {
    // Zeros throughout, rotation and scale included, like PositionAndRotation.
    Prs() = default;
    Prs(const engine::Vector3& positionIn, const engine::Quaternion& rotationIn,
        const engine::Vector3& scaleIn)
        : position(positionIn), rotation(rotationIn), scale(scaleIn) {}
    // Self: local position, rotation and scale; World: world position and
    // rotation and the lossy scale.
    Prs(const engine::Transform& transform, Space space);

    friend bool operator==(const Prs&, const Prs&) = default;

    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{0.0f, 0.0f, 0.0f};
};

}  // namespace Tavrel::Base
