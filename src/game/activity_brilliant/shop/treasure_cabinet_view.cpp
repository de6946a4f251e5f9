/*
 * Runs a shop page of turning slots, two reward lists and a showcase, drawn from ActShopQueries.
 * RefreshView passes the rows on, and each render turns its own card to match its row. Taps come
 * back to the page, which opens an alert before a purchase or a paid refresh but sends a claim at
 * once. Requests of kind 4 name what is wanted: 0 a refresh, 1 one slot, 2 all the unsold goods, 3
 * a reward. The flag can_flush_ keeps the reward lists still while a claimed row turns.
 */
#include "game/activity_brilliant/shop/treasure_cabinet_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/vip/vip_data.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kSlots = 8;
constexpr int kShowcase = 9;

// The low 24 bits as six hex digits, leading zeros kept: 0xff00ff00 gives "00ff00".
std::string ItemColor(int item_id) { return Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff); }

// A type outside MoneyTypeList gives no name instead of reading past the table.
std::string MoneyName(int money_type) {
  return money_type >= 0 && money_type < std::ssize(Text::MoneyTypeList)
             ? Text::MoneyTypeList[static_cast<size_t>(money_type)]
             : "";
}

// Counts as level 0 while there is no VipData, so a reward with a viplv above 0 shows no ready
// marker.
int VipLevel() { return VipData::Find() ? VipData::Instance().GetVipLevel() : 0; }

// A slot stands for the first award of its row. A row without awards yields no item, which empties
// the cell and stops a tap from buying.
std::optional<ItemDataWrapper> SlotItem(const ShelfRow& row) {
  if (row.award.empty()) return std::nullopt;
  const Award& goods = row.award.front();
  return ItemDataWrapper{.item_id = goods.id, .num = goods.count, .is_bind = goods.bind, .effectId = goods.effectId};
}

std::unique_ptr<Alert> NewAlert() {
  auto alert = std::make_unique<Alert>();
  alert->SetShowCheckBox(true);
  alert->SetCheckBoxText(Language::Common::DontTip);
  return alert;
}

}  // namespace

// --- A slot

void CabinetRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_render_cell")) {
    cell_.PlaceAt(*spot, 300);
    cell_.SetIsShowTips(false);  // a tap buys or claims
  }
  card_.SetSides(FindNode("layout_brand1"), FindNode("layout_brand2"));
  card_.Show(FlipCard::Side::Face);
}

void CabinetRender::OnFlushEmpty() {
  cell_.ClearData();
  SetText("lbl_item_name", "");
}

// The slot turns when its goods are sold or restocked, and only from the face it last turned to.
void CabinetRender::OnFlush(const ShelfRow& row) {
  const std::optional<ItemDataWrapper> item = SlotItem(row);
  cell_.SetData(item);
  SetText("lbl_item_name", item ? ItemData::GetItemName(item->item_id) : "",
          item ? Str2C3b(ItemColor(item->item_id)) : COLOR3B::WHITE);
  const bool sold = row.sign == 1;
  const NodePtr goods = FindNode("layout_brand1");
  const NodePtr stamp = FindNode("layout_brand2");
  const bool goods_shown = goods && goods->isVisible();
  const bool stamp_shown = stamp && stamp->isVisible();
  // Restocked: the card is put on the sold face first, so that the turn starts there. The flag
  // changes as the turn begins, so another flush with the same state takes the last branch and
  // sets the face outright, without a second turn.
  if (!sold && !goods_shown && !is_turning_) {
    card_.Show(FlipCard::Side::Back);
    card_.Flip(FlipCard::Side::Face);
    is_turning_ = true;
  } else if (sold && !stamp_shown && is_turning_) {
    // Goods already sold at the first flush turn over here too, since the card starts on the goods
    // face with is_turning_ true.
    card_.Show(FlipCard::Side::Face);
    card_.Flip(FlipCard::Side::Back);
    is_turning_ = false;
  } else {
    card_.Show(sold ? FlipCard::Side::Back : FlipCard::Side::Face);
  }
}

// --- A refresh reward

void CabinetItemRender::CreateChildCallBack() {
  const NodePtr open = FindNode("layout_brand3");
  if (const Placeholder* spot = FindPh("ph_render_cell")) {
    cell_.PlaceAt(*spot, 300);
    cell_.SetIsShowTips(false);  // a tap buys or claims
  }
  // The ready marker is a child of the face side and turns away with it. Without that layout there
  // is no marker, and OnFlush skips it.
  if (open) {
    ready_ = XUI::CreateImageView({110, 170}, ResPath::GetMainui("remind_flag"));
    open->addChild(ready_, 300);
  }
  card_.SetSides(open, FindNode("layout_brand4"));
}

// Leaves the VIP level out, unlike the ready marker: a player below it can still send the claim,
// but sees no turn.
bool CabinetItemRender::CanClaim() const {
  const auto& row = GetData();
  return row && row->sign != 1 && ActShopQueries::GetZBGFlushTimes() >= row->times;
}

void CabinetItemRender::TurnToClaimed() {
  card_.Show(FlipCard::Side::Face);
  // The callback redraws the lists, which would redraw this row inside its own turn: it waits for the next frame.
  card_.Flip(FlipCard::Side::Back, [this] {
    turn_end_timer_ = GlobalTimerQuest().AddDelayTimer(
        [this] {
          // Emptied before the call, so that the callback runs once and may itself set another for
          // a later turn.
          if (auto callback = std::exchange(turn_end_, nullptr)) callback();
        },
        0);
  });
}

void CabinetItemRender::OnFlush(const CabinetRefreshRow& row) {
  card_.Show(row.sign == 1 ? FlipCard::Side::Back : FlipCard::Side::Face);
  cell_.SetData(row.award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(row.award.front()));
  const int made = ActShopQueries::GetZBGFlushTimes();
  const bool reached = made >= row.times;
  // The count stops at the need: 7 refreshes against 5 show 5 in green, while 3 against 5 show 3
  // in red.
  SetRichText("lbl_item_name", Format(Text::CabinetCount, reached ? COLORSTR::GREEN : COLORSTR::RED,
                                      reached ? row.times : made, row.times, Text::Text22));
  if (ready_) ready_->setVisible(reached && row.sign != 1 && VipLevel() >= row.viplv);
  SetShown("layout_viplv_lbl", row.viplv > 0);
  if (row.viplv > 0) SetText("lbl_vip_lv", Format(Text::VipLvStr, row.viplv));
}

// --- The page

struct TreasureCabinetView::Ui {
  BaseGrid<CabinetRender> cabinet;
  std::vector<std::unique_ptr<ActBaseCell>> showcase;
  ListView<CabinetItemRender> vip_list;
  ListView<CabinetItemRender> common_list;
  std::unique_ptr<Alert> refresh_alert;
  std::unique_ptr<Alert> buy_all_alert;
  std::unique_ptr<Alert> buy_alert;
};

TreasureCabinetView::TreasureCabinetView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

TreasureCabinetView::~TreasureCabinetView() = default;

// Sums the unsold prices by currency and writes the sums from type 3 down to 0, leaving out those
// of zero. Prices of 100 and 20 in type 3 and 30 in type 1 give 120 with its name, a comma, then
// 30 with its name. A row with a type outside 0 to 3 is not counted.
std::string TreasureCabinetView::BuyAllPrice(const std::vector<ShelfRow>& rows) {
  std::array<int64_t, 4> totals{};
  for (const ShelfRow& row : rows) {
    if (row.sign < 1 && row.money_type >= 0 && row.money_type < 4)
      totals[static_cast<size_t>(row.money_type)] += row.money;
  }
  std::string text;
  for (int type = 3; type >= 0; --type) {
    if (totals[static_cast<size_t>(type)] <= 0) continue;
    if (!text.empty()) text += ",";
    text += std::to_string(totals[static_cast<size_t>(type)]) + MoneyName(type);
  }
  return text;
}

// The due time is cabinet_flush_time plus an entry of the configured params. Rounding down turns
// 59.6 seconds left into 59 and 0.4 into 0, so the time counts as up within the last second; after
// the due time the result is negative.
std::optional<int64_t> TreasureCabinetView::SecondsToRefresh() {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ZBG)) return std::nullopt;
  const int64_t due = ActivityBrilliantData::GetActData(ACT_ID::ZBG)["cabinet_flush_time"].AsInt64() +
                      ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::ZBG))["params"], 1).AsInt64();
  return static_cast<int64_t>(std::floor(static_cast<double>(due) - TimeCtrl::GetServerTime()));
}

void TreasureCabinetView::InitView() {
  refresh_timer_ = GlobalTimerQuest().AddRunQuest([this] { OnRefreshTick(); }, 1);
  surplus_timer_ = GlobalTimerQuest().AddRunQuest([this] { OnSurplusTick(); }, 1);
  const NodePtr cabinet = FindNode("layout_treasure_cabinet");
  if (!cabinet) return Log("TreasureCabinetView: no layout_treasure_cabinet");
  std::vector<Vec2> slots;
  // The grid gets as many cells as there are marks: a missing mark costs a cell, and the positions
  // after it move up by one.
  for (int k = 1; k <= kSlots; ++k) {
    if (const Placeholder* spot = FindPh(Format("ph_cabinet_%d", k))) slots.push_back(spot->Position());
  }
  const Placeholder* slot = FindPh("ph_cabinet_render");
  const Size size = cabinet->getContentSize();
  const Placeholder area{
      .x = size.width / 2, .y = size.height / 2, .w = size.width, .h = size.height, .parent = cabinet};
  ui_->cabinet.Create(area, {.cell = slot ? slot->record : nullptr,
                             .cell_count = static_cast<int>(slots.size()),
                             .positions = slots,
                             .make_clickable = true,
                             .zorder = 0});
  ui_->cabinet.SetSelectCallBack([this](CabinetRender& picked) { OnSlotTapped(picked); });
  for (int k = 1; k <= kShowcase; ++k) {
    const Placeholder* spot = FindPh(Format("ph_63_cell_%d", k));
    // The showcase ends at the first missing mark. Its cells start hidden, and FlushShowcase shows
    // those that get goods.
    if (!spot) break;
    auto cell = std::make_unique<ActBaseCell>(*spot, 103);
    cell->SetCellBg(ResPath::GetCommon("cell_102"));
    cell->SetVisible(false);
    ui_->showcase.push_back(std::move(cell));
  }
  const Placeholder* row = FindPh("ph_cabinet_flush_render");
  const auto make_list = [&](ListView<CabinetItemRender>& list, const char* area_name) {
    const Placeholder* spot = FindPh(area_name);
    if (!spot) return;
    list.Create(*spot, {.row = row ? row->record : nullptr, .jump = JumpDirection::Top});
    list.SetSelectCallBack([this](CabinetItemRender& tapped) { OnRewardTapped(tapped); });
  };
  make_list(ui_->vip_list, "ph_cabinet_vip_award");
  make_list(ui_->common_list, "ph_cabinet_common_award");
  OnClick(
      "btn_63_flush", [this] { OpenRefreshAlert(); }, false);
  OnClick(
      "btn_63_all_buy", [this] { OpenBuyAllAlert(); }, false);
  // The lists are filled once here before can_flush_ opens them to RefreshView. Both ticks then
  // run by hand, so that the time labels need not wait for the first timer call.
  FillRewardLists();
  can_flush_ = true;
  OnRefreshTick();
  OnSurplusTick();
}

void TreasureCabinetView::SelectSlot(int cell) { ui_->cabinet.SelectCellByIndex(cell); }

void TreasureCabinetView::SelectReward(bool vip, int row) { (vip ? ui_->vip_list : ui_->common_list).SelectIndex(row); }

// Empty cells are left out, so a place in the result can differ from the cell's number in the
// grid.
std::vector<int> TreasureCabinetView::SlotIndexes() const {
  std::vector<int> indexes;
  for (const auto& entry : ui_->cabinet.GetDataList()) {
    if (entry) indexes.push_back(entry->index);
  }
  return indexes;
}

int TreasureCabinetView::ShowcaseShown() const {
  return static_cast<int>(
      std::ranges::count_if(ui_->showcase, [](const auto& cell) { return cell->GetView()->isVisible(); }));
}

void TreasureCabinetView::FillRewardLists() {
  ui_->vip_list.SetDataList(ActShopQueries::GetCabinetVipList().value_or(std::vector<CabinetRefreshRow>{}));
  ui_->common_list.SetDataList(ActShopQueries::GetCabinetCommonList().value_or(std::vector<CabinetRefreshRow>{}));
}

void TreasureCabinetView::RefreshView(const Value&) {
  std::vector<ShelfRow> rows = ActShopQueries::GetCabinetItemList().value_or(std::vector<ShelfRow>{});
  // Rows past the eighth are dropped, as the page has places for eight at most.
  if (std::ssize(rows) > kSlots) rows.resize(kSlots);
  ui_->cabinet.SetDataList(rows);
  // Skipping the lists during a turn loses nothing: the turn-end callback reads them afresh.
  if (can_flush_) FillRewardLists();
  FlushShowcase();
}

void TreasureCabinetView::FlushShowcase() {
  const std::vector<ShelfRow> featured = ActShopQueries::GetShowCabinetList();
  for (size_t k = 0; k < ui_->showcase.size(); ++k) {
    ActBaseCell& cell = *ui_->showcase[k];
    const std::optional<ItemDataWrapper> item = k < featured.size() ? SlotItem(featured[k]) : std::nullopt;
    cell.SetData(item);
    cell.SetVisible(item.has_value());
  }
}

// The configuration is read on every tick, so that a page built before it arrived counts down once it has.
void TreasureCabinetView::OnRefreshTick() {
  const std::optional<int64_t> left = SecondsToRefresh();
  if (!left) return;
  // Sent again on each tick while the time is up, until a later cabinet_flush_time moves the due
  // time on.
  if (*left <= 0) ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::ZBG);
  SetText("lbl_63_flush_time", TimeUtil::FormatSecond2Str(static_cast<double>(*left)), COLOR3B::GREEN);
}

void TreasureCabinetView::OnSurplusTick() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ZBG);
  if (!cfg) return;
  SetText("lbl_63_surplus_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

void TreasureCabinetView::OpenRefreshAlert() {
  if (!ui_->refresh_alert) {
    ui_->refresh_alert = NewAlert();
    ui_->refresh_alert->SetOkFunc([] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 0); });
  }
  // Set at each opening, since the alert is kept and the cost may have changed since the last
  // time.
  ui_->refresh_alert->SetLableString(Format(Text::FlushCabinetAlert, ActShopQueries::GetZBGFlushCost()));
  ui_->refresh_alert->Open();
}

void TreasureCabinetView::OpenBuyAllAlert() {
  const std::string price = BuyAllPrice(ActShopQueries::GetCabinetItemList().value_or(std::vector<ShelfRow>{}));
  // An empty price means there is nothing to pay for, so a notice takes the alert's place.
  if (price.empty()) return SysMsgCtrl::FloatingTopRightText(Text::TreasureSellOut);
  if (!ui_->buy_all_alert) {
    ui_->buy_all_alert = NewAlert();
    ui_->buy_all_alert->SetOkFunc([] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 2); });
  }
  ui_->buy_all_alert->SetLableString(Format(Text::BuyAllCabinetAlert, price));
  ui_->buy_all_alert->Open();
}

void TreasureCabinetView::OnSlotTapped(CabinetRender& slot) {
  const auto& row = slot.GetData();
  // A slot whose card last turned to the sold face ignores the tap, as does one without data or
  // already sold.
  if (!row || row->sign == 1 || !slot.IsTurning()) return;
  const std::optional<ItemDataWrapper> item = SlotItem(*row);
  if (!item) return;
  if (!ui_->buy_alert) ui_->buy_alert = NewAlert();
  // The index is copied because the grid may get new rows while the alert is open. The OK function
  // is set at each tap, so that the shared alert buys the slot tapped last.
  const int index = row->index;
  ui_->buy_alert->SetOkFunc([index] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 1, index); });
  ui_->buy_alert->SetLableString(Format(Text::BuyCabinetAlert, std::to_string(row->money) + MoneyName(row->money_type),
                                        ItemColor(item->item_id).substr(0, 6), ItemData::GetItemName(item->item_id)));
  ui_->buy_alert->Open();
}

// A claim within the VIP level turns the row over and holds both lists until the turn ends, so that the row moves
// down only then.
void TreasureCabinetView::OnRewardTapped(CabinetItemRender& row) {
  if (!row.CanClaim()) return;
  const CabinetRefreshRow& reward = *row.GetData();
  if (VipLevel() >= reward.viplv) {
    // The hold comes before the turn and the request, so that a refresh arriving during the turn
    // cannot replace the row.
    can_flush_ = false;
    row.SetTurnEndCallback([this] {
      FillRewardLists();
      can_flush_ = true;
    });
    row.TurnToClaimed();
  }
  // Sent without waiting for the turn, and also below the VIP level, where the row stays as it is.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZBG, 3, reward.index);
}

}  // namespace tavo
