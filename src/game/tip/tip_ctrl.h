// The controller of the tip windows, and the openers of the shared dialogs.
#pragma once

#include <functional>
#include <memory>

#include "base/singleton.h"
#include "config/award.h"
#include "game/common/base_controller.h"
#include "game/common/tip_def.h"
#include "game/tip/upgrade_tips.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class Alert;
class DescTip;
class AwardShowTip;
class BuffTipView;
struct BuffInfo;
class FubenTip;
class GuideLevelUpView;
class PrizePoolView;
class RedPacketTip;
struct RedPacketInfo;
class QuickUseBagView;
class ItemTips;
class PreviewTip;
class ReplaceEquipView;
class SelectItemNumTip;
class SelectItemTip;
class SelectNumWithConfirm;
class ItemTipsView;
class SkillSpecialTip;
class SpecialEquipTip;
class StuffTipsView;
struct ChooseNumData;
struct GetWay;

// One row of the list of ways to get something.
struct StuffWay {
  std::string stuff_way;
  std::optional<int> go_to;              // A quick-transport point.
  std::string open_view;                 // A view link,
  int index = 0;                         // and one of its tabs, from 1; 0 for the view itself.
  std::function<void()> click_callback;  // Takes precedence over those two.
};

class TipCtrl : public BaseController, public Singleton<TipCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[TipCtrl] attempt to create singleton twice!";

  // A second one builds no windows of its own.
  TipCtrl();
  ~TipCtrl();

  // --- An item's tip

  // Equipment gets the tip of the worn piece that it would replace beside it.
  static void OpenItem(const ItemDataWrapper& item, EquipTip from = EquipTip::FROM_NORMAL,
                       const TipParams& params = {});
  static void CloseEquip();
  // The tip of cards, shadow wings, genuine qi, titles and diamonds.
  static void OpenPreviewTip(const ItemDataWrapper& item, EquipTip from = EquipTip::FROM_NORMAL,
                             const TipParams& params = {});
  // Does what a button of the item's tip does, and leaves the tip as it is.
  // The title of a tip button, for windows that offer the same action on a button of their own.
  static const char* ButtonLabel(TipHandle handle);
  static void UseItem(TipHandle handle, const ItemDataWrapper& item, const TipParams& params = {},
                      EquipTip from = EquipTip::FROM_BAG);
  // Runs the first use or equip button of the item's tip. False when it has none.
  static bool DoubleClickUseItem(const ItemDataWrapper& item, EquipTip from);

  // --- Getting and buying

  // The ways to get an item. Nothing for the id 0.
  static void OpenGetStuffTip(int item_id);
  // The same, with an offer to buy that many.
  static void OpenGetNewStuffTip(int item_id, int64_t num = 1);
  // Those two for a ready text: a reward mark that names the item, then the marks of its ways.
  static void OpenBuyTip(const std::string& text);
  static void OpenNewBuyTip(const std::string& text);
  // Opens the way's view, or asks before flying to its place.
  static void FollowWay(const GetWay& way);
  static void OpenQuickBuyItem(int item_id, std::optional<MoneyType> money = {});
  // Buys `count` and uses them, or else asks how many, in steps of `add_num`.
  static void OpenQuickTipItem(bool buy_at_once, int item_id, MoneyType money, int64_t count,
                               std::optional<int64_t> add_num = {});

  // --- The other windows

  // Whether the role's VIP grade reaches `vip`. When it does not and `show_tip` is set, the VIP-limit tip says so.
  static bool HasVipPower(int vip, bool show_tip = false, const VipLimitParam& param = {});
  // What a reward holds: a line of markup over a row of cells.
  static void OpenAwardShowTip(const std::string& text, const std::vector<ItemDataWrapper>& item_list);
  // The possible prizes of a draw.
  static void OpenPrizePool(const std::vector<Award>& prizes);
  // The tip of a buff or a group of buffs of the main role, until CloseBuffTip.
  static void OpenBuffTip(const std::vector<BuffInfo>& buffs);
  static void CloseBuffTip();
  // The overlay of a team dungeon's layer, which then follows the dungeon by itself.
  static void ShowFubenTip(const std::vector<Award>& awards, int boss_num, int tip_type, int time);
  static bool IsFuBenTipOpen();
  // What a grab of a red packet brought.
  static void ShowRedPacketTip(const RedPacketInfo& info);
  static void FlushRedPacketTip();
  // Celebrates a level-up with one effect.
  static void OpenUpgradeTip(const UpgradeEffect& effect);

  // The one shared confirmation. An empty label is the usual one.
  static void OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel = {},
                        std::string ok_label = {}, std::string cancel_label = {});
  // The choice among the awards of a choose item, and how many of them to spend on it.
  static void OpenSeletItemTip(const ItemDataWrapper& item);
  static void ShowSelectItemNumip(const ChooseNumData& data);
  static void CloseSelectView();
  // The number picker: the cell shows `item_id` with `count` beside its name, and the bag count of `bound_item_id`
  // (at most 255) bounds the choice, which OK hands to `confirm`.
  // The suit skill of handed-down god equipment, for a suit type and an equipment slot.
  static void OpenTipSkill(int suit_type, int equip_slot);
  // The model panel beside an item tip; every item tip closes it.
  static SpecialEquipTip& GetSpecialEquipTip() { return *Instance().special_equip_tip_; }
  // The older stand-alone item tip, which other code opens with its SetData.
  static ItemTipsView& GetItemTipsView() { return *Instance().item_tips_view_; }
  static void OpenSelectNumWithConfirm(int item_id, int bound_item_id, int64_t count,
                                       std::function<void(int64_t)> confirm);
  // The list of ways, under a title.
  static void OpenStuffTip(const std::string& title, const std::vector<StuffWay>& ways);
  // The bag's pieces that can go into a slot. `band` narrows star souls to an order band.
  static void OpenReplaceEquip(ReplaceShowType type, int slot, std::optional<int> band = {});

 private:
  template <class Window>
  std::unique_ptr<Window> MakeIfFirst() const;
  static void AskToDelete(TipHandle handle, const ItemDataWrapper& item, EquipTip from);

  std::unique_ptr<ItemTips> item_tips_;
  std::unique_ptr<DescTip> desc_tip_;
  std::unique_ptr<Alert> alert_;
  std::unique_ptr<Alert> destroy_alert_;
  std::unique_ptr<StuffTipsView> stuff_tip_;
  std::unique_ptr<SelectItemTip> select_item_tip_;
  std::unique_ptr<SelectItemNumTip> select_item_num_tip_;
  std::unique_ptr<SelectNumWithConfirm> select_num_with_confirm_;
  std::unique_ptr<ItemTipsView> item_tips_view_;
  std::unique_ptr<SkillSpecialTip> skill_special_tip_;
  std::unique_ptr<SpecialEquipTip> special_equip_tip_;
  std::unique_ptr<ReplaceEquipView> replace_equip_;
  std::unique_ptr<UpgradeTipView> upgrade_tip_;
  std::unique_ptr<PreviewTip> preview_item_tip_;
  std::unique_ptr<GuideLevelUpView> guide_level_;
  std::unique_ptr<AwardShowTip> award_show_tip_;
  std::unique_ptr<QuickUseBagView> quick_use_bag_view_;
  std::unique_ptr<PrizePoolView> prize_pool_view_;
  std::unique_ptr<BuffTipView> buff_tip_;
  std::unique_ptr<FubenTip> fuben_tip_;
  std::unique_ptr<RedPacketTip> red_packet_tip_;
  std::unique_ptr<VipLimitView> viplimit_tip_;
};

}  // namespace tavo
