#pragma once
// How a collider's surface answers a rigid body that touches it.

namespace engine {

struct PhysicMaterial {
    float friction = 0.6f;    // 0 slides for ever; clamped to 0 and above
    float bounciness = 0.0f;  // 0 to 1: the share of the speed kept in a bounce
};

}  // namespace engine
