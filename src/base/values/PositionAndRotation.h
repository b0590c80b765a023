#pragma once
// A pose carried by a value asset: where something is and how it is turned.

#include "engine/math/Types.h"

namespace engine {
class Transform;
}

namespace Tavrel::Base {

// Which pose of a transform to read: its own (local) or the world's.
enum class Space { World = 0, Self = 1 };

struct PositionAndRotation {
    // Zeros throughout, rotation included (not the identity).
    PositionAndRotation() = default;
    PositionAndRotation(const engine::Vector3& positionIn, const engine::Quaternion& rotationIn)
        : position(positionIn), rotation(rotationIn) {}
    // Self: the local position and rotation; World: the world ones.
    PositionAndRotation(const engine::Transform& transform, Space space);

    // Exact comparison of every component.
    friend bool operator==(const PositionAndRotation&, const PositionAndRotation&) = default;

    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Tavrel::Base
