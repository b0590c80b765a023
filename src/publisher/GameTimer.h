#pragma once
// Calls actions after seconds (scaled or unscaled), after frames, or once a
// condition holds. A timer bound to a scene object is dropped once that
// object is gone. A timer added during a frame's pass is first served in the
// next frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "publisher/SingletonComponent.h"

namespace Kz {

class GameTimer : public SingletonComponent<GameTimer> {
  public:
    static constexpr const char* kObjectName = "Kz.GameTimer";
    using Action = std::function<void()>;

    struct TimerInfo {
        virtual ~TimerInfo() = default;
        // Binds the timer to `obj`: it is dropped once `obj` is destroyed.
        void Bind(engine::Object* obj) {
            bound = engine::Ref<engine::Object>(obj);
            isBinded = obj != nullptr;
        }
        bool Valid() const { return !isBinded || bound.Get() != nullptr; }
        bool isBinded = false;
        engine::Ref<engine::Object> bound;
    };
    struct SecondsTimerInfo : TimerInfo {
        float seconds = 0.0f;
        float secondsPassed = 0.0f;
        int loops = 1;  // runs left; negative runs for ever; 0 finished
        bool unscale = false;
        Action action;
    };
    struct FrameTimerInfo : TimerInfo {
        int frames = 1;
        int framesPassed = 0;
        int loops = 1;
        Action action;
    };
    struct WaitConditionInfo : TimerInfo {
        using ConditionFunc = std::function<bool()>;
        ConditionFunc condition;
        Action action;
        bool isDone = false;
    };

    // Null when `seconds` is not above 0 or `act` is empty.
    std::shared_ptr<SecondsTimerInfo> AddTimer(float seconds, int loops, bool unscale, Action act);
    std::shared_ptr<SecondsTimerInfo> AddTimer(float seconds, Action act) {
        return AddTimer(seconds, 1, false, std::move(act));
    }
    std::shared_ptr<SecondsTimerInfo> AddTimer(float seconds, int loops, Action act) {
        return AddTimer(seconds, loops, false, std::move(act));
    }
    std::shared_ptr<SecondsTimerInfo> AddUnscaleTimer(float seconds, Action act) {
        return AddTimer(seconds, 1, true, std::move(act));
    }
    std::shared_ptr<SecondsTimerInfo> AddUnscaleTimer(float seconds, int loops, Action act) {
        return AddTimer(seconds, loops, true, std::move(act));
    }
    // Null when `frames` is below 1 or `act` is empty.
    std::shared_ptr<FrameTimerInfo> AddFrameTimer(int frames, int loops, Action act);
    std::shared_ptr<FrameTimerInfo> AddFrameTimer(Action act) {
        return AddFrameTimer(1, 1, std::move(act));
    }
    std::shared_ptr<FrameTimerInfo> AddFrameTimer(int frames, Action act) {
        return AddFrameTimer(frames, 1, std::move(act));
    }
    std::shared_ptr<WaitConditionInfo> WaitUtil(WaitConditionInfo::ConditionFunc condition,
                                                Action act);

    // An action is the same when it wraps the same plain function.
    void RemoveTimer(const Action& act);
    void RemoveFrameTimer(const Action& act);
    void RemoveWaitUtil(const Action& act);
    void RemoveTimer(const std::shared_ptr<SecondsTimerInfo>& info);
    void RemoveFrameTimer(const std::shared_ptr<FrameTimerInfo>& info);
    void RemoveWaitUtil(const std::shared_ptr<WaitConditionInfo>& info);

    std::size_t SecondsTimerCount() const { return secondsTimers.size(); }
    std::size_t FrameTimerCount() const { return frameTimers.size(); }
    std::size_t WaitCount() const { return waits.size(); }

    // After every pass, with the frame's scaled and unscaled steps.
    std::vector<std::function<void(float, float)>> OnMonoUpdate;

  protected:
    void Update() override;

  private:
    std::vector<std::shared_ptr<SecondsTimerInfo>> secondsTimers;
    std::vector<std::shared_ptr<FrameTimerInfo>> frameTimers;
    std::vector<std::shared_ptr<WaitConditionInfo>> waits;
};

}  // namespace Kz
