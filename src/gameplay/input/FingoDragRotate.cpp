/*
 * Right-multiplies the horizontal drag into the object's rotation, so it turns about its own up
 * axis; drags shorter than 1e-5 pixels are skipped.
 */
#include "gameplay/input/FingoDragRotate.h"

#include "engine/core/Transform.h"
#include "engine/input/FingerGesture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

void FingoDragRotate::Update() {
    const engine::Vector2 delta = engine::GetScreenDelta(Use.GetFingers());
    if (engine::SqrMagnitude(delta) < 1e-10f)
        return;
    engine::Transform& t = transform();
    t.SetRotation(t.rotation() * engine::AngleAxis(delta.x * sensitivity, engine::kVector3Up));
}
