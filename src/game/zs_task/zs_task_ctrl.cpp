/*
 * Stores the server's record of the chain and then checks the red dot, in that order because the
 * check reads the stored record.
 */
#include "game/zs_task/zs_task_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/zs_task/zs_task_views.h"
#include "protocolcommon/protocol.h"

namespace tavo {

ZsTaskCtrl::ZsTaskCtrl() {
  // When another controller already holds the instance, this one stops here, without view, data,
  // protocol handler or reminder.
  if (Find() != this) return;
  view_ = std::make_unique<ZsTaskView>();
  data_ = std::make_unique<ZsTaskData>();
  RegisterProtocol(*this, &ZsTaskCtrl::OnTaskGiftData);
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::ZsTask, &ZsTaskData::GetRemindIcon));
}

ZsTaskCtrl::~ZsTaskCtrl() = default;

void ZsTaskCtrl::OnTaskGiftData(const SCTaskGiftData& message) {
  data_->SetTaskGiftData(message);
  RemindManager::Instance().DoRemind(RemindName::ZsTask);
}

void ZsTaskCtrl::SendSmallAwardReq(int gift_index) { Send(CSTaskGiftSmallReq{.gift_index = gift_index}); }

void ZsTaskCtrl::SendBigAwardReq() { Send(CSTaskGiftBigReq{}); }

}  // namespace tavo
