#pragma once
// Rounding to a step, angle wrapping and a 2D look rotation. It is a component
// only so that scenes may carry it; it has no state and every operation is
// static.
//
// A step of 0 has no multiples but 0, so every rounding to step 0 gives 0
// (instead of the NaN or garbage that dividing by it would).

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace Tavrel::Base {

class MiscMath : public engine::Component {
  public:
    // f / roundTo rounded to the nearest integer, halves to the even one,
    // times roundTo: RoundTo(0.75, 0.5) is 1.
    static float RoundTo(float f, float roundTo);
    // The same for an integer step: RoundToInt(25, 10) is 20, (2.5, 1) is 2.
    static int RoundToInt(float f, int roundTo);
    static float FloorTo(float f, float step);
    static int FloorToInt(float f, int step);
    static float CeilTo(float f, float step);
    static int CeilToInt(float f, int step);

    // angle - 360 when angle > 180, else angle; one step only, so 180 stays
    // 180 and -270 stays -270.
    static float GetShortAngle(float angle);

    // Looks along world forward (0, 0, 1) with its up axis turned toward
    // (direction.x, direction.y, 0); a zero direction gives no turn.
    static engine::Quaternion LookRotation2D(const engine::Vector2& direction);
    static engine::Quaternion LookRotation2D(const engine::Vector3& direction);
};

}  // namespace Tavrel::Base
