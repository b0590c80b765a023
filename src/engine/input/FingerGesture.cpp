/*
 * Reduces a set of fingers to one position or movement: each function passes Average a different
 * reading of the finger.
 */
#include "engine/input/FingerGesture.h"

namespace engine {

namespace {
template <class F>
Vector2 Average(const std::vector<const Finger*>& fingers, F value) {
    // Avoids dividing by a size of zero.
    if (fingers.empty())
        return Vector2{0.0f, 0.0f};
    Vector2 sum{0.0f, 0.0f};
    for (const Finger* f : fingers)
        sum += value(*f);
    // Fingers at (10, 0) and (30, 20) give (20, 10).
    return sum / static_cast<float>(fingers.size());
}
}  // namespace

Vector2 GetScreenCenter(const std::vector<const Finger*>& fingers) {
    return Average(fingers, [](const Finger& f) { return f.screenPosition; });
}

Vector2 GetStartScreenCenter(const std::vector<const Finger*>& fingers) {
    return Average(fingers, [](const Finger& f) { return f.startScreenPosition; });
}

Vector2 GetLastScreenCenter(const std::vector<const Finger*>& fingers) {
    return Average(fingers, [](const Finger& f) { return f.lastScreenPosition; });
}

// Opposite movements cancel: a pinch with deltas (10, 0) and (-10, 0) gives zero.
Vector2 GetScreenDelta(const std::vector<const Finger*>& fingers) {
    return Average(fingers, [](const Finger& f) { return f.ScreenDelta(); });
}

Vector2 GetScaledDelta(const std::vector<const Finger*>& fingers) {
    return Average(fingers, [](const Finger& f) { return f.ScaledDelta(); });
}

}  // namespace engine
