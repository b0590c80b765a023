#pragma once
// A scripted sequence of the level loop: one component per routine class on
// the TavrelRoutineRunner's object, reused for every run of that class.
//
// Execute stores the end callback and starts the run; its first step runs
// inside the call, so a sequence that never waits has ended, and called back,
// when Execute returns. Callers wait while Running() is true.
//
// One class runs one sequence at a time. Should a class be started again
// while a run goes on, the new run takes over: the older sequence plays on
// but no longer reports, so Running() and the callback follow the latest run.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

template <class T>
class TavrelRoutine : public engine::Component {
  public:
    using Data = T;

    TavrelRoutine() = default;
    // A copy has no run of its own.
    TavrelRoutine(const TavrelRoutine& other) : engine::Component(other) {}

    // True from the start of a run until its sequence has ended.
    bool Running() const { return running_; }

    // Starts a run with `data`; `callback` (may be empty) is called once when
    // it ends, after Running() has turned false.
    void Execute(T data, std::function<void()> callback) {
        callback_ = std::move(callback);
        StartRoutine(RunCo(std::move(data), ++run_));
    }

  protected:
    // The routine's own frame-stepped sequence.
    virtual engine::Routine ExecuteCo(T data) = 0;

    // A deactivated object stops its routines: the run is over, uncalled.
    void OnDisable() override {
        if (!gameObject().activeInHierarchy())
            running_ = false;
    }

  private:
    engine::Routine RunCo(T data, std::uint64_t run) {
        running_ = true;
        co_await ExecuteCo(std::move(data));
        if (run != run_)
            co_return;
        running_ = false;
        // The callback may start this class again, replacing callback_.
        if (const std::function<void()> callback = callback_)
            callback();
    }

    std::function<void()> callback_;
    std::uint64_t run_ = 0;
    bool running_ = false;
};
