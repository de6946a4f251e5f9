// The controller of the guild.
#pragma once

#include <cstdint>
#include <string>
#include "protocolcommon/role_enums.h"

namespace tavo {

class GuildCtrl {
 public:
  // TODO(game/guild): send these four requests.
  static void InviteJoinGuildReq(const std::string& /*name*/) {}
  static void GuildExpelMember(uint32_t /*role_id*/) {}
  static void GuildLeaderYield(uint32_t /*role_id*/) {}
  static void GuildPositionChange(uint32_t /*role_id*/, SOCIAL_MASK_DEF /*post*/) {}
};

}  // namespace tavo
