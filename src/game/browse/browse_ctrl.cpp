/*
 * Sends requests for player records and keeps the callers' callbacks until an answer with the same
 * name arrives. An accepted answer first runs those callbacks, then rebuilds the lookups in
 * `data_`, flushes the window and keeps the full record. Answers for the castle siege are passed
 * on instead.
 */
#include "game/browse/browse_ctrl.h"

#include <algorithm>

#include "game/browse/browse_views.h"
#include "game/common/view_def.h"
#include "game/dialogs/menu_actions.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"

namespace tavo {

BrowseCtrl::BrowseCtrl() : view_(std::make_unique<BrowseMainView>()) {
  // The role menu's "view" opens the player's record.
  Own(MenuActions::Performers().Add(30, [](MenuIndex index, const MenuTarget& target) {
    if (index != MenuIndex::Browse) return false;
    // The window opens from the callback, so it appears with the answer and not at the click.
    BrowRoleInfo(target.name, target.role_id, [] { ViewDef("Browse").Open(); });
    return true;
  }));
  RegisterProtocol<SCOutlineRoleEquipList>(
      [this](const SCOutlineRoleEquipList& message) { OnOutlineRoleEquipList(message); });
}

BrowseCtrl::~BrowseCtrl() = default;

void BrowseCtrl::BrowRoleInfo(const std::string& role_name, uint32_t role_id, Callback callback, const void* owner) {
  // The request goes out even if no callback is given or the owner already has one waiting; only
  // the queueing below is skipped.
  SendGetOutLinePlayerInfo(role_name, role_id);
  BrowseCtrl* self = Find();
  if (!self || !callback) return;
  auto& pending = self->request_callback_list_;
  if (owner && std::ranges::any_of(pending, [owner](const Pending& entry) { return entry.owner == owner; })) return;
  pending.push_back({role_name, std::move(callback), owner});
}

void BrowseCtrl::SendGetOutLinePlayerInfo(const std::string& role_name, uint32_t role_id,
                                          OUT_LINE_SHOW_TYPE show_type) {
  Send(CSOutlineRoleEquipListReq{.role_name = role_name, .role_id = role_id, .show_type = show_type});
}

void BrowseCtrl::SendGetOtherOneEquipInfo(const std::string& role_name) {
  Send(CSOtherOneEquipInfoReq{.role_name = role_name});
}

void BrowseCtrl::OnOutlineRoleEquipList(const SCOutlineRoleEquipList& message) {
  if (!message.vo || message.index_list.size() < 2) return;
  // The castle siege's answers are its own: they leave the browsed player, the callbacks and the window alone.
  if (message.vo->show_type == OUT_LINE_SHOW_TYPE::GONG_CHENG) return WangChengZhengBaCtrl::OnVdlRoleVo(*message.vo);
  // Callbacks run before the data is replaced, so they should read the message: GetRoleInfo still
  // returns the previous record.
  RoleInfoReqCallBack(message);
  data_.SetRoleInfo(*message.vo);
  view_->Flush();
  data_.SetOutLinePlayerInfo(message.vo);
}

void BrowseCtrl::RoleInfoReqCallBack(const SCOutlineRoleEquipList& message) {
  // Taken out first, so that a callback may ask again.
  std::vector<Callback> due;
  // Walks backwards so that erasing is simple: erase returns the entry after the gap, and the next
  // decrement lands on the one before it. Callbacks therefore run newest first.
  for (auto entry = request_callback_list_.end(); entry != request_callback_list_.begin();) {
    --entry;
    if (entry->role_name != message.vo->name) continue;
    due.push_back(std::move(entry->callback));
    entry = request_callback_list_.erase(entry);
  }
  for (const Callback& callback : due) callback(message);
}

}  // namespace tavo
