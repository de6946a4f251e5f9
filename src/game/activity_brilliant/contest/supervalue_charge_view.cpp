/*
 * Runs two ladders from one configuration: daily tiers as rows of a list, and cumulative tiers
 * shown one at a time with a shared button. GetChaozhiInfo supplies the charged amounts and one
 * word of claim bits for each ladder, in which tier i has bit i, counted from 1. DayRows joins
 * configuration and bits into sorted rows, while CumulativeTarget picks the tier to draw. The
 * button's press walks the cumulative tiers itself, because it must tell a finished ladder from an
 * open last tier, and CumulativeTarget returns the same number for both.
 */
#include "game/activity_brilliant/contest/supervalue_charge_view.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

constexpr float kRowDis = 158;
constexpr int kCellZ = 999;
// The page looks for the placeholders ph_cell_1 to ph_cell_6; awards after the sixth are not
// drawn.
constexpr size_t kCells = 6;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::CZLC)); }

}  // namespace

// --- A daily row

std::string SupervalueChargeRender::AmountMarks(int64_t paymoney) {
  const double rate = ChongzhiData::GetRechargeRate();
  // Gold becomes money rounded up, so 1050 at a rate of 100 is 10.5 and shows 11. A rate that
  // cannot divide shows 0.
  const auto money =
      static_cast<int64_t>(ActQuery::Divides(rate) ? GameMath::CeilTolerant(static_cast<double>(paymoney) / rate) : 0);
  const CommonDataManager::DigitImages digits{
      .prefix = "num_10_", .lead = ResPath::GetActivityBrilliant("act_71_bg3"), .trail = "yuan"};
  return ChargePageKit::NumberMarks(std::to_string(money), digits);
}

void SupervalueChargeRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_awards_cell71")) cells_.Create(*spot);
  OnClick("btn_lingqu_71", [this] {
    // The position sent is the tier's place in the configuration, not in the list, so sorting the
    // rows does not change what a press claims.
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CZLC, row->index, row->cur_index);
  });
  if (auto button = FindNode("btn_lingqu_71")) button->setLocalZOrder(kCellZ);
}

void SupervalueChargeRender::OnFlush(const SupervalueDayRow& row) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : row.award) items.push_back(ItemData::FormatItemData(award));
  cells_.SetDataList(std::move(items));
  SetRichText("rich_1", AmountMarks(row.paymoney));
  auto button = FindNode<XButton>("btn_lingqu_71");
  // A row may be drawn again with other data, so it starts from the visible button and hidden
  // stamp, and the branches change only what differs.
  SetShown("img_stamp", false);
  SetShown("btn_lingqu_71", true);
  if (row.charge >= row.paymoney) {
    // The sign is looked at only after the amount is reached; a row that is short keeps its
    // button, disabled.
    if (row.sign != 0) {
      SetShown("btn_lingqu_71", false);
      SetShown("img_stamp", true);
    } else if (button) {
      button->setEnabled(true);
      button->setTitleText(Language::Common::LingQu);
    }
  } else if (button) {
    button->setEnabled(false);
    button->setTitleText(Language::ActivityBrilliant::NotReached);
  }
}

// --- The page

struct SupervalueChargeView::Ui {
  GridScroll<SupervalueChargeRender> list;
  std::array<std::unique_ptr<BaseCell>, kCells> cells;
};

SupervalueChargeView::SupervalueChargeView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

SupervalueChargeView::~SupervalueChargeView() = default;

std::vector<SupervalueDayRow> SupervalueChargeView::DayRows() {
  const SuperValueCharge info = ActChargeQueries::GetChaozhiInfo();
  std::vector<SupervalueDayRow> rows;
  int i = 0;
  for (const Value* tier : ActQuery::EntriesOf(Config()["everyday"])) {
    // Raised before use, so the first tier has position 1 and reads bit 1.
    ++i;
    SupervalueDayRow& row = rows.emplace_back(SupervalueDayRow{.cur_index = i,
                                                               .sign = ActQuery::Bit(info.everyday_sign, i),
                                                               .paymoney = (*tier)["paymoney"].AsInt64(),
                                                               .charge = info.cur_day_charge,
                                                               .award = ActAwards((*tier)["award"])});
    // With a paymoney of 100, a charge of 99 is Short whatever the bit says; from 100 on, the bit
    // decides.
    row.state = info.cur_day_charge < row.paymoney ? SupervalueDayRow::Short
                : row.sign == 0                    ? SupervalueDayRow::Claimable
                                                   : SupervalueDayRow::Claimed;
  }
  // States with the greater enumerator value come first, so the order of the enumerators sets the
  // order on the page. Rows of equal state keep the order of the configuration.
  std::ranges::stable_sort(rows, [](const SupervalueDayRow& a, const SupervalueDayRow& b) {
    return a.state != b.state ? a.state > b.state : a.cur_index < b.cur_index;
  });
  return rows;
}

// Returns the first tier whose bit is clear: with tiers 1 and 2 of 4 claimed, it gives 3. With all
// 4 claimed it gives 4, so the last tier stays on the page, and without tiers it gives 0.
int SupervalueChargeView::CumulativeTarget() {
  const int64_t word = ActChargeQueries::GetChaozhiInfo().cumulative_sign;
  const int tiers = static_cast<int>(ActQuery::EntriesOf(Config()["manyday"]).size());
  for (int i = 1; i <= tiers; ++i) {
    if (ActQuery::Bit(word, i) == 0) return i;
  }
  return tiers;
}

void SupervalueChargeView::InitView() {
  const Placeholder* row = FindPh("ph_supervalue_charge");
  if (const Placeholder* spot = FindPh("ph_supervalue_charge_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .line_dis = kRowDis, .zorder = 100});
  }
  if (auto rich = FindNode<XRichText>("rich_charge_money")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  for (size_t k = 0; k < kCells; ++k) {
    if (const Placeholder* spot = FindPh("ph_cell_" + std::to_string(k + 1))) {
      ui_->cells[k] = std::make_unique<BaseCell>(*spot, kCellZ);
    }
  }
  OnClick("btn_get_charge", [this] { OnClickGetCharge(); });
}

void SupervalueChargeView::RefreshView(const Value&) {
  if (!GetActCfg()) return;
  if (ui_->list.IsCreated()) {
    // Only a fill of an empty list jumps to the top; a later refresh, such as one after a claim,
    // does not force the list back there. The count must be read before SetDataList changes it.
    const bool was_empty = ui_->list.GetCount() == 0;
    ui_->list.SetDataList(DayRows());
    if (was_empty) ui_->list.JumpToTop();
  }
  const SuperValueCharge info = ActChargeQueries::GetChaozhiInfo();
  const int target = CumulativeTarget();
  const Value& tier = ActQuery::At(Config()["manyday"], target);
  const int64_t need = tier["paymoney"].AsInt64();
  const std::vector<const Value*> awards = ActQuery::EntriesOf(tier["award"]);
  for (size_t k = 0; k < kCells; ++k) {
    BaseCell* cell = ui_->cells[k].get();
    // A cell exists only if InitView found its placeholder.
    if (!cell) continue;
    const bool shown = k < awards.size();
    // Four awards show the first four cells and hide the other two, which may still hold items of
    // an earlier tier.
    cell->SetVisible(shown);
    if (shown) {
      const Value& award = *awards[k];
      cell->SetData(ItemDataWrapper{
          .item_id = award["id"].AsInt(), .num = award["count"].AsInt64(), .is_bind = award["bind"].AsInt(0)});
    }
  }
  SetRichText("rich_charge_money",
              Format(Language::ActivityBrilliant::HasChargeFormat,
                     need <= info.cumulative_charge ? COLORSTR::GREEN : COLORSTR::RED,
                     ChargePageKit::MoneyText(info.cumulative_charge), ChargePageKit::MoneyText(need)),
              20);
  if (auto button = FindNode<XButton>("btn_get_charge")) {
    if (need <= info.cumulative_charge) {
      // The target is the first unclaimed tier while there is one, so its bit is set only when the
      // whole ladder is claimed. The test above 0 keeps an empty ladder from asking for bit 0.
      const bool claimed = target > 0 && ActQuery::Bit(info.cumulative_sign, target) != 0;
      button->setEnabled(!claimed);
      button->setTitleText(claimed ? Language::Common::YiLingQu : Language::Common::LingQu);
    } else {
      // The button stays enabled while the charge is short, because its press then leads to the
      // recharge page.
      button->setEnabled(true);
      button->setTitleText(Language::Common::Recharge);
    }
  }
}

// With every tier claimed there is nothing to claim: the press sends nothing.
void SupervalueChargeView::OnClickGetCharge() {
  if (!GetActCfg()) return;
  const SuperValueCharge info = ActChargeQueries::GetChaozhiInfo();
  // Stays 0 when no tier is open, which covers a finished ladder and an empty one.
  int position = 0;
  int i = 0;
  for (const Value* tier : ActQuery::EntriesOf(Config()["manyday"])) {
    if (ActQuery::Bit(info.cumulative_sign, ++i) == 0) {
      position = i;
      // Short of the first open tier, the press opens the recharge page and closes this one, and
      // no claim is sent.
      if ((*tier)["paymoney"].AsInt64() > info.cumulative_charge) {
        ChargePageKit::OpenRecharge();
        return ActivityBrilliantCtrl::CloseView(ActId());
      }
      // Only the first open tier counts: if the charge already covers tiers 2 and 3, one press
      // claims 2.
      break;
    }
  }
  if (position > 0) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CZLC, 2, position);
}

}  // namespace tavo
