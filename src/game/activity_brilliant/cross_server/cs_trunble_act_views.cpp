/*
 * Wires each wheel page to two requests: one sent when the page is shown, under its own ActId(),
 * and one sent by the draw button, under the act the derived constructor passes in.
 */
#include "game/activity_brilliant/cross_server/cs_trunble_act_views.h"

#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"

namespace tavo {

CSTrunbleActView::CSTrunbleActView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model,
                                   const char* draw_button, ACT_ID draw_act)
    : CSActBaseView(view, std::move(panel), std::move(model)), draw_button_(draw_button), draw_act_(draw_act) {}

void CSTrunbleActView::InitView() {
  // The act is copied into the handler, so a click reads nothing from the page.
  OnClick(draw_button_, [act = draw_act_] { ActivityBrilliantCtrl::ActivityReq(4, act, 0); });
  if (const auto model = Model()) AddEvent(*model, CSActModel::XFRY_DATA_CHANGE, [this] { RefreshView(); });
}

void CSTrunbleActView::OnShowIndexView() { ActivityBrilliantCtrl::ActivityReq(3, ActId()); }

CSGoldTrunbleActView::CSGoldTrunbleActView(CrossServerOperateActView& view, NodePtr panel,
                                           std::shared_ptr<CSActModel> model)
    : CSTrunbleActView(view, std::move(panel), std::move(model), "layout_draw_ten", ACT_ID::YBZP) {
  // Runs after the base has stored the button name and the act, which InitView reads.
  LoadView();
}

CSLuckTrunbleActView::CSLuckTrunbleActView(CrossServerOperateActView& view, NodePtr panel,
                                           std::shared_ptr<CSActModel> model)
    : CSTrunbleActView(view, std::move(panel), std::move(model), "btn_draw_204", ACT_ID::XYZP) {
  LoadView();
}

}  // namespace tavo
