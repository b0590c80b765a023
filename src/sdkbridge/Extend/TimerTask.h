#pragma once
// The bridge's list of counting tasks, stepped one heartbeat at a time.

#include <memory>
#include <string_view>
#include <vector>

#include "sdkbridge/Extend/Task.h"

namespace Zg::Extend {

class TimerTask {
  public:
    TimerTask() = delete;

    static void AddTask(std::shared_ptr<Task> task);
    static void RemoveTask(const std::shared_ptr<Task>& task);
    static void RemoveTaskByTarget(std::string_view target);
    static bool HaveTargetTask(std::string_view target);
    // One heartbeat for every task; an ended task runs its end function, then
    // repeats or leaves the list.
    static void HeartBeat();
    static void Clear() { Tasks().clear(); }

  private:
    static std::vector<std::shared_ptr<Task>>& Tasks();
};

}  // namespace Zg::Extend
