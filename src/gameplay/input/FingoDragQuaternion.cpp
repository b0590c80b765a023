#include "gameplay/input/FingoDragQuaternion.h"

#include "engine/core/Object.h"
#include "engine/input/FingerGesture.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

void FingoDragQuaternion::Awake() {
    Use.UpdateRequiredSelectable(gameObject());
    value_ = engine::kQuaternionIdentity;
}

void FingoDragQuaternion::Update() {
    const std::vector<const engine::Finger*> fingers = Use.GetFingers();
    float turn = 0.0f;
    if (fingers.empty()) {
        outOfDeadZone = false;
    } else if (outOfDeadZone) {
        turn = engine::GetScaledDelta(fingers).x;
    } else {
        const float travelled = engine::Distance(engine::GetScreenCenter(fingers),
                                                 engine::GetStartScreenCenter(fingers)) *
                                engine::Input::ScalingFactor();
        if (travelled > deadZone) {
            outOfDeadZone = true;
            turn = engine::GetScaledDelta(fingers).x;
        }
    }
    value_ = engine::AngleAxis(-(turn * sensitivity), engine::kVector3Up);
}

void FingoDragQuaternion::OnDisable() { value_ = engine::kQuaternionIdentity; }
