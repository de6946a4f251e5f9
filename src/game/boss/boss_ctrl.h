// The bosses' messages and requests, and the refresh-reminder window.
#pragma once

#include <memory>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class AwardPreviewView;
class BossRefreshRemindView;
class HurtRankView;
class LuckyBossView;
struct RareBossRankAwards;

class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  BossCtrl();
  ~BossCtrl();

  // Asks to be moved to the boss. The caller has checked the entry conditions and the price.
  static void CSChuanSongBossScene(int boss_type, int boss_id, int scene_id = 0);
  static void SetOneTypeBossRemindFlag(int type, uint64_t value);
  // Opens the refresh-reminder window on the bosses of that kind.
  static void OpenRefreshRemind(int boss_type);
  // Opens the rank rewards of a world boss.
  static void OpenAwardPreview(const RareBossRankAwards& awards);

  static void SentMoyuBoss(int buy_type = 0) { Send(CSMoyuBossBuyReq{.buy_type = buy_type}); }
  static void SentOnlineCount(int boss_type) { Send(CSBossOnlineCountReq{.boss_type = boss_type}); }
  // 4 asks for the experience boss's record, 1 challenges the next layer, 2 enters the layer `value`.
  static void SentJinyanBoss(int index, int value = 0) { Send(CSJinyanBossReq{.index = index, .value = value}); }
  static void SendSceneLeftTime() { Send(CSBossSceneLeftTimeReq{}); }
  static void SendWorldBoss(int boss_type, int boss_index) {
    Send(CSWorldBossTeleportReq{.boss_type = boss_type, .boss_index = boss_index});
  }

 private:
  // Asks for the experience boss once the role has its circle.
  void RecvMainInfoCallBack();
  // The HUD's lists of bosses, scene times and rankings (boss_hud.cpp).
  void RegisterHud();

  BossData data_;
  std::unique_ptr<BossRefreshRemindView> remind_view_;
  std::unique_ptr<AwardPreviewView> award_preview_;
  std::unique_ptr<HurtRankView> hurt_rank_;
  std::unique_ptr<LuckyBossView> lucky_boss_;
  Handle circle_watch_;
};

}  // namespace tavo
