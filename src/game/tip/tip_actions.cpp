// What the buttons of a tip do.
#include "base/format.h"
#include "base/value.h"
#include "config/equip_slots.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_strings.h"
#include "game/common/tip_hub.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_buttons.h"
#include "game/tip/tip_ctrl.h"
#include "game/tip/tip_strings.h"
#include "gameui/view/alert.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using enum EquipTip;
using enum ItemType;
using enum TipHandle;

constexpr int kFirstBabyGift = 311;
constexpr int kBabyGiftCount = 3;

void Show(ViewNode& view) { view.Open(); }

// One press of a button.
class TipAction {
 public:
  TipAction(const ItemDataWrapper& item, const TipParams& params, EquipTip from)
      : item_(item), params_(params), from_(from), config_(ItemData::GetItemConfig(item.item_id)) {}

  void Run(TipHandle handle) const;

 private:
  void Use() const;
  void UseBead() const;
  void NoteFlyEffect() const;
  void Equip() const;
  void PutIn() const;
  void TakeOut() const;
  void Decompose() const;
  void Upgrade() const;
  void Engrave() const;
  void Activate() const;
  void Replace() const;
  void OpenBabyGift() const;
  void Split() const;

  void SendUse(int64_t count = 1) const { BagCtrl::Instance().SendUseItem(item_.series, 0, static_cast<int>(count)); }

  // Copies, because an action may show another item in the tip that they came from.
  const ItemDataWrapper item_;
  const TipParams params_;
  const EquipTip from_;
  // Refers to the record itself and not to a copy, because NoteFlyEffect puts its address into a
  // cache that outlives this object.
  const ItemConfig& config_;
};

void TipAction::Run(TipHandle handle) const {
  // Other features are offered the press first, and one that takes it ends the run. The switch
  // handles what nobody took, and a handle without a case does nothing.
  if (TipHub::TakePress({.handle = handle, .item = item_, .params = params_, .from = from_, .config = config_})) return;
  switch (handle) {
    case HANDLE_USE: return Use();
    // Sends the count of the whole stack in one request. It does not pass through Use, so neither
    // the record's view link nor its type is looked at.
    case HANDLE_ONEKEY_USE: return SendUse(item_.num);
    case HANDLE_SPLIT: return Split();
    case HANDLE_EQUIP: return Equip();
    case HANDLE_REPLACE: return Replace();
    case HANDLE_INPUT: return PutIn();
    case HANDLE_TAKEOUT: return TakeOut();
    case HANDLE_DECOMPOSE: return Decompose();
    case HANDLE_UPGRADE: return Upgrade();
    case HANDLE_SIGNET: return Engrave();
    case HANDLE_ACTIVATION: return Activate();
    case HANDLE_GET: return OpenBabyGift();
    case HANDLE_STRENGTHEN: return Show(ViewDef("Equipment#StrengthMain"));
    case HANDLE_ADD: return Show(ViewDef("MeiBaShouTao#HandAdd"));
    case HANDLE_GANGWEN: return Show(ViewDef("RexueGodEquip#Chuanshi#SteelGrain"));
    case HANDLE_ZHUHUN: return Show(ViewDef("RexueGodEquip#RexueEquip#InjectSoul"));
    case HANDLE_XINFA: return Show(ViewDef("CrossBoss#LuxuryEquipCompose#HaoXinfa"));
    default: return;
  }
}

// --- Using

// A split of the whole stack would leave it as it was, and the server answers it with nothing: the player is told.
void TipAction::Split() const {
  // Without a chosen number one item is split off. From a stack of 10, up to 9 can go; 10 gets the
  // message, and so does any split of a single item.
  const int64_t count = params_.num.value_or(1);
  if (count >= BagData::Instance().GetItemNumInBagBySeries(item_.series)) {
    return SysMsgCtrl::FloatingTopRightText(Language::Tip::SplitWholeStack);
  }
  BagCtrl::SendSplitItem(item_.series, static_cast<int>(count));
}

// The view link of the record comes first, then the types with a window or page of their own. What
// remains is used directly, one item at a time.
void TipAction::Use() const {
  // The view manager says why a view is still shut.
  if (!config_.openUi.empty()) {
    ViewManager::Instance().OpenViewByStr(config_.openUi);
    return;
  }
  switch (config_.type) {
    case itItemMysteriousBox: return TipHub::OpenBox(item_, from_);
    case itChooseItem: return TipCtrl::OpenSeletItemTip(item_);
    case itHpPot: return UseBead();
    case itSwingMentalMethod: return Show(ViewDef("Wing#Xinfa"));
    // The effect is noted before the request is sent, so the cache is already filled when an
    // answer arrives.
    default: NoteFlyEffect(); return SendUse();
  }
}

// The bead has to be full, so 80 of 100 is turned down with a message, and the bag must allow its
// use. Nothing is sent here; the bead's window opens instead.
void TipAction::UseBead() const {
  if (item_.durability < item_.durability_max) return SysMsgCtrl::FloatingTopRightText(Language::Tip::TipShow4);
  if (!BagData::Instance().GetCanUseJiYanZhu(item_.item_id))
    return SysMsgCtrl::FloatingTopRightText(Language::Bag::TipShow8);
  BagCtrl::Instance().OpenJingYanZhu(item_.item_id);
}

// Remembers the item when three things hold: its type lies between the two named types, both
// included, no feature reports it as limited, and its fly type leads to a view. The first test
// depends on the order of the ItemType values. If one fails, the cache keeps its earlier entry.
void TipAction::NoteFlyEffect() const {
  const bool is_consumed = config_.type >= itFunctionItem && config_.type <= itFastMedicaments;
  if (is_consumed && !TipHub::Asks(TipHub::TipAsk::Limited, item_, config_) &&
      ItemData::GetViewNameByFlyType(config_.flyType))
    ItemData::Instance().USE_ITEM_EFF_CACHE = {item_.series, &config_};
}

// A diamond is told by its id, the others by type. A title is activated by using it, while the
// other two open their page; further items do nothing.
void TipAction::Activate() const {
  if (ItemData::IsDiamond(item_.item_id)) return Show(ViewDef("DiamondPet#CsPet"));
  if (config_.type == itMagicWing) return Show(ViewDef("Wing#Huanhua"));
  if (config_.type == itItemTitle) SendUse();
}

// --- Wearing

// The main role's own equipment is its feature's.
void TipAction::Equip() const {
  // These cases open the page where the piece is worn; no request is sent from here.
  switch (config_.type) {
    case itPokedex: return Show(ViewDef("CardHandlebook#CardView"));
    case itBattlePattern: return Show(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip"));
    case itWuHuan: return Show(ViewDef("Fashion#WuHuan"));
    case itFashion: return Show(ViewDef("Fashion#FashionChild"));
    case itGenuineQi: return Show(ViewDef("Fashion#ZhenQi"));
    case itItemTitle: return Show(ViewDef("Fashion#Title"));
    case itShadowWing: return Show(ViewDef("Fashion#WingPreview"));
    default: return;  // a zodiac piece too: the wardrobe wears none
  }
}

// The source is tested before the type, so a press from the stone window opens the stone bag
// whatever the item is. The number passed on differs by list: the subtype for rings and wings, the
// item type for hero equipment, and the worn slot, found by series, for the rest. A missing
// subtype becomes -1; an item worn in no slot gives -1 or EquipSlot::None.
void TipAction::Replace() const {
  using enum ReplaceShowType;
  const int stype = config_.stype.value_or(-1);
  if (from_ == FROME_EQUIP_STONE) return Show(ViewDef("StoneBag"));
  if (config_.type == itSpecialRing) return TipCtrl::OpenReplaceEquip(SpecialRing, stype);
  if (config_.type == itWingEquip) return TipCtrl::OpenReplaceEquip(WingEquip, stype);
  if (ItemData::GetIsHeroEquip(item_.item_id))
    return TipCtrl::OpenReplaceEquip(HeroEquip, static_cast<int>(config_.type));
  if (ItemData::IsShashenEquip(config_.type))
    return TipCtrl::OpenReplaceEquip(ShashenEquip, TipHub::WornSlot(ShashenEquip, item_.series).value_or(-1));
  TipCtrl::OpenReplaceEquip(BasicEquipment, TipHub::WornSlot(BasicEquipment, item_.series).value_or(EquipSlot::None));
}

// --- Containers: the bag's own; the other containers' features take their presses.

void TipAction::PutIn() const {
  if (from_ == FROM_BAG_ON_BAG_STORAGE) return BagCtrl::PutIntoStorage(item_);
  // The recycle list has one call for both directions: the flag is true here and false in TakeOut.
  if (from_ == FROM_RECYCLE) BagData::Instance().CancelRecycleGridData(item_.series, true);
}

void TipAction::TakeOut() const {
  if (from_ == FROM_STORAGE_ON_BAG_STORAGE) return BagCtrl::TakeOutOfStorage(item_.series);
  if (from_ == FROM_RECYCLE) BagData::Instance().CancelRecycleGridData(item_.series, false);
}

// --- Growth

void TipAction::Decompose() const {
  if (config_.type == itPokedex) Show(ViewDef("CardHandlebook#Descompose"));
  if (config_.type == itBattlePattern) Show(ViewDef("CardHandlebook#BattleFuwen#FuwenDecompose"));
  // The decompose window lists the god equipment's fragments, of its default type.
  if (ItemData::ItHandedDownProp(item_.item_id)) Show(ViewDef("EquipDecompose"));
}

void TipAction::Upgrade() const {
  if (from_ == FROM_GUN_OR_CAR) return Show(ViewDef("CrossBoss#LuxuryEquipCompose"));
  // Past this line the item comes from the worn equipment or the bag; from other places the press
  // does nothing. The three tests below are separate, so they have no order to keep.
  if (from_ != FROM_ROlE_NEWREXUE_EQUIP && from_ != FROM_BAG) return;
  if (TipButtons::IsHandedDown(config_.type)) Show(ViewDef("RexueGodEquip#Chuanshi"));
  if (TipButtons::IsWarmBlood(config_.type)) Show(ViewDef("RexueGodEquip#RexueEquip"));
  if (ItemData::IsShaShenEquip(item_.item_id)) Show(ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith"));
}

void TipAction::Engrave() const {
  // Subtypes up to 3 open the first page and those from 4 the second. A wing piece without a
  // subtype opens neither.
  if (config_.type == itWingEquip && config_.stype)
    Show(*config_.stype <= 3 ? ViewDef("Wing#Keyin#ViceEquip") : ViewDef("Wing#Keyin#GodEquip"));
  if (ItemData::IsZhanChongEquipVic(item_.item_id)) Show(ViewDef("ZhanjiangView#keyin#Vic"));
  if (ItemData::IsZhanChongEquipGod(item_.item_id)) Show(ViewDef("ZhanjiangView#keyin#God"));
}

void TipAction::OpenBabyGift() const {
  // Item 311 gives gear 1 and item 313 gear 3. For an id outside that range the page still opens,
  // but the flush carries an empty value in place of a gear.
  const int gear = item_.item_id - kFirstBabyGift + 1;
  ViewNode& page = ViewDef("LimitPreferential#BabyGift");
  page.Open();
  page.Flush(0, "gear", gear >= 1 && gear <= kBabyGiftCount ? Value::Object({{"gear", gear}}) : Value());
}

// One match is enough to make DoubleClickUseItem take the buttons of the equipment tip in place of
// those of the item tip.
bool IsEquipment(int id) {
  return ItemData::GetIsEquip(id) || ItemData::GetIsShengXiao(id) || ItemData::GetIsHeroEquip(id) ||
         ItemData::GetIsFashion(id) || ItemData::GetIsFuwen(id) || ItemData::GetIsWingEquip(id);
}

}  // namespace

// Discarding and destroying go to a question first and do not reach TipAction, so
// TipHub::TakePress is not offered them from here.
void TipCtrl::UseItem(TipHandle handle, const ItemDataWrapper& item, const TipParams& params, EquipTip from) {
  if (handle == HANDLE_DISCARD || handle == HANDLE_DESTROY) return AskToDelete(handle, item, from);
  TipAction(item, params, from).Run(handle);
}

void TipCtrl::AskToDelete(TipHandle handle, const ItemDataWrapper& item, EquipTip from) {
  const bool destroys = handle == HANDLE_DESTROY;
  const bool in_guild = destroys && from == FROM_STORAGE_ON_GUILD_STORAGE;
  // Destroying is accepted from the bag, from the bag beside the storage and from the guild
  // storage; elsewhere the call ends without a question. Discarding has no such limit.
  if (destroys && !in_guild && from != FROM_BAG && from != FROM_BAG_ON_BAG_STORAGE) return;

  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  // The same alert is used again for later questions, so its text and its OK action are both
  // replaced before it opens.
  Alert& alert = *Instance().destroy_alert_;
  alert.SetLableString(Format(destroys ? Language::Tip::DestroyItemAlert : Language::Tip::DescardItemAlert,
                              Format("%06x", config.color), config.name));
  // The item is captured by copy: OK is pressed after this call has returned, when the caller's
  // reference may no longer be valid.
  alert.SetOkFunc([in_guild, item] {
    if (!in_guild) return BagCtrl::SendDeleteItem(item.series);
    // An item of the guild storage is destroyed by the handler registered for that place; with
    // none registered, OK does nothing here.
    if (const auto* destroy = TipHub::Destroyers().Find(FROM_STORAGE_ON_GUILD_STORAGE)) (*destroy)(item);
  });
  alert.SetShowCheckBox(true);
  alert.Open();
}

bool TipCtrl::DoubleClickUseItem(const ItemDataWrapper& item, EquipTip from) {
  const bool is_equipment = IsEquipment(item.item_id);
  if (!is_equipment) TipHub::SeeItem();
  // Runs the first button that is one of the three, in the order of the tip's own list: with
  // split, use and one-key use in that order, one item is used. The parameters are empty, so no
  // chosen number goes along. False means that the tip has none of the three and nothing was run.
  for (const TipHandle handle : is_equipment ? TipButtons::OfEquipTip(item, from) : TipButtons::OfItemTip(item, from)) {
    if (handle != HANDLE_ONEKEY_USE && handle != HANDLE_EQUIP && handle != HANDLE_USE) continue;
    UseItem(handle, item, {}, from);
    return true;
  }
  return false;
}

}  // namespace tavo
