/*
 * Builds a page's nodes from its layout record and ties them to the page's lifetime. Construction
 * only stores the window, panel and act number; LoadView makes the root, and until it succeeds the
 * calls that touch the root do nothing.
 */
#include "game/activity_brilliant/act_base_view.h"

#include "base/log.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_table.h"
#include "gameui/layout_generator.h"

namespace tavo {
namespace {

constexpr int kPageLayer = 999;

}  // namespace

ActBaseView::ActBaseView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : window_(window), panel_(std::move(panel)), act_id_(act_id) {}

ActBaseView::~ActBaseView() {
  // The panel holds the root as a child too, so dropping root_ alone would leave the page's nodes
  // in the window.
  if (root_) root_->removeFromParent();
}

void ActBaseView::LoadView() {
  const LayoutPtr record = ActLayoutRecord(act_id_);
  // Without a record or a panel the page stays rootless, and neither hook below runs.
  if (!record || !panel_) return ErrorLog("ActBaseView no ui_cfg !, act_id : {}", act_id_);
  root_ = XUI::GeneratorUI(record, panel_, kPageLayer, *this);
  InitView();
  AddActCommonClickEventListener();
}

void ActBaseView::SetVisible(bool visible) {
  if (root_) root_->setVisible(visible);
}

void ActBaseView::OnTipClick(std::string_view button, std::function<void()> open) {
  if (!FindNode(button)) return;
  OnClick(button, std::move(open));
}

const Value& ActBaseView::GetActData() const { return ActivityBrilliantData::GetActData(act_id_); }

const ActivityBrilliantCfg* ActBaseView::GetActCfg() const { return ActivityBrilliantData::GetActCfgByIndex(act_id_); }

}  // namespace tavo
