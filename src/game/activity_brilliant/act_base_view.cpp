#include "game/activity_brilliant/act_base_view.h"

#include "base/log.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_table.h"
#include "gameui/layout_generator.h"
#include "gameui/layout_record.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPageLayer = 999;

// The record of that name in the file; null when there is none.
LayoutPtr FindRecord(const std::string& file, const std::string& name) {
  if (name.empty() || !ConfigManager::Find()) return nullptr;
  const auto layouts = ConfigManager::Instance().GetUiConfig<LayoutFile>(file, Lookup::Quiet);
  if (!layouts) return nullptr;
  for (const auto& [key, record] : layouts->records) {
    if (record && record->name == name) return record;
  }
  return nullptr;
}

}  // namespace

ActBaseView::ActBaseView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : window_(window), panel_(std::move(panel)), act_id_(act_id) {}

ActBaseView::~ActBaseView() {
  if (root_) root_->removeFromParent();
}

void ActBaseView::LoadView() {
  const ActTableRow* row = FindActRow(act_id_);
  const LayoutPtr record = row ? FindRecord(ActLayoutFile(act_id_), row->ui_layout_name) : nullptr;
  if (!record || !panel_) return ErrorLog("ActBaseView no ui_cfg !, act_id : {}", act_id_);
  root_ = XUI::GeneratorUI(record, panel_, kPageLayer, *this);
  InitView();
  AddActCommonClickEventListener();
}

void ActBaseView::SetVisible(bool visible) {
  if (root_) root_->setVisible(visible);
}

const Value& ActBaseView::GetActData() const { return ActivityBrilliantData::GetActData(act_id_); }

const ActivityBrilliantCfg* ActBaseView::GetActCfg() const { return ActivityBrilliantData::GetActCfgByIndex(act_id_); }

}  // namespace tavo
