/*
 * Turns an item and the place its tip was opened from into an ordered list of handles. The four
 * public functions first settle the cases that get no buttons, then answer for the places they
 * treat in their own way, and pass the rest to shared tables that end in InContainer. A rule is
 * written as a list of optional handles, from which Offer keeps those that hold. Nothing is stored
 * here, but bag, role, clock and hub are read afresh, so the same item may get another list at the
 * next call.
 */
#include "game/tip/tip_buttons.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo::TipButtons {
namespace {

using enum EquipTip;
using enum ItemType;
using enum TipHandle;
using TipHub::TipAsk;

// Stands for a button that is not offered, so that a rule reads as one list.
using Maybe = std::optional<TipHandle>;

Maybe If(bool offered, TipHandle handle) { return offered ? Maybe(handle) : std::nullopt; }

// Keeps the order of the candidates and closes the gaps: of {none, HANDLE_SPLIT, HANDLE_USE} the
// split comes out at index 0 and so takes the lowest button. Candidates are all evaluated before
// the call, so one condition cannot guard the next. Duplicates are not removed; rules that name
// the same handle twice have to exclude each other.
List Offer(std::initializer_list<Maybe> candidates) {
  List list;
  for (const Maybe& candidate : candidates) {
    if (candidate) list.push_back(*candidate);
  }
  return list;
}

const ItemConfig& ConfigOf(const ItemDataWrapper& item) { return ItemData::GetItemConfig(item.item_id); }
bool Asks(TipAsk ask, const ItemDataWrapper& item) { return TipHub::Asks(ask, item, ConfigOf(item)); }

// The flag withholds the discard as well as the destruction; `destroys` only chooses between the
// two.
Maybe Deletion(const ItemDataWrapper& item, bool destroys) {
  return If(!ConfigOf(item).HasFlag(ITEM_FLAG::denyDestroy), destroys ? HANDLE_DESTROY : HANDLE_DISCARD);
}
Maybe DiscardOrDestroy(const ItemDataWrapper& item) { return Deletion(item, item.is_bind != 0); }
// Names the discard for a bound item too, where DiscardOrDestroy would name the destruction.
Maybe Discard(const ItemDataWrapper& item) { return Deletion(item, false); }
Maybe Drink(const ItemDataWrapper& item) { return If(ItemData::ItMedicaments(item.item_id), HANDLE_USE); }
Maybe Split(const ItemDataWrapper& item) { return If(item.num > 1, HANDLE_SPLIT); }
Maybe TakeOff(const ItemDataWrapper& item) { return If(!Asks(TipAsk::KeptOn, item), HANDLE_TAKEOFF); }

Maybe Strengthen(const ItemDataWrapper& item) { return If(Asks(TipAsk::Strengthened, item), HANDLE_STRENGTHEN); }
Maybe Xuelian(const ItemDataWrapper& item) { return If(Asks(TipAsk::BloodMixed, item), HANDLE_XUELIAN); }
bool TakesGems(const ItemDataWrapper& item) { return Asks(TipAsk::TakesGems, item); }

bool IsFashionLike(int id) { return ItemData::GetIsFashion(id) || ItemData::GetIsHuanWu(id); }

// The flag alone is not enough: a single piece is never offered the quick use.
bool CanQuickUse(const ItemDataWrapper& item) {
  return item.num > 1 && ConfigOf(item).HasFlag(ITEM_FLAG::isCanOnekeyUse);
}

// The tests go from the strongest down. An item with an openUi entry is usable whatever its type
// and is not asked about its time. One listed in IsShowTimeItem depends on its time alone, and
// only the remaining items are judged by type.
bool CanUse(const ItemDataWrapper& item) {
  const ItemData& items = ItemData::Instance();
  const ItemConfig& config = ConfigOf(item);
  if (!config.openUi.empty()) return true;
  return items.IsShowTimeItem.contains(item.item_id) ? !items.CheckItemIsOverdue(item)
                                                     : ItemData::CanUseItemType(config.type);
}

// Two values of use_time mean that there is no limit: zero and SERVER_TIME_OFFSET. The comparison
// is strict, so an item with use_time 100 is still good at server time 100 and expired at 101.
bool HasExpired(const ItemDataWrapper& item) {
  return item.use_time != 0 && item.use_time != COMMON_CONSTS::SERVER_TIME_OFFSET &&
         item.use_time < TimeCtrl::GetServerTime();
}

// The treasure that players fight over cannot be parted with.
bool IsActivityProp(int item_id) {
  // While the config has no row for this activity, no item is held back.
  const auto* row = FindIn(Config(StdActivityCfg), int{DAILY_ACTIVITY_TYPE::DUO_BAO_QI_BING});
  return row && row->propId == item_id;
}

// What every kind of tip offers in a container, unless its own table says otherwise.
List InContainer(const ItemDataWrapper& item, EquipTip from) {
  switch (from) {
    case FROM_BAG_ON_RECYCLE:
    case FROM_CONSIGN_ON_SELL:
    case FROM_EXCHANGE_BAG: return {HANDLE_INPUT};
    case FROM_STORAGE_ON_BAG_STORAGE:
    case FROM_RECYCLE:
    case FROM_CARD_DESCOMPOSE:
    case FROM_XUNBAO_BAG: return {HANDLE_TAKEOUT};
    // The player's own goods on sale get an empty list, as do the places that the default below
    // takes in. TipButtonRow::Show then hides all its buttons.
    case FROM_CONSIGN_ON_BUY: return Offer({If(!Asks(TipAsk::SoldByMe, item), HANDLE_BUY)});
    case FROM_CHAT_BAG: return {HANDLE_SHOW};
    default: return {};
  }
}

// Equipment and cards may also lie in the guild's storage.
List InContainerOfGear(const ItemDataWrapper& item, EquipTip from) {
  if (from == FROM_BAG_ON_GUILD_STORAGE) return Offer({Discard(item), Drink(item), HANDLE_INPUT});
  if (from != FROM_STORAGE_ON_GUILD_STORAGE) return InContainer(item, from);
  // A post is read from the absence of the common member's mask. Holders get the destruction below
  // the exchange, others the exchange alone.
  const bool holds_post = !RoleData::Instance().IsSocialMask(SOCIAL_MASK_DEF::GUILD_COMMON);
  return Offer({If(holds_post, HANDLE_DESTROY), HANDLE_EXCHANGE});
}

// What the two tips of goods share.
List InContainerOfGoods(const ItemDataWrapper& item, EquipTip from) {
  // The selling case is also in InContainer, but without the split, so it has to be caught here
  // before the fallback. The two cases that look at the count offer nothing for an item of which
  // there are none.
  switch (from) {
    case FROME_BAG_STONE: return {HANDLE_INLAY};
    case FROME_EQUIP_STONE: return {HANDLE_TAKEOFF};
    case FROM_CONSIGN_ON_SELL: return Offer({HANDLE_INPUT, Split(item)});
    case FROM_WING_STONE: return Offer({If(item.num > 0, HANDLE_ZHURU)});
    case FROM_STRFB: return Offer({If(item.num > 0, HANDLE_USE)});
    case FROM_BAG_ON_CARD_DESCOMPOSE: return {HANDLE_INPUT};
    default: return InContainer(item, from);
  }
}

// This test and the next rest on the order of the ItemType enumerators: a kind inserted between
// the two ends joins the family without any change here.
bool IsKillArray(ItemType type) { return type >= itKillArraySha && type <= itKillArrayLife; }
bool IsLuxury(ItemType type) { return type >= itSubmachineGun && type <= itGentlemenBoots; }

// What the bag offers for a piece, by its kind, after the deletion and the drink.
List ByKindOfEquipment(const ItemDataWrapper& item, ItemType type) {
  const int id = item.item_id;
  const bool pairs_with_engraving = type == itWingEquip || ItemData::GetIsHeroEquip(id);
  // HANDLE_EQUIP is repeated because its position differs by kind: it precedes the decomposition
  // of a battle pattern but follows the sprite of a special ring and the signet of a wing. Merging
  // the repeats into one entry would reorder the buttons.
  return Offer({If(TakesGems(item) || type == itItemDiamond, HANDLE_INLAY),
                If(ItemData::IsBaseEquipType(type), HANDLE_EQUIP), If(pairs_with_engraving, HANDLE_SIGNET),
                If(pairs_with_engraving, HANDLE_EQUIP), If(type == itPokedex, HANDLE_DECOMPOSE),
                If(type == itBattlePattern, HANDLE_EQUIP), If(type == itBattlePattern, HANDLE_DECOMPOSE),
                If(type == itStarSoul, HANDLE_EQUIP), If(type == itStarSoul, HANDLE_COLLECT),
                If(type == itSpecialRing, HANDLE_SPRITE), If(type == itSpecialRing, HANDLE_EQUIP),
                If(type == itGlove, HANDLE_EQUIP), If(IsHandedDown(type), HANDLE_GANGWEN),
                If(type == itGuardGodEquip, HANDLE_EQUIP), If(type == itFashion || type == itWuHuan, HANDLE_EQUIP),
                If(type == itGenuineQi, HANDLE_USE)});
}

// The kinds whose buttons follow the soul injection, which goes second.
List AfterInjection(ItemType type) {
  return Offer({If(IsKillArray(type), HANDLE_UPGRADE), If(IsLuxury(type), HANDLE_XINFA),
                If(IsLuxury(type), HANDLE_EQUIP), If(type == itSwingMentalMethod, HANDLE_USE),
                If(type == itMagicWing, HANDLE_ACTIVATION), If(type == itHeroHuanHua, HANDLE_USE)});
}

List EquipmentInBag(const ItemDataWrapper& item) {
  const int id = item.item_id;
  const ItemType type = ConfigOf(item).type;
  // Fashion goes by its time and not by its binding: a bound piece that has not expired is
  // discarded, an expired one destroyed. Other pieces go by the binding.
  const bool destroys = IsFashionLike(id) ? Asks(TipAsk::Expired, item) : item.is_bind != 0;
  List list = Offer({Deletion(item, destroys), Drink(item)});
  std::ranges::copy(ByKindOfEquipment(item, type), std::back_inserter(list));
  // {HANDLE_DISCARD, HANDLE_EQUIP} becomes {HANDLE_DISCARD, HANDLE_ZHUHUN, HANDLE_EQUIP}. An empty
  // list has no second place, so the minimum turns the offset into 0 and keeps the iterator within
  // range. The step stands before the copy below; after it, an otherwise empty list would get the
  // injection behind those buttons.
  if (IsWarmBlood(type)) list.insert(list.begin() + std::min<ptrdiff_t>(1, std::ssize(list)), HANDLE_ZHUHUN);
  std::ranges::copy(AfterInjection(type), std::back_inserter(list));
  return list;
}

List WornEquipment(const ItemDataWrapper& item) {
  const ItemType type = ConfigOf(item).type;
  // Furnace pieces get no buttons at all while worn, not even the replacement that the list below
  // grants without a condition.
  if (ItemData::IsGodFurnaceEquip(type)) return {};
  const bool is_ring = type == itSpecialRing;
  // A piece that has to be kept on loses only the take-off; it can still be replaced. The
  // replacement comes last and so stands highest.
  return Offer({TakeOff(item), If(TakesGems(item), HANDLE_INLAY), Strengthen(item), Xuelian(item),
                If(is_ring, HANDLE_SPRITE), If(is_ring, HANDLE_SYNTHETIC), HANDLE_REPLACE});
}

// Gives at most one handle, the quick use before the batch use and both before the plain one. A
// stack of 5 with batchStatus OpenViewAndBatchUse and no quick-use flag gets HANDLE_ONEKEY_USE; a
// single piece of the same item falls through to HANDLE_USE, if it can be used.
Maybe WayToUse(const ItemDataWrapper& item) {
  if (CanQuickUse(item)) return HANDLE_QUICK_USE;
  if (item.num > 1 && ConfigOf(item).batchStatus == BatchStatus::OpenViewAndBatchUse) return HANDLE_ONEKEY_USE;
  return If(CanUse(item), HANDLE_USE);
}

List GoodsInBag(const ItemDataWrapper& item) {
  // Expired goods get the destruction and nothing else, whatever their binding, so none of the
  // rules below needs to ask about the time.
  if (HasExpired(item)) return {HANDLE_DESTROY};
  const int id = item.item_id;
  return Offer({DiscardOrDestroy(item), Split(item), If(ItemData::ItHandedDownProp(id), HANDLE_DECOMPOSE),
                WayToUse(item), If(ItemData::GetIHandEquip(id) || ItemData::GetIsHeroEquip(id), HANDLE_EQUIP)});
}

}  // namespace

// Both families are ranges of ItemType, ends included, and depend on the order in which the
// enumerators are declared.
bool IsWarmBlood(ItemType type) { return type >= itWarmBloodDivinesword && type <= itWarmBloodOfficialSeal; }
bool IsHandedDown(ItemType type) { return type >= itHandedDownDress && type <= itHandedDownWeapon; }

List OfEquipTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  // On a cross-server no piece of equipment has buttons, wherever its tip was opened.
  if (IS_ON_CROSSSERVER) return {};
  switch (from) {
    case FROM_BAG: return EquipmentInBag(item);
    case FROM_BAG_EQUIP: return WornEquipment(item);
    case FROM_BAG_ON_BAG_STORAGE: return Offer({DiscardOrDestroy(item), HANDLE_INPUT});
    // One place serves both sides of the recycling, so the mark on the series decides: a marked
    // piece can be taken out, any other put in. InContainer would answer HANDLE_TAKEOUT for both,
    // which is why the case is settled here.
    case FROM_RECYCLE: return {BagData::Instance().IsMarkedForRecycle(item.series) ? HANDLE_TAKEOUT : HANDLE_INPUT};
    case FROM_CS_BAG:
    case FROM_CS_DECOMPOSE_BAG:
    case FROM_FULING_TO_MAIN:
    case FROM_FULING_TO_MATE:
    case FROM_FULING_SHIFT_TO_MAIN:
    case FROM_FULING_SHIFT_TO_MATE:
    case FROM_SPECIAL_RING_BAG:
    case FROM_WING_BAG: return {HANDLE_INPUT};
    case FROM_CS_CONSUM:
    case FROM_CS_DECOMPOSE_VIEW:
    case FROM_FULING_TAKE_MAIN:
    case FROM_FULING_TAKE_MATE:
    case FROM_FULING_SHIFT_TAKE_MAIN:
    case FROM_FULING_SHIFT_TAKE_MATE:
    case FROM_HOLY_SYNTHESIS:
    case FROM_COLLECTION: return {HANDLE_TAKEOUT};
    case FROM_HOROSCOPE:
    case FROM_GUARD_EQUIP: return {HANDLE_TAKEOFF};
    case FROM_HERO_EQUIP: return {HANDLE_TAKEOFF, HANDLE_REPLACE, HANDLE_SIGNET};
    // The glove's amplify window is not in this game: its button is offered once there is one.
    case FROM_ROLE_HAND: return Offer({HANDLE_TAKEOFF, If(IsViewWritten("MeiBaShouTao#HandAdd"), HANDLE_ADD)});
    case FROM_FASHION_CLOTHES: return {params.is_compose ? HANDLE_INPUT : HANDLE_TAKEOFF};
    case FROME_EQUIP_STONE: return {HANDLE_TAKEOFF, HANDLE_UPGRADE2, HANDLE_REPLACE};
    case FROME_BAG_STONE: return {HANDLE_INLAY, HANDLE_ONEKEY_SYNTHETIC};
    case FROM_COLLECTION_BAG: return {HANDLE_COLLECT};
    case FROM_WING_EQUIP_SHOW:
      // The button names the change and not the state: a look that is shown gets
      // HANDLE_NOT_HUANHUA.
      return {Asks(TipAsk::LookShown, item) ? HANDLE_NOT_HUANHUA : HANDLE_HUANHUA, HANDLE_TAKEOFF};
    case FROM_WING_EQUIP: return {HANDLE_TAKEOFF, HANDLE_SIGNET, HANDLE_REPLACE};
    case FROM_GUN_OR_CAR: return {HANDLE_TAKEOFF, HANDLE_REPLACE, HANDLE_UPGRADE};
    // Here zhuan_level works as a switch and not as a level: 1 gives HANDLE_NOT_HUANHUA, any other
    // value HANDLE_HUANHUA.
    case FROM_SHI_ZHUANG_GUI: return {HANDLE_HUISHOU, item.zhuan_level == 1 ? HANDLE_NOT_HUANHUA : HANDLE_HUANHUA};
    case FROM_ROlE_CHUANG_SHI: return {HANDLE_TAKEOFF, HANDLE_GANGWEN};
    case FROM_ROlE_NEWREXUE_EQUIP:
      // The family's own button goes between the upgrade and the replacement. A warm-blood piece,
      // for one, gets take-off, upgrade, HANDLE_ZHUHUN and replacement.
      return Offer({HANDLE_TAKEOFF, HANDLE_UPGRADE, If(IsWarmBlood(ConfigOf(item).type), HANDLE_ZHUHUN),
                    If(IsHandedDown(ConfigOf(item).type), HANDLE_GANGWEN), HANDLE_REPLACE});
    case FROM_MAGIC_EQUIP: return {HANDLE_ADVANCED, HANDLE_MAGIC};
    default: return InContainerOfGear(item, from);
  }
}

List OfItemTip(const ItemDataWrapper& item, EquipTip from) {
  // Unlike equipment and cards, goods keep their buttons on a cross-server unless the hub says
  // that this item goes bare.
  if (IS_ON_CROSSSERVER && Asks(TipAsk::CrossServerBare, item)) return {};
  if (IsActivityProp(item.item_id)) return {};
  switch (from) {
    case FROM_BAG: return GoodsInBag(item);
    case FROM_BAG_ON_BAG_STORAGE: return Offer({DiscardOrDestroy(item), HANDLE_INPUT});
    case FROM_CS_BAG:
    case FROM_CS_CONSUM:
    case FROM_CS_DECOMPOSE_BAG:
    case FROM_WING_BAG: return {HANDLE_INPUT};
    case FROM_WING_CL_SHOW: return {HANDLE_TAKEOUT};
    case FROM_HERO_EQUIP: return {HANDLE_TAKEOFF};
    case FROM_ZHANGCHONG: return Offer({If(Asks(TipAsk::GiftsOnOffer, item), HANDLE_GET)});
    default: return InContainerOfGoods(item, from);
  }
}

List OfCardTip(const ItemDataWrapper& item, EquipTip from) {
  if (IS_ON_CROSSSERVER) return {};
  const ItemType type = ConfigOf(item).type;
  const bool activates = ItemData::IsDiamond(item.item_id) || type == itItemTitle;
  switch (from) {
    // The last entry is a choice and not a condition: a card in the bag can be either activated or
    // equipped, never both and never neither.
    case FROM_BAG: return Offer({DiscardOrDestroy(item), Drink(item), activates ? HANDLE_ACTIVATION : HANDLE_EQUIP});
    case FROM_BAG_EQUIP: return Offer({TakeOff(item), Strengthen(item), Xuelian(item)});
    // A bound card is offered the discard here, whereas the equipment tip in the same place offers
    // the destruction.
    case FROM_BAG_ON_BAG_STORAGE: return Offer({Discard(item), HANDLE_INPUT});
    case FROM_HERO_EQUIP: return {HANDLE_REPLACE};
    default: return InContainerOfGear(item, from);
  }
}

List OfPlainTip(const ItemDataWrapper& item, EquipTip from) {
  // Judged by type alone: on a cross-server an openUi entry, which is enough for CanUse, does not
  // bring the buttons back. An item of a usable type goes on to the full rules below.
  if (IS_ON_CROSSSERVER && !ItemData::CanUseItemType(ConfigOf(item).type)) return {};
  if (from == FROM_BAG_ON_BAG_STORAGE) return Offer({Discard(item), HANDLE_INPUT});
  if (from != FROM_BAG) return InContainerOfGoods(item, from);
  // The use and the quick use are separate entries here, so a stack that allows both shows both.
  // In WayToUse the quick use takes the place of the plain one.
  return Offer({DiscardOrDestroy(item), Split(item), If(CanUse(item), HANDLE_USE),
                If(CanQuickUse(item), HANDLE_QUICK_USE), If(IsFashionLike(item.item_id), HANDLE_EQUIP)});
}

}  // namespace tavo::TipButtons
