// The controller of cross-server play.
#pragma once

#include <cstdint>
#include <string>

#include "game/common/common_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo {

// TODO(game/cross_server): switching to a cross server and back.
class CrossServerCtrl {
 public:
  // True, after telling the player so, on a cross server.
  static bool CrossServerPingbi() {
    if (IS_ON_CROSSSERVER) SysMsgCtrl::FloatingTopRightText(Language::Common::IsOnCrossserver);
    return IS_ON_CROSSSERVER;
  }
  // Leaves the cross server.
  static void SentQuitCrossServerReq() { Send(CSQuitCrossServerReq{}); }
  // TODO(game/cross_server): the cross-server boss's rewards, with its owner for the rob button.
  static void OpenRewardView(int /*boss_id*/, uint32_t /*role_id*/, const std::string& /*role_name*/) {}
  // TODO(game/cross_server): whether the boss has cross-server rewards to preview (CrossBossAwards).
  static bool HasCrossBossAwards(int /*monster_id*/) { return false; }
};

}  // namespace tavo
