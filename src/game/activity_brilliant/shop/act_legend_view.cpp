/*
 * Shows two pages of real-money offers, a scrolling grid of gift packs and a horizontal list of
 * charges. Each page creates its list in InitView and on every refresh hands it fresh rows from
 * ActShopQueries; the row renders then draw themselves from that data. A tap on a row's button
 * goes straight to ChongzhiCtrl::ActivityCharge with the price and an "act|cmd" text. The rows do
 * not mark themselves as bought: that state comes in with the next data.
 */
#include "game/activity_brilliant/shop/act_legend_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

// Between a charge multiple's digits and its word.
constexpr float kWordGap = 2;

}  // namespace

// --- The direct purchase

std::vector<std::string> LegendItemRender::LimitPictures(int max_tms) {
  // Without this a limit of 0 would be drawn as the digit 0 between the two words. For 12 the
  // result is `num_10_xg`, the pictures GetPathList gives for "12", then `num_10_c`.
  if (max_tms <= 0) return {};
  std::vector<std::string> paths = {ResPath::GetCommon("num_10_xg")};
  for (std::string& digit : CommonDataManager::GetPathList(std::to_string(max_tms), {.prefix = "num_10_"})) {
    paths.push_back(std::move(digit));
  }
  paths.push_back(ResPath::GetCommon("num_10_c"));
  return paths;
}

// Act 66 with command 3 gives "66|3", the same form that ActDirectOffers::RechargeType builds.
std::string LegendItemRender::ChargeType(const ZhigouGift& gift) { return Format("%d|%d", gift.act_id, gift.cmd_id); }

void LegendItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_reward_item")) awards_.Create(*spot, {.interval = 4, .center = true});
  OnClick("btn_buy", [this] {
    // The gift is read at the moment of the tap, not captured when the row is made, so a row given
    // new data charges for the gift it shows now.
    if (const auto& gift = GetData()) {
      ChongzhiCtrl::ActivityCharge(static_cast<double>(gift->rmb_num), ChargeType(*gift));
    }
  });
}

void LegendItemRender::OnFlush(const ZhigouGift& gift) {
  if (auto limit = FindNode<XRichText>("rich_1")) XUI::RichTextFlushImage(limit, LimitPictures(gift.max_tms));
  SetText("lbl_gift_name", gift.gift_name);
  awards_.SetAwards(gift.awards);
  // The finished mark and the button exclude each other, and both are set on each flush because a
  // row may have shown another gift before.
  SetShown("is_complete", gift.is_falg);
  SetShown("btn_buy", !gift.is_falg);
  if (!gift.is_falg) {
    SetText("btn_buy", Format("%s%s%s", gift.rmb_num, Text::MoneyUnit, Language::Common::CanPurchase));
  }
}

struct ActLegendView::Ui {
  GridScroll<LegendItemRender> list;
};

ActLegendView::ActLegendView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // LoadView comes after `ui_` exists, since InitView creates the list inside it.
  LoadView();
}

// Ui is complete at this point, which the unique_ptr needs in order to delete it.
ActLegendView::~ActLegendView() = default;

void ActLegendView::InitView() {
  const Placeholder* spot = FindPh("ph_contend_list");
  const Placeholder* row = FindPh("ph_contend_item");
  // When a node is missing the list stays uncreated; RefreshView tests for that and does nothing.
  if (!FindNode("layout_act_legend") || !spot || !row) return Log("ActLegendView: the list is missing from the layout");
  // The line distance is the row's height plus a gap of 7, so a row 100 high repeats every 107.
  ui_->list.Create(*spot, {.row = row->record, .line_count = 2, .line_dis = row->h + 7, .zorder = 99});
}

void ActLegendView::RefreshView(const Value&) {
  if (!ui_->list.IsCreated()) return;
  // Has to be read before the new data goes in. Only a fill of an empty list jumps to the top, so
  // a refresh after a purchase does not throw the player back there.
  const bool was_empty = ui_->list.GetDataList().empty();
  ui_->list.SetDataList(ActShopQueries::GetZhigouData());
  if (was_empty) ui_->list.JumpToTop();
}

bool ActLegendView::UpdateSpareTime(int64_t end_time) {
  // Server time is used, so a wrong device clock does not alter the countdown.
  SetText("lbl_time",
          Text::Text21 + TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

// --- The charge multiple

void ActRechgeRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_beishu_num")) {
    multiple_.Create(*spot, ResPath::GetActivityBrilliant("act_67_num_"), NumberBarGravity::Left);
    multiple_.GetView()->setLocalZOrder(300);
  }
  if (const Placeholder* spot = FindPh("ph_gold_num")) {
    // The shift is made on a copy; the layout's own placeholder is const and stays as it is.
    Placeholder moved = *spot;
    moved.x += 35;
    diamonds_.Create(moved, ResPath::GetActivityBrilliant("act_67_gold_"), NumberBarGravity::Right);
    diamonds_.SetSpace(3);
    diamonds_.GetView()->setLocalZOrder(300);
  }
  OnClick(
      "btn_rechge",
      [this] {
        if (const auto& gear = GetData()) {
          // Sends the same "act|cmd" form as LegendItemRender::ChargeType, from the gear the row
          // holds at the tap.
          ChongzhiCtrl::ActivityCharge(static_cast<double>(gear->rmb_num), Format("%d|%d", gear->act_id, gear->cmd_id));
        }
      },
      true);
}

void ActRechgeRender::OnFlush(const FanliGear& gear) {
  // The number is set before the word is placed, because the word's position depends on how wide
  // the digits come out.
  multiple_.SetNumber(gear.beishu);
  // The word begins where the multiple's digits end, one digit or two: "2倍返利", "10倍返利".
  PlaceBesideDigits(multiple_, nullptr, FindNode("img_bei"), kWordGap);
  diamonds_.SetNumber(gear.zs_num);
  SetShown("is_complete", gear.is_falg);
  SetShown("btn_rechge", !gear.is_falg);
  // The price is written only while the button is shown, whereas the remaining count below is
  // written in both states.
  if (!gear.is_falg) SetText("btn_rechge", Format(Text::ChargeYuan, gear.rmb_num));
  SetText("lbl_remind_time", Format(Text::RemindTimes, gear.remind_num));
}

struct MagicalComeView::Ui {
  ListView<ActRechgeRender> list;
};

MagicalComeView::MagicalComeView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

MagicalComeView::~MagicalComeView() = default;

void MagicalComeView::InitView() {
  const Placeholder* spot = FindPh("ph_act_67_list");
  const Placeholder* row = FindPh("ph_act_67_render");
  // All three nodes are checked before use, as `spot` and `row` are dereferenced below. After this
  // return the page stays empty and RefreshView leaves at its first test.
  if (!FindNode("layout_magical_come") || !spot || !row) {
    return Log("MagicalComeView: the list is missing from the layout");
  }
  ui_->list.Create(*spot, {.row = row->record,
                           .direction = ScrollDir::Horizontal,
                           .interval = 5,
                           .margin = 2,
                           .gravity = ListViewGravity::CenterVertical,
                           .zorder = 10});
}

void MagicalComeView::RefreshView(const Value&) {
  if (!ui_->list.IsCreated()) return;
  // The rows go in before the list is centred, so that the centring works on the new number of
  // offers.
  ui_->list.SetDataList(ActShopQueries::GetFanliData());
  // A few offers stand in the middle of the page, not bunched at its left.
  ui_->list.SetCenter();
}

}  // namespace tavo
