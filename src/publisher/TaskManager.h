#pragma once
// Runs the publisher's waiting tasks. This form is only their host: a kept
// object that the tasks' routines run on, so they outlive every screen.

#include "publisher/SingletonComponent.h"

namespace Kz {

class TaskManager : public SingletonComponent<TaskManager> {
  public:
    static constexpr const char* kObjectName = "TaskManager";
};

}  // namespace Kz
