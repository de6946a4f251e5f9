/*
 * Runs the purgatory page: awards by tab, the entries left, and one visible action button that
 * fights until the best run covers every wave and sweeps from then on. While a reward waits, both
 * buttons lead to the reward window instead. Buy and Sweep ask in a dialog before they spend
 * anything, and requests go out through DungeonCtrl; LIAN_FUBEN_EVENT::DATA_CHANGE then redraws
 * the counts. Purchases add to the total of entries, so they reopen Fight without touching the
 * number already used.
 */
#include "base/format.h"
#include "base/lookup.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_strings.h"
#include "game/dungeon/dungeon_views.h"
#include "game/fuben/fuben_data.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const PurgatoryTable& Purgatory() { return Config(PurgatoryFubenConfig); }

bool RewardWaits() { return FubenData::Instance().GetRewardCanGet() > 0; }

// "消耗：" and the first currency of the price, green when the role has it.
std::string CostLine(const std::vector<Consume>& costs) {
  // Entries with a type up to qatEquipment are passed over; the first one above it is used and the
  // rest ignored. A price of 500 with 300 held is red, with 500 held green. A price without such
  // an entry leaves only the label.
  for (const Consume& cost : costs) {
    if (cost.type <= tagAwardType::qatEquipment) continue;
    const int64_t count = cost.count.value_or(0);
    return Language::Dungeon::Consume +
           Format(Language::Dungeon::ConsumeItem, BagConsumes::GetIconByType(cost.type),
                  count <= BagConsumes::GetConsumesCount(cost) ? COLORSTR::GREEN : COLORSTR::RED,
                  GameMath::GetStringShowMoneynum(count));
  }
  return Language::Dungeon::Consume;
}

}  // namespace

struct LianYuView::Ui {
  ScrollTabbar tabs;
  AwardList awards;
};

LianYuView::LianYuView() : SubView(ViewDef("Dungeon#LianYu")) {
  texture_path_list_ = {ResPath::Folder{"fuben_cl"}.Atlas(), ResPath::Folder{"fuben"}.Atlas(),
                        ResPath::Folder{"level_and_deify"}.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 8}};
}

LianYuView::~LianYuView() = default;

// Bought, daily and activity entries together. One a day and two bought, with no activity extra,
// make 3; after two runs EntriesLeft gives 1.
int LianYuView::TotalEntries() {
  return FubenData::Instance().GetHadBuyNum() + Purgatory().dayEnCount +
         ActivityBrilliantData::GetPrivilegeExtraTimes("jlfb_tms");
}

int LianYuView::EntriesLeft() { return std::max(TotalEntries() - FubenData::Instance().GetEnterTimes(), 0); }

void LianYuView::LoadCallBack() {
  ui_->tabs.CreateWithNameList(
      Get<XScrollView>("scroll_tabbar"), {5, -5}, {Language::Dungeon::LianyuTab},
      [this](int index) {
        // Tabs count from 0, tab_ from 1.
        tab_ = index + 1;
        Flush();
      },
      {.is_vertical = true, .path = ResPath::GetCommon("toggle_129"), .font_size = 25, .space_interval = 10});
  ui_->awards.Create(Ph("ph_list"), {.interval = 3, .center = true});
  OnClick("btn_sweep_lianyu", [this] { Sweep(); });
  OnClick("btn_fight", [this] { Fight(); });
  const auto link =
      Ph("ph_buy_num").Add(RichTextUtil::CreateLinkText(Language::Dungeon::BuyNumsShow, 19, COLOR3B::GREEN));
  // The link is created in code, so it is registered under a name for SetShown in FlushCounts to
  // find it.
  AddName("link_buy", link);
  link->setPositionY(link->getPositionY() + 15);
  XUI::AddClickEventListener(link, [this] { Buy(true); });
  Bind(LIAN_FUBEN_EVENT::DATA_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) FlushCounts();
  });
  DungeonCtrl::SetViewDefaultChild("Material");
}

void LianYuView::OnFlush(const FlushParams&) {
  ui_->awards.SetDataList(DungeonData::GetAwardsByFuben(tab_));
  FlushCounts();
}

void LianYuView::FlushCounts() {
  const FubenData& data = FubenData::Instance();
  const int left = EntriesLeft();
  SetText("text_remain_num", Format(Language::Dungeon::LianyuRemain, left, TotalEntries()));
  SetShown("link_buy", left == 0);
  // With 20 waves in the table, a best of 19 leaves the fight button and a best of 20 swaps it for
  // the sweep.
  const bool all_done = std::ssize(Purgatory().MonsterWaveNum) <= data.GetLiyuMaxBo();
  SetShown("btn_sweep_lianyu", all_done);
  SetShown("btn_fight", !all_done);
  const bool waits = RewardWaits();
  const auto fight = Get<XButton>("btn_fight");
  const auto sweep = Get<XButton>("btn_sweep_lianyu");
  fight->setTitleText(waits ? Language::Dungeon::LianyuGetReward : Language::Dungeon::LianyuFight);
  sweep->setTitleText(waits ? Language::Dungeon::LianyuGetReward : Language::Dungeon::LianyuSweep);
  const PurgatoryTable::OpenLimit& limit = Purgatory().openlimit;
  const RoleData& role = RoleData::Instance();
  // Server days, level and circle all have to be met; one that falls short disables both buttons
  // and turns the line red.
  const bool closed = OtherData::GetOpenServerDays() < limit.serverday ||
                      role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) < limit.level ||
                      role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) < limit.circle;
  fight->setEnabled(!closed);
  sweep->setEnabled(!closed);
  SetText("text_need_lv", Format(Language::Dungeon::LianyuNeedCircle, std::to_string(limit.circle)),
          closed ? COLOR3B::RED : COLOR3B::GREEN);
}

// The order matters: a waiting reward comes before a new run, an entry left before a purchase, and
// the refusal is shown only when as many entries were bought as buyCount has prices.
void LianYuView::Fight() {
  if (RewardWaits()) {
    ViewDef("LianyuReward").Open();
    return;
  }
  if (EntriesLeft() > 0) {
    GuajiCtrl::TakeOverForFight();
    return DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::fight);
  }
  if (FubenData::Instance().GetHadBuyNum() < std::ssize(Purgatory().buyCount)) return Buy(false);
  SysMsgCtrl::FloatingTopRightText(Language::Dungeon::NoTimeTips);
}

void LianYuView::Buy(bool from_link) {
  const int bought = FubenData::Instance().GetHadBuyNum();
  const auto& prices = Purgatory().buyCount;
  if (from_link && bought >= std::ssize(prices))
    return SysMsgCtrl::FloatingTopRightText(Language::Dungeon::LianyuNoBuys);
  // The number already bought is the index of the next price: after 2 purchases the third row
  // applies. Past the end, or with an empty price, nothing can be bought.
  const PurgatoryTable::Price* price = FindAt(prices, bought);
  if (!price || price->consume.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Dungeon::LianyuNoBuys);
  // A copy, because the dialog's callback runs after this method has returned.
  const std::vector<Consume> cost = price->consume;
  const std::string text =
      Format(Language::Dungeon::LianyuBuyTips, cost.front().count.value_or(0)) + "\n" + CostLine(cost);
  // As the purgatory's dialogs have it, the left button closes and the right one buys.
  Tips::OpenAlert(
      text, [] {},
      [cost] {
        // Checked when the player confirms, since the holdings may have changed while the dialog
        // was open. Too little leads to the recharge page.
        if (BagConsumes::CheckConsumesCount(cost))
          return DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::buy);
        ViewDef("ZsVip#Recharge").Open();
      },
      Language::Common::Cancel, Language::Common::Confirm);
}

void LianYuView::Sweep() {
  if (RewardWaits()) {
    ViewDef("LianyuReward").Open();
    return;
  }
  if (Purgatory().sweepConsume.empty()) return;
  const PurgatoryTable::SweepItem item = Purgatory().sweepConsume.front();
  // Six hex digits with leading zeros for the text's colour: 0xff00 becomes 00ff00.
  const std::string color = Format("%06x", ItemData::GetItemConfig(item.id).color);
  const std::string& name = ItemData::GetItemName(item.id);
  const int64_t held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(item.id));
  const std::string text = Format(Language::Dungeon::LianyuSweepText, color, name, item.count) + "\n" +
                           Format(Language::Dungeon::LianyuSweepHeld, color, name,
                                  held >= item.count ? "00ff00" : "ff0000", Format("%d/%d", held, item.count));
  Tips::OpenAlert(
      text, [] {},
      [item] {
        // Counted anew on confirming, as the number in the text dates from when the dialog opened.
        // If the bag falls short, the tip on getting the item opens and nothing is sent.
        if (BagData::Instance().GetItemNumInBagById(item.id) >= item.count) {
          return DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::sweep);
        }
        Tips::OpenGetStuffTip(item.id);
      },
      Language::Common::Cancel, Language::Dungeon::LianyuSweepOk);
}

}  // namespace tavo
