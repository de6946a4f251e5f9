// The windows that are built from parts, and the choice among them for an item.
#pragma once

#include "game/tip/base_tip.h"

namespace tavo {

class ItemTips {
 public:
  ItemTips();

  void OpenEquipTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params);
  void OpenItemTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params);
  void OpenBattleLineTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params);

 private:
  BaseTip equip_tip_;
  BaseTip equip_eff_show_tip_;
  BaseTip compare_equip_tip_;
  BaseTip compare_equip_eff_show_tip_;
  BaseTip item_tips_;
  BaseTip item_tips1_;  // With attributes.
  BaseTip battle_line_item_tip_;
};

}  // namespace tavo
