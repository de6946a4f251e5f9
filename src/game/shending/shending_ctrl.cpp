/*
 * Routes three server messages into the data object's setters and sends the claim for a tier; the
 * request itself changes nothing in the data.
 */
#include "game/shending/shending_ctrl.h"

#include "game/shending/shending_view.h"

namespace tavo {

ShenDingCtrl::ShenDingCtrl() : page_(std::make_unique<ShenDingView>()) {
  RegisterProtocol(data_, &ShenDingData::SetTaskList);
  RegisterProtocol(data_, &ShenDingData::SetTaskListChange);
  RegisterProtocol(data_, &ShenDingData::SetActRewacdStatr);
}

ShenDingCtrl::~ShenDingCtrl() = default;

void ShenDingCtrl::SendActRewReq(int rew_index) { Send(CSReciverRewardReq{.rew_index = rew_index}); }

}  // namespace tavo
