/*
 * Shows three pages fed by treasure hunts: two lists of hunt-count tiers and one page that turns
 * leftover hunts into draws. The pages create their lists once and refill them from the activity
 * data on a refresh. Claims and draws are sent as activity requests and change nothing locally;
 * the new state is shown at a later refresh. Where there is still hunting to do, a button leads to
 * the hunt window and closes the activity page.
 */
#include "game/activity_brilliant/task/hunt_count_views.h"

#include <algorithm>

#include "base/format.h"
#include "base/time_util.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/act_tier_renders.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

void GoHunt(ACT_ID act_id) {
  ViewDef("Explore").Open();
  ActivityBrilliantCtrl::CloseView(ActNum(act_id));
}

}  // namespace

// --- The tiers of act 15

bool GearListRender::Reached(const MarkedRow& row) {
  // Meeting the threshold exactly is enough: 10 hunts reach a tier of 10.
  return row.cfg["times"].AsInt64() <= ActivityBrilliantData::GetActData(ActNum(ACT_ID::BZ))["baozan_num"].AsInt64();
}

void GearListRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_xunbao_times")) {
    times_.Create(*spot, ResPath::GetActivityBrilliant("act_15_num_"), NumberBarGravity::Center);
    times_.SetSpace(-5);
    times_.GetView()->setLocalZOrder(99);
  }
  if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot, {.interval = 10});
  OnClick(
      "btn_receive",
      [this] {
        // The row is read at the click, not when the handler is set, so the handler serves
        // whatever tier the cell holds by then. A cell without data does nothing.
        const auto& row = GetData();
        if (!row) return;
        // The same test picks the button's text in OnFlush. A reached tier is claimed by its index
        // and the handler ends there; an unreached one opens the hunt window.
        if (Reached(*row)) return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::BZ, row->index);
        GoHunt(ACT_ID::BZ);
      },
      true);
}

void GearListRender::OnFlush(const MarkedRow& row) {
  times_.SetNumber(row.cfg["times"].AsInt64());
  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(row.cfg["award"])) {
    // An award that yields no item is left out, so the list closes up without a gap.
    if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
  }
  awards_.SetDataList(std::move(items));
  SetText("btn_receive", Reached(row) ? Language::Common::LingQuJiangLi : Text::GoHunt);
  // The button and the stamp exclude each other: sign 0 shows the button, any other value the
  // stamp.
  SetShown("btn_receive", row.sign == 0);
  SetShown("img_stamp", row.sign != 0);
}

struct BaoZanView::Ui {
  GridScroll<GearListRender> tiers;
};

BaoZanView::BaoZanView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// Needs the complete Ui to delete it, so it cannot be defaulted in the header.
BaoZanView::~BaoZanView() = default;

std::vector<MarkedRow> BaoZanView::Tiers() {
  std::optional<std::vector<MarkedRow>> rows = ActChargeQueries::GetBaozanSignList();
  // No list from the query counts as an empty one, so callers need no check of their own.
  if (!rows) return {};
  std::ranges::stable_sort(*rows, [](const MarkedRow& a, const MarkedRow& b) {
    // Signs are compared as taken or not, so two different nonzero signs fall in the same part.
    // Tiers 1, 2, 3 with signs 1, 0, 0 come out as 2, 3, 1.
    return (a.sign != 0) != (b.sign != 0) ? a.sign == 0 : a.index < b.index;
  });
  // The move takes the vector out of the optional without copying the rows.
  return std::move(*rows);
}

void BaoZanView::InitView() {
  const Placeholder* frame = FindPh("ph_gear_list");
  const Placeholder* row = FindPh("ph_gear_item");
  // Without both placeholders the list is never created, and RefreshView then updates the count
  // label alone.
  if (!frame || !row) return;
  ui_->tiers.Create(*frame, {.row = row->record, .line_dis = row->h + 3, .zorder = 20});
  ui_->tiers.JumpToTop();
}

void BaoZanView::RefreshView(const Value&) {
  SetText("lbl_activity_tip", std::to_string(GetActData()["baozan_num"].AsInt64()));
  if (!ui_->tiers.IsCreated()) return;
  ui_->tiers.SetDataList(Tiers());
  // A claimed tier sinks to the end of the list, so the view returns to the top, where the untaken
  // ones stand.
  ui_->tiers.JumpToTop();
}

// --- The tiers of act 86

struct XunBaoView::Ui {
  GridScroll<XunbaoItemRender> tiers;
};

XunBaoView::XunBaoView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

XunBaoView::~XunBaoView() = default;

void XunBaoView::InitView() {
  if (!FindNode("layout_xunbao")) return;
  const Placeholder* frame = FindPh("ph_xunbao_view_list");
  const Placeholder* row = FindPh("ph_xunbao_list");
  if (!frame || !row) return;
  ui_->tiers.Create(*frame, {.row = row->record, .line_dis = 118, .zorder = 100});
  ui_->tiers.JumpToTop();
}

void XunBaoView::RefreshView(const Value&) {
  SetText("layout_xunbao/lbl_activity_tip", std::to_string(GetActData()["xunbao_num"].AsInt64()));
  if (!ui_->tiers.IsCreated()) return;
  std::optional<std::vector<ActCountRow>> rows = ActDrawQueries::GetXunbaoRewardList();
  // The rows keep the query's order, with no sorting here, and a missing list clears the tiers.
  ui_->tiers.SetDataList(rows ? std::move(*rows) : std::vector<ActCountRow>{});
}

// --- The super draws of act 6

struct CJXunBaoView::Ui {
  BaseGrid<ActBaseCell> cells;
};

CJXunBaoView::CJXunBaoView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

CJXunBaoView::~CJXunBaoView() = default;

int64_t CJXunBaoView::DrawsAvailable() {
  // The number of hunts one draw costs. With 10 here and 25 spare hunts the result is 2, and the
  // other 5 hunts do not count yet.
  const int64_t per = ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::CJXB))["params"], 1).AsInt64();
  // Checked before the integer division below, which must not meet a 0.
  if (!ActQuery::Divides(static_cast<double>(per))) return 0;
  return ActivityBrilliantData::GetActData(ActNum(ACT_ID::CJXB))["spare_xb_num"].AsInt64() / per;
}

void CJXunBaoView::InitView() {
  if (const auto button = FindNode<Widget>("btn_xb_go")) {
    button->setTouchEnabled(true);
    button->addClickEventListener([] { GoHunt(ACT_ID::CJXB); });
  }
  if (const auto button = FindNode<Widget>("btn_xb_lb")) {
    button->setTouchEnabled(true);
    button->addClickEventListener([] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CJXB); });
    // The mark is added once here; RefreshView updates it with whether a draw is available.
    XUI::AddRemingTip(button);
  }
}

void CJXunBaoView::RefreshView(const Value&) {
  // Rows meant for another role keep their places as empty cells.
  std::vector<std::optional<ItemDataWrapper>> shown;
  for (const Value* row : ActQuery::EntriesOf(ActQuery::ConfigOf(ActId())["award"])) {
    // Rows not marked for display get no cell at all, unlike the displayed rows without an award,
    // which get an empty one.
    if ((*row)["display"].AsInt() != 1) continue;
    // ActAwards is given a list here, so the single row is wrapped in an array. Taking the rows
    // one by one keeps each result tied to its own place.
    const std::vector<Award> award = ActAwards(Value::Array({*row}));
    shown.push_back(award.empty() ? std::nullopt : ItemData::InitItemDataByCfg(award.front()));
  }
  // The grid is made at the first refresh with something to show, since its cell count is the
  // number of displayed rows. The size has to be read before shown is moved into the grid below.
  if (!ui_->cells.IsCreated() && !shown.empty()) {
    if (const Placeholder* spot = FindPh("ph_cell_list")) {
      ui_->cells.Create(*spot, {.cell_count = static_cast<int>(shown.size()), .col = 3, .row = 2, .zorder = 100});
    }
  }
  if (ui_->cells.IsCreated()) ui_->cells.SetDataList(std::move(shown));
  const int64_t draws = DrawsAvailable();
  SetText("layout_cjxunbao/lbl_draw", Text::Text33 + std::to_string(draws));
  // The same number feeds the label and the mark, so 0 draws turn the mark off.
  if (const NodePtr button = FindNode("btn_xb_lb")) XUI::UpdateReimd(button, draws > 0);
}

bool CJXunBaoView::UpdateSpareTime(int64_t end_time) {
  // The time left is the end time minus the server's clock, in seconds: an end of 1000 at server
  // time 400 is shown as 600 seconds.
  SetText("lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

void CJXunBaoView::OnFlushTopView(int64_t, int64_t, const std::vector<std::string>& desc) {
  // Just the first line of the description is used, and an empty description clears the label.
  SetText("lbl_activity_about", desc.empty() ? std::string() : desc.front());
}

}  // namespace tavo
