#pragma once
// One finger on the screen as the input layer sees it in the current frame.
// A finger exists from the frame it touches down to the frame it is lifted
// (inclusive), so code running in the release frame still finds it, with
// `tap` telling whether the touch was a tap.

#include "engine/math/Ray.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;

struct Finger {
    // Went down this frame.
    bool Down() const { return set && !lastSet; }
    // Was lifted this frame (the finger is gone next frame).
    bool Up() const { return !set && lastSet; }

    // Movement of this frame in screen pixels.
    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    // The same scaled to the reference screen density (Input::ScalingFactor).
    Vector2 ScaledDelta() const { return ScreenDelta() * scalingFactor; }
    // From where the finger went down to where it is now.
    Vector2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    Vector2 SwipeScaledDelta() const { return SwipeScreenDelta() * scalingFactor; }

    // The ray from the camera through the finger (the main camera when null).
    // A ray along +Z from the origin when there is no camera at all.
    Ray GetRay(const Camera* camera = nullptr) const;
    Ray GetStartRay(const Camera* camera = nullptr) const;
    // Whether the UI lies under the finger now.
    bool IsOverGui() const;

    int index = 0;                // stable for the finger's life; reused only after it is gone
    float age = 0.0f;             // unscaled seconds since it went down
    bool set = false;             // touching this frame
    bool lastSet = false;         // touching last frame
    bool tap = false;             // lifted this frame soon after going down, barely moved
    bool startedOverGui = false;  // went down on the UI
    float scalingFactor = 1.0f;   // of the frame, copied so the deltas read alone
    Vector2 startScreenPosition{0.0f, 0.0f};
    Vector2 lastScreenPosition{0.0f, 0.0f};
    Vector2 screenPosition{0.0f, 0.0f};
};

}  // namespace engine
