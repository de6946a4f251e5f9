// The requests about friends, enemies and the blacklist.
#pragma once

#include <cstdint>
#include <string>
#include "game/society/society_enums.h"

namespace tavo {

class SocietyCtrl {
 public:
  // TODO(game/society): send CSAddOrDelSomeOne.
  static void AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE, SOCIETY_RELATION_TYPE, uint32_t /*role_id*/,
                                     const std::string& /*name*/) {}
  // TODO(game/society): send CSTracePlayer.
  static void TraceOtherPlayerReq(const std::string& /*name*/) {}
};

}  // namespace tavo
