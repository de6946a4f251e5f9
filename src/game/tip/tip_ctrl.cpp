/*
 * Opens and closes the tip windows through static functions that reach the one controller holding
 * them. OpenItem picks the window by the item's kind; the other openers hand their data to a fixed
 * one. The constructor registers some of these functions with the Tips and TipHub tables, through
 * which they can be called without naming this class, and FollowWay is called back when a way to
 * get an item is chosen. Some windows take their data before they open and others after, so the
 * order of calls inside a function belongs to its window.
 */
#include "game/tip/tip_ctrl.h"

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "base/value.h"
#include "config/client_global_cfg.h"
#include "config/tip_cfg.h"
#include "config/ways.h"
#include "game/common/common_strings.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/dialogs/dialog_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/award_tips.h"
#include "game/tip/buff_tip_view.h"
#include "game/tip/fuben_tip.h"
#include "game/tip/guide_level_up_view.h"
#include "game/tip/item_tips.h"
#include "game/tip/item_tips_view.h"
#include "game/tip/preview_tip.h"
#include "game/tip/red_packet_tip.h"
#include "game/tip/replace_equip_view.h"
#include "game/tip/select_item_tip.h"
#include "game/tip/select_num_with_confirm.h"
#include "game/tip/special_tips.h"
#include "game/tip/tip_strings.h"
#include "game/tip/stuff_tips_view.h"
#include "game/tip/tip_sections.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The view gets a single array and can tell the entries apart only by position. A value that is
// absent therefore has to be passed as an empty Value, or those after it would move up.
void OpenWithParam(ViewNode& view, std::vector<Value> param) {
  view.Open();
  view.Flush(0, "param", Value::Array(std::move(param)));
}

// For item 5 and a count of 3 the text starts with "{reward;0;5;3}", and the configured ways
// follow directly. An item without an entry still gets the reward part.
std::string RewardAndWays(int item_id, int64_t num) {
  const std::string* ways = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways, item_id);
  return Format("{reward;0;%d;%d}", item_id, num) + (ways ? *ways : "");
}

}  // namespace

// Builds a window only in the controller that Find returns; in any other the pointer stays null.
// It runs while the members are still being initialized, so it must not read any of the windows.
template <class Window>
std::unique_ptr<Window> TipCtrl::MakeIfFirst() const {
  return Find() == this ? std::make_unique<Window>() : nullptr;
}

TipCtrl::TipCtrl()
    : item_tips_(MakeIfFirst<ItemTips>()),
      desc_tip_(MakeIfFirst<DescTip>()),
      alert_(MakeIfFirst<Alert>()),
      destroy_alert_(MakeIfFirst<Alert>()),
      stuff_tip_(MakeIfFirst<StuffTipsView>()),
      select_item_tip_(MakeIfFirst<SelectItemTip>()),
      select_item_num_tip_(MakeIfFirst<SelectItemNumTip>()),
      select_num_with_confirm_(MakeIfFirst<SelectNumWithConfirm>()),
      item_tips_view_(MakeIfFirst<ItemTipsView>()),
      skill_special_tip_(MakeIfFirst<SkillSpecialTip>()),
      special_equip_tip_(MakeIfFirst<SpecialEquipTip>()),
      replace_equip_(MakeIfFirst<ReplaceEquipView>()),
      upgrade_tip_(MakeIfFirst<UpgradeTipView>()),
      preview_item_tip_(MakeIfFirst<PreviewTip>()),
      guide_level_(MakeIfFirst<GuideLevelUpView>()),
      award_show_tip_(MakeIfFirst<AwardShowTip>()),
      quick_use_bag_view_(MakeIfFirst<QuickUseBagView>()),
      prize_pool_view_(MakeIfFirst<PrizePoolView>()),
      buff_tip_(MakeIfFirst<BuffTipView>()),
      fuben_tip_(MakeIfFirst<FubenTip>()),
      red_packet_tip_(MakeIfFirst<RedPacketTip>()),
      viplimit_tip_(MakeIfFirst<VipLimitView>()) {
  // A further controller stops here as well, or the sections, the follower, the binding and the
  // table would be registered twice.
  if (Find() != this) return;
  AddOwnTipSections(*this);
  Own(TipHub::WayFollowers().Add(0, &FollowWay));
  // An empty list is the signal to close, so OpenBuffTip gets at least one buff from here.
  Bind(MainUIEventType::BUFF_TIP,
       [](const std::vector<BuffInfo>& buffs) { buffs.empty() ? CloseBuffTip() : OpenBuffTip(buffs); });
  // The table holds static functions, which look the controller up at each call and carry no
  // pointer to it. Designated initializers have to follow the order in which the fields are
  // declared.
  Own(Tips::Supply({.open_item = &OpenItem,
                    .use_at_once = &DoubleClickUseItem,
                    .open_ways = &OpenGetStuffTip,
                    .open_ways_to_buy = &OpenGetNewStuffTip,
                    .open_buy_text = &OpenBuyTip,
                    .open_alert = &OpenAlert,
                    .open_replace = &OpenReplaceEquip}));
}

// Defaulted here because unique_ptr needs the complete window types to delete them, and the
// includes above provide these.
TipCtrl::~TipCtrl() = default;

void TipCtrl::OpenItem(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  // An id of zero stands for no item, and no window opens for it.
  if (item.item_id == 0) return;
  // While the storage is open, a tip from the bag is treated as one for storing: TipButtons then
  // offers HANDLE_INPUT in place of the equip and use buttons. The change has to come before the
  // switch, since each branch passes `from` on.
  if (from == EquipTip::FROM_BAG && ViewDef("MainBagView#Storage").IsOpen()) from = EquipTip::FROM_BAG_ON_BAG_STORAGE;

  ItemTips& tips = *Instance().item_tips_;
  // The kind comes from the config by item type. EFF_SHOW shares the equipment tip, and a kind
  // that has no case opens nothing.
  switch (Config(TIP_SHOW_TYPE_CFG).KindOf(ItemData::GetItemConfig(item.item_id).type)) {
    case TIP_SHOW_TYPE::EQUIP:
    case TIP_SHOW_TYPE::EFF_SHOW: return tips.OpenEquipTip(item, from, params);
    case TIP_SHOW_TYPE::ITEM: return tips.OpenItemTip(item, from, params);
    case TIP_SHOW_TYPE::CARD: return OpenPreviewTip(item, from, params);
    case TIP_SHOW_TYPE::BATTLE_LINE: return tips.OpenBattleLineTip(item, from, params);
  }
}

void TipCtrl::OpenPreviewTip(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  Instance().preview_item_tip_->SetData(item, from, params);
}

void TipCtrl::CloseEquip() { ViewDef("EquipTip").Close(); }

const char* TipCtrl::ButtonLabel(TipHandle handle) { return Language::Tip::ButtonLabel(handle); }

void TipCtrl::OpenGetStuffTip(int item_id) {
  if (item_id != 0) OpenBuyTip(RewardAndWays(item_id, 1));
}

// Differs from OpenGetStuffTip in the view and in the count: the caller's number goes into the
// reward part, where the other puts 1.
void TipCtrl::OpenGetNewStuffTip(int item_id, int64_t num) {
  if (item_id != 0) OpenNewBuyTip(RewardAndWays(item_id, num));
}

void TipCtrl::OpenBuyTip(const std::string& text) { OpenWithParam(ViewDef("BuyTip"), {text}); }

void TipCtrl::OpenNewBuyTip(const std::string& text) { OpenWithParam(ViewDef("NewBuyTip"), {text}); }

// The preview tip stands apart from the view tree, so closing every view leaves it open over the way's view.
void TipCtrl::FollowWay(const GetWay& way) {
  if (way.kind == GetWay::Kind::ViewLink) {
    const std::string link = way.target;
    // The closing comes first; after OpenViewByStr it would take down the very view that the way
    // leads to.
    ViewManager::Instance().CloseAllView();
    Instance().preview_item_tip_->Close();
    ViewManager::Instance().OpenViewByStr(link);
    // A window that offers several sources, as the material dungeons, may turn to the one of that item.
    if (way.item_id != 0) ViewDef(link).Flush(0, "way_item", Value::Object({{"item_id", way.item_id}}));
  } else if (const auto point = ToInt(way.target); point && way.kind == GetWay::Kind::MoveTo) {
    // Nothing closes until the player confirms. The point is captured by value because the answer
    // comes after this call has returned and `way` may be gone by then. A way that is neither a
    // link nor a move to a numeric target is passed over without a message.
    OpenAlert(Language::Dialogs::BuyTipMoveTo, [point] {
      TipHub::FlyTo(*point);
      ViewManager::Instance().CloseAllView();
      Instance().preview_item_tip_->Close();
    });
  }
}

void TipCtrl::OpenTipSkill(int suit_type, int equip_slot) {
  Instance().skill_special_tip_->SetData(suit_type, equip_slot);
  ViewDef("SkillSpecialTip").Open();
}

void TipCtrl::OpenSelectNumWithConfirm(int item_id, int bound_item_id, int64_t count,
                                       std::function<void(int64_t)> confirm) {
  Instance().select_num_with_confirm_->SetConfirmCallback(std::move(confirm));
  // The second entry is left empty on purpose of position: the bound item has to stay third and
  // the count fourth.
  OpenWithParam(ViewDef("SelectNumWithConfirm"), {item_id, Value(), bound_item_id, count});
}

void TipCtrl::OpenQuickBuyItem(int item_id, std::optional<MoneyType> money) {
  // Without a money type the entry is an empty Value and not a number, so it cannot be taken for
  // one of the types.
  OpenWithParam(ViewDef("QuickBuy"), {item_id, money ? Value(static_cast<int>(*money)) : Value()});
}

void TipCtrl::OpenQuickTipItem(bool buy_at_once, int item_id, MoneyType money, int64_t count,
                               std::optional<int64_t> add_num) {
  // Buying at once opens no window, and `add_num` plays no part in it.
  if (buy_at_once) {
    return TipHub::BuyAtOnce(item_id, money, count);
  }
  OpenWithParam(ViewDef("QuickTip"), {item_id, static_cast<int>(money), count, add_num ? Value(*add_num) : Value()});
}

void TipCtrl::OpenStuffTip(const std::string& title, const std::vector<StuffWay>& ways) {
  StuffTipsView& tip = *Instance().stuff_tip_;
  tip.Open();
  tip.SetTitleText(title);
  tip.SetWays(ways);
}

void TipCtrl::OpenSeletItemTip(const ItemDataWrapper& item) {
  SelectItemTip& tip = *Instance().select_item_tip_;
  tip.Open();
  tip.SetItem(item.item_id);
}

void TipCtrl::ShowSelectItemNumip(const ChooseNumData& data) {
  SelectItemNumTip& tip = *Instance().select_item_num_tip_;
  tip.SetData(data);
  tip.Open();
}

void TipCtrl::OpenReplaceEquip(ReplaceShowType type, int slot, std::optional<int> band) {
  Instance().replace_equip_->SetData(type, slot, band);
  ViewDef("ReplaceEquip").Open();
}

// The answer can have a side effect: with `show_tip` a refusal also opens the limit window, so a
// caller that only wants to know has to pass false. The grade itself is enough: grade 3 meets a
// demand for 3, grade 2 does not.
bool TipCtrl::HasVipPower(int vip, bool show_tip, const VipLimitParam& param) {
  if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= vip) return true;
  if (show_tip) {
    ViewDef("VIPLimit").Open();
    Instance().viplimit_tip_->SetParam(param);
  }
  return false;
}

void TipCtrl::OpenAwardShowTip(const std::string& text, const std::vector<ItemDataWrapper>& item_list) {
  Instance().award_show_tip_->SetData(text, item_list);
  ViewNode& view = ViewDef("AwardShowTip");
  view.Open();
  view.Flush();
}

void TipCtrl::OpenPrizePool(const std::vector<Award>& prizes) {
  Instance().prize_pool_view_->SetPrizePoolData(prizes);
  ViewDef("PrizePoolView").Open();
}

void TipCtrl::OpenBuffTip(const std::vector<BuffInfo>& buffs) {
  ViewDef("BuffTip").Open();
  Instance().buff_tip_->SetData(buffs);
}

void TipCtrl::CloseBuffTip() { ViewDef("BuffTip").Close(); }

void TipCtrl::ShowFubenTip(const std::vector<Award>& awards, int boss_num, int tip_type, int time) {
  FubenTip& tip = *Instance().fuben_tip_;
  tip.SetData(awards, boss_num, tip_type, time);
  tip.Open();
  tip.Flush();
  // Fired last, so that a listener finds the tip already filled and told to open.
  GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
}

bool TipCtrl::IsFuBenTipOpen() { return Instance().fuben_tip_->IsOpen(); }

void TipCtrl::ShowRedPacketTip(const RedPacketInfo& info) {
  Instance().red_packet_tip_->SetData(info);
  Instance().red_packet_tip_->Open();
}

// Brings no data of its own; the tip works from what the last ShowRedPacketTip gave it.
void TipCtrl::FlushRedPacketTip() { Instance().red_packet_tip_->Flush(); }

void TipCtrl::OpenUpgradeTip(const UpgradeEffect& effect) {
  Instance().upgrade_tip_->SetData(effect);
  ViewDef("UpgradeTip").Open();
}

void TipCtrl::CloseSelectView() { Instance().select_item_tip_->Close(); }

void TipCtrl::OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel, std::string ok_label,
                        std::string cancel_label) {
  // All callers share this one window, so every text and callback is set each time, an empty
  // callback too; one left out would keep the previous question's function. A second call while
  // the window is open replaces the first question along with its callbacks.
  Alert& alert = *Instance().alert_;
  alert.SetLableString(std::move(text));
  // An empty label means the common word, so a caller may rename one button and leave the other.
  alert.SetOkString(ok_label.empty() ? Language::Common::Confirm : ok_label);
  alert.SetCancelString(cancel_label.empty() ? Language::Common::Cancel : cancel_label);
  alert.SetOkFunc(std::move(ok));
  alert.SetCancelFunc(std::move(cancel));
  alert.Open();
}

}  // namespace tavo
