#pragma once
// Game time of the current World. The headless driver steps a fixed 1/60 s of
// unscaled time per frame, so runs are deterministic.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;              // scaled game time at the start of this frame
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// Static reads of the current World's time, as game code expects them.
class Time {
public:
    static float deltaTime();  // fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
