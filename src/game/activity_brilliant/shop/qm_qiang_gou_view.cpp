/*
 * Joins the act's record with the configuration of the recorded day and draws the result as a list
 * of goods. On each refresh Rows builds and sorts the rows and hands them to the grid that
 * InitView created; without that grid a refresh does nothing. A row draws itself in OnFlush, and
 * its button sends the row's index and day back as the purchase.
 */
#include "game/activity_brilliant/shop/qm_qiang_gou_view.h"

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "base/log.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

std::string TypeIcon(int money_type) {
  return ActivityBrilliantData::GetMoneyTypeIcon(static_cast<MoneyType>(money_type));
}

}  // namespace

struct QMQiangGouView::Ui {
  GridScroll<QmQianggouItemRender> list;
};

QMQiangGouView::QMQiangGouView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // InitView creates the list inside ui_, so ui_ has to exist before loading starts.
  LoadView();
}

QMQiangGouView::~QMQiangGouView() = default;

std::vector<QMQiangGouView::Row> QMQiangGouView::Rows() {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::QMQG);
  const int day = data["act_day"].AsInt();
  const Value& goods = ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::QMQG))["items"], day);
  std::vector<Row> rows;
  int index = 0;
  for (const Value* entry : ActQuery::EntriesOf(data["item_list"])) {
    // Counted from 1 in record order, before the sort, because a purchase sends this index and not
    // the row's place on the screen.
    ++index;
    const Value& cfg = ActQuery::At(goods, (*entry)["idx"].AsInt());
    // Goods without a configuration still get a row, with an empty object in place of the record,
    // so no entry of the record is dropped.
    rows.push_back({.cfg = cfg.IsObject() ? cfg : Value::Object(),
                    .index = index,
                    .act_day = day,
                    .buy_num = (*entry)["spare_times"].AsInt()});
  }
  // Orders by sold out or not, then by how far a sold-out row is past its limit, then by record
  // position. Rows 1 to 4 with 0, 3, -1 and 5 left come out as 2, 4, 1, 3; buyable rows have 0 in
  // the second field, so their amounts do not matter. The index is unique, so the unstable sort
  // meets no ties.
  const auto key = [](const Row& row) {
    const int left = row.Remaining();
    return std::tuple(left <= 0, left <= 0 ? -left : 0, row.index);
  };
  std::ranges::sort(rows, [&key](const Row& a, const Row& b) { return key(a) < key(b); });
  return rows;
}

void QMQiangGouView::InitView() {
  const Placeholder* spot = FindPh("ph_qmqg_list");
  const Placeholder* row = FindPh("ph_qm_qianggou_item");
  if (!FindNode("layout_qm_qianggou") || !spot || !row)
    return Log("QMQiangGouView: the list is missing from the layout");
  ui_->list.Create(*spot, {.row = row->record, .line_dis = row->h + 2, .zorder = 100});
}

// The scroll stays where the player left it; only the first fill starts at the top.
void QMQiangGouView::RefreshView(const Value&) {
  if (!ui_->list.IsCreated()) return;
  // Has to be read before the new rows go in; afterwards a first fill looks like any other.
  const bool was_empty = ui_->list.GetDataList().empty();
  ui_->list.SetDataList(Rows());
  if (was_empty) ui_->list.JumpToTop();
}

// --- A row

std::vector<std::string> QMQiangGouView::QmQianggouItemRender::VipMark(int viptype) {
  const ResPath::Folder images = ResPath::GetActivityBrilliant;
  if (viptype <= 0) return {images("act_37_1")};
  // Level 12 gives act_37_4, the digit pictures for the text "12", then act_37_2.
  std::vector<std::string> paths = {images("act_37_4")};
  for (std::string& digit : CommonDataManager::GetPathList(std::to_string(viptype),
                                                           {.prefix = "act_37_lv_", .folder = "activity_brilliant"})) {
    paths.push_back(std::move(digit));
  }
  paths.push_back(images("act_37_2"));
  return paths;
}

void QMQiangGouView::QmQianggouItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot, {.interval = 10});
  OnClick(
      "btn_buy",
      [this] {
        if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::QMQG, row->index, row->act_day);
      },
      true);
}

void QMQiangGouView::QmQianggouItemRender::OnFlush(const Row& row) {
  awards_.SetAwards(ActAwards(row.cfg["award"]));
  SetText("lbl_sale_num", row.cfg["str"].AsString());
  // With 1 or more left the button and the count show; at 0 or below only the stamp does, so a
  // negative count is never seen.
  const int left = row.Remaining();
  SetText("lbl_buy_num", Format(Text::Text5, left));
  SetShown("btn_buy", left > 0);
  SetShown("lbl_buy_num", left > 0);
  SetShown("img_charge_reward_state", left <= 0);
  if (auto mark = FindNode<XRichText>("rich_1")) XUI::RichTextFlushImage(mark, VipMark(row.cfg["viptype"].AsInt()));
  const int money_type = row.cfg["money_type"].AsInt();
  SetRichText("rich_gold_cost", Format(Text::NowPrice, COLORSTR::GREEN, TypeIcon(money_type), COLORSTR::YELLOW,
                                       row.cfg["money_value"].AsInt64()));
  SetRichText("rich_old_gold_cost", Format(Text::FormerPrice, COLORSTR::RED, TypeIcon(money_type), COLORSTR::YELLOW,
                                           row.cfg["original_price"].AsInt64()));
  if (auto old = FindNode<XRichText>("rich_old_gold_cost")) XUI::RichAddDelLine(old);
}

}  // namespace tavo
