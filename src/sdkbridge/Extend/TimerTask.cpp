#include "sdkbridge/Extend/TimerTask.h"

#include <algorithm>
#include <utility>

namespace Zg::Extend {

std::vector<std::shared_ptr<Task>>& TimerTask::Tasks() {
    static std::vector<std::shared_ptr<Task>> tasks;
    return tasks;
}

void TimerTask::AddTask(std::shared_ptr<Task> task) {
    if (task)
        Tasks().push_back(std::move(task));
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task) {
    std::erase(Tasks(), task);
}

void TimerTask::RemoveTaskByTarget(std::string_view target) {
    std::erase_if(Tasks(), [target](const auto& task) { return task->Target() == target; });
}

bool TimerTask::HaveTargetTask(std::string_view target) {
    return std::any_of(Tasks().begin(), Tasks().end(),
                       [target](const auto& task) { return task->Target() == target; });
}

void TimerTask::HeartBeat() {
    const std::vector<std::shared_ptr<Task>> stepped = Tasks();
    for (const auto& task : stepped) {
        task->HeartBeat();
        if (!task->IsEnd())
            continue;
        task->End();
        if (!task->Repeat()) {
            task->Recycle();
            RemoveTask(task);
        }
    }
}

}  // namespace Zg::Extend
