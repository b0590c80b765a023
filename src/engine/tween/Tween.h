#pragma once
// Tweens: a property moving from where it stands to an end value over a time,
// along an ease. A Tween is a small handle into the World's TweenSystem; it
// reads inactive once the tween is killed, has finished (auto-kill), or lost
// its target, and every method is safe on such a handle (it does nothing).
//
//   engine::TweenLocalMove(transform, {0, 2, 0}, 0.3f).SetEase(engine::Ease::OutSine)
//       .OnComplete([this] { Landed(); });
//   co_await tween.AwaitCompletion();   // in a routine
//
// Time: a tween advances in the frame's tween phase (after the routines,
// before LateUpdate) by the scaled deltaTime, or the unscaled one after
// SetUpdate(true). The first phase that begins after a tween's creation is its
// first step: one created in Update moves in that frame, one created in a
// tween callback or in LateUpdate moves in the next frame. Set a tween up
// (delay, loops, relative, From) in the call that creates it; those settings
// are refused with a warning once it has moved.
//
// Callbacks run on the frame loop in this order within one step: OnStart
// (once, after the delay), OnUpdate, OnStepComplete (per finished loop),
// OnComplete, OnKill. A tween whose target (or link) is destroyed is killed
// quietly: no callback runs.

#include <functional>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenFwd.h"

namespace engine {

class AnimationCurve;

enum class LoopType {
    Restart,      // each loop starts again from the start
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop goes on from where the last ended (sequences: Restart)
};

class Tween {
  public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }

    // --- state (false / 0 on a dead handle) ---
    // Alive: not killed, not auto-killed after completing, its target alive.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    // Reached its end (stays true while an auto-kill-off tween is kept).
    bool IsComplete() const;
    // Part of a sequence, which then controls its time.
    bool IsNested() const;
    // Seconds played after the delay; with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    // --- set-up ---
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);
    Tween& SetEase(EaseFunction ease);
    // The curve sampled from time 0 to its last key's time over the tween.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops -1 runs for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs from the given end (or current + end when relative) to the current
    // value; the property jumps to the new start at once.
    Tween& From(bool relative = false);
    // True: advances by unscaled time (ignores timeScale).
    Tween& SetUpdate(bool unscaled);
    // Off: the tween is kept when complete, for Restart or ChangeValues.
    Tween& SetAutoKill(bool autoKill);
    // What KillTweensOf finds it by; destroying it kills the tween quietly.
    Tween& SetTarget(Ref<Entity> target);
    // Destroying the link kills the tween quietly (e.g. the component whose
    // fields a getter/setter tween writes).
    Tween& SetLink(Ref<Entity> link);

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // --- control (a nested tween is controlled by its sequence: ignored) ---
    Tween& Pause();
    Tween& Play();
    // Stops it where it stands; OnKill runs, OnComplete does not. With
    // complete, it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false) const;
    // Jumps to the end: OnUpdate, OnStepComplete and OnComplete run; then it is
    // killed unless auto-kill is off. Ignored for endless loops.
    void Complete() const;
    // Back to the start value and playing again.
    void Restart(bool includeDelay = true) const;
    // Back to the start value, paused.
    void Rewind() const;
    // New start and end (and duration when >= 0); rewinds to the new start
    // and clears completion, keeping it playing or paused as it was. The type must be the tween's
    // own (a getter/setter tween of T); otherwise a warning and nothing changes.
    template <class T>
    Tween& ChangeValues(const T& start, const T& end, float duration = -1.0f);
    // New end; snapStartValue re-reads the start from the property.
    template <class T>
    Tween& ChangeEndValue(const T& end, float duration = -1.0f, bool snapStartValue = false);

    // Awaitable in a routine: resumes once the tween is complete or killed
    // (checked at once, then once per frame after Update).
    WaitUntil AwaitCompletion() const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }

  protected:
    TweenId id_;

  private:
    Tween& SetCallback(Callback detail::TweenRecord::*slot, Callback callback);
    TweenDriver* DriverToChange() const;
    void ValuesChanged(float duration, bool startKnown) const;
    void WarnValueType() const;
};

// A timeline of tweens and callbacks that plays as one tween. Build it in the
// call that creates it: once it has moved, adding is refused with an error log.
// A nested tween uses the time it needs and hands the rest of a frame to the
// tweens after it, so the timeline stays exact at any frame rate. Sequences
// default to the Linear ease (an ease eases the whole timeline).
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}

    // A new sequence in the current World.
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the time of the last tween, callback or interval added.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    // At the start; everything else moves later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& PrependCallback(Callback callback);
    Sequence& InsertCallback(float seconds, Callback callback);

  private:
    enum class Place { End, LastInsert, At, Start };
    // Adds a tween at its place in the timeline; a dead sequence or tween adds nothing.
    void Add(const Tween& tween, Place place, double seconds);
};

// ---------------------------------------------------------------- templates

template <class T>
Tween& Tween::ChangeValues(const T& start, const T& end, float duration) {
    if (TweenDriver* driver = DriverToChange()) {
        if (auto* typed = dynamic_cast<PropertyDriver<T>*>(driver)) {
            typed->SetValues(start, end);
            ValuesChanged(duration, true);
        } else {
            WarnValueType();
        }
    }
    return *this;
}

template <class T>
Tween& Tween::ChangeEndValue(const T& end, float duration, bool snapStartValue) {
    if (TweenDriver* driver = DriverToChange()) {
        if (auto* typed = dynamic_cast<PropertyDriver<T>*>(driver)) {
            typed->SetEnd(end, snapStartValue);
            ValuesChanged(duration, snapStartValue);
        } else {
            WarnValueType();
        }
    }
    return *this;
}

}  // namespace engine
