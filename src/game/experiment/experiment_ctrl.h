// The controller and the state of the trial window and of mining: the role's dig and counters, the slots of the ore
// cave, the robbery's duel and result, the timer that notices the end of a dig, and the dialogs that open by
// themselves.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/common/base_data.h"
#include "game/common/game_vo.h"
#include "game/common/hud_dig.h"

namespace tavo {

struct SCDigOreBaseInfo;
struct DigSlotRecord;

// The player that the role robs, as the duel shows them.
struct DigDuelRecord {
  double power = 0;
  int cloth = 0;
  int weapon = 0;  // 0 for none
  int sex = 0;
  int64_t HP = 0;
};

// What INTO_PK carries.
struct DigDuelEvent {
  DigDuelRecord info;
};

class ExperimentData : public BaseData, public Singleton<ExperimentData> {
 public:
  // After every base record, and when the running dig's time has run out.
  static constexpr Event<> INFO_CHANGE{"experiment_info_change"};
  // The server answered a robbery with the robbed player's record.
  static constexpr Event<DigDuelEvent> INTO_PK{"experiment_into_pk"};
  // A slot became free.
  static constexpr Event<int> SLOT_FREED{"experiment_slot_freed"};

  ExperimentData() = default;
  ~ExperimentData();

  // Empty before the first record.
  DigBaseInfo GetBaseInfo() const { return base_info_.value_or(DigBaseInfo()); }
  bool HasBaseInfo() const { return base_info_.has_value(); }
  // Replaced whole; the end of the dig is its start plus the table's time.
  void SetViewData(const SCDigOreBaseInfo& message);

  // The taken slots, by number from 1; a free slot has none.
  const std::map<int, DigOreShowVo>& GetDigSlotInfo() const { return dig_slots_; }
  const DigOreShowVo* GetDigSlotInfoByIndex(int slot) const;
  // Each change reaches the slot's show while the role is in the ore cave.
  void SetDigSlotData(const std::vector<DigSlotRecord>& table);
  void AddDigSlotData(const DigSlotRecord& record);
  void DelDigSlotData(int slot);
  int GetDiggerSex(int slot) const;

  // A dig was started and the server time is before its end.
  static bool IsDiging();
  // A dig was started and its end has passed: its award waits.
  static bool CheckCanLingquDigAward();
  // Digs are left today; false before the first record.
  static bool CanDig();
  // The seconds until the next dig comes back, 0 or less once it has; nothing before the first record.
  static std::optional<double> IsResuming();
  // Mining lights no red dot.
  static int GetRewardRemind() { return 0; }

  // TODO(game/experiment): the scene of the first chapter of TrialConfig.
  static std::optional<int> GetFirstTrialSceneId() { return std::nullopt; }
  // TODO(game/experiment): the trial's reminder count.
  static int GetRemindNum() { return 0; }

 private:
  static DigOreShowVo ToVo(const DigSlotRecord& record);
  // Copies the slot's record into its show in the ore cave, or frees the show.
  static void MirrorSlot(int slot, const DigOreShowVo* record);

  std::optional<DigBaseInfo> base_info_;
  std::map<int, DigOreShowVo> dig_slots_;
};

class ExperimentView;
class DigOreView;
class DigOreAccountView;
class DigOreAwardView;
class DigOreRobView;
class DigOreRobAwardView;
class SceneModal;

class ExperimentCtrl : public BaseController, public Singleton<ExperimentCtrl> {
 public:
  ExperimentCtrl();
  ~ExperimentCtrl();

  // Opens the award dialog of the finished dig when its award waits and the mining page is open or the role is in
  // the ore cave, and says whether it did.
  static bool IsNeedOpenAwardView();
  static bool CheckCanLingquDigAward() { return ExperimentData::CheckCanLingquDigAward(); }
  // Whether the robbery's duel is being shown.
  static bool IsInPk();
  static void SendExperimentOptReq(int opt_type, int opt_idx = 0);

  // The free slot that the role reached while an award waited; the hiring dialog opens on it after the claim.
  void SetCurrDigInfo(const DigOreShowVo& slot) { curr_dig_info_ = slot; }
  const std::optional<DigOreShowVo>& GetCurrDigInfo() const { return curr_dig_info_; }
  // Opens the hiring dialog on the remembered slot and forgets it.
  static void CheckNeedOpenDigAcountView();
  // Opens the hiring dialog on a slot.
  void OpenAccount(const DigOreShowVo& slot);
  // Opens the rob dialog on another player's slot.
  void OpenRob(const DigOreShowVo& slot);

  void FlushDigAwardTimer();
  void DeleteDigAwardTimer() { award_timer_ = {}; }

  DigOreRobView& RobView() { return *rob_view_; }
  DigOreAwardView& AwardView() { return *award_view_; }
  DigOreRobAwardView& RobAwardView() { return *rob_award_view_; }
  DigOreAccountView& AccountView() { return *account_view_; }
  // The duel, made on the first robbery and kept.
  SceneModal& GetSceneModal();

 private:
  void OnDigOreBaseInfo(const SCDigOreBaseInfo& message);
  void OnDigOreFireInfo(const DigDuelRecord& record);
  void OnDigOreFireSuccesInfo(int quality_idx, int rate);
  void CheckDigEnd();
  // The award dialog on the waiting grade, where it should open.
  bool OpenAwardWhereShown(int grade);

  ExperimentData data_;
  std::unique_ptr<ExperimentView> view_;
  std::unique_ptr<DigOreView> dig_ore_page_;
  std::unique_ptr<DigOreAccountView> account_view_;
  std::unique_ptr<DigOreRobView> rob_view_;
  std::unique_ptr<DigOreAwardView> award_view_;
  std::unique_ptr<DigOreRobAwardView> rob_award_view_;
  std::unique_ptr<SceneModal> scene_modal_;
  std::optional<DigOreShowVo> curr_dig_info_;
  Handle award_timer_;
};

}  // namespace tavo
