// The daily dungeons' controller: the material dungeons' requests and records, the purgatory's operations and its
// leave countdown, the experience dungeon's bought entries, and the dungeon window.
#pragma once

#include <memory>
#include <vector>

#include "config/award.h"
#include "game/common/base_controller.h"
#include "game/dungeon/dungeon_data.h"

namespace tavo {

class DungeonView;
class SweepResultView;
class LianYuGuideShowTipView;
class LianYuRewardView;
class ExpShowTipView;
class ExpGetRewardView;
class TimeLeaveView;

class DungeonCtrl : public BaseController, public Singleton<DungeonCtrl> {
 public:
  // The material dungeons' request: 2 sweeps, 3 asks for the records, 4 collects.
  enum EnterType { Sweep = 2, AskInfo = 3, Collect = 4 };

  DungeonCtrl();
  ~DungeonCtrl();

  static void EnterFubenReq(int enter_type, int static_id = 0, int tier = 0, int rew_type = 0);
  // Claims the experience dungeon's reward in the chosen way.
  static void ExpFubenAwardReq(int index);
  static void SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE operate, int reward_index = 0);
  static void SendBuyExpFubenTimeReq();

  // Hands the sweep result window its awards and opens it.
  void SweepResultOpen(std::vector<Award> awards, std::optional<int> scene_id);
  // The purgatory's leave countdown.
  void ShowTipsShow(double seconds);
  void CancelTimer();
  static void SetViewDefaultChild(const std::string& child);

 private:
  void OnCailiaoInfoBack(const SCCailiaoFubenInfo& message);
  void OnOneKeyFubenResult(const SCFubenOneKeyCpltResult& message);

  DungeonData data_;
  std::unique_ptr<DungeonView> view_;
  std::unique_ptr<SweepResultView> sweep_result_;
  std::unique_ptr<LianYuGuideShowTipView> lianyu_guide_;
  std::unique_ptr<LianYuRewardView> lianyu_reward_;
  std::unique_ptr<ExpShowTipView> exp_tip_;
  std::unique_ptr<ExpGetRewardView> exp_reward_;
  std::shared_ptr<TimeLeaveView> leave_countdown_;
  Handle ask_timer_;
};

}  // namespace tavo
