/*
 * Keeps the role's tasks and the offers it can accept in two maps keyed by task id, next to the
 * counters of the heaven-book task. Each update first changes this state and then dispatches an
 * event, so listeners that read back see the new values. Queries look among the role's tasks
 * before the offers. Updates that can move task_id_ also recheck the IsTaskId conditions, whose
 * check reads both that id and the task map.
 */
#include "game/task/task_data.h"

#include <algorithm>
#include <climits>

#include "base/lookup.h"
#include "config/task_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {
namespace {

// Merges by id: a stored record with the same id is replaced, and of two in one list the later
// wins. Clearing is left to the caller, which separates a full list from an addition.
void Store(std::map<int, TaskInfo>& tasks, const std::vector<TaskInfo>& list) {
  for (const TaskInfo& task : list) tasks[task.task_id] = task;
}

void RecheckConditions() { GameCondMgr::Instance().CheckCondType(GameCondType::IsTaskId); }

}  // namespace

TaskData::TaskData() {
  // With task_id_ at 45, a condition on 45 or 40 holds and one on 46 does not. Without a main task
  // in the map, every id passes.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(
      GameCondType::IsTaskId, [this](const Value& id) { return !GetMainTaskInfo() || id.AsInt() <= task_id_; }));
}

void TaskData::OnTaskList(const std::vector<TaskInfo>& list) {
  task_list_.clear();
  Store(task_list_, list);
  // If the list holds no main task, task_id_ keeps its former value; if it holds several, the last
  // in list order wins.
  for (const TaskInfo& task : list) {
    if (task.task_type == TaskType::Main) task_id_ = task.task_id;
  }
  DispatchEvent(ON_TASK_LIST);
  RecheckConditions();
}

void TaskData::AddTask(const TaskInfo& task) {
  task_list_[task.task_id] = task;
  // An accepted offer becomes one of the role's tasks, so its id must not stay in both maps.
  accept_task_list_.erase(task.task_id);
  task_id_ = task.task_id;
  DispatchEvent(ADD_ONE_TASK, task);
  RecheckConditions();
}

void TaskData::RemoveTask(int task_id, const RemoveEvent& event) {
  // extract takes the record out of the map but keeps it alive in `removed`, so listeners can
  // still read it while the map no longer lists it. The pointer dies when this method returns.
  const auto removed = task_list_.extract(task_id);
  DispatchEvent(event, removed ? &removed.mapped() : nullptr);
}

void TaskData::OnAcceptTaskList(const std::vector<TaskInfo>& list) {
  accept_task_list_.clear();
  Store(accept_task_list_, list);
  DispatchEvent(ON_ACCEPT_LIST);
}

void TaskData::OnAddAcceptTaskList(const std::vector<TaskInfo>& list) {
  Store(accept_task_list_, list);
  DispatchEvent(ADD_ACCEPT_LIST);
}

void TaskData::RemoveAcceptTask(int task_id) {
  accept_task_list_.erase(task_id);
  DispatchEvent(REMOVE_ACCEPT, task_id);
}

void TaskData::SetTitle(int task_id, const std::string& title) {
  TaskInfo* task = FindIn(task_list_, task_id);
  if (!task) task = FindIn(accept_task_list_, task_id);
  if (task) task->title = title;
  DispatchEvent(TASK_VALUE_CHANGE, task_id);
}

void TaskData::SetCurValue(int task_id, int target_index, int value) {
  if (TaskInfo* task = FindIn(task_list_, task_id)) {
    // The overall target holds the sum of the single ones: with targets at 3 and 4, setting the
    // first to 5 stores 9. Summing in 64 bits keeps large values from overflowing before the
    // clamp.
    int64_t sum = 0;
    for (TaskTarget& target : task->targets) {
      if (target.target_index == target_index) target.cur_value = value;
      sum += target.cur_value;
    }
    if (task->target) task->target->cur_value = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
  } else if (TaskInfo* offer = FindIn(accept_task_list_, task_id); offer && offer->target) {
    // An offer's overall value is taken as sent, without a sum.
    offer->target->cur_value = value;
  }
  DispatchEvent(TASK_VALUE_CHANGE, task_id);
}

const TaskInfo* TaskData::GetTaskInfo(int task_id) const {
  const TaskInfo* task = FindIn(task_list_, task_id);
  return task ? task : FindIn(accept_task_list_, task_id);
}

const TaskInfo* TaskData::GetMainTaskInfo() const {
  // The map runs in ascending id order, so of several main tasks the one with the lowest id is
  // returned.
  for (const auto& [id, task] : task_list_) {
    if (task.task_type == TaskType::Main) return &task;
  }
  return nullptr;
}

TaskState TaskData::GetTaskState(const TaskInfo* task) {
  const bool is_done = task && task->target && task->target->cur_value >= task->target->target_value;
  return is_done ? TaskState::Complete : TaskState::NotComplete;
}

void TaskData::SetHadCompeleteTime(const SCGetHadCompeleteTime& times) {
  tianshu_ = {.done = times.complete_time, .bought = times.buy_time};
  Fire(TIANSHUTASK_EVENT::NUM_CHANGE);
  DispatchEvent(TIANSHU_NUM);
}

const TaskData::TaskDoCount* TaskData::GetTaskDoCount(int task_id) const { return FindIn(task_do_counts_, task_id); }

bool TaskData::HasRunsLeft(int task_id) {
  const TaskData& data = Instance();
  const TaskDoCount* count = data.GetTaskDoCount(task_id);
  // An unknown task has no runs left, even if a count is stored. A known one with 2 of 3 runs used
  // passes, and with 3 of 3 it fails.
  return data.GetTaskInfo(task_id) && (!count || count->now_count < count->max_count);
}

int TaskData::GetRemianNum() const {
  // For example, a limit of 3 with 1 bought and 2 done leaves 2. The floor of 0 covers more runs
  // done than limit and purchases allow.
  return std::max(0, Config(TianShuRenWuConfig).daylimit + tianshu_.bought - tianshu_.done);
}

std::vector<Award> TaskData::GetConfigDataItemData() {
  const RoleData& role = RoleData::Instance();
  return Config(TianShuRenWuConfig).AwardsFor(role.GetLevel(), role.GetCircle());
}

int TaskData::GetConsumeId() {
  const TianShuConfig::Mode* single = FindAt(Config(TianShuRenWuConfig).getAwardsType, 0);
  // The price of the first mode stands for the item; 0 is returned when no mode is found.
  return single ? single->consume.id : 0;
}

}  // namespace tavo
