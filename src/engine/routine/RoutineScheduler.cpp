/*
 * Drives coroutine chains: Start registers a routine and runs its first step, and the two frame
 * passes call Resume on those whose wait is over. A state sits on the heap in states_ in start
 * order, byId_ finds it while it runs, and ended_ holds its outcome afterwards. Finish marks a
 * state dead but leaves it in states_ until Compact, so references and indices held across a
 * resume stay good. Routine code and the destructors in its frames may call back into the
 * scheduler, which is why bookkeeping comes before control is handed over.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

// How routines ended is kept for the latest kEndsKept routines started (and,
// between two sweeps, up to as many more), so that a long run's memory stays
// flat; the end of an older routine reads as stopped.
constexpr std::uint64_t kEndsKept = 1024;

// Ids rise by one, so age can be read from the id: with nextId 3001 the oldest kept id is 1977,
// leaving 1977 to 3000. The second test in the guard keeps the unsigned subtraction from wrapping.
void ForgetOldEnds(std::unordered_map<std::uint64_t, RoutineEnd>& ended, std::uint64_t nextId) {
    if (ended.size() <= 2 * kEndsKept || nextId <= kEndsKept)
        return;
    const std::uint64_t oldestKept = nextId - kEndsKept;
    std::erase_if(ended, [oldestKept](const auto& entry) { return entry.first < oldestKept; });
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

std::uint64_t RoutineScheduler::Start(EntityKey owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    // Ids begin at 1, so 0 can stand for "no routine" here and in waitRoutine.
    if (!handle)
        return 0;
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->leaf = handle;
    handle.promise().state = state.get();
    // The first step may start more routines and make states_ reallocate; that moves the pointers,
    // not the state this reference names.
    RoutineState& s = *state;
    byId_[s.id] = state.get();
    states_.push_back(std::move(state));
    Resume(s);
    return s.id;
}

// Frees the frames from the innermost outwards. The parent is read first because the promise lives
// inside the frame being destroyed.
void RoutineScheduler::DestroyChain(Routine::Handle leaf) {
    Routine::Handle h = leaf;
    while (h) {
        const Routine::Handle parent = h.promise().parent;
        h.destroy();
        h = parent;
    }
}

void RoutineScheduler::Finish(RoutineState& state, RoutineEnd end) {
    if (state.dead)
        return;
    // Everything is recorded before the frames go, since destructors of their locals may ask about
    // or stop this very routine; they then find it ended, and the dead flag makes a second Finish
    // return at once.
    state.dead = true;
    const Routine::Handle leaf = std::exchange(state.leaf, {});
    state.condition = nullptr;
    byId_.erase(state.id);
    ended_[state.id] = end;
    ForgetOldEnds(ended_, nextId_);
    // RunAfterUpdate watches this count to learn that a routine waited for may have ended.
    ++endings_;
    DestroyChain(leaf);
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The old wait is cleared first, so whatever is set after resume() belongs to the new
    // suspension. A routine that suspends without setting a wait stays at None, which Ready turns
    // down.
    state.wait = WaitKind::None;
    state.condition = nullptr;
    state.waitRoutine = 0;
    state.resuming = true;
    state.leaf.resume();
    state.resuming = false;
    if (state.done) {
        // A failure outranks a stop request, and a stop request outranks a normal finish.
        Finish(state, state.failed
                          ? RoutineEnd::Failed
                          : (state.stopRequested ? RoutineEnd::Stopped : RoutineEnd::Finished));
    } else if (state.stopRequested) {
        Finish(state, RoutineEnd::Stopped);
    }
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end())
        return;
    RoutineState& state = *it->second;
    // A coroutine may not be destroyed while it is executing, so a routine that stops itself,
    // directly or through a call it makes, is only flagged; Resume ends it once control is back.
    if (state.resuming) {
        state.stopRequested = true;  // it stops at its next suspension
        return;
    }
    Finish(state, RoutineEnd::Stopped);
}

void RoutineScheduler::StopAllOf(EntityKey owner) {
    // Indexed, with the size read anew, because ending a routine can run code that starts others
    // and grows states_.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState& state = *states_[i];
        if (!state.dead && state.owner == owner)
            Stop(state.id);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState& state = *states_[i];
        if (!state.dead) {
            if (state.resuming) {
                state.stopRequested = true;
            } else {
                Finish(state, RoutineEnd::Stopped);
            }
        }
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    return byId_.contains(id);
}

// An id that was never handed out also reads as Stopped.
RoutineEnd RoutineScheduler::End(std::uint64_t id) const {
    if (byId_.contains(id))
        return RoutineEnd::Running;
    auto it = ended_.find(id);
    return it == ended_.end() ? RoutineEnd::Stopped : it->second;
}

std::size_t RoutineScheduler::RunningCount() const {
    return byId_.size();
}

void RoutineScheduler::SetWait(RoutineState* state, WaitKind kind, double resumeAt) {
    if (state == nullptr)
        return;
    state->wait = kind;
    state->resumeAt = resumeAt;
    // Ready compares this with the current frame, so a wait for frames, time or a condition cannot
    // end in the frame it began.
    state->waitFrame = detail::CurrentFrame();
}

void RoutineScheduler::SetPaused(std::uint64_t id, bool paused) {
    const auto found = byId_.find(id);
    if (found != byId_.end())
        found->second->paused = paused;
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
    if (state.dead || state.resuming || state.paused)
        return false;
    const bool laterFrame = detail::CurrentFrame() > state.waitFrame;
    switch (state.wait) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::Seconds:
            // The small tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999,
            // which still counts as reaching 1.0.
            return laterFrame && detail::CurrentTime() + 1e-9 >= state.resumeAt;
        case WaitKind::Realtime:
            return laterFrame && detail::CurrentRealtime() + 1e-9 >= state.resumeAt;
        case WaitKind::Condition:
            if (!laterFrame)
                return false;
            if (state.waitRoutine != 0)
                return !IsRunning(state.waitRoutine);
            // With conditionWhile false the routine goes on once the condition is true; with
            // conditionWhile true, once it is false. An empty condition keeps it waiting.
            return state.condition && state.condition() != state.conditionWhile;
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::RunAfterUpdate() {
    // Routines started during the pass lie beyond this count; Start has already run their first
    // step.
    const std::size_t count = states_.size();
    std::uint64_t endings = endings_;
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (state.wait != WaitKind::EndOfFrame && Ready(state))
            Resume(state);
    }
    // A routine waiting for a younger one that ended in this pass goes on in this pass too,
    // as it would had it been the younger.
    while (endings != endings_) {
        // If routine 1 waits for routine 2, the first pass visits 1 too early and then sees 2 end;
        // this rescan resumes 1. The count is taken before the scan, so an ending within it causes
        // another round.
        endings = endings_;
        for (std::size_t i = 0; i < count; ++i) {
            RoutineState& state = *states_[i];
            if (state.waitRoutine != 0 && Ready(state))
                Resume(state);
        }
    }
}

// Does not ask for a later frame: a wait begun during this frame's update ends in the same frame.
// One that waits for the end of frame again is not revisited, as the loop passes each index once.
void RoutineScheduler::RunEndOfFrame() {
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (!state.dead && !state.resuming && !state.paused && state.wait == WaitKind::EndOfFrame)
            Resume(state);
    }
}

// Must not run inside a pass: erasing shifts the indices the pass walks and leaves its fixed count
// too large.
void RoutineScheduler::Compact() {
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->dead; });
}

}  // namespace engine
