// The controller of the cross-server expedition: the arena's and the ice-fire battlefield's matchmaking, standings,
// results, tries, score boxes and week ranking, and the magic equipment; it owns their windows, the bar of the
// battles on the HUD and the magic equipment page of the role window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_arena_bar.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/cross_expedition/cross_expedition_views.h"

namespace tavo {

class CrossExpeditionView;
class CrossNoticeView;
class JJCYuanFuResultView;

class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();
  ~CrossExpeditionCtrl();

  // The bar of the arena and the ice-and-fire battlefield; null outside their scenes.
  static NodePtr GetArenaBar() { return Find() ? Find()->arena_bar_.GetNode() : nullptr; }

  // Match types 1 and 2 are the arena's buttons, 3 the ice-fire battlefield's.
  static void SendBattleMatchReq(int sport_type, int match_type);
  static void SendCancelBattleReq();
  static void SendBuyBattleTimeReq(int buy_type);
  static void SendWeekRankDataReq();
  // The score box, from 1.
  static void SendRewardJifenReq(int jifen_index);
  static void SendExchangeReq(int index);

  // 1 asks for the pill level, 2 raises it.
  static void SendMagicEquipDanReq(int index);
  // The slot from 0.
  static void SendMagicEquipSyntheticReq(int slot);
  static void SendMagicEquipMagicReq(int slot);

  // Shows or takes away the HUD's invitations to the two battles, as their periods open and close.
  static void JingJiIconShow();

 private:
  void OnJingjiRankData(const SCJingjiRankData& message);

  CrossExpeditionData data_;
  CrossExpeditionArenaBar arena_bar_;
  // Its page below the role info page.
  CrossExpeditionMagicEquipView magic_page_;
  std::unique_ptr<CrossExpeditionView> view_;
  std::unique_ptr<CrossNoticeView> notice_;
  std::unique_ptr<JJCYuanFuResultView> result_;
  Handle poll_;
};

}  // namespace tavo
