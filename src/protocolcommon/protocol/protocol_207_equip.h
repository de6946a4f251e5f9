// The equipment that the main role wears. A piece is put on with CSFitOutEquipReq.
#pragma once

#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct SCEquipList : Protocol<SCEquipList, 207, 1> {
  std::vector<ItemDataWrapper> equip_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(equip_list)); }
};

// A piece was put on.
struct SCOneEquip : Protocol<SCOneEquip, 207, 2> {
  ItemDataWrapper equip;
  void Fields(auto& wire) { wire(equip); }
};

struct SCDelOneEquip : Protocol<SCDelOneEquip, 207, 3> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct SCTakeOffOneEquip : Protocol<SCTakeOffOneEquip, 207, 4> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSGetOwnEquipInfo : Protocol<CSGetOwnEquipInfo, 207, 1> {};

struct CSTakeOffEquip : Protocol<CSTakeOffEquip, 207, 2> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

}  // namespace tavo
