/*
 * Ties a page's life to root_, the built layout: LoadView creates it, the public calls reach the
 * virtual hooks only while it exists, and the destructor takes it off its parent.
 */
#include "game/activity_brilliant/cross_server/cs_act_base_view.h"

#include "base/log.h"
#include "game/activity_brilliant/activity_table.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"
#include "gameui/layout_generator.h"

namespace tavo {
namespace {

constexpr int kPageLayer = 999;

}  // namespace

// The act id is copied because the model is held weakly and may go before the page does.
CSActBaseView::CSActBaseView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model)
    : view_(view), panel_(std::move(panel)), model_(model), act_id_(model ? model->ActId() : 0) {}

CSActBaseView::~CSActBaseView() {
  if (root_) root_->removeFromParent();
}

// Meant for the derived constructor: InitView is virtual, and a call from this base's own
// constructor would not reach the derived version.
void CSActBaseView::LoadView() {
  const LayoutPtr record = ActLayoutRecord(act_id_);
  if (!record || !panel_) return Log("[CSActBaseView] no layout for the page of activity {}", act_id_);
  root_ = XUI::GeneratorUI(record, panel_, kPageLayer, *this);
  InitView();
}

void CSActBaseView::SetVisible(bool visible) {
  if (root_) root_->setVisible(visible);
}

void CSActBaseView::ShowIndexView() {
  if (root_) OnShowIndexView();
}

void CSActBaseView::SwitchIndexView() {
  if (root_) OnSwitchIndexView();
}

void CSActBaseView::RefreshView() {
  if (root_) OnRefreshView();
}

}  // namespace tavo
