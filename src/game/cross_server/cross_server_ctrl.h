// The controller of cross-server play.
#pragma once

#include "game/common/common_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "platform/platform.h"

namespace tavo {

// TODO(game/cross_server): switching to a cross server and back.
class CrossServerCtrl {
 public:
  // True, after telling the player so, on a cross server.
  static bool CrossServerPingbi() {
    if (IS_ON_CROSSSERVER) SysMsgCtrl::FloatingTopRightText(Language::Common::IsOnCrossserver);
    return IS_ON_CROSSSERVER;
  }
};

}  // namespace tavo
