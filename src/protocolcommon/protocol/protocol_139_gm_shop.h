// The GM shop: what a player of a GM level has bought of its goods. The game server fixes this pair of system 139.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// 1 asks the shop's data; 2 buys the goods `gm_id`.
struct CSGmShopReq : Protocol<CSGmShopReq, 139, 229> {
  int gm_type = 1;
  int gm_id = 0;
  void Fields(auto& wire) { wire(U8(gm_type), U16(gm_id)); }
};

struct GmShopBought {
  int good_id = 0;
  int count = 0;
  void Fields(auto& wire) { wire(U16(good_id), U16(count)); }
  bool operator==(const GmShopBought&) const = default;
};

// The player's GM level and the goods bought so far.
struct SCGmShopData : Protocol<SCGmShopData, 139, 229> {
  int gm_lv = 0;
  std::vector<GmShopBought> shop_data;
  void Fields(auto& wire) { wire(U8(gm_lv), Counted<uint16_t>(shop_data)); }
};

// The activity controller and the GM shop know the pair by its numbers; the catalog and the logs by what it carries.
using CS_139_229 = CSGmShopReq;
using SC_139_229 = SCGmShopData;

}  // namespace tavo
