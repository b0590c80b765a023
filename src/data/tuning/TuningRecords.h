#pragma once
// The tuning records grouped by Variables. Plain authored values; the defaults
// are what a game without its tuning file plays with.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/Shader.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/supply/BoxPack.h"

// Turning and folding.
struct GameplayVars {
    float editorRotateSensitivity = 0.4f;
    float deviceRotateSensitivity = 0.25f;
    float deadZone = 10.0f;  // drag distance before the box turns
    bool onlyValidFolds = true;
};

// Easing curves of the box sides; a fold lasts its curve's last key time.
struct BoxSideVars {
    engine::AnimationCurve foldEase = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    engine::AnimationCurve autoFoldEase =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.35f, 1.0f);
    engine::AnimationCurve foldFailedEase{{0.0f, 0.0f}, {0.1f, 1.0f}, {0.25f, 0.0f}};
    engine::AnimationCurve holdEase{{0.0f, 0.0f}, {0.08f, 1.0f}, {0.2f, 0.0f}};
    engine::AnimationCurve tryOpenEase{{0.0f, 0.0f}, {0.06f, 1.0f}, {0.18f, 0.0f}};
};

// The in-level camera as a function of the box's size.
struct CameraVars {
    engine::AnimationCurve boxExtentToFov =
        engine::AnimationCurve::Linear(0.5f, 30.0f, 3.0f, 60.0f);
    engine::AnimationCurve boxHeightToFov =
        engine::AnimationCurve::Linear(0.5f, 30.0f, 3.0f, 55.0f);
    engine::AnimationCurve boxHeightToFollowOffset =
        engine::AnimationCurve::Linear(0.5f, 4.0f, 3.0f, 9.0f);
};

struct StyrofoamVars {
    engine::Ref<engine::Object> tapFx;  // burst where the foam is tapped
};

struct LevelVars {
    engine::Ref<engine::Object> itemFullFx;  // burst when an item is completed
    engine::Ref<BoxPack> boxPack;            // the crate that brings ordered boxes
};

struct HouseVars {
    engine::Ref<engine::Object> fxPlacePartInRoom;  // burst when something appears in a room
    std::shared_ptr<AudioSfx> itemReveal;
    std::shared_ptr<engine::Shader> grayscaleShader;  // for the items of a locked room
};
