// The controller of cross-server play.
#pragma once

#include <cstdint>
#include <string>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/common/common_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo {

// What the preview of a cross-server boss's awards shows: the boss, and its owner for the rob button.
struct BossRewardData {
  int boss_id = 0;
  uint32_t asc_role_id = 0;
  std::string role_name;
};

// TODO(game/cross_server): switching to a cross server and back, on SCCrossServerAddress and SCReturnOriginalServer
// (protocol_225_cross_server.h); the sandbox answers CSJoinCrossServerReq with its second server.
class CrossServerCtrl : public BaseController, public Singleton<CrossServerCtrl> {
 public:
  // Tells the HUD's dungeon bar how to leave a cross server, and its heads of the kill-devil tokens and the bosses'
  // awards.
  CrossServerCtrl();

  // True, after telling the player so, on a cross server.
  static bool CrossServerPingbi() {
    if (IS_ON_CROSSSERVER) SysMsgCtrl::FloatingTopRightText(Language::Common::IsOnCrossserver);
    return IS_ON_CROSSSERVER;
  }
  // Leaves the cross server.
  static void SentQuitCrossServerReq() { Send(CSQuitCrossServerReq{}); }
  // Hands the data to the preview and opens it.
  static void OpenRewardView(int boss_id, uint32_t role_id, const std::string& role_name);
  // TODO(game/cross_server): the preview reads it, and forgets it when it closes.
  static const BossRewardData& GetRewardViewData() { return reward_view_data_; }
  // The boss has awards to preview (CrossBossAwards).
  static bool HasCrossBossAwards(int monster_id);

 private:
  static inline BossRewardData reward_view_data_;
};

}  // namespace tavo
