// The controller and the state of the trial window, of the trial and of mining: the role's dig and counters, the slots
// of the ore cave, the robbery's duel and result, the timer that notices the end of a dig; the trial's record, its
// numbering of floors, its requests and the run of one attempt; and the dialogs that open by themselves.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/trial_cfg.h"
#include "game/common/base_controller.h"
#include "game/common/base_data.h"
#include "game/common/game_vo.h"
#include "game/common/hud_dig.h"

namespace tavo {

struct SCDigOreBaseInfo;
struct DigSlotRecord;
struct SCTrialData;
struct AttrChange;
class TimeLeaveView;

namespace RemindName {
// Mining's, which never lights.
inline constexpr char Experiment[] = "Experiment";
// An extra award of a cleared trial floor waits.
inline constexpr char TrialAward[] = "TrialAward";
}  // namespace RemindName

// The role's trial as the server last sent it; empty before the first record.
struct TrialRecord {
  std::optional<int> guan_num;        // floors cleared as the server counts them
  std::optional<int> add_awards_tag;  // the floor up to which extra awards are settled
  int64_t initial_hang_up_time = 0;
  int64_t all_hang_up_times = 0;  // seconds of practice time accumulated
  std::vector<int64_t> awards;    // the money, then the three items

  int GuanNum() const { return guan_num.value_or(0); }
  // Nothing is claimable before the first record.
  int AddAwardsTag() const { return add_awards_tag.value_or(100000); }
  // Entry i from 1; 0 when absent.
  int64_t Earning(int i) const { return i >= 1 && i <= std::ssize(awards) ? awards[static_cast<size_t>(i - 1)] : 0; }
};

// A floor of the chapter page's list: its index and a copy of its row, none past the last row.
struct TrialFloorEntry {
  int guan_index = 0;
  std::optional<TrialTable::Floor> cfg;
};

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
  static constexpr const char* kSecondSingletonLog = "[ExperimentData] attempt to create singleton twice!";
  // After every base record, and when the running dig's time has run out.
  static constexpr Event<> INFO_CHANGE{"experiment_info_change"};
  // The server answered a robbery with the robbed player's record.
  static constexpr Event<DigDuelEvent> INTO_PK{"experiment_into_pk"};
  // A slot became free.
  static constexpr Event<int> SLOT_FREED{"experiment_slot_freed"};

  // Counts the trial's reminder.
  ExperimentData();
  ~ExperimentData();

  // Empty before the first record.
  DigBaseInfo GetBaseInfo() const { return base_info_.value_or(DigBaseInfo()); }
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

  // --- The trial
  static constexpr Event<const TrialRecord&> TRIAL_DATA_CHANGE{"trial_data_change"};

  // The scene of the first floor; none without a table.
  static std::optional<int> GetFirstTrialSceneId();
  // 1 while an extra award is claimable.
  static int GetRemindNum();
  // The floors cleared: the main role's ACTOR_SOUL2.
  static int GetProgress();
  const TrialRecord& GetTrialData() const { return trial_data_; }
  // Replaces the record, tells the pages, recounts the reminder at once and fires BABEL_EVENET::DATA_CHANGE.
  void SetTrialData(const SCTrialData& message);
  // The first floor from add_awards_tag + 1 up to guan_num whose row has an extra award.
  static std::optional<int> FindAddAwardIndex(const TrialRecord& record);
  // (section, floor within it) of a floor; the progress by default. Floor 0 is section 1, its last floor.
  static std::pair<int, int> GetSectionAndFloor(std::optional<int> floor = {});
  // (section within its difficulty, difficulty) of a section; the progress's section by default.
  static std::pair<int, int> GetSectionAndDifficult(std::optional<int> section = {});
  // The section that the chapter page lists: the one that holds the floor above the progress, or the last once the
  // ladder is complete. No entry for a floor without a row.
  static std::vector<TrialFloorEntry> GetCurTrialFloorList();
  static std::vector<TrialFloorEntry> FloorListOf(int progress, const TrialTable& table);

 private:
  static DigOreShowVo ToVo(const DigSlotRecord& record);
  // Copies the slot's record into its show in the ore cave, or frees the show.
  static void MirrorSlot(int slot, const DigOreShowVo* record);

  std::optional<DigBaseInfo> base_info_;
  std::map<int, DigOreShowVo> dig_slots_;
  TrialRecord trial_data_;
};

class ExperimentView;
class DigOreView;
class DigOreAccountView;
class DigOreAwardView;
class DigOreRobView;
class DigOreRobAwardView;
class SceneModal;
class TrialView;
class TrialChildView;
class TrialWorldView;
class TrialInfoView;
class TrialAddAwardsView;
class TrialWinView;
class TrialLoseView;
class TrialTipView;
class YongZheVipView;
class Node;
// The side panel of a trial attempt; removed from the HUD when dropped.
struct TrialFubenPanel;
struct TrialFubenPanelDeleter {
  void operator()(TrialFubenPanel* panel) const;
};
using TrialFubenPanelPtr = std::unique_ptr<TrialFubenPanel, TrialFubenPanelDeleter>;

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

  DigOreAwardView& AwardView() { return *award_view_; }
  DigOreRobAwardView& RobAwardView() { return *rob_award_view_; }
  DigOreAccountView& AccountView() { return *account_view_; }
  // The duel, made on the first robbery and kept.
  SceneModal& GetSceneModal();

  // --- The trial
  static void SendTrialDataReq();
  static void SendChallengeTrialReq();
  static void SendReceiveTrialAwardsReq();
  static void SendReceiveTrialAddAwardsReq(int floor);
  // Hand a floor to its dialog and open it.
  void OpenTrialInfoView(const TrialFloorEntry& entry);
  void OpenTrialAddAwardsView(const TrialFloorEntry& entry);
  // Builds the side panel of an attempt under the parent; null without its layout.
  static TrialFubenPanelPtr CreateTrialFuBenInfo(const std::shared_ptr<Node>& parent);
  void InitTrialFuBenInfo();
  // The countdown at the top right; none for 0 seconds.
  void OnTrialDie(double seconds);
  // Stops the attempt's loss timer and its countdown.
  void CancelTimer();
  // Whether an attempt is being timed, and whether its side panel shows.
  bool InTrialAttempt() const { return static_cast<bool>(trial_timer_); }
  bool TrialPanelShown() const;
  bool WatchingTrial() const { return watching_trial_; }

 private:
  void OnDigOreBaseInfo(const SCDigOreBaseInfo& message);
  void OnDigOreFireInfo(const DigDuelRecord& record);
  void OnDigOreFireSuccesInfo(int quality_idx, int rate);
  void CheckDigEnd();
  // The award dialog on the waiting grade, where it should open.
  bool OpenAwardWhereShown(int grade);
  void OnTrialData(const SCTrialData& message);
  void OnGameCondChange(const std::string& name, bool value);
  void OnRoleAttrChange(const AttrChange& change);
  void OnSceneLoadingStateEnter(int scene_id, int scene_type, int fb_id);
  void OnSceneChangeComplete();
  void OnViewColose();
  void OnTrialTimeOut();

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

  std::unique_ptr<TrialView> trial_page_;
  std::unique_ptr<TrialChildView> trial_child_;
  std::unique_ptr<TrialWorldView> trial_world_;
  std::unique_ptr<YongZheVipView> yongzhe_;
  std::unique_ptr<TrialInfoView> trial_info_view_;
  std::unique_ptr<TrialAddAwardsView> trial_add_awards_view_;
  std::unique_ptr<TrialWinView> trial_win_view_;
  std::unique_ptr<TrialLoseView> trial_lose_view_;
  std::unique_ptr<TrialTipView> trial_tip_view_;
  bool can_open_trial_tip_ = true;
  bool watching_trial_ = false;
  HandleRef game_cond_change_;
  Handle trial_timer_;
  std::shared_ptr<TimeLeaveView> trial_die_;
  TrialFubenPanelPtr trial_fuben_info_;
  bool folded_hud_ = false;  // the floor folded the HUD's icon rows, which come back as the role leaves
};

}  // namespace tavo
