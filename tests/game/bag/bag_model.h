// The bag's model over a stand-in connection, with the modules that it calls on and no screen: the fixture of the
// tests of the model and of its order file.
#pragma once

#include "agent/dev/dev_adapter.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_data.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "tests/support/item_models.h"
#include "tests/support/test_net.h"

namespace tavo {

struct BagModel : ItemModels {
  // The whole bag, as at login.
  void Fill(std::vector<ItemDataWrapper> stacks) { net.Deliver(SCRoleBagItemList{.item_list = std::move(stacks)}); }

  // The series in each cell up to the bound, 0 for an empty one.
  std::vector<uint64_t> Cells(BagData::BagType tab) const {
    const BagGrid& grid = bag.GetBagInfoList(tab);
    std::vector<uint64_t> cells(grid.max_index() + 1);
    for (const auto& [cell, stack] : grid.item_list()) cells.at(cell) = stack->series.value;
    return cells;
  }

  TestNet net;
  DevAdapter agent;
  FeatureTables features;
  GameCondMgr conds;
  ViewManager views;
  RemindManager reminds;
  EquipData equips;
  BagCtrl ctrl;
  BagData& bag = BagData::Instance();
};

}  // namespace tavo
