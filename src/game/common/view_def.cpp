/*
 * Lets a node of the view tree answer for itself. Opening and closing go to the ViewManager,
 * because they change flags across the node's tree, while a flush goes straight to the registered
 * view and is lost when there is none. Conditions and reminders are asked anew at each call, and
 * links resolve through FeatureTables.
 */
#include "game/common/view_def.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_reader.h"
#include "game/common/base_view.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"

namespace tavo {

void ViewRecord::Offset::Fields(TableReader& r) { r("with", with)("by", by); }

void ViewRecord::Relation::Fields(TableReader& r) { r("when_open", when_open)("view", view)("open", open); }

void ViewRecord::Fields(TableReader& r) {
  r.Opt("name", name).Opt("default_child", default_child);
  r.Opt("v_open_cond", v_open_cond).Opt("v_show_cond", v_show_cond);
  r.Opt("remind_name", remind_name).Opt("remind_group_name", remind_group_name);
  r("order", order)("view_index", view_index).Opt("cannotbeclose", cannotbeclose);
  r.Opt("fallback", fallback).Opt("offsets", offsets).Opt("relations", relations);
}

bool ViewNode::Open() { return ViewManager::Instance().OpenViewByDef(*this); }

void ViewNode::Close() { ViewManager::Instance().CloseViewByDef(*this); }

void ViewNode::Flush(int index) {
  if (view_obj) view_obj->Flush(index);
}

void ViewNode::Flush(int index, const std::string& key, const Value& params) {
  if (view_obj) view_obj->Flush(index, key, params);
}

void ViewNode::FlushEach(int index, const std::string& key, const Value& params) {
  if (view_obj) view_obj->FlushEach(index, key, params);
}

bool ViewNode::CanOpen() const { return v_open_cond.empty() || GameCondMgr::Instance().GetValue(v_open_cond); }

bool ViewNode::CanShow() const {
  // With a condition of its own, a tab can show while CanOpen fails; opening it is then refused.
  return v_show_cond.empty() ? CanOpen() : GameCondMgr::Instance().GetValue(v_show_cond);
}

bool ViewNode::HasRemind() const {
  const RemindManager& reminders = RemindManager::Instance();
  return (remind_group_name.empty() ? reminders.GetRemind(remind_name) : reminders.GetRemindGroup(remind_group_name)) >
         0;
}

// Without a "#", rfind gives npos and adding 1 wraps to 0, so "Role" is its own key; "Role#Inner"
// gives "Inner". The result points into `link`.
std::string_view ViewNode::Key() const { return std::string_view(link).substr(link.rfind('#') + 1); }

ViewNode* ViewNode::Child(std::string_view key) const {
  const auto found = std::ranges::find(child_group, key, &ViewNode::Key);
  return found != child_group.end() ? *found : nullptr;
}

ViewNode& ViewDef(std::string_view link) {
  if (ViewNode* node = FindViewDef(link)) return *node;
  ErrorLog("打开界面错误:view_def == nil ({})", link);
  // Its empty link is what RegisterView checks for, and with no view or children its Open returns
  // false.
  static ViewNode nowhere;
  return nowhere;
}

ViewNode* FindViewDef(std::string_view link) { return FeatureTables::Instance().FindView(link); }

bool IsViewWritten(std::string_view link) {
  ViewNode* node = FindViewDef(link);
  // Only the root counts: an unwritten "Role#Inner" passes once "Role" has a view.
  return node && node->Root().HasView();
}

}  // namespace tavo
