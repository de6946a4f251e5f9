/*
 * Shows the awards of one score tier and sends the claim for it. Loading builds the cells once and
 * keeps a copy of each cell's placeholder. Every later flush reads the tier's row from the config,
 * fills or hides the cells, places them from those copies and sets the claim button by the current
 * score.
 */
#include "game/activity_brilliant/treasure_award_view.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/item/base_cell.h"

namespace tavo {

struct TreasureAwardView::Ui {
  std::vector<std::unique_ptr<BaseCell>> award_cell_list;
  std::vector<Placeholder> spots;  // each cell's own placeholder, from which every flush places it
};

TreasureAwardView::TreasureAwardView(int index) : index_(index) {
  // Entry 18 of the file is the effect tip's.
  config_tab_ = {{"itemtip_ui_cfg", 30}};
  texture_path_list_ = {"res/xui/activity_brilliant.png"};
  SetIsAnyClickClose(true);
}

TreasureAwardView::~TreasureAwardView() = default;

void TreasureAwardView::LoadCallBack() {
  for (int k = 1; k <= kCells; ++k) {
    // Cells are numbered from 1 and stop at the first missing placeholder, so there may be fewer
    // than kCells of them; FlushAwardCell therefore loops over the list's own size.
    const Placeholder* spot = FindPh(Format("ph_cell_%d", k));
    if (!spot) break;
    auto cell = std::make_unique<BaseCell>(*spot);
    cell->SetIndex(k);
    ui_->award_cell_list.push_back(std::move(cell));
    ui_->spots.push_back(*spot);
  }
  OnClick("btn_lingqu", [this] {
    // The window closes right after sending, without waiting for an answer.
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::SLLB, 1, index_);
    Close();
  });
}

void TreasureAwardView::ShowIndexCallBack(int) { Flush(); }

std::vector<std::optional<float>> TreasureAwardView::CellXs() const {
  std::vector<std::optional<float>> xs;
  for (const auto& cell : ui_->award_cell_list) {
    // A hidden cell still adds an entry, so positions in the result match cell numbers.
    xs.push_back(cell->GetView()->isVisible() ? std::optional(cell->GetView()->getPosition().x) : std::nullopt);
  }
  return xs;
}

void TreasureAwardView::OnFlush(const FlushParams&) { FlushAwardCell(); }

void TreasureAwardView::FlushAwardCell() {
  const Value& tier = ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::SLLB))["integralAward"], index_);
  const std::vector<const Value*> awards = ActQuery::EntriesOf(tier["award"]);
  const int shown = std::min(static_cast<int>(awards.size()), kCells);
  // Three awards move each shown cell right by 50, two by 100; a full row stays on its
  // placeholders.
  const float shift = kShift * static_cast<float>(kCells - shown);
  for (size_t k = 0; k < ui_->award_cell_list.size(); ++k) {
    BaseCell& cell = *ui_->award_cell_list[k];
    const bool filled = static_cast<int>(k) < shown;
    cell.SetVisible(filled);
    if (!filled) continue;
    const Value& award = *awards[k];
    // The tiers name their bind flag `blind`; a record written with `bind` is read too.
    const Value& bind = award.Has("blind") ? award["blind"] : award["bind"];
    cell.SetData(
        ItemDataWrapper{.item_id = award["id"].AsInt(), .num = award["count"].AsInt64(), .is_bind = bind.AsInt()});
    const Placeholder& spot = ui_->spots[k];
    // Starting from the stored placeholder, not the cell's present position, keeps the shift from
    // adding up over repeated flushes.
    cell.SetPosition({spot.x + (shown < kCells ? shift : 0), spot.y});
  }
  if (auto button = FindNode<XButton>("btn_lingqu")) {
    button->setEnabled(ActDrawState::GetTreasureScore() >= tier["needIntegral"].AsInt64());
  }
}

}  // namespace tavo
