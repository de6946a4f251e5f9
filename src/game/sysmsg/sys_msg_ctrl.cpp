/*
 * The static calls find the live hint display and pass the message on, or drop it when there is
 * none, so callers need no check of their own. The controller owns that display, the timed
 * activity news, which feeds its texts into RollingEffect, and the quick-time view. ErrorRemind
 * alone also looks at the controller's state, to hold back messages until the main role is known.
 */
#include "game/sysmsg/sys_msg_ctrl.h"

#include "base/log.h"
#include "game/common/events/login_event_type.h"
#include "game/sysmsg/qte_view.h"
#include "game/time/time_ctrl.h"
#include "gameui/common/act_timing_news.h"

namespace tavo {

SysMsgCtrl::SysMsgCtrl()
    : act_timing_news_(std::make_unique<ActTimingNews>(
          ActTimingNews::Calendar{[] { return TimeCtrl::GetServerTime(); }, TimeCtrl::GetCurOpenServerDay},
          [](std::string_view content) { RollingEffect(content, GUNDONGYOUXIAN::CFG_TYPE); })) {
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { is_main_role_create_ = true; });
}

// Defined here, where ActTimingNews and QteView are complete types; the header only declares them,
// and unique_ptr needs the full type to delete.
SysMsgCtrl::~SysMsgCtrl() = default;

void SysMsgCtrl::OnQTEInfo(const QteData& data) {
  // The view is built at the first event and reused. It is opened before it gets the data, because
  // SetQteData starts its deadline timer only on an open view.
  if (!qte_view_) qte_view_ = std::make_unique<QteView>();
  qte_view_->Open();
  qte_view_->SetQteData(data);
}

void SysMsgCtrl::SendQTEReq(QteType type, bool success) {
  DebugLog("quick-time event {} answered {}", static_cast<int>(type), success ? 1 : 0);
}

void SysMsgCtrl::ErrorRemind(std::string_view text, bool force) {
  SysMsgCtrl* self = Find();
  if (self && !text.empty() && (force || self->is_main_role_create_)) self->system_hint_.FloatingLayoutText(text);
}

void SysMsgCtrl::FloatingTopRightText(std::string_view text) {
  if (auto* hint = SystemHint::Find()) hint->FloatingTopRightText(text);
}

void SysMsgCtrl::FloatingLabel(std::string_view text) {
  if (auto* hint = SystemHint::Find()) hint->FloatingLabel(text);
}

void SysMsgCtrl::RollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type) {
  if (text.empty()) return;
  if (auto* hint = SystemHint::Find()) hint->RollingEffect(text, priority, type);
}

void SysMsgCtrl::AboveChatWindowRollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type) {
  if (text.empty()) return;
  if (auto* hint = SystemHint::Find()) hint->AboveChatWindowRollingEffect(text, priority, type);
}

void SysMsgCtrl::ExploreAllServerBroadcast(std::string_view text, int priority, SYS_MSG_TYPE type) {
  if (text.empty()) return;
  if (auto* hint = SystemHint::Find()) hint->ExploreAllServerBroadcast(text, priority, type);
}

void SysMsgCtrl::textEffect(std::string_view image) {
  if (auto* hint = SystemHint::Find()) hint->textEffect(image);
}

void SysMsgCtrl::FloatingText(const std::shared_ptr<Node>& parent, std::string_view text, Vec2 at) {
  if (auto* hint = SystemHint::Find()) hint->FloatingText(parent, text, at);
}

void SysMsgCtrl::FloatingCoustom(int number, std::string_view image, std::string_view number_folder,
                                 std::string_view image_folder) {
  if (auto* hint = SystemHint::Find()) hint->FloatingRichText(number, image, number_folder, image_folder);
}

}  // namespace tavo
