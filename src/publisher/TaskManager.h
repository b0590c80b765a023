#pragma once
// Runs the publisher's tasks: their routines run on its kept object, so they
// outlive every screen, and it mirrors the live tasks for inspection.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "publisher/SingletonComponent.h"
#include "publisher/Task.h"

namespace Kz {

class TaskManager : public SingletonComponent<TaskManager> {
  public:
    static constexpr const char* kObjectName = "Kz.TaskManager";

    struct TaskInfo {
        std::string name;
        bool running = false;
        bool pause = false;
        bool stoped = false;
        std::shared_ptr<Task> task;
    };

    // Adds a record unless the task has one.
    void AddTask(const std::shared_ptr<Task>& task);
    const std::vector<TaskInfo>& TaskInfos() const { return taskInfos; }

    static std::shared_ptr<Task> StartTask(engine::Routine co, Task::Handler onCompleted = {}) {
        return Task::Create(std::move(co), std::move(onCompleted), true);
    }
    static std::shared_ptr<Task> CreateTask(engine::Routine co, Task::Handler onCompleted = {},
                                            bool autoStart = true) {
        return Task::Create(std::move(co), std::move(onCompleted), autoStart);
    }

  protected:
    // Drops the records of ended tasks and copies the others' state.
    void Update() override;

  private:
    std::vector<TaskInfo> taskInfos;
};

}  // namespace Kz
