#pragma once
// The World's tweens: creates them, steps them in the frame's tween phase
// (WorldSystem::AfterRoutines) and answers the handles. Get it with
// world.GetSystem<TweenSystem>() or TweenSystem::Current(); the factories of
// TransformTweens.h and PropertyTweens.h use it for you.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Transform;

class TweenSystem final : public WorldSystem {
  public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The tween system of the current World, created on first use.
    static TweenSystem& Current();

    // A new playing tween that moves `driver` over `duration` seconds (below
    // 0 counts as 0) with the default ease. The target, when set, is what
    // KillTweensOf finds it by; destroying it kills the tween quietly.
    Tween Create(std::unique_ptr<TweenDriver> driver, float duration, Ref<Entity> target = {});
    // A new empty sequence, playing.
    Sequence CreateSequence();

    // Kills every tween and sequence (not the nested ones) whose target is
    // `target`, or, for an object, one of its components. With complete they
    // jump to their end first. Returns how many were killed.
    int KillTweensOf(const Entity& target, bool complete = false);
    // True while some live tween has that target (as KillTweensOf finds it).
    bool IsTweening(const Entity& target) const;
    // True while some playing tween that ends by itself (endless loops and
    // paused or finished ones left out) moves `root`'s object or something
    // below it: its target or link, or those of a tween nested in it, lie there.
    // What waits for a scene part to come to rest asks this.
    bool IsMovingBelow(const Transform& root) const;
    int KillAll(bool complete = false);
    // Live tweens and sequences, the nested ones not counted.
    int ActiveCount() const;

    void AfterRoutines() override;

  private:
    friend class Tween;
    friend class Sequence;
    using Record = detail::TweenRecord;
    using Callback = std::function<void()> Record::*;

    static TweenSystem* FromId(TweenId id);
    // The live (not killed) record the id names, or null.
    static Record* Find(TweenId id);
    TweenId IdOf(const Record& record) const;

    Record& Allocate();
    Record* Child(const detail::SequenceItem& item);
    const Record* Child(const detail::SequenceItem& item) const;
    bool TargetsAlive(const Record& record) const;
    bool Matches(const Record& record, const Entity& target) const;
    bool IsLiveTopLevel(const Record& record) const;
    bool TouchesBelow(const Record& record, const Transform& root) const;
    // Kills the live top-level tweens of `target` (all when null).
    int KillWhere(const Entity* target, bool complete);

    void Advance(Record& record, double dt);
    void Goto(Record& record, double position);
    // Moves the clock and starts the record when its delay is over; false when
    // there is nothing more to do (still in the delay, or killed by OnStart).
    bool Enter(Record& record, double position);
    void GotoTween(Record& record, double position);
    void GotoSequence(Record& record, double position);
    void Render(Record& record, int loop, double fraction);
    void SetInner(Record& sequence, double to);
    double InnerAt(const Record& sequence, int loop, double fraction) const;
    void Split(const Record& record, double position, int& loop, double& fraction) const;
    int CompletedLoopsAt(const Record& record, double position) const;
    void FinishOrReopen(Record& record, double position);
    void Fire(Record& record, Callback callback);

    void Kill(Record& record, bool notify);
    void CompleteAndKill(Record& record, bool kill);
    void Rewind(Record& record, bool includeDelay);
    bool CanSetUp(const Record& record, const char* what) const;
    bool CanAdd(Record& sequence, Record* child) const;
    void AddChild(Record& sequence, Record& child, double at);
    void AddCallback(Record& sequence, std::function<void()> callback, double at);
    void Shift(Record& sequence, double seconds);
    void Compact();

    World* world_;
    std::uint32_t serial_;
    std::deque<Record> records_;  // a deque: records stay put while callbacks add tweens
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> top_;  // slots of the tweens the phase steps, in creation order
    std::vector<std::uint32_t>
        killed_;      // released after the phase, so callbacks never lose a record
    int silent_ = 0;  // > 0 while rewinding: no callbacks
};

// KillTweensOf in the current World's tween system.
int KillTweensOf(const Entity& target, bool complete = false);

}  // namespace engine
