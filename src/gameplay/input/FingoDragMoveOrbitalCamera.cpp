#include "gameplay/input/FingoDragMoveOrbitalCamera.h"

#include "engine/core/Object.h"
#include "engine/input/FingerGesture.h"

void FingoDragMoveOrbitalCamera::Awake() { Use.UpdateRequiredSelectable(gameObject()); }

void FingoDragMoveOrbitalCamera::Update() {
    value_ = engine::GetScreenDelta(Use.GetFingers()).x * sensitivity;
}
