#pragma once
// What a set of fingers does together this frame: centres and average
// movements. An empty set gives zero everywhere.

#include <vector>

#include "engine/input/Finger.h"

namespace engine {

// The fingers' current centre, in screen pixels.
Vector2 GetScreenCenter(const std::vector<const Finger*>& fingers);
// The centre of where they went down.
Vector2 GetStartScreenCenter(const std::vector<const Finger*>& fingers);
// The centre of where they were last frame.
Vector2 GetLastScreenCenter(const std::vector<const Finger*>& fingers);
// Average movement of this frame, in screen pixels and in scaled pixels.
Vector2 GetScreenDelta(const std::vector<const Finger*>& fingers);
Vector2 GetScaledDelta(const std::vector<const Finger*>& fingers);

}  // namespace engine
