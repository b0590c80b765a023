#pragma once
// A counting task of the bridge: it ends after a number of heartbeats and may
// repeat. Kept with its timer list for the SDK's samples; the game runs its
// waits through the publisher's tasks instead.

#include <functional>
#include <string>
#include <utility>

namespace Zg::Extend {

class Task {
  public:
    static constexpr int kRecycled = -1;

    Task(int golableTime, std::function<void(int)> endFun, std::string target, int rTimes = 0)
        : golableTime_(golableTime),
          endFun_(std::move(endFun)),
          target_(std::move(target)),
          rTimes_(rTimes) {}

    // Counts one unless paused.
    void HeartBeat() {
        if (!paused_)
            ++counter_;
    }
    bool IsEnd() const { return counter_ >= golableTime_; }
    // Uses up one repetition and starts counting again; false when none is left.
    bool Repeat() {
        if (rTimes_ <= 0)
            return false;
        --rTimes_;
        counter_ = 0;
        return true;
    }
    void End() {
        if (endFun_)
            endFun_(counter_);
    }
    void Recycle() { rTimes_ = kRecycled; }
    bool IsRecycled() const { return rTimes_ == kRecycled; }
    void SetPaused(bool paused) { paused_ = paused; }
    const std::string& Target() const { return target_; }

  private:
    int golableTime_;
    std::function<void(int)> endFun_;
    std::string target_;
    int rTimes_;
    int counter_ = 0;
    bool paused_ = false;
};

}  // namespace Zg::Extend
