// Pictures of the item tip windows that show nothing until they are given an item.
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/tip/tip_ctrl.h"
#include "tests/gallery/gallery.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

using enum ItemType;

constexpr int kSteelSword = 3;
constexpr int kIronSword = 4;
constexpr int kSmallExpBead = 6027;
constexpr int kPerfectLifeRune = 2618;

// A sword, given the header that plays the effect of its special tip.
int EffectSword(int id = kIronSword) {
  ItemConfig config = ItemData::GetItemConfig(id);
  config.showQualityBg = 9;
  ItemData::Instance().AddVirtualItemConfig(config, id);
  return id;
}

// As the tip of a worn piece, which is compared with nothing: the iron sword that the role wears on every page, with
// the appraisal of the set-up. The walk's press of 卸下 puts it in the bag until the role is put back.
GALLERY(EquipEffShowTip) {
  EffectSword();
  ItemRef sword = EquipData::Instance().GetEquipDataBySolt(EquipSlot::itWeaponPos);
  if (!sword) sword = BagData::Instance().GetOneItem(kIronSword);
  ASSERT_TRUE(sword) << "the role has no iron sword";
  TipCtrl::OpenItem(*sword, EquipTip::FROM_BAG_EQUIP);
}

// One sword, one state: the worn sword's own tip shows the two soul stones that it holds on every page and, below
// them, the appraisal that its compare tip shows.
TEST_F(GalleryEquipEffShowTip, ShowsTheSwordThatTheRoleWears) {
  Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("宝石镶嵌"));
  EXPECT_THAT(Texts(), Has("5级物攻魂石"));
  // Dragged down its attributes, as a player does, half a view at a time.
  const auto attributes = std::dynamic_pointer_cast<XScrollView>(Find("scroll_attrs"));
  ASSERT_TRUE(attributes);
  const float view = attributes->getContentSize().height;
  bool shown = false;
  for (float y = view - attributes->getInnerContainerSize().height; y <= 0 && !shown; y += view / 2) {
    attributes->jumpToPosition({attributes->getInnerPosition().x, y});
    Frame();
    shown = Shows("鉴定属性");
  }
  EXPECT_TRUE(shown);
}

// The worn piece beside it takes the same kind of window, so it is given an effect too: the iron sword that the role
// wears on every page, and the steel sword that it has outgrown in the bag.
GALLERY(CompareEquipEffShowTip) {
  EffectSword();
  TipCtrl::OpenItem(Give(EffectSword(kSteelSword)), EquipTip::FROM_BAG);
}

// A rune of the tables, at level 2: its attributes, their power, the next level's and the essence lines are filled.
GALLERY(BattleLineTip) { TipCtrl::OpenItem({.item_id = kPerfectLifeRune, .num = 1, .durability = 2}); }

// An experience bead opens the tip with a part for its use: the full bead that the bead's own window uses.
GALLERY(ItemTip1) {
  TipCtrl::OpenItem(
      {.item_id = kSmallExpBead, .num = 1, .type = itHpPot, .durability = 1000000, .durability_max = 1000000});
}

GALLERY(VIPLimit) {
  TipCtrl::HasVipPower(
      3, true, {.power_name = "远程仓库", .vip = 3, .scene_name = "龙城", .npc_name = "仓库管理员", .r_btn = "前往"});
}

}  // namespace
}  // namespace tavo
