#include "engine/input/FingerDown.h"

#include <vector>

#include "engine/input/FingerUp.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Listeners may inject fingers; those land next frame, so the copy is the frame's.
template <class Pick>
void ReportFingers(Event<const Finger&>& event, bool ignoreStartedOverGui, Pick pick) {
    const std::vector<Finger> fingers = Input::Fingers();
    for (const Finger& finger : fingers) {
        if (!pick(finger) || (ignoreStartedOverGui && finger.startedOverGui))
            continue;
        event.Invoke(finger);
    }
}

}  // namespace

void FingerDown::Update() {
    ReportFingers(onFinger, ignoreStartedOverGui, [](const Finger& f) { return f.Down(); });
}

void FingerUp::Update() {
    ReportFingers(onFinger, ignoreStartedOverGui, [](const Finger& f) { return f.Up(); });
}

}  // namespace engine
