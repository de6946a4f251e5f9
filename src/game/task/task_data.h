// The role's tasks, those that it can accept, and the counters of the heaven-book task. The server runs them all.
#pragma once

#include <array>
#include <map>

#include "base/singleton.h"
#include "config/award.h"
#include "game/common/base_data.h"
#include "protocolcommon/task_enums.h"
#include "protocolcommon/task_record.h"

namespace tavo {

struct SCGetHadCompeleteTime;

namespace GameCondType {
// The main line has reached that task, or is over.
inline constexpr char IsTaskId[] = "IsTaskId";
}  // namespace GameCondType

namespace TIANSHUTASK_EVENT {
inline constexpr Event<> NUM_CHANGE{"tianshu_num_change"};
}

// Nodes of the HUD that a guide's icon can fly to.
namespace TaskNodeName {
inline constexpr char MainuiRoleBar[] = "MainuiRoleBar";
inline constexpr char Vipbar[] = "btn_vip";
inline constexpr char iconbar[] = "iconbar";
}  // namespace TaskNodeName

namespace TASK_EFFECT_ID {
inline constexpr int COMPLETE = 313;
}

class TaskData : public BaseData, public Singleton<TaskData> {
 public:
  // With the removed record; null when the task was not listed.
  using RemoveEvent = Event<const TaskInfo*>;

  static constexpr Event<> ON_TASK_LIST{"ON_TASK_LIST"};
  static constexpr Event<const TaskInfo&> ADD_ONE_TASK{"ADD_ONE_TASK"};
  static constexpr RemoveEvent FINISH_ONE_TASK{"FINISH_ONE_TASK"};
  static constexpr RemoveEvent GIVEUP_ONE_TASK{"GIVEUP_ONE_TASK"};
  static constexpr Event<> ON_ACCEPT_LIST{"ON_ACCEPT_LIST"};
  static constexpr Event<> ADD_ACCEPT_LIST{"ADD_ACCEPT_LIST"};
  // Both with the task id.
  static constexpr Event<int> REMOVE_ACCEPT{"REMOVE_ACCEPT"};
  static constexpr Event<int> TASK_VALUE_CHANGE{"TASK_VALUE_CHANGE"};
  static constexpr Event<> TIANSHU_NUM{"TIANSHU_NUM"};

  // The main-line tasks that are hunts, which the tutorial treats apart.
  static constexpr std::array IsMonsterTask{45, 59, 70, 73};

  TaskData();

  void OnTaskList(const std::vector<TaskInfo>& list);
  void AddTask(const TaskInfo& task);
  void RemoveTask(int task_id, const RemoveEvent& event);
  void OnAcceptTaskList(const std::vector<TaskInfo>& list);
  void OnAddAcceptTaskList(const std::vector<TaskInfo>& list);
  void RemoveAcceptTask(int task_id);
  void SetTitle(int task_id, const std::string& title);
  void SetCurValue(int task_id, int target_index, int value);

  // A record is valid until the lists next change: whoever needs it longer keeps a copy.
  const std::map<int, TaskInfo>& GetTaskList() const { return task_list_; }
  // The tasks that the role can accept.
  const std::map<int, TaskInfo>& GetAcceptTaskList() const { return accept_task_list_; }
  // One of the role's, else one that it can accept, else null.
  const TaskInfo* GetTaskInfo(int task_id) const;
  const TaskInfo* GetMainTaskInfo() const;
  // The main task of the last list, or whichever task was added since.
  int GetCurTaskId() const { return task_id_; }

  // Complete or NotComplete. A task without a target, such as a talk, is never complete.
  static TaskState GetTaskState(const TaskInfo* task);
  TaskState GetTaskStateById(int task_id) const { return GetTaskState(GetTaskInfo(task_id)); }

  // How often a task has been run today, where a count is known. No message of the server brings one yet, so none is
  // known and every known task has runs left.
  struct TaskDoCount {
    int now_count = 0;
    int max_count = 0;
  };
  const TaskDoCount* GetTaskDoCount(int task_id) const;
  void SetTaskDoCount(int task_id, TaskDoCount count) { task_do_counts_[task_id] = count; }
  // Known, and not run out.
  static bool HasRunsLeft(int task_id);

  // --- The heaven-book task.

  struct TianShuTimes {
    int done = 0;
    int bought = 0;
  };

  void SetHadCompeleteTime(const SCGetHadCompeleteTime& times);
  TianShuTimes GetHadCompeleteNum() const { return tianshu_; }
  int GetRemianNum() const;
  // Its rewards for this role.
  static std::vector<Award> GetConfigDataItemData();
  // The item that a single reward costs.
  static int GetConsumeId();

 private:
  std::map<int, TaskInfo> task_list_;
  std::map<int, TaskInfo> accept_task_list_;
  int task_id_ = 0;
  TianShuTimes tianshu_;
  std::map<int, TaskDoCount> task_do_counts_;
};

}  // namespace tavo
