#include "game/scene/pk_requests.h"

#include "base/format.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/scene_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {

PkRequests::PkRequests() = default;
PkRequests::~PkRequests() = default;

void PkRequests::Add(const PkRequest& request) {
  pk_req_list_.push_back(request);
  RefreshInvitation();
}

void PkRequests::RefreshInvitation() {
  MainuiCtrl::InvateTip(MAINUI_TIP_TYPE::PLAY_PK_REQ, static_cast<int>(Count()), [this] { AskOldest(); });
}

void PkRequests::AskOldest() {
  if (pk_req_list_.empty()) return RefreshInvitation();
  const PkRequest request = pk_req_list_.front();
  pk_req_list_.pop_front();

  if (!call_alert_) call_alert_ = std::make_unique<Alert>();
  call_alert_->SetIsAnyClickClose(false);
  call_alert_->SetShowCheckBox(false);
  call_alert_->SetLableString(Format(Language::Scene::PkReqAlert, RichTextUtil::Plain(request.req_name),
                                     RichTextUtil::Plain(request.scene_name)));
  call_alert_->SetOkFunc([this, request] { SentPkAnswer(true, request); });
  call_alert_->SetCancelFunc([this, request] { SentPkAnswer(false, request); });
  call_alert_->Open();
}

// Accepting settles every challenge; refusing, those of the same player.
void PkRequests::SentPkAnswer(bool accept, const PkRequest& request) {
  Send(CSPkReqAnswer{.answer = accept, .request = request});
  std::erase_if(pk_req_list_, [&](const PkRequest& other) { return accept || other.req_name == request.req_name; });
  RefreshInvitation();
}

}  // namespace tavo
