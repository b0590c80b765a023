#pragma once
// A blink flashes every renderer under a target for a moment: the blink look
// for `duration` seconds, or, looping, blink and normal look in turn for
// `loops` phases of `duration` each, ending with the normal look. The kinds
// (BlinkFxColor, BlinkFxMaterial) say what the blink look is.
//
// The normal look is captured when a blink starts from rest, so a blink
// triggered again while it runs restarts its timing and never takes the
// blink look for the normal one.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The timing that every blink shares, the interface's BlinkFxUi included.
struct BlinkClock {
    float duration = 0.2f;  // one phase, seconds (authored)
    int loops = 1;          // phases when looping (authored)
    bool looping = false;   // authored
    float startTime = 0.0f;
    float totalDuration = 0.0f;
    int currentLoop = 0;
    bool active = false;

    // Starts at `now`.
    void Start(float now);
    // One frame at `now`: calls `blink` or `standard` when the look changes.
    // A looping blink switches phase when the phase index changes (odd:
    // normal, even: blink); a phase of no length runs no phases. Past the end
    // the blink stops with the normal look.
    template <class B, class S>
    void Tick(float now, B blink, S standard) {
        switch (Step(now)) {
            case Look::Blink:
                blink();
                break;
            case Look::Standard:
                standard();
                break;
            case Look::Same:
                break;
        }
    }

  private:
    enum class Look { Same, Blink, Standard };
    Look Step(float now);
};

class BlinkFxBase : public engine::Component {
  public:
    BlinkFxBase() = default;
    // A copy keeps the authored settings and starts at rest.
    BlinkFxBase(const BlinkFxBase& other);

    // Captures the normal look (from rest), shows the blink look, starts the clock.
    virtual void Trigger();
    void Trigger(float duration);
    // Stops at once with the normal look.
    void Kill();

    float Duration() const { return clock.duration; }
    bool Active() const { return clock.active; }

    // --- authored
    engine::Ref<engine::Object> target;
    BlinkClock clock;

  protected:
    void Update() override;

    // Captures the normal look of what is not captured yet.
    virtual void Init() = 0;
    virtual void SetAsBlink() = 0;
    virtual void SetAsStandard() = 0;
};
