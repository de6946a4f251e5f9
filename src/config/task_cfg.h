// How the HUD shows and runs each task, and the rules of the heaven-book task.
#pragma once

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/task_record.h"

namespace tavo {

// A table keyed by task state, in which -1 serves every state that has no entry of its own.
template <class T>
struct ByTaskState {
  std::map<TaskState, T> entries;

  const T* For(TaskState state) const {
    auto it = entries.find(state);
    if (it == entries.end()) it = entries.find(TaskState::None);
    return it == entries.end() ? nullptr : &it->second;
  }
  void Read(TableReader& r) { r.Read(entries); }
};

// What a tap on a task does: the first of these that is set.
struct TaskCommand {
  bool guaji = false;
  std::optional<std::string> view_link;
  bool monster = false;
  bool npc = false;
  bool submit_task = false;
  std::optional<int> transfer;  // An NPC id.
  std::optional<int> fuben_id;

  std::optional<TaskNpc> other_npc;  // With `npc`: whom to talk to in place of the task's own.
  std::optional<int> view_index;
  Value record;  // As it is written; the view that opens is flushed with it under "param1".

  void Fields(TableReader& r);
};

struct TaskConfigRow {
  ByTaskState<std::string> txt_content;   // The tracker's first line: markup with placeholders such as <task_title>.
  ByTaskState<std::string> txt_content2;  // Its second line.
  ByTaskState<TaskCommand> touch_command;
  std::optional<int> showTipDesc;  // The number of the picture that shows when it is finished.
  std::optional<TaskCommand> finish_open_view;

  void Fields(TableReader& r);
};
inline constexpr ClientTable<std::map<int, TaskConfigRow>> TaskConfig{"task_cfg"};

// Where the tracker sends a role of some level for its equipment.
struct TaskEquipLevelRow {
  std::string desc_str;
  int open_lv = 0;
  int cs_id = 0;  // The NPC's teleport point.
  TaskNpc npc;

  void Fields(TableReader& r);
};
inline constexpr ClientTable<std::vector<TaskEquipLevelRow>> TaskEquipLevel{"task_equip_level_cfg"};

struct TianShuConfig {
  struct AwardRow {
    int circle = 0;
    int level = 0;
    std::vector<Award> awards;
    void Fields(TableReader& r) { r("circle", circle)("level", level)("awards", awards); }
  };
  struct Extra {
    Award award;
    void Fields(TableReader& r) { r("award", award); }
  };
  struct Mode {
    Consume consume;
    void Fields(TableReader& r);
  };

  int daylimit = 0;
  int maxBuyTimes = 0;
  std::vector<Consume> buyTmsCost;
  std::vector<AwardRow> AwardsTb;
  std::optional<Extra> extraAwards;
  std::vector<Mode> getAwardsType;  // Single, double, four-fold.

  // Those of the last row that the role has reached, then the extra one.
  std::vector<Award> AwardsFor(int level, int circle) const;

  void Fields(TableReader& r);
};
inline constexpr ServerTable<TianShuConfig> TianShuRenWuConfig{"task/TianShuRenWuConfig"};

}  // namespace tavo
