#pragma once
// The state of one tween or sequence inside the tween system. Internal to
// engine/tween: game code holds engine::Tween handles.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

namespace detail {

inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double at = 0.0;  // seconds from the sequence's start (after its delay)
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::function<void()> callback;  // set for a callback entry
    bool fired = false;              // callback: already called in this pass
    bool IsCallback() const { return static_cast<bool>(callback); }
};

struct TweenRecord {
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    std::uint32_t parent = kNoParent;

    // Settings.
    double duration = 0.0;  // one loop; for a sequence the span of its timeline
    double delay = 0.0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool playing = true;
    Ref<Entity> target;
    Ref<Entity> link;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    double position = 0.0;  // seconds into delay + loops
    double inner = 0.0;     // sequence: where its children were last rendered
    bool locked = false;    // advanced or rendered once: its set-up is fixed
    bool startCaptured = false;
    bool started = false;  // past the delay once: OnStart has run
    bool complete = false;

    std::unique_ptr<TweenDriver> driver;  // a tween's property
    std::vector<SequenceItem> items;      // a sequence's timeline, sorted by `at`
    double lastInsertAt = 0.0;

    bool Infinite() const { return loops < 0; }
    double FullDuration() const {
        return Infinite() ? std::numeric_limits<double>::infinity()
                          : delay + duration * static_cast<double>(loops);
    }
};

}  // namespace detail
}  // namespace engine
