// What the buttons of a tip do.
#include "base/format.h"
#include "base/lookup.h"
#include "base/value.h"
#include "config/client_global_cfg.h"
#include "config/item_show_cfg.h"
#include "engine/widgets/x_edit_box.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/tip_hub.h"
#include "game/common/view_manager.h"
#include "game/consign/consign_ctrl.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/equip/equip_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/item/item_data.h"
#include "game/mysterious_box/mysterious_box_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_buttons.h"
#include "game/tip/tip_ctrl.h"
#include "game/tip/tip_strings.h"
#include "game/title/title_ctrl.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "gameui/view/alert.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using enum EquipTip;
using enum ItemType;
using enum TipHandle;

constexpr int kItemLinkMode = 2;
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
  void UseThroughView() const;
  void UseBead() const;
  void NoteFlyEffect() const;
  void Equip() const;
  void TakeOff() const;
  void TakeOffWorn() const;
  void PutIn() const;
  void TakeOut() const;
  void ShowInChat() const;
  void Decompose() const;
  void Upgrade() const;
  void Engrave() const;
  void Activate() const;
  void Replace() const;
  void OpenBabyGift() const;

  void SendUse(int64_t count = 1) const { BagCtrl::Instance().SendUseItem(item_.series, 0, static_cast<int>(count)); }
  bool IsFashionLike() const { return config_.type == itFashion || config_.type == itWuHuan; }

  // Copies, because an action may show another item in the tip that they came from.
  const ItemDataWrapper item_;
  const TipParams params_;
  const EquipTip from_;
  const ItemConfig& config_;
};

void TipAction::Run(TipHandle handle) const {
  if (TipHub::TakePress({.handle = handle, .item = item_, .params = params_, .from = from_, .config = config_})) return;
  switch (handle) {
    case HANDLE_USE: return Use();
    case HANDLE_ONEKEY_USE: return SendUse(item_.num);
    case HANDLE_SPLIT: return BagCtrl::SendSplitItem(item_.series, static_cast<int>(params_.num.value_or(1)));
    case HANDLE_EQUIP: return Equip();
    case HANDLE_TAKEOFF: return TakeOff();
    case HANDLE_REPLACE: return Replace();
    case HANDLE_INPUT: return PutIn();
    case HANDLE_TAKEOUT: return TakeOut();
    case HANDLE_SHOW: return ShowInChat();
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
    case HANDLE_FIND_PATH: return GuajiCtrl::MoveToPos(params_.scene_id, params_.scene_x, params_.scene_y, 0, 0);
    case HANDLE_HUANHUA:
      if (IsFashionLike()) FashionCtrl::SendHuanhuaEquipReq(item_.series);
      return;
    case HANDLE_NOT_HUANHUA:
      if (IsFashionLike()) FashionCtrl::SendCancelHuanHuaEquipReq(item_.series);
      return;
    case HANDLE_EXCHANGE:
      if (from_ == FROM_STORAGE_ON_GUILD_STORAGE) GuildCtrl::MoveToBagFromGuildStorage(item_.series);
      return;
    case HANDLE_BUY:
      if (from_ == FROM_CONSIGN_ON_BUY) ConsignCtrl::SendBuyConsignItem(item_);
      return;
    default: return;
  }
}

// --- Using

void TipAction::Use() const {
  if (item_.item_id == Config(CLIENT_GAME_GLOBAL_CFG).change_name_card)
    return OtherCtrl::Instance().OpenChangeName(item_);
  if (!config_.openUi.empty()) return UseThroughView();
  switch (config_.type) {
    case itItemBox: return DiamondPetCtrl::OpenBox(item_);
    case itItemMysteriousBox: return MysteriousBoxCtrl::OpenBox(item_, from_);
    case itChooseItem: return TipCtrl::OpenSeletItemTip(item_);
    case itHpPot: return UseBead();
    case itSwingMentalMethod: return Show(ViewDef("Wing#Xinfa"));
    default: NoteFlyEffect(); return SendUse();
  }
}

// The book of a skill that the role lacks teaches it. The view manager says why a view is still shut.
void TipAction::UseThroughView() const {
  const int* skill = FindIn(Config(CleintItemShowCfg).skill_of_book, item_.item_id);
  if (skill && !SkillData::GetSkill(*skill)) return SendUse();
  ViewManager::Instance().OpenViewByStr(config_.openUi);
}

void TipAction::UseBead() const {
  if (item_.durability < item_.durability_max) return SysMsgCtrl::FloatingTopRightText(Language::Tip::TipShow4);
  if (!BagData::Instance().GetCanUseJiYanZhu(item_.item_id))
    return SysMsgCtrl::FloatingTopRightText(Language::Bag::TipShow8);
  BagCtrl::Instance().OpenJingYanZhu(item_.item_id);
}

void TipAction::NoteFlyEffect() const {
  const bool is_consumed = config_.type >= itFunctionItem && config_.type <= itFastMedicaments;
  if (is_consumed && !EquipData::CheckHasLimit(config_) && ItemData::GetViewNameByFlyType(config_.flyType))
    ItemData::Instance().USE_ITEM_EFF_CACHE = {item_.series, &config_};
}

void TipAction::Activate() const {
  if (ItemData::IsDiamond(item_.item_id)) return Show(ViewDef("DiamondPet#CsPet"));
  if (config_.type == itMagicWing) return Show(ViewDef("Wing#Huanhua"));
  if (config_.type != itItemTitle) return;
  SendUse();
  TitleCtrl::SetItemAct();
}

// --- Wearing

void TipAction::Equip() const {
  const EquipData& worn = EquipData::Instance();
  if (ItemData::IsBaseEquipType(config_.type))
    return EquipCtrl::FitOutEquip(item_, worn.GetIsBetterEquip(item_).value_or(BetterEquip()).hand_pos);
  if (ItemData::IsHaoEquip(item_.item_id))
    return EquipCtrl::FitOutEquip(item_, EquipData::GetEquipHandPos(worn.GetFreeHandPosByType(config_.type)));
  switch (config_.type) {
    case itPokedex: return Show(ViewDef("CardHandlebook#CardView"));
    case itBattlePattern: return Show(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip"));
    case itWuHuan: return Show(ViewDef("Fashion#WuHuan"));
    case itFashion: return Show(ViewDef("Fashion#FashionChild"));
    case itGenuineQi: return Show(ViewDef("Fashion#ZhenQi"));
    case itItemTitle: return Show(ViewDef("Fashion#Title"));
    case itShadowWing: return Show(ViewDef("Fashion#WingPreview"));
    case itShengXiao: return FashionCtrl::SendEquipFashionReq(item_.series);
    case itGlove: return EquipCtrl::SendFitOutEquip(item_.series);
    default: return;
  }
}

void TipAction::TakeOff() const {
  switch (from_) {
    case FROM_BAG_EQUIP:
    case FROM_GUN_OR_CAR:
    case FROM_ROLE_HAND: return TakeOffWorn();  // The same three as TipPress::FromWorn.
    case FROM_ROlE_CHUANG_SHI:
    case FROM_ROlE_NEWREXUE_EQUIP: return EquipCtrl::SendTakeOffEquip(item_.series);
    case FROM_FASHION_CLOTHES: return FashionCtrl::SendTakeOffFashionClothReq(item_.series, item_.fashion_index);
    default: return;
  }
}

void TipAction::TakeOffWorn() const {
  if (!ItemData::IsShashenEquip(config_.type)) return EquipCtrl::SendTakeOffEquip(item_.series);
  if (const auto slot = EquipData::Instance().GetShashenSlotBySeries(item_.series))
    EquipCtrl::SendTakeOffShashenEquip(*slot);
}

void TipAction::Replace() const {
  using enum ReplaceShowType;
  const EquipData& worn = EquipData::Instance();
  const int stype = config_.stype.value_or(-1);
  if (from_ == FROME_EQUIP_STONE) return Show(ViewDef("StoneBag"));
  if (config_.type == itSpecialRing) return TipCtrl::OpenReplaceEquip(SpecialRing, stype);
  if (config_.type == itWingEquip) return TipCtrl::OpenReplaceEquip(WingEquip, stype);
  if (ItemData::GetIsHeroEquip(item_.item_id))
    return TipCtrl::OpenReplaceEquip(HeroEquip, static_cast<int>(config_.type));
  if (ItemData::IsShashenEquip(config_.type))
    return TipCtrl::OpenReplaceEquip(ShashenEquip, worn.GetShashenSlotBySeries(item_.series).value_or(-1));
  TipCtrl::OpenReplaceEquip(BasicEquipment, worn.GetSlotBySeries(item_.series).value_or(EquipSlot::None));
}

// --- Containers

void TipAction::PutIn() const {
  switch (from_) {
    case FROM_BAG_ON_BAG_STORAGE: return BagCtrl::PutIntoStorage(item_);
    case FROM_RECYCLE: return BagData::Instance().CancelRecycleGridData(item_.series, true);
    case FROM_BAG_ON_GUILD_STORAGE: return GuildCtrl::MoveToGuildStorageFromBag(item_.series);
    case FROM_CS_BAG: return EquipData::Instance().InputCsCompose(item_);
    case FROM_CS_DECOMPOSE_BAG: return EquipData::Instance().InputCsDecompose(item_);
    case FROM_CONSIGN_ON_SELL: return ConsignCtrl::InputSellItem(item_);
    case FROM_EXCHANGE_BAG: return ExchangeCtrl::InputItemReq(item_.series);
    case FROM_FASHION_CLOTHES: return FashionCtrl::SetComposeItem(item_);
    case FROM_FULING_TO_MAIN: return EquipmentCtrl::MoveItemToFulingMainCell(item_);
    case FROM_FULING_TO_MATE: return EquipmentCtrl::MoveItemToFulingMateCell(item_);
    case FROM_FULING_SHIFT_TO_MAIN: return EquipmentCtrl::MoveItemToFulingShiftMain(item_);
    case FROM_FULING_SHIFT_TO_MATE: return EquipmentCtrl::MoveItemToFulingShiftMate(item_);
    default: return;
  }
}

void TipAction::TakeOut() const {
  switch (from_) {
    case FROM_STORAGE_ON_BAG_STORAGE: return BagCtrl::TakeOutOfStorage(item_.series);
    case FROM_RECYCLE: return BagData::Instance().CancelRecycleGridData(item_.series, false);
    case FROM_XUNBAO_BAG: return ExploreCtrl::SendMovetoBagReq(item_.series);
    case FROM_CS_CONSUM: return EquipData::Instance().ClearCsComposeData();
    case FROM_CS_DECOMPOSE_VIEW: return EquipData::Instance().ClearCsDecomposeData();
    case FROM_FULING_TAKE_MAIN: return EquipmentCtrl::RemoveFulingMainCellData();
    case FROM_FULING_TAKE_MATE: return EquipmentCtrl::RemoveFulingMateCellData();
    case FROM_FULING_SHIFT_TAKE_MAIN: return EquipmentCtrl::RemoveFulingShiftMainCell();
    case FROM_FULING_SHIFT_TAKE_MATE: return EquipmentCtrl::RemoveFulingShiftMateCell();
    default: return;
  }
}

void TipAction::ShowInChat() const {
  XEditBox* input = ChatCtrl::GetEditTextByCurPanel();
  if (!input || !ChatData::ExamineEditText(input->getText(), kItemLinkMode)) return;
  input->setText(input->getText() + "[" + config_.name + "]");
  ChatData::InsertItemTab(item_);
}

// --- Growth

void TipAction::Decompose() const {
  if (config_.type == itPokedex) Show(ViewDef("CardHandlebook#Descompose"));
  if (config_.type == itBattlePattern) Show(ViewDef("CardHandlebook#BattleFuwen#FuwenDecompose"));
}

void TipAction::Upgrade() const {
  if (from_ == FROM_GUN_OR_CAR) return Show(ViewDef("CrossBoss#LuxuryEquipCompose"));
  if (from_ != FROM_ROlE_NEWREXUE_EQUIP && from_ != FROM_BAG) return;
  if (TipButtons::IsHandedDown(config_.type)) Show(ViewDef("RexueGodEquip#Chuanshi"));
  if (TipButtons::IsWarmBlood(config_.type)) Show(ViewDef("RexueGodEquip#RexueEquip"));
  if (ItemData::IsShaShenEquip(item_.item_id)) Show(ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith"));
}

void TipAction::Engrave() const {
  if (config_.type == itWingEquip && config_.stype)
    Show(*config_.stype <= 3 ? ViewDef("Wing#Keyin#ViceEquip") : ViewDef("Wing#Keyin#GodEquip"));
  if (ItemData::IsZhanChongEquipVic(item_.item_id)) Show(ViewDef("ZhanjiangView#keyin#Vic"));
  if (ItemData::IsZhanChongEquipGod(item_.item_id)) Show(ViewDef("ZhanjiangView#keyin#God"));
}

void TipAction::OpenBabyGift() const {
  const int gear = item_.item_id - kFirstBabyGift + 1;
  ViewNode& page = ViewDef("LimitPreferential#BabyGift");
  page.Open();
  page.Flush(0, "gear", gear >= 1 && gear <= kBabyGiftCount ? Value::Object({{"gear", gear}}) : Value());
}

bool IsEquipment(int id) {
  return ItemData::GetIsEquip(id) || ItemData::GetIsShengXiao(id) || ItemData::GetIsHeroEquip(id) ||
         ItemData::GetIsFashion(id) || ItemData::GetIsFuwen(id) || ItemData::GetIsWingEquip(id);
}

}  // namespace

void TipCtrl::UseItem(TipHandle handle, const ItemDataWrapper& item, const TipParams& params, EquipTip from) {
  if (handle == HANDLE_DISCARD || handle == HANDLE_DESTROY) return AskToDelete(handle, item, from);
  TipAction(item, params, from).Run(handle);
}

void TipCtrl::AskToDelete(TipHandle handle, const ItemDataWrapper& item, EquipTip from) {
  const bool destroys = handle == HANDLE_DESTROY;
  const bool in_guild = destroys && from == FROM_STORAGE_ON_GUILD_STORAGE;
  if (destroys && !in_guild && from != FROM_BAG && from != FROM_BAG_ON_BAG_STORAGE) return;

  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  Alert& alert = *Instance().destroy_alert_;
  alert.SetLableString(Format(destroys ? Language::Tip::DestroyItemAlert : Language::Tip::DescardItemAlert,
                              Format("%06x", config.color), config.name));
  alert.SetOkFunc([in_guild, item] {
    in_guild ? GuildCtrl::SendOnKeyDestroyStorageEq({item}) : BagCtrl::SendDeleteItem(item.series);
  });
  alert.SetShowCheckBox(true);
  alert.Open();
}

bool TipCtrl::DoubleClickUseItem(const ItemDataWrapper& item, EquipTip from) {
  const bool is_equipment = IsEquipment(item.item_id);
  if (!is_equipment) ZhanjiangData::SetNeedOpenSkill(true);
  for (const TipHandle handle : is_equipment ? TipButtons::OfEquipTip(item, from) : TipButtons::OfItemTip(item, from)) {
    if (handle != HANDLE_ONEKEY_USE && handle != HANDLE_EQUIP && handle != HANDLE_USE) continue;
    UseItem(handle, item, {}, from);
    return true;
  }
  return false;
}

}  // namespace tavo
