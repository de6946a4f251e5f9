// The extreme hunt page of the hunt window.
#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_hunt_parts.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "game/widgets/widgets_strings.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Runs the extreme hunt page: three draw buttons, the world and own records, the currency and
// level gate, a countdown and a rotating showcase of prizes. Loading builds the widgets and
// subscribes to data events, showing starts the countdown and flushes, and closing drops both
// timers. A draw goes through OnClickXunBaoHandler, which either sends the request or first offers
// the missing maps. The showcase keeps itself going by setting a new delay timer on each pass,
// with is_changing_show_ keeping two passes from overlapping.
constexpr char kUi[] = "explore_ui_cfg";

std::shared_ptr<const DmkjTable> HuntTable() { return FindConfig(DmkjConfig); }

using ExploreHunt::CurrencyAttr;
using ExploreHunt::MapsInBag;

// Empty when the table is missing or names no currency; the callers then show no icon and an empty
// name.
std::optional<ItemDataWrapper> Currency(const DmkjTable* table) {
  return table && table->moneys ? ItemData::InitItemDataByCfg(*table->moneys) : std::nullopt;
}

}  // namespace

struct ExploreExtremeView::Ui {
  std::vector<std::unique_ptr<BaseCell>> treasure_cell_list;
  ListView<WorldRecordRender> world_record_list;
  ListView<WorldRecordRender> my_record_list;
};

ExploreExtremeView::ExploreExtremeView() : SubView(ViewDef("Explore#Extreme")) {
  config_tab_ = {{kUi, 5}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
}

ExploreExtremeView::~ExploreExtremeView() = default;

void ExploreExtremeView::OpenCallBack() {
  // The first page's data is requested only while the hunt's own opening conditions are met.
  if (ExploreData::IsOpen()) ExploreCtrl::SendFirstPageDataReq();
}

void ExploreExtremeView::LoadCallBack() {
  for (int k = 1; k <= kCells; ++k) {
    const Placeholder* spot = FindPh(Format("ph_cell_%d", k));
    // A missing placeholder is skipped, so the cell list can be shorter than kCells and later code
    // has to go by its real size.
    if (!spot) continue;
    auto cell = std::make_unique<BaseCell>(*spot);
    // The last cell has a background of its own; the others share the common one.
    cell->SetCellBg(k < kCells ? ResPath::GetCommon("cell_108") : ResPath::GetExplore("img_xb_37"));
    ui_->treasure_cell_list.push_back(std::move(cell));
  }
  for (auto [list, spot, row] : {std::tuple{&ui_->world_record_list, "ph_world_records_list", "ph_wordrecord_item"},
                                 std::tuple{&ui_->my_record_list, "ph_my_records_list", "ph_myrecord_item"}}) {
    // At the placeholder's own depth, in front of the well drawn before it.
    list->Create(Ph(spot), {.row = Ph(row).record, .jump = JumpDirection::Top});
    list->SetEmptyText(Language::Widgets::NoRecord);
    list->SetIsUseStepCalc(false);
  }
  const auto table = HuntTable();
  // The map's name comes from tier 1. Without that row the lookup uses item id 0, and without a
  // currency the price shown is 0.
  const HuntTier* first = table ? table->Tier(1) : nullptr;
  const std::string map_name = ItemData::GetItemName(first ? first->item.id : 0);
  const std::optional<ItemDataWrapper> currency = Currency(table.get());
  const std::string currency_name = currency ? ItemData::GetItemName(currency->item_id) : std::string();
  const int64_t price = table && table->moneys ? table->moneys->count : 0;
  SetRichText("rich_2", Format(Language::Explore::Text_2, map_name, map_name, price, currency_name), 20, Rgb(0xdab70e));
  if (currency) {
    SetImage("img_money_icon", ItemData::GetItemIconPath(currency->item_id));
    if (NodePtr icon = FindNode("img_money_icon")) icon->setScale(0.5f);
  }
  SetText("label_no_longer", Format(Language::Explore::Text_11, price, currency_name));
  SetShown("img_nohint_hook", false);
  for (const char* name : {"rich_xb_1", "rich_xb_2", "rich_xb_3", "rich_zdlv"}) {
    if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
  // The tick is kept in is_nolonger_tips_, which OnClickXunBaoHandler reads; the hook image just
  // mirrors it and starts hidden like the flag's released state.
  OnClick("layout_checkbox", [this] {
    is_nolonger_tips_ = !is_nolonger_tips_;
    SetShown("img_nohint_hook", is_nolonger_tips_);
  });
  for (int tier = 1; tier <= 3; ++tier) {
    OnClick(Format("btn_xunbao_%d", tier), [this, tier] { OnClickXunBaoHandler(tier); });
  }
  OnClick("btn_open_charge", [] { ViewDef("ZsVip#VipChild").Open(); });
  OnClick("btn_1", [] {
    // The open windows are closed before the recharge window opens, as the reverse order would
    // close that one too.
    ViewManager::Instance().CloseAllView();
    ViewDef("ZsVip#Recharge").Open();
  });
  ExploreData& data = ExploreData::Instance();
  for (const auto* event :
       {&ExploreData::EXPLORE_RECORD_CHANGE, &ExploreData::EXPLORE_SCORE_CHANGE, &ExploreData::NEW_XUNBAO_TIMES}) {
    AddEvent(data, *event, [this] { FlushRecords(); });
  }
  // The bag can change while the page is closed or not yet loaded, so the prompts are refreshed
  // only when both hold.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) FlushBtnPromptText();
  });
  // The subscription is for the one attribute that holds the configured currency; without one
  // there is no balance to follow.
  if (const std::optional<OBJ_ATTR> attr = CurrencyAttr(table.get())) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this] { FlushMoney(); });
  }
}

void ExploreExtremeView::ShowIndexCallBack(int) {
  const ExploreData::RareTreasure& rare = ExploreData::Instance().GetRareTreasureData();
  const auto& pools = ExploreData::GetRareTreasureCfg();
  const auto pool = pools.find(rare.Pool());
  const int sex = RoleData::Instance().GetSex();
  std::string prize;
  // show_id is indexed by the role's sex, so both ends are checked. With no pool or no entry the
  // prize stays empty and the line shows its image alone.
  if (pool != pools.end() && sex >= 0 && sex < std::ssize(pool->second.show_id)) {
    prize = RichTextUtil::CreateItemStr({.item_id = pool->second.show_id[static_cast<size_t>(sex)], .num = 1});
  }
  SetRichText("rich_1", Format("{image;%s}%s", ResPath::GetExplore("img_xb_40"), prize), 20, COLOR3B::WHITE);
  // Called once directly because the timer first fires a second later, which would leave the label
  // stale until then.
  CountDown();
  timer_ = GlobalTimerQuest().AddRunQuest([this] { CountDown(); }, 1);
  Flush();
}

void ExploreExtremeView::OnFlush(const FlushParams&) {
  FlushRecords();
  FlushMoney();
  FlushBtnPromptText();
  // A flush also moves the showcase on by one group, unless a flip is still running, and restarts
  // its delay.
  ChangeXunbaoShowItems();
}

// Both timers call back into the page, so they are dropped on closing; ShowIndexCallBack starts
// them again.
void ExploreExtremeView::CloseCallBack() {
  next_change_show_timer_ = {};
  timer_ = {};
}

// The tick for skipping the hint lasts until release, not just until closing. The showcase's group
// number isn't reset, so the rotation carries on from where it was.
void ExploreExtremeView::ReleaseCallBack() {
  treasure_map_num_.reset();
  is_nolonger_tips_ = false;
  is_changing_show_ = false;
  next_change_show_timer_ = {};
  timer_ = {};
}

void ExploreExtremeView::CountDown() {
  // When the page is closed or the label is gone, the countdown ends its own timer.
  if (!IsOpen() || !FindNode("lbl_time")) {
    timer_ = {};
    return;
  }
  // Before the period is known nothing is left of it.
  const int64_t left = ExploreHunt::RarePeriodLeftNow();
  SetText("lbl_time",
          Format("（倒计时：剩余%s）", CountdownLabel::FormatLeft(static_cast<double>(left), CountdownStyle::Words)));
}

void ExploreExtremeView::FlushRecords() {
  if (!IsLoaded()) return;
  ExploreHunt::FillRecords(ui_->world_record_list, ui_->my_record_list);
}

void ExploreExtremeView::FlushMoney() {
  if (!IsOpen() || !IsLoaded()) return;
  const auto table = HuntTable();
  const std::optional<OBJ_ATTR> attr = CurrencyAttr(table.get());
  SetText("lbl_money", GameMath::GetStringShowMoneynum(attr ? RoleData::Instance().GetAttr(*attr) : 0));
  // The level gate swaps two layouts, so exactly one is asked to show. With a need of 3, level 2
  // shows layout_open and red text, and level 3 shows the draw buttons and green text. Without a
  // table the need is 0.
  const int need = table ? table->szlvLimitDm : 0;
  const int level = ZsVipData::GetZsVipLv();
  SetShown("layout_open", level < need);
  SetShown("layout_xb_btn", level >= need);
  SetRichText("rich_zdlv", Format(Language::Explore::Text_9, level >= need ? COLORSTR::GREEN : COLORSTR::RED, need), 20,
              COLOR3B::G_W);
}

void ExploreExtremeView::FlushBtnPromptText() {
  ExploreHunt::FlushPrompts(*this, HuntTable().get(), treasure_map_num_);
}

void ExploreExtremeView::OnClickXunBaoHandler(int tier) {
  // With the hint switched off the request goes out with true and without counting maps here; the
  // path at the end sends false after the count has been met.
  if (is_nolonger_tips_) return ExploreCtrl::SendXunbaoReq(tier, true);
  const auto table = HuntTable();
  const HuntTier* row = table ? table->Tier(tier) : nullptr;
  // A missing row makes the need 0, so a map count of 0 or more passes by the branch below, which
  // uses row without a check.
  const int64_t need = row ? row->count.value_or(0) : 0;
  const int64_t maps = MapsInBag(table.get());
  if (maps < need) {
    // The clamp keeps the index into kSteps between 0 and 2 for any tier.
    const int step = ExploreXunbaoView::kSteps[std::clamp(tier, 1, 3) - 1];
    if (ShopData::CanBuy(row->item.id)) {
      // Just the shortfall is offered: a need of 10 with 4 maps in the bag asks for 6. Maps the
      // shop can't sell lead to the tip on how to get them.
      TipCtrl::OpenQuickTipItem(false, row->item.id, MoneyType::BindYuanbao, need - maps, step);
    } else {
      TipCtrl::OpenGetStuffTip(row->item.id);
    }
    return;
  }
  ExploreCtrl::SendXunbaoReq(tier, false);
}

// A group without rows starts no flip, and so leaves the showcase free to change at the next tick.
void ExploreExtremeView::ChangeXunbaoShowItems() {
  next_change_show_timer_ = {};
  if (ui_->treasure_cell_list.empty() || !IsOpen()) return;
  // The next pass is set before the checks below, so a pass that is skipped or finds no rows
  // doesn't stop the rotation.
  next_change_show_timer_ =
      GlobalTimerQuest().AddDelayTimer([this] { ChangeXunbaoShowItems(); }, ExploreXunbaoView::kShowSeconds);
  // Cells still flipping finish first; the group number hasn't moved yet, so no group is lost by
  // the skipped pass.
  if (is_changing_show_) return;
  const int groups = ExploreData::GetDreamList(std::nullopt).second;
  // Groups run from 1 and wrap: with 3 groups the order is 1, 2, 3, 1.
  last_show_group_id_ = last_show_group_id_ + 1 > groups ? 1 : last_show_group_id_ + 1;
  const std::vector<DreamRow> rows = ExploreData::GetDreamList(last_show_group_id_).first;
  // The shorter of rows and cells decides, so neither is read past its end; cells beyond the rows
  // keep their item.
  const int flips = std::min<int>(std::ssize(rows), std::ssize(ui_->treasure_cell_list));
  if (flips == 0) return;
  // Set before the first flip starts, since the last cell's callback is what clears it.
  is_changing_show_ = true;
  for (int k = 0; k < flips; ++k) {
    const DreamRow& row = rows[static_cast<size_t>(k)];
    const ItemDataWrapper item{.item_id = row.id, .num = row.count, .is_bind = row.bind};
    const bool last = k == flips - 1;
    ExploreHunt::FlipCell(*ui_->treasure_cell_list[static_cast<size_t>(k)], item, [this, last] {
      if (last) is_changing_show_ = false;
    });
  }
}

}  // namespace tavo
