/*
 * Keeps separate lists of seconds, frame and condition entries, and Update serves them in that
 * order before it calls the OnMonoUpdate listeners. The Add methods and WaitUtil return the same
 * shared entry that sits in the list, so a caller can bind it, change it or remove it later.
 * Actions may add or remove entries while a pass runs, because Serve walks a copy and checks the
 * live list before each step.
 */
#include "publisher/GameTimer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Kz {

namespace {

// A std::function cannot be compared directly, so only plain function pointers ever match. A timer
// made from a lambda has to be removed through its entry.
bool SameAction(const GameTimer::Action& a, const GameTimer::Action& b) {
    using Plain = void (*)();
    const Plain* x = a.target<Plain>();
    const Plain* y = b.target<Plain>();
    return x != nullptr && y != nullptr && *x == *y;
}

template <class Info>
void RemoveEntry(std::vector<std::shared_ptr<Info>>& list, const std::shared_ptr<Info>& info) {
    std::erase(list, info);
}

template <class Info>
void RemoveByAction(std::vector<std::shared_ptr<Info>>& list, const GameTimer::Action& act) {
    std::erase_if(list, [&act](const auto& info) { return SameAction(info->action, act); });
}

// Steps every entry that was listed when the pass began, newest first; an entry
// whose step says it is finished, or whose bound object is gone, leaves the list.
template <class Info, class Step>
void Serve(std::vector<std::shared_ptr<Info>>& list, Step step) {
    // The copy also shares ownership, so an entry removed by its own action stays alive until its
    // step returns.
    const std::vector<std::shared_ptr<Info>> snapshot = list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const std::shared_ptr<Info>& info = *it;
        // An action run earlier in this pass may have removed the entry; without this lookup it
        // could still fire.
        if (std::find(list.begin(), list.end(), info) == list.end())
            continue;
        // Valid is tested first, so an action never runs once its bound object is gone.
        if (!info->Valid() || step(*info))
            std::erase(list, info);
    }
}

}  // namespace

std::shared_ptr<GameTimer::SecondsTimerInfo> GameTimer::AddTimer(float seconds, int loops,
                                                                 bool unscale, Action act) {
    if (seconds <= 0.0f || !act)
        return nullptr;
    auto info = std::make_shared<SecondsTimerInfo>();
    info->seconds = seconds;
    // A count of 0 is accepted: the entry is dropped on its next pass without running.
    info->loops = loops;
    info->unscale = unscale;
    info->action = std::move(act);
    secondsTimers.push_back(info);
    return info;
}

std::shared_ptr<GameTimer::FrameTimerInfo> GameTimer::AddFrameTimer(int frames, int loops,
                                                                    Action act) {
    if (frames < 1 || !act)
        return nullptr;
    auto info = std::make_shared<FrameTimerInfo>();
    info->frames = frames;
    info->loops = loops;
    info->action = std::move(act);
    frameTimers.push_back(info);
    return info;
}

std::shared_ptr<GameTimer::WaitConditionInfo> GameTimer::WaitUtil(
    WaitConditionInfo::ConditionFunc condition, Action act) {
    // Nothing is rejected here: an empty condition never holds, so that entry stays until it is
    // removed or its bound object goes.
    auto info = std::make_shared<WaitConditionInfo>();
    info->condition = std::move(condition);
    info->action = std::move(act);
    waits.push_back(info);
    return info;
}

void GameTimer::RemoveTimer(const Action& act) {
    RemoveByAction(secondsTimers, act);
}

void GameTimer::RemoveFrameTimer(const Action& act) {
    RemoveByAction(frameTimers, act);
}

void GameTimer::RemoveWaitUtil(const Action& act) {
    RemoveByAction(waits, act);
}

void GameTimer::RemoveTimer(const std::shared_ptr<SecondsTimerInfo>& info) {
    RemoveEntry(secondsTimers, info);
}

void GameTimer::RemoveFrameTimer(const std::shared_ptr<FrameTimerInfo>& info) {
    RemoveEntry(frameTimers, info);
}

void GameTimer::RemoveWaitUtil(const std::shared_ptr<WaitConditionInfo>& info) {
    RemoveEntry(waits, info);
}

void GameTimer::Update() {
    const float scaled = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    Serve(secondsTimers, [scaled, unscaled](SecondsTimerInfo& timer) {
        if (timer.loops != 0) {
            timer.secondsPassed += timer.unscale ? unscaled : scaled;
            // The surplus is not carried over. With seconds 1, loops 2 and steps of 0.4, the
            // action runs on frame 3 at 1.2, counting restarts at 0 and it runs again on frame 6.
            // One long frame gives one run.
            if (timer.secondsPassed >= timer.seconds) {
                timer.action();
                // Loops are counted after the action, so an action that sets its timer's loops to
                // 0 ends it. Negative counts are never lowered.
                if (timer.loops > 0)
                    --timer.loops;
                if (timer.loops != 0)
                    timer.secondsPassed = 0.0f;
            }
        }
        return timer.loops == 0;
    });
    Serve(frameTimers, [](FrameTimerInfo& timer) {
        if (timer.loops != 0) {
            ++timer.framesPassed;
            if (timer.framesPassed >= timer.frames) {
                timer.action();
                if (timer.loops > 0)
                    --timer.loops;
                if (timer.loops != 0)
                    timer.framesPassed = 0;
            }
        }
        return timer.loops == 0;
    });
    Serve(waits, [](WaitConditionInfo& wait) {
        // Setting isDone from outside cancels the wait: the entry leaves without its action
        // running.
        if (!wait.isDone && wait.condition && wait.condition()) {
            if (wait.action)
                wait.action();
            wait.isDone = true;
        }
        return wait.isDone;
    });
    // Listeners may change OnMonoUpdate while being called; the change takes effect next frame.
    const auto listeners = OnMonoUpdate;
    for (const auto& listener : listeners)
        listener(scaled, unscaled);
}

}  // namespace Kz
