#pragma once
// Forward header of engine/math: the vector, quaternion and matrix names and
// the math value types, without pulling in all of glm. Include Types.h (or the
// header of a type) where the operations are needed.

#include <glm/fwd.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Bounds;
class Ray;
struct Plane;
struct Rect;
struct Color;
struct Color32;
struct CameraProjection;

}  // namespace engine
