/*
 * Wraps a routine in a task that can be named, paused, stopped and chained, and that tells
 * handlers about each step. Start launches WrapperCo on the TaskManager; WrapperCo runs the
 * wrapped routine, waits for it and raises the completed or stopped handlers. The other methods
 * steer it through shared flags and, once the routine runs, through routineId_. ContinueWith,
 * WhenAll and WhenAny are routines that poll those flags on other tasks.
 */
#include "publisher/Task.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "publisher/TaskManager.h"
#include "publisher/Text.h"

namespace Kz {

namespace {
engine::RoutineScheduler& Scheduler() {
    return engine::World::Current().routines();
}
}  // namespace

Task::Task(Made, engine::Routine co)
    : _name("Task" + std::to_string(++nextTaskId)), routine_(std::move(co)) {}

Task::Ptr Task::Create(engine::Routine co, bool autoStart) {
    auto task = std::make_shared<Task>(Made{}, std::move(co));
    if (autoStart)
        task->Start();
    return task;
}

Task::Ptr Task::Create(engine::Routine co, Handler onCompletedHandler, bool autoStart) {
    auto task = std::make_shared<Task>(Made{}, std::move(co));
    task->OnComplete(std::move(onCompletedHandler));
    // With autoStart the start handlers are raised before the caller gets the task, so one added
    // later with OnStart misses them; pass false to add it first.
    if (autoStart)
        task->Start();
    return task;
}

void Task::Raise(const std::vector<Handler>& handlers, Task& task) {
    // A handler may add further handlers to the same list, which could move its storage during the
    // loop. Those added now wait for the next raise.
    const std::vector<Handler> snapshot = handlers;
    for (const Handler& handler : snapshot)
        handler(task);
}

Task::Ptr Task::Start() {
    Ptr self = shared_from_this();
    if (isRunning_)
        return self;
    // Must be set before WrapperCo starts, since its loops end as soon as the flag is false.
    isRunning_ = true;
    TaskManager* manager = TaskManager::inst();
    manager->AddTask(self);
    manager->StartRoutine(WrapperCo(self));
    Raise(onStarted_, *this);
    return self;
}

void Task::Pause() {
    isPaused_ = true;
    // Until the wrapped routine has started there is no id, and the flag alone holds WrapperCo in
    // its waiting loop.
    if (routineId_ != 0)
        Scheduler().SetPaused(routineId_, true);
    Raise(onPaused_, *this);
}

void Task::Unpause() {
    isPaused_ = false;
    if (routineId_ != 0)
        Scheduler().SetPaused(routineId_, false);
    Raise(onUnpaused_, *this);
}

void Task::Stop() {
    // The stopped handlers are not raised here: WrapperCo does that when it next resumes and finds
    // isRunning_ false.
    isStoped_ = true;
    isRunning_ = false;
    if (routineId_ != 0)
        Scheduler().Stop(routineId_);
}

engine::Routine Task::WrapperCo(Ptr self) {
    // Leaves the caller the rest of the frame to add handlers or pause the task before the routine
    // begins.
    co_await engine::NextFrame{};
    while (self->isRunning_ && self->isPaused_)
        co_await engine::NextFrame{};
    if (self->isRunning_ && self->routine_.IsValid()) {
        const engine::RoutineHandle wrapped =
            TaskManager::inst()->StartRoutine(std::move(self->routine_));
        self->routineId_ = wrapped.Id();
        // A pause made while StartRoutine was running found no id yet, so it is passed on here.
        if (self->isPaused_)
            Scheduler().SetPaused(self->routineId_, true);
        while (self->isRunning_ && wrapped.IsRunning())
            co_await engine::NextFrame{};
    }
    // The state is settled before the handlers run, so they see a finished task, and a later Pause
    // or Stop does not reach for the old id.
    self->isRunning_ = false;
    self->routineId_ = 0;
    if (self->isStoped_) {
        Raise(self->onStoped_, *self);
    } else {
        self->isCompleted_ = true;
        Raise(self->onCompleted_, *self);
    }
}

Task::Ptr Task::SetName(const std::string& name) {
    if (!IsBlank(name))
        _name = name;
    return shared_from_this();
}

Task::Ptr Task::Add(std::vector<Handler>& list, Handler act) {
    if (act)
        list.push_back(std::move(act));
    return shared_from_this();
}

Task::Ptr Task::OnStart(Handler act) {
    return Add(onStarted_, std::move(act));
}

Task::Ptr Task::OnPause(Handler act) {
    return Add(onPaused_, std::move(act));
}

Task::Ptr Task::OnUnPause(Handler act) {
    return Add(onUnpaused_, std::move(act));
}

Task::Ptr Task::OnComplete(Handler act) {
    return Add(onCompleted_, std::move(act));
}

Task::Ptr Task::OnStop(Handler act) {
    return Add(onStoped_, std::move(act));
}

engine::Routine Task::AfterCo(Ptr first, Ptr next, bool release) {
    // A stopped first task never completes: its continuation never runs.
    while (!first->isCompleted_ && !first->isStoped_)
        co_await engine::NextFrame{};
    if (!first->isCompleted_)
        co_return;
    // Clears the hold set by ContinueWith without raising the unpause handlers. If the task was
    // already started, the Start below changes nothing and WrapperCo leaves its waiting loop by
    // itself.
    if (release)
        next->isPaused_ = false;
    next->Start();
    while (!next->isCompleted_ && !next->isStoped_)
        co_await engine::NextFrame{};
}

Task::Ptr Task::ContinueWith(engine::Routine co, Handler onCompletedHandler) {
    Ptr next = Create(std::move(co), std::move(onCompletedHandler), false);
    Start(AfterCo(shared_from_this(), next, false));
    return next;
}

Task::Ptr Task::ContinueWith(const Ptr& task) {
    if (!task)
        return task;
    // The task may have been started on creation; the flag keeps it waiting in WrapperCo until the
    // first one completes. If the first is stopped, AfterCo leaves it held.
    task->isPaused_ = true;
    Start(AfterCo(shared_from_this(), task, true));
    return task;
}

engine::Routine Task::WhenCo(Ptr self, std::vector<Ptr> tasks, std::size_t count) {
    while (true) {
        const auto completed = static_cast<std::size_t>(std::count_if(
            tasks.begin(), tasks.end(), [](const Ptr& t) { return t && t->isCompleted_; }));
        // Completion is checked first, so enough finished tasks win even when the others were
        // stopped.
        if (completed >= count)
            co_return;
        const auto stopped = static_cast<std::size_t>(std::count_if(
            tasks.begin(), tasks.end(), [](const Ptr& t) { return !t || t->isStoped_; }));
        // Waiting for two of three, two stopped tasks leave 3 - 2 = 1, which is too few. Stopping
        // self makes WrapperCo raise the stopped handlers instead of the completed ones. Null
        // entries count as stopped.
        if (tasks.size() - stopped < count) {
            self->Stop();
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

Task::Ptr Task::WhenAll(std::vector<Ptr> tasks) {
    const std::size_t count = tasks.size();
    // WhenCo needs the task itself in order to stop it, so the task is made with an empty routine
    // and given the real one next. An empty list asks for 0 and completes at the first look.
    auto task = std::make_shared<Task>(Made{}, engine::Routine{});
    task->routine_ = WhenCo(task, std::move(tasks), count);
    return task->Start();
}

Task::Ptr Task::WhenAny(int count, std::vector<Ptr> tasks) {
    std::size_t wanted = count <= 0 ? 1 : static_cast<std::size_t>(count);
    // For three tasks, a count of 5 becomes 3 and 0 becomes 1; for an empty list it ends at 0,
    // which completes at once when polled.
    wanted = std::min(wanted, tasks.size());
    auto task = std::make_shared<Task>(Made{}, engine::Routine{});
    task->routine_ = WhenCo(task, std::move(tasks), wanted);
    return task->Start();
}

}  // namespace Kz
