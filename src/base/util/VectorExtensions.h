#pragma once
// Component swaps and ground-plane (XZ) conversions of vectors.

#include <cmath>

#include "engine/math/Types.h"

namespace Tavrel::Base::VectorExtensions {

inline engine::Vector2 WithX(const engine::Vector2& v, float x) {
    return {x, v.y};
}
inline engine::Vector2 WithY(const engine::Vector2& v, float y) {
    return {v.x, y};
}
inline engine::Vector3 WithX(const engine::Vector3& v, float x) {
    return {x, v.y, v.z};
}
inline engine::Vector3 WithY(const engine::Vector3& v, float y) {
    return {v.x, y, v.z};
}
inline engine::Vector3 WithZ(const engine::Vector3& v, float z) {
    return {v.x, v.y, z};
}

// (v.x, v.z): the ground-plane part of a world vector.
inline engine::Vector2 Vector2XZ(const engine::Vector3& v) {
    return {v.x, v.z};
}
// Back from the ground plane at height y: (v.x, y, v.y).
inline engine::Vector3 Vector3XZ(const engine::Vector2& v, float y) {
    return {v.x, y, v.y};
}

// Length of the (x, y) part, z ignored.
inline float MagnitudeXY(const engine::Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace Tavrel::Base::VectorExtensions
