/*
 * Lists consumption thresholds and shows each as unreached, claimable or claimed. The page writes
 * the consumed amount as its total, and each row reads the same amount again for its own count.
 * StateOf joins that amount with the row's sign, and its one result decides between the stamp and
 * the button.
 */
#include "game/activity_brilliant/contest/piece_gold_view.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

constexpr float kRowDis = 100;
constexpr float kCellGap = 15;

}  // namespace

// The amount is tested before the sign, so a row below its threshold is NotReached whatever its
// sign. With a threshold of 500, 499 is NotReached; 500 is Claimable with sign 0 and Claimed with
// any other.
GoldRender::State GoldRender::StateOf(const MarkedRow& row, int64_t consumed) {
  if (consumed < row.cfg["numbers"].AsInt64()) return State::NotReached;
  return row.sign != 0 ? State::Claimed : State::Claimable;
}

void GoldRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) {
    Placeholder raised = *spot;
    raised.zorder = 10;
    cells_.Create(raised, {.interval = kCellGap});
  }
  OnClick("btn_award_lingqu", [this] {
    // A row that holds no data yet sends nothing.
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::XFJL, row->index);
  });
}

void GoldRender::OnFlush(const MarkedRow& row) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(row.cfg["awards"])) items.push_back(ItemData::FormatItemData(award));
  cells_.SetDataList(std::move(items));
  const int64_t need = row.cfg["numbers"].AsInt64();
  const int64_t consumed = ActChargeQueries::GetActDaily();
  SetText("lbl_pecice_num", std::to_string(need) + Language::ActivityBrilliant::Wing);
  // The colour uses the same bound as StateOf, so a count equal to the threshold is already green.
  SetText("lbl_count", Format("(%d/%d)", consumed, need), need <= consumed ? COLOR3B::GREEN : COLOR3B::RED);
  const State state = StateOf(row, consumed);
  // The stamp and the button exclude each other; the stamp's image is set only when it will be
  // seen.
  SetShown("img_state", state != State::Claimable);
  if (state != State::Claimable) {
    SetImage("img_state", ResPath::GetCommon(state == State::Claimed ? "stamp_1" : "stamp_3"));
  }
  SetShown("btn_award_lingqu", state == State::Claimable);
  SetShown("img_flag", state == State::Claimable);
}

struct PieceGoldView::Ui {
  GridScroll<GoldRender> list;
};

PieceGoldView::PieceGoldView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

PieceGoldView::~PieceGoldView() = default;

void PieceGoldView::InitView() {
  const Placeholder* row = FindPh("ph_pay_item");
  if (const Placeholder* spot = FindPh("ph_pay_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .line_dis = kRowDis, .zorder = 100});
  }
}

void PieceGoldView::RefreshView(const Value&) {
  SetText("lbl_paypiece_num", std::to_string(ActChargeQueries::GetActDaily()));
  if (!ui_->list.IsCreated()) return;
  ui_->list.SetDataList(ActChargeQueries::GetGoldPayList());
  ui_->list.JumpToTop();
}

}  // namespace tavo
