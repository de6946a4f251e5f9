// The diamond task chain: the current stage and its small tasks' progress, the stage's rows, and the HUD icon.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/zs_task_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_0_feature.h"

namespace tavo {

namespace RemindName {
inline constexpr char ZsTask[] = "ZsTask";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char IsZsTaskAllGet[] = "IsZsTaskAllGet";
}  // namespace GameCondType

// A small task as the window shows it.
struct ZsTaskRow {
  int index = 0;  // From 1.
  int com_time = 0;
  int state = 0;  // 1 claimed.
  std::string task_title;
  std::string task_desc;
  std::optional<std::string> view_def;
  int npcid = 0;
  int all_time = 0;
  std::optional<Award> award;

  bool IsDone() const { return com_time >= all_time; }
};

class ZsTaskData : public BaseData, public Singleton<ZsTaskData> {
 public:
  static constexpr Event<> REWARD_STATE{"reward_state"};
  static constexpr const char* kSecondSingletonLog = "[ZsTaskData] Attemp to create a singleton twice !";

  // Tells the HUD about its icon and the conditions about the chain. A second object is reported and takes over.
  ZsTaskData();

  void SetTaskGiftData(const SCTaskGiftData& message);

  // The current stage, from 1; past the last once the chain is done.
  static int GetCurrentStage() { return Find() ? Find()->big_index_ : 1; }
  // The stage that the icon and the window show: the current one, or 1 once the chain is done.
  static int GetBigTaskIndex();
  static bool CheckIsZsTaskAllGet();
  static bool ZsTaskRewrdIsAllget() { return CheckIsZsTaskAllGet(); }
  // The rows of a stage, the current one by default; progress counts only on the current stage.
  static std::vector<ZsTaskRow> GetNowTaskData(std::optional<int> stage = {});
  static std::optional<int> GetStageEffect(int stage);
  // 1 while a row of the current stage is done and not claimed.
  static int GetRemindIcon();

 private:
  static int StageCount();

  int big_index_ = 1;
  std::vector<TaskGift> gift_list_;
};

}  // namespace tavo
