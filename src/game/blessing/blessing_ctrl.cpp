#include "game/blessing/blessing_ctrl.h"

#include "game/blessing/blessing_views.h"
#include "protocolcommon/protocol.h"

namespace tavo {

BlessingCtrl::BlessingCtrl()
    : share_view_(std::make_unique<SharelistView>()),
      view_(std::make_unique<BlessingView>()),
      vow_view_(std::make_unique<MakeVowView>()) {
  TakeInstance();  // a second controller has been reported and takes over
  RegisterProtocol(*this, &BlessingCtrl::OnIssuePrayData);
  RegisterProtocol(*this, &BlessingCtrl::OnFortuneData);
  RegisterProtocol(*this, &BlessingCtrl::OnShareData);
  data_.Shares().SetOnTap([this] { share_view_->Open(); });
}

BlessingCtrl::~BlessingCtrl() = default;

void BlessingCtrl::SendBlessData(int msg_id) { Send(CSJLAndFLSReq{.msg_id = msg_id}); }

void BlessingCtrl::SendFortune(int fortune_type, int64_t role_id, int fx_index) {
  CSFortuneReq request{.fortune_type = fortune_type};
  if (fortune_type == 2) request.role_id = role_id;
  if (fortune_type == 3) request.fx_index = fx_index;
  Send(request);
}

// The shares wait behind one icon that shows 1 however many there are; its tap opens the list.
void BlessingCtrl::OnShareData(const SCFortuneShareData& message) { data_.SetShareData(message); }

}  // namespace tavo
