#include "game/shending/shending_ctrl.h"

namespace tavo {

ShenDingCtrl::ShenDingCtrl() {
  RegisterProtocol(data_, &ShenDingData::SetTaskList);
  RegisterProtocol(data_, &ShenDingData::SetTaskListChange);
  RegisterProtocol(data_, &ShenDingData::SetActRewacdStatr);
}

void ShenDingCtrl::SendActRewReq(int rew_index) { Send(CSReciverRewardReq{.rew_index = rew_index}); }

}  // namespace tavo
