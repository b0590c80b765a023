/*
 * Implements how coroutines hand control to each other and tell the scheduler what they wait for.
 * The frames in a chain of awaited routines share one RoutineState, whose leaf is the innermost
 * frame. Awaiting a child moves leaf down and runs the child; FinalAwaiter moves it back up and
 * resumes the parent, or marks the state done when the chain ends. The other awaiters record a
 * wait and return control to whoever resumed the routine.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
    // FinalAwaiter reads this flag and ends the whole chain instead of resuming the parent.
    if (state != nullptr)
        state->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineState* state = p.state;
    // A stopped routine goes no further, even when only its child got the stop.
    if (p.parent && state != nullptr && !state->failed && !state->stopRequested) {
        // Copied out first, because destroy() also ends the promise that p refers to.
        const Handle parent = p.parent;
        state->leaf = parent;
        h.destroy();
        return parent;
    }
    if (state != nullptr)
        state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().parent = parent;
    child.promise().state = parent.promise().state;
    if (parent.promise().state != nullptr)
        parent.promise().state->leaf = child;
    // The child was created suspended, so returning its handle starts its body.
    return child;
}

bool RoutineHandle::IsRunning() const {
    const RoutineScheduler* s = detail::CurrentScheduler();
    return s != nullptr && s->IsRunning(id_);
}

RoutineEnd RoutineHandle::End() const {
    const RoutineScheduler* s = detail::CurrentScheduler();
    return s != nullptr ? s->End(id_) : RoutineEnd::Stopped;
}

namespace {
// The time in resumeAt is absolute; waits that do not depend on a clock pass 0.
void Wait(Routine::Handle h, WaitKind kind, double resumeAt) {
    if (RoutineScheduler* s = detail::CurrentScheduler())
        s->SetWait(h.promise().state, kind, resumeAt);
}
}  // namespace

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    const RoutineScheduler* s = detail::CurrentScheduler();
    return s == nullptr || !s->IsRunning(id);
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) noexcept {
    Wait(h, WaitKind::Condition, 0.0);
    RoutineState* state = h.promise().state;
    if (state != nullptr) {
        state->waitRoutine = id;
        // This wait shares its kind with WaitUntil and WaitWhile, so no earlier condition may stay
        // beside the routine id.
        state->condition = nullptr;
    }
}

void NextFrame::await_suspend(Routine::Handle h) noexcept {
    Wait(h, WaitKind::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::Handle h) noexcept {
    Wait(h, WaitKind::EndOfFrame, 0.0);
}

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    // Summed in double against game time: at 12.0, a wait of 0.5 gives 12.5.
    Wait(h, WaitKind::Seconds, detail::CurrentTime() + static_cast<double>(seconds));
}

void WaitRealtime::await_suspend(Routine::Handle h) noexcept {
    Wait(h, WaitKind::Realtime, detail::CurrentRealtime() + static_cast<double>(seconds));
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Wait(h, WaitKind::Condition, 0.0);
    if (RoutineState* state = h.promise().state) {
        state->condition = condition;
        // Tells this wait from WaitWhile, which has the same kind but goes on for as long as the
        // condition is true.
        state->conditionWhile = false;
    }
}

void WaitWhile::await_suspend(Routine::Handle h) {
    Wait(h, WaitKind::Condition, 0.0);
    if (RoutineState* state = h.promise().state) {
        state->condition = condition;
        state->conditionWhile = true;
    }
}

}  // namespace engine
