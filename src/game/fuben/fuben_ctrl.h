// The dungeon service: entering and leaving dungeons, their start, finish and reward messages, the entry records, the
// boss called into a dungeon and the guild's forbidden area; and the controller of team dungeons.
#pragma once

#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben_mutil/fuben_mutil_ctrl.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {

struct CountdownView;
class HhjdTeamView;
class FbJySceneTip;
class TafangOptView;

class FubenCtrl : public BaseController, public Singleton<FubenCtrl> {
 public:
  FubenCtrl();
  ~FubenCtrl();

  // Holds what follows a visit of the guild's forbidden area through both its scenes. Null ends it.
  void KeepHhjdWatch(std::shared_ptr<void> watch) { hhjd_watch_ = std::move(watch); }
  static FubenData& Data() { return Instance().data_; }

  // With fewer than 20 free bag cells, offers the recycling instead.
  static void EnterFubenReq(int fuben_id = 0);
  // Whether the bag has the 20 free cells that an entry or a sweep needs; when not, it offers the recycling.
  static bool EnsureBagRoom();
  // The free bag cells that an entry of that kind (1 or 2) needs; none for no kind.
  static std::optional<bool> CanEnterFuben(std::optional<int> kind, bool show_message);
  // Asks for the entry records; their answer fires FubenData::BOSS_ENTER_TIMES.
  static void GetFubenEnterInfo() { Send(CSFubenEnterInfoReq{}); }
  // Drops still flying to the role are picked up first, in the map they lie in.
  static void OutFubenReq(int fuben_id = 0);
  static void RecFubenReward(int reward_type = 1) { Send(CSRecFubenReward{.reward_type = reward_type}); }
  static void RecMaterialFubenReward(int reward_type = 1, int fuben_index = 0) {
    Send(CSRecMaterialFubenReward{.reward_type = reward_type, .fuben_index = fuben_index});
  }
  static void TafangStartReq() { Send(CSTafangStartReq{}); }
  // The leader starts the team dungeon.
  static void StartHhjdReq() { Send(CSStartHhjdReq{}); }

  // The experience dungeon's requests: fight a floor, sweep one, claim the last run's reward at a multiple.
  static void SendEnterJiYanFuben(int floor) { Send(CSReqEnterJiYanFuben{.foor_level = floor}); }
  static void SendSweepJIYanFuben(int floor) { Send(CSSweepJIYanFuben{.foor_level = floor}); }
  static void SendGetJinYanFuben(int times) { Send(CSGetJiYanReWard{.get_index = times}); }

  // The experience panel's start, progress and end, for the dungeons of FbJySceneTip::TOP_TIP_FUBEN only.
  static void OnTopTipEnter(int fuben_id);
  static void OnTopTipFlush(int fuben_id, int monster);
  static void OnTopTipExit(int fuben_id);

  // Shows or hides the tower-defence dungeon's panel.
  static void OpenTafangPanel(bool shown);
  TafangOptView* GetTafangPanel() const { return tafang_view_.get(); }

  // Forgets the dungeon, for the task tracker.
  void CloseTaskFollow();
  // A team of the forbidden area changed: the task tracker shows it again.
  void SetTaskFollow();

 private:
  void OnEnterFubenInit(const SCEnterFubenInit& message);
  void OnFinishFuBen(const SCFinishFuBen& message);
  void OnRecFuBenRewardRes(const SCRecFuBenRewardRes& message);
  void OnHhjdFbInfo(const SCHhjdFbInfo& message);
  void OnLianyuFuBenData(const SCLianyuFubenData& message);
  void ResetKills();
  void ShowStrengthCountdown();
  void LookForHhjdTeam();
  void EndAutoBattleWhenPicked(int fuben_id);

  FubenData data_;
  std::unique_ptr<HhjdTeamView> hhjd_team_view_;
  std::unique_ptr<FbJySceneTip> fb_jy_scene_tip_view_;
  std::unique_ptr<TafangOptView> tafang_view_;
  std::shared_ptr<void> hhjd_watch_;
  std::shared_ptr<CountdownView> strength_countdown_;
  HandleSet hhjd_lookups_;
  Handle leave_after_reward_;
  Handle end_auto_battle_;
  bool folded_hud_ = false;  // a dungeon folded the HUD's icon rows, which come back in a common scene
  int had_buy_num_ = 0;      // the most purgatory buys seen; a report that raises it answers a buy
};

}  // namespace tavo
