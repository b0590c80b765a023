#pragma once
// A named handle around one routine, run on the publisher's task manager:
// start, pause, stop, completion events and chaining. A task's routine never
// runs inside Start nor in the frame the task was started.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace Kz {

class Task : public std::enable_shared_from_this<Task> {
    struct Made {};

  public:
    using Ptr = std::shared_ptr<Task>;
    using Handler = std::function<void(Task&)>;

    Task(Made, engine::Routine co);

    static Ptr Create(engine::Routine co, bool autoStart = true);
    static Ptr Create(engine::Routine co, Handler onCompleted, bool autoStart = true);
    static Ptr Start(engine::Routine co) { return Create(std::move(co), true); }
    static Ptr Start(engine::Routine co, Handler onCompleted) {
        return Create(std::move(co), std::move(onCompleted), true);
    }

    // Starts the task (nothing when it runs already); returns it.
    Ptr Start();
    void Pause();
    void Unpause();
    // Abandons the routine at the wrapper's next step; onStoped follows, never onCompleted.
    void Stop();

    // Each adds a name or handler (a blank name or empty handler is ignored).
    Ptr SetName(const std::string& name);
    Ptr OnStart(Handler act);
    Ptr OnPause(Handler act);
    Ptr OnUnPause(Handler act);
    Ptr OnComplete(Handler act);
    Ptr OnStop(Handler act);

    // A new task for `co`, started once this one has completed; returns it.
    Ptr ContinueWith(engine::Routine co, Handler onCompleted = {});
    Ptr Then(engine::Routine co, Handler onCompleted = {}) {
        return ContinueWith(std::move(co), std::move(onCompleted));
    }
    // Holds `task` and starts it once this one has completed; returns it.
    Ptr ContinueWith(const Ptr& task);
    Ptr Then(const Ptr& task) { return ContinueWith(task); }

    // Started tasks that complete when all, any one, or `count` of the tasks
    // have completed; they stop once that can no longer happen because tasks
    // they wait for were stopped.
    static Ptr WhenAll(std::vector<Ptr> tasks);
    static Ptr WhenAny(std::vector<Ptr> tasks) { return WhenAny(1, std::move(tasks)); }
    static Ptr WhenAny(int count, std::vector<Ptr> tasks);

    const std::string& Name() const { return _name; }
    bool IsRunning() const { return isRunning_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsPaused() const { return isPaused_; }
    bool IsStoped() const { return isStoped_; }

    // Numbers start again at 1 (tests).
    static void ResetIds() { nextTaskId = 0; }

  private:
    static void Raise(const std::vector<Handler>& handlers, Task& task);
    Ptr Add(std::vector<Handler>& list, Handler act);
    static engine::Routine WrapperCo(Ptr self);
    static engine::Routine AfterCo(Ptr first, Ptr next, bool release);
    static engine::Routine WhenCo(Ptr self, std::vector<Ptr> tasks, std::size_t count);

    static inline std::uint32_t nextTaskId = 0;
    std::string _name;
    bool isRunning_ = false;
    bool isCompleted_ = false;
    bool isPaused_ = false;
    bool isStoped_ = false;
    std::vector<Handler> onStarted_, onPaused_, onUnpaused_, onCompleted_, onStoped_;
    engine::Routine routine_;
    std::uint64_t routineId_ = 0;  // the wrapped routine once it runs
};

}  // namespace Kz
