/*
 * Turns each frame's horizontal finger movement into a value scaled by sensitivity, replacing the
 * previous frame's value.
 */
#include "gameplay/input/FingoDragMoveOrbitalCamera.h"

#include "engine/input/FingerGesture.h"

void FingoDragMoveOrbitalCamera::Update() {
    value_ = engine::GetScreenDelta(Use.GetFingers()).x * sensitivity;
}
