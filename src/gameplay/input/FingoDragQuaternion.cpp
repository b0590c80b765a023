/*
 * Converts sideways finger movement into a quaternion about the up axis and leaves it in value_
 * for whoever applies it. Awake replaces the default tuning when Main supplies some, Update runs
 * the dead zone, and OnDisable resets the turn to identity.
 */
#include "gameplay/input/FingoDragQuaternion.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/FingerGesture.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "gameplay/startup/Main.h"

void FingoDragQuaternion::Awake() {
    FingoDragBase::Awake();
    value_ = engine::kQuaternionIdentity;
    const Main* main = gameObject().world().FindObjectOfType<Main>();
    if (main == nullptr || main->variables == nullptr) {
        engine::Log::Warning("FingoDragQuaternion: no tuning to read; keeping sensitivity " +
                             std::to_string(sensitivity) + " and dead zone " +
                             std::to_string(deadZone));
        return;
    }
    const GameplayVars& tuning = main->variables->gameplay;
    sensitivity = engine::Input::RunsInEditor() ? tuning.editorRotateSensitivity
                                                : tuning.deviceRotateSensitivity;
    deadZone = tuning.deadZone;
}

void FingoDragQuaternion::Update() {
    const std::vector<const engine::Finger*> fingers = Use.GetFingers();
    float turn = 0.0f;
    if (fingers.empty()) {
        // Lifting the fingers closes the dead zone again; turn stays 0, so value_ becomes identity
        // below.
        outOfDeadZone = false;
    } else if (outOfDeadZone) {
        turn = engine::GetScaledDelta(fingers).x;
    } else {
        const float travelled = engine::Distance(engine::GetScreenCenter(fingers),
                                                 engine::GetStartScreenCenter(fingers)) *
                                engine::Input::ScalingFactor();
        // The comparison is strict: with a dead zone of 10, a travel of 10 gives no turn, while
        // 10.5 opens the zone and applies this frame's delta, not the whole 10.5.
        if (travelled > deadZone) {
            outOfDeadZone = true;
            turn = engine::GetScaledDelta(fingers).x;
        }
    }
    value_ = engine::AngleAxis(-(turn * sensitivity), engine::kVector3Up);
}

void FingoDragQuaternion::OnDisable() {
    value_ = engine::kQuaternionIdentity;
}
