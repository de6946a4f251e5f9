// A task as the server describes it, whether the role has it or could accept it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavo {

enum class TaskState { None = -1, Accept, NotComplete, Complete, Unacceptable, Submit, CanBuy, CanFind };

struct TaskNpc {
  int id = 0;
  std::string name;
  int scene_id = 0;
  int x = 0;
  int y = 0;
};

struct TaskTarget {
  int target_type = 0;
  int id = 0;
  int cur_value = 0;
  int target_value = 0;
  int scene_id = 0;
  int x = 0;
  int y = 0;
  std::string name;
  int target_index = 0;  // Its place among the task's targets; not on the wire.
};

struct TaskReward {
  int reward_type = 0;
  int id = 0;
  int count = 0;
};

struct TaskInfo {
  int task_id = 0;
  int task_type = 0;
  std::string title;
  int day_count = 0;
  std::optional<TaskNpc> npc;
  std::vector<TaskTarget> targets;
  std::vector<TaskReward> reward_list;
  std::optional<int> time_limit;
  int can_accept_level = 0;

  // Not on the wire.
  std::optional<TaskTarget> target;  // The last target, with the values summed over all of them.
  int npc_id = 0;
  int show_order = 1;
  TaskState task_state = TaskState::Accept;

  template <class Wire>
  void Fields(Wire& wire);
};

}  // namespace tavo
