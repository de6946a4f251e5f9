// The controller of the guild.
#pragma once

#include <cstdint>
#include <string>
#include "protocolcommon/item_record.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

class GuildCtrl {
 public:
  // TODO(game/guild): send these four requests.
  static void InviteJoinGuildReq(const std::string& /*name*/) {}
  static void GuildExpelMember(uint32_t /*role_id*/) {}
  static void GuildLeaderYield(uint32_t /*role_id*/) {}
  static void GuildPositionChange(uint32_t /*role_id*/, SOCIAL_MASK_DEF /*post*/) {}

  // TODO(game/guild): the requests of the guild's storage; the item tip's put-in and exchange of them in
  // TipHub::Actions, the destroy in TipHub::Destroyers.
  static void MoveToGuildStorageFromBag(ItemSeries) {}
  static void MoveToBagFromGuildStorage(ItemSeries) {}
  static void SendOnKeyDestroyStorageEq(const std::vector<ItemDataWrapper>&) {}
};

}  // namespace tavo
