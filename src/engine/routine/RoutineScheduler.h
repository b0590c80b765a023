#pragma once
// Keeps the started routines of one World and resumes them in the frame's
// routine phases. Owned by the World; game code uses Component::StartRoutine.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/routine/Routine.h"

namespace engine {

struct RoutineState {
    std::uint64_t id = 0;
    EntityKey owner;
    Routine::Handle leaf;  // the innermost running coroutine of the chain
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    std::function<bool()> condition;
    bool conditionWhile = false;
    std::uint64_t waitRoutine = 0;
    std::int64_t waitFrame = 0;
    bool resuming = false;
    bool stopRequested = false;
    bool paused = false;  // held where it waits until released
    bool done = false;
    bool failed = false;
    bool dead = false;
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step now; returns the id (the routine may be over already).
    std::uint64_t Start(EntityKey owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAllOf(EntityKey owner);
    void StopAll();
    // Holds a running routine where it waits (its waits of time still elapse), or
    // releases it.
    void SetPaused(std::uint64_t id, bool paused);

    bool IsRunning(std::uint64_t id) const;
    RoutineEnd End(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // Frame phases: after Update (frames, seconds, conditions, other routines),
    // and after LateUpdate (end of frame).
    void RunAfterUpdate();
    void RunEndOfFrame();
    void Compact();

    // Used by the awaitables.
    void SetWait(RoutineState* state, WaitKind kind, double resumeAt);

  private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state, RoutineEnd end);
    static void DestroyChain(Routine::Handle leaf);
    bool Ready(const RoutineState& state) const;

    std::vector<std::unique_ptr<RoutineState>> states_;
    std::unordered_map<std::uint64_t, RoutineState*> byId_;
    std::unordered_map<std::uint64_t, RoutineEnd> ended_;
    std::uint64_t nextId_ = 1;
    std::uint64_t endings_ = 0;  // routines ended so far
};

namespace detail {
RoutineScheduler* CurrentScheduler();
std::int64_t CurrentFrame();
double CurrentTime();
double CurrentRealtime();
}  // namespace detail

}  // namespace engine
