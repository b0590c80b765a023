#pragma once
// The engine's vector, quaternion and matrix types (glm underneath) and their
// named constants.
//
// Conventions of the whole engine:
// - Y is up, Z is forward, X is right (left-handed, as the screen sees it).
// - Angles at the API are in degrees; radians stay inside the math code.
// - A positive rotation about an axis turns the next axis toward the one after
//   it: about Y turns +Z toward +X, about X turns +Y toward +Z (so +Z dips
//   down), about Z turns +X toward +Y.
// - Quaternions compose right to left: (a * b) * v applies b first, then a.
// - Euler angles (x, y, z) apply z first, then x, then y: Euler(e) = qy * qx * qz.
// - All helpers are PascalCase free functions directly in namespace engine
//   (engine::Lerp, engine::Euler, ...), overloaded on float, vector,
//   quaternion and colour where the operation makes sense.
//
// Beware: glm leaves `Vector3 v;` uninitialised and `Quaternion q{}` is the
// zero quaternion, not the identity. Initialise explicitly (kVector3Zero,
// kQuaternionIdentity).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/MathFwd.h"

namespace engine {

inline constexpr Vector2 kVector2Zero{0.0f, 0.0f};
inline constexpr Vector2 kVector2One{1.0f, 1.0f};
inline constexpr Vector2 kVector2Up{0.0f, 1.0f};
inline constexpr Vector2 kVector2Down{0.0f, -1.0f};
inline constexpr Vector2 kVector2Left{-1.0f, 0.0f};
inline constexpr Vector2 kVector2Right{1.0f, 0.0f};

inline constexpr Vector3 kVector3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kVector3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kVector3Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kVector3Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kVector3Back{0.0f, 0.0f, -1.0f};

inline constexpr Vector4 kVector4Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 kVector4One{1.0f, 1.0f, 1.0f, 1.0f};

// glm's quaternion constructor takes w first.
inline constexpr Quaternion kQuaternionIdentity{1.0f, 0.0f, 0.0f, 0.0f};

inline constexpr Matrix4x4 kMatrix4x4Identity{1.0f};
inline constexpr Matrix4x4 kMatrix4x4Zero{0.0f};

}  // namespace engine
