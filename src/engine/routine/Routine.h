#pragma once
// Routines: C++20 coroutines started on a component (the `...Co` methods).
//
//   engine::Routine FlyCo() {
//       co_await engine::WaitSeconds{0.5f};
//       co_await engine::WaitUntil{[this] { return done; }};
//       co_await OtherCo();          // runs as a child, resumes when it ends
//   }
//   component.StartRoutine(FlyCo());
//
// Awaitables: NextFrame (after Update of the next frame), EndOfFrame (after
// LateUpdate of this frame), WaitSeconds (game time), WaitRealtime (unscaled),
// WaitUntil / WaitWhile (checked at once, then once per frame after Update),
// a RoutineHandle (until that routine ends), a Routine (as a child).
// A routine stops when its component is destroyed or its object is
// deactivated; stopping destroys its frame (locals are destroyed).
//
// GCC 12 destroys a temporary WaitUntil / WaitWhile twice when the routine
// suspends on it and its condition holds non-trivial captures: name it first
// (`engine::WaitUntil wait{...}; co_await wait;`).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineState;

enum class RoutineEnd { Running, Finished, Stopped, Failed };

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle handle_;
};

// Identifies a started routine; reads as not running once it ended or stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool IsRunning() const;
    RoutineEnd End() const;
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{id_}; }

  private:
    std::uint64_t id_ = 0;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Realtime, Condition };

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
