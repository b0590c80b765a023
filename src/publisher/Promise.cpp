/*
 * Settles a promise once its handler calls resolve or reject, then passes the outcome down a chain
 * of continuations. Begin runs the handler, resolve and reject store status and values, and Report
 * calls the matching callback and starts thenPromise through StartFrom. A parent owns its
 * continuation, but nothing here owns the head of a chain, so the caller must hold it. Watch
 * builds All and Any by polling whole chains from a frame timer.
 */
#include "publisher/Promise.h"

#include <algorithm>

#include "publisher/GameTimer.h"

namespace Kz {

Promise::Ptr Promise::Create(Handler handler) {
    Ptr promise = Create();
    promise->handler = std::move(handler);
    promise->Begin();
    return promise;
}

void Promise::Begin() {
    if (status_ != Status::None || !handler)
        return;
    // Set before the handler runs, because the handler may resolve at once and a later write would
    // undo that. It also keeps the handler from being started twice.
    status_ = Status::Pending;
    // The callbacks hold the promise weakly: kept by a slow operation, they don't prolong its
    // life, and calling them after it is gone does nothing.
    const std::weak_ptr<Promise> weak = weak_from_this();
    handler(
        [weak](const Values& values) {
            if (Ptr self = weak.lock())
                self->resolve(values);
        },
        [weak](const Values& values) {
            if (Ptr self = weak.lock())
                self->reject(values);
        });
}

void Promise::StartFrom(Status parentStatus, const Values& values) {
    // A promise with its own handler starts it whichever way the parent settled, and the parent's
    // values are not passed on.
    if (handler) {
        Begin();
        return;
    }
    status_ = parentStatus;
    paras = values;
    Report();
}

void Promise::resolve(const Values& values) {
    status_ = Status::Resolved;
    paras = values;
    Report();
}

void Promise::reject(const Values& values) {
    status_ = Status::Rejected;
    paras = values;
    Report();
}

void Promise::Report() {
    if (status_ == Status::Resolved) {
        // The slot is emptied before the call. If the callback calls Then, the new continuation is
        // started there and again at the end of Report; the empty slot keeps its callback from
        // running twice.
        if (ResolveCallback callback = std::exchange(actResolve, {}))
            callback(paras);
    } else if (status_ == Status::Rejected) {
        if (ResolveCallback callback = std::exchange(actReject, {}))
            callback(paras);
    } else {
        return;
    }
    if (thenPromise)
        thenPromise->StartFrom(status_, paras);
}

Promise::Ptr Promise::Then(ResolveCallback resolveCallback, ResolveCallback rejectCallback) {
    thenPromise = Create();
    thenPromise->actResolve = std::move(resolveCallback);
    thenPromise->actReject = std::move(rejectCallback);
    // Report has already run for a settled promise, so the continuation must be started here.
    if (status_ == Status::Resolved || status_ == Status::Rejected)
        thenPromise->StartFrom(status_, paras);
    return thenPromise;
}

Promise::Ptr Promise::Then(Handler next) {
    thenPromise = Create();
    thenPromise->handler = std::move(next);
    if (status_ == Status::Resolved || status_ == Status::Rejected)
        thenPromise->StartFrom(status_, paras);
    return thenPromise;
}

bool Promise::isResolvedRecursive() const {
    return status_ == Status::Resolved && (!thenPromise || thenPromise->isResolvedRecursive());
}

bool Promise::isRejectedRecursive() const {
    return status_ == Status::Rejected || (thenPromise && thenPromise->isRejectedRecursive());
}

Promise::Ptr Promise::Watch(std::vector<Ptr> promises, std::size_t count) {
    Ptr combined = Create();
    GameTimer* timer = GameTimer::inst();
    // The callback needs its own timer record to remove itself, but the record exists only once
    // AddFrameTimer returns; the shared slot is filled then.
    auto info = std::make_shared<std::shared_ptr<GameTimer::FrameTimerInfo>>();
    const std::weak_ptr<Promise> weak = combined;
    *info = timer->AddFrameTimer(1, -1, [weak, promises, count, info] {
        const Ptr target = weak.lock();
        const auto resolved = static_cast<std::size_t>(
            std::count_if(promises.begin(), promises.end(),
                          [](const Ptr& p) { return p && p->isResolvedRecursive(); }));
        const auto lost = static_cast<std::size_t>(
            std::count_if(promises.begin(), promises.end(),
                          [](const Ptr& p) { return !p || p->isRejectedRecursive(); }));
        const bool resolves = resolved >= count;
        // For two of three promises, one loss leaves 3 - 1 = 2 and the wait goes on; a second
        // leaves 1, and the result is rejected. A null entry counts as lost.
        const bool cannot = promises.size() - lost < count;
        if (target && (resolves || cannot)) {
            if (resolves)
                target->resolve({});
            else
                target->reject({});
        }
        // Polling also ends when nobody holds the combined promise any more.
        if (!target || resolves || cannot) {
            if (GameTimer* owner = GameTimer::inst())
                owner->RemoveFrameTimer(*info);
            // Lets go of the record, which the callback would otherwise keep alive through its
            // capture.
            info->reset();
        }
    });
    return combined;
}

Promise::Ptr Promise::All(std::vector<Ptr> promises) {
    const std::size_t count = promises.size();
    return Watch(std::move(promises), count);
}

Promise::Ptr Promise::Any(int count, std::vector<Ptr> promises) {
    if (promises.empty())
        return nullptr;
    // For three promises, a count of 0 becomes 1 and 5 becomes 3. The empty list is handled above
    // because clamp needs its lower bound not to exceed the upper one.
    const std::size_t wanted = std::clamp<std::size_t>(
        count < 1 ? 1 : static_cast<std::size_t>(count), 1, promises.size());
    return Watch(std::move(promises), wanted);
}

}  // namespace Kz
