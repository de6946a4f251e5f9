// The controller of cross-server play: the switch to a cross server and the way home, the messages of the cross
// bosses, the six-world battle and the flop cards, and the guard of features closed on a cross server.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/common/common_strings.h"
#include "game/common/cross_tip_strings.h"
#include "game/cross_server/cross_scene_counts.h"
#include "game/cross_server/cross_server_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo {

class Alert;
class CrossBossView;
class BossRewardPreviewView;
class CrossBattleView;
class CrossServerView;
class TrailerView;

// What the preview of a cross-server boss's awards shows: the boss, and its owner for the rob button.
struct BossRewardData {
  int boss_id = 0;
  uint32_t asc_role_id = 0;  // 0 when nobody owns it
  std::string role_name;
};

class CrossServerCtrl : public BaseController, public Singleton<CrossServerCtrl> {
 public:
  // Tells the HUD's dungeon bar how to leave a cross server, and its heads of the kill-devil tokens and the bosses'
  // awards.
  CrossServerCtrl();
  ~CrossServerCtrl();

  // True, after telling the player so, on a cross server.
  static bool CrossServerPingbi() {
    if (IS_ON_CROSSSERVER) SysMsgCtrl::FloatingTopRightText(Language::Common::OnCrossServerTip);
    return IS_ON_CROSSSERVER;
  }
  // Asks to go over to a cross server; the answer is its address.
  static void SentJoinCrossServerReq(int cross_server_type, int entrance_index);
  // Leaves the cross server; the server answers with the way home.
  static void SentQuitCrossServerReq() { Send(CSQuitCrossServerReq{}); }
  // Before a restart onto another server: out of the team, every view closed, the role standing.
  static void CrossBeforePrepare();
  // Writes the way home into the data cache: the home ids become the server to log in to. False, with nothing
  // written, when no switch left the home ids behind.
  static bool WriteWayHome();

  // Hands the data to the preview and opens it.
  static void OpenRewardView(int boss_id, uint32_t role_id, const std::string& role_name);
  static const BossRewardData& GetRewardViewData() { return reward_view_data_; }
  static void ForgetRewardViewData() { reward_view_data_ = {}; }
  // The boss has awards to preview (CrossBossAwards).
  static bool HasCrossBossAwards(int monster_id);

  // The six-world battle: the purchase prompt of devil-slaying value, and the entrances' state.
  void BuyTumo();
  static void SendCrossServerEntranceStateReq() { Send(CSCrossServerEntranceStateReq{}); }
  // The entrances' state that answers the request; no page reads it yet.
  void OnCrossServerEntrnceState(int entrance_state) { data_.SetEntranceState(entrance_state); }
  // opt_type 1 turns the card at brand_index, 2 ends the deal (and names no card).
  static void SentCrossTurnBrandReq(int opt_type, int brand_index = 0) {
    Send(CSCrossTurnBrandReq{.opt_type = opt_type, .brand_index = opt_type == 1 ? brand_index : 0});
  }
  // opt_type 2 with opt_type2 1 upgrades or activates the accessory at that position, with 2 forges a star.
  static void SentCrossEqInfoReq(int opt_type, std::optional<int> eq_pos = {}, std::optional<int> opt_type2 = {});
  static void SendCrossServerCopyDataReq(int copy_id) { Send(CSCrossCopyBossesReq{.copy_id = copy_id}); }
  static void SendMergeCrossBossReq(int boss_id) { Send(CSGoToMergeCrossBoss{.boss_id = boss_id}); }
  static void SendMergeCrossBossInfoReq(int type) { Send(CSMergeCrossBossReq{.type = type}); }

  CrossServerData& Data() { return data_; }

 private:
  void OnCrossServerAddress(const SCCrossServerAddress& message);
  void OnReturnOriginalServer();
  void OnNeedValSceneInfo(const SCNeedValSceneInfo& message);
  void OnCrossServerCopyData(const SCCrossCopyBosses& message);
  void OnCrossBrandInfo(const SCCrossBrandInfo& message);
  void OnCrossEquipInfo(const SCCrossEquipInfo& message);
  void OnCrossBossSceneCount(const SCCrossBossSceneCount& message);
  void RecvMainRoleInfo();
  void OnCombinedDayChange();
  void OnDisconnected();

  CrossServerData data_;
  FireVisionData fire_vision_;
  DragonSoulData dragon_soul_;
  BeastPalaceData beast_palace_;
  RebirthHellData rebirth_hell_;
  std::unique_ptr<CrossBossView> boss_view_;
  std::unique_ptr<BossRewardPreviewView> boss_reward_view_;
  std::unique_ptr<CrossBattleView> battle_view_;
  std::unique_ptr<CrossServerView> notice_view_;
  std::unique_ptr<TrailerView> trailer_view_;
  std::unique_ptr<Alert> buy_tumo_alert_;
  static inline BossRewardData reward_view_data_;
};

}  // namespace tavo
