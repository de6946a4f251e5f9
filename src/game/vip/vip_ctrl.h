// The controller of the VIP grades: their requests, the VIP windows, and the stay in a VIP boss chapter's dungeon
// from its entry to its win or loss.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/vip/vip_data.h"

namespace tavo {

class VipView;
class VipBossView;
class VipBossWinView;
class VipTipView;
class TimeLeaveView;

class VipCtrl : public BaseController, public Singleton<VipCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[VipCtrl] Attemp to create a singleton twice !";
  VipCtrl();
  ~VipCtrl();

  // The info; then, off a cross server, the level-reward flags.
  static void GetAllVipInfo();
  static void SentVipInfoReq();
  static void SentVIPLevRewardsFlagReq();
  static void SentVipRewardsReq(int level);
  static void SentVipDayGiftReq(int level);
  static void SentEnterVIPSceneEarnTreasuerReq(int scene_type);
  static void SentSChallengeVipBoss();

  // While a chapter's stay runs, ends it at once (its expiry leaves the dungeon and opens the loss window) and
  // answers true.
  static bool EndVipBossTimer();
  bool InBossStay() const { return static_cast<bool>(boss_timer_); }
  // Ends a stay on the client's side: the timer, the overlay and the panel.
  void CancelTimer();

 private:
  struct Panel;
  struct PanelDeleter {
    void operator()(Panel* panel) const;
  };

  void OnSceneEnter(int scene_id, int fb_id);
  void OnBossTimeUp();
  void OnGuanInfo(const SCVipBossGuanInfo& message);
  void ShowPanel();

  VipData data_;
  std::unique_ptr<VipView> vip_view_;
  std::unique_ptr<VipBossView> boss_view_;
  std::unique_ptr<VipBossWinView> win_view_;
  std::unique_ptr<VipTipView> tip_view_;
  Handle boss_timer_;
  std::shared_ptr<TimeLeaveView> vip_boss_die_;
  std::unique_ptr<Panel, PanelDeleter> panel_;
};

}  // namespace tavo
