// The role's tasks.
#pragma once

namespace tavo {

class TaskData {
 public:
  // TODO(game/task): whether GetTaskInfo knows the task, and its do-count is absent or below its maximum.
  static bool HasRunsLeft(int /*task_id*/) { return false; }
};

}  // namespace tavo
