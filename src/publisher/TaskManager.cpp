#include "publisher/TaskManager.h"

#include <algorithm>

namespace Kz {

void TaskManager::AddTask(const std::shared_ptr<Task>& task) {
    const bool known = std::any_of(taskInfos.begin(), taskInfos.end(),
                                   [&task](const TaskInfo& info) { return info.task == task; });
    if (!known)
        taskInfos.push_back(
            {task->Name(), task->IsRunning(), task->IsPaused(), task->IsStoped(), task});
}

void TaskManager::Update() {
    for (std::size_t i = taskInfos.size(); i-- > 0;) {
        TaskInfo& info = taskInfos[i];
        if (info.task->IsCompleted() || info.task->IsStoped()) {
            taskInfos.erase(taskInfos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        info.name = info.task->Name();
        info.running = info.task->IsRunning();
        info.pause = info.task->IsPaused();
        info.stoped = info.task->IsStoped();
    }
}

}  // namespace Kz
