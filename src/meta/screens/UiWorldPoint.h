#pragma once
// Carrying a point of the play field over to the interface: where the
// interface camera shows what another camera sees at a world point.

#include "engine/math/Types.h"

namespace engine {
class Camera;
}

// The point's screen position under `seenBy`, then the interface camera's ray
// through it, followed for the canvas's plane distance. For a canvas without a
// camera, the canvas point under that screen position. Without a screen
// manager (or without `seenBy`) the point stays where it is.
engine::Vector3 UiWorldPoint(const engine::Vector3& world, const engine::Camera* seenBy);
