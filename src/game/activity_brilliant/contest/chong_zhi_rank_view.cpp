/*
 * Fills a ranking list and two numbers from the activity data. InitView creates the list only when
 * its layout and both placeholders are found, and RefreshView writes the two numbers even without
 * it. The gold listener calls the same RefreshView, so either path redraws the whole page and
 * sends the list back to its top.
 */
#include "game/activity_brilliant/contest/chong_zhi_rank_view.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/contest/act_contest_renders.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/role/role_data.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

constexpr float kRowDis = 118;
constexpr int kListZ = 100;

}  // namespace

struct ChongZhiRankView::Ui {
  GridScroll<ActRankItemRender> list;
};

ChongZhiRankView::ChongZhiRankView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

ChongZhiRankView::~ChongZhiRankView() = default;

void ChongZhiRankView::InitView() {
  if (FindNode("layout_chager_rank")) {
    const Placeholder* row = FindPh("ph_chagre_rank_list");
    if (const Placeholder* spot = FindPh("ph_charge_rank_view_list"); spot && row) {
      ui_->list.Create(*spot, {.row = row->record, .line_dis = kRowDis, .zorder = kListZ});
    }
  }
  // The empty Value is enough because RefreshView ignores its parameter.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD),
           [this](const AttrChange&) { RefreshView(Value()); });
}

void ChongZhiRankView::RefreshView(const Value&) {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::CZRANK);
  SetText("lbl_chargei_rank", std::to_string(data["mine_rank"].AsInt()));
  SetText("lbl_activity_tip", std::to_string(ChargePageKit::TodayChargeGold()));
  // The list's calls come last, so a page without the list still gets its texts.
  if (!ui_->list.IsCreated()) return;
  ui_->list.SetDataList(ActChargeQueries::GetRankList(ActNum(ACT_ID::CZRANK)));
  ui_->list.JumpToTop();
}

}  // namespace tavo
