// Pictures of the item tip windows that show nothing until they are given an item.
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/tip/tip_ctrl.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

using enum ItemType;

constexpr int kSteelSword = 3;
constexpr int kIronSword = 4;
constexpr int kSmallExpBead = 6027;
constexpr int kPerfectLifeRune = 2618;

ItemDataWrapper Piece(int id) {
  static uint64_t series = 19000;
  return {.item_id = id, .num = 1, .type = ItemData::GetItemConfig(id).type, .series = ItemSeries{++series}};
}

// A sword, given the header that plays the effect of its special tip.
int EffectSword(int id = kIronSword) {
  ItemConfig config = ItemData::GetItemConfig(id);
  config.showQualityBg = 9;
  ItemData::Instance().AddVirtualItemConfig(config, id);
  return id;
}

// As the tip of a worn piece, which is compared with nothing.
GALLERY(EquipEffShowTip) {
  const ItemDataWrapper sword = Piece(EffectSword());
  EquipData::Instance().PutOnEquip(sword);
  TipCtrl::OpenItem(sword, EquipTip::FROM_BAG_EQUIP);
}

// The worn piece beside it takes the same kind of window, so it is given an effect too: the iron sword that the role
// wears on every page, and the steel sword that it has outgrown in the bag.
GALLERY(CompareEquipEffShowTip) {
  EffectSword();
  TipCtrl::OpenItem(Give(EffectSword(kSteelSword)), EquipTip::FROM_BAG);
}

// A rune of the tables, at level 2: its attributes, their power, the next level's and the essence lines are filled.
GALLERY(BattleLineTip) { TipCtrl::OpenItem({.item_id = kPerfectLifeRune, .num = 1, .durability = 2}); }

// An experience bead, partly filled, opens the tip with a part for its use.
GALLERY(ItemTip1) {
  TipCtrl::OpenItem(
      {.item_id = kSmallExpBead, .num = 1, .type = itHpPot, .durability = 350000, .durability_max = 1000000});
}

GALLERY(VIPLimit) {
  TipCtrl::HasVipPower(
      3, true, {.power_name = "远程仓库", .vip = 3, .scene_name = "龙城", .npc_name = "仓库管理员", .r_btn = "前往"});
}

}  // namespace
}  // namespace tavo
