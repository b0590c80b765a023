#include "engine/input/FingerTap.h"

#include <vector>

#include "engine/input/InputSystem.h"

namespace engine {

void FingerTap::Update() {
    // Listeners may inject fingers; those land next frame, so the copy is the frame's.
    const std::vector<Finger> fingers = Input::Fingers();
    for (const Finger& finger : fingers) {
        if (!finger.Up() || !finger.tap)
            continue;
        if (ignoreStartedOverGui && finger.startedOverGui)
            continue;
        onScreenTap.Invoke(finger.screenPosition);
    }
}

}  // namespace engine
