/*
 * Each server message is stored in data_ first and its reminder raised second, so that the count
 * callbacks registered at the end of the constructor work on the new state. The info message
 * carries both the level and the books and therefore raises two reminders. The requests change
 * nothing locally; level, books and tasks move only when a message handler stores them.
 */
#include "game/fabao/fabao_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/fabao/fabao_views.h"

namespace tavo {

FabaoCtrl::FabaoCtrl()
    : page_(std::make_unique<FabaoView>()),
      book_view_(std::make_unique<FabaoBookView>()),
      tips_view_(std::make_unique<FabaoTipsView>()) {
  RegisterProtocol<SCFabaoInfo>([this](const SCFabaoInfo& message) {
    data_.SetFabaoInfo(message);
    RemindManager::Instance().DoRemind(RemindName::Fabao);
    RemindManager::Instance().DoRemind(RemindName::FabaoBook);
  });
  RegisterProtocol<SCFabaoUpgradeResult>([this](const SCFabaoUpgradeResult& message) {
    data_.SetUpgradeResult(message);
    RemindManager::Instance().DoRemind(RemindName::Fabao);
  });
  RegisterProtocol<SCFabaoBookUpResult>([this](const SCFabaoBookUpResult& message) {
    data_.SetBookUpResult(message);
    RemindManager::Instance().DoRemind(RemindName::FabaoBook);
  });
  RegisterProtocol<SCBookTaskInfo>([this](const SCBookTaskInfo& message) {
    data_.SetTaskList(message);
    RemindManager::Instance().DoRemind(RemindName::FabaoTask);
  });
  // The callbacks capture this, so their registrations must not outlive the controller.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Fabao, [this] { return data_.GetFabaoRemindNum(); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::FabaoBook,
                                                    [this] { return data_.GetBookRemindNum(); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::FabaoTask,
                                                    [this] { return data_.GetTaskRemindNum(); }));
}

// Defaulted here because the header only declares the three view types, and unique_ptr needs them
// complete to delete them.
FabaoCtrl::~FabaoCtrl() = default;

void FabaoCtrl::OpenFabaoTipsView(int index) {
  if (!Find()) return;
  // The chest is set before the window opens, so that the view has its index by then.
  Find()->tips_view_->SetData(index);
  ViewDef("FabaoTips").Open();
}

void FabaoCtrl::SendFabaoUpgrade() { Send(CSFabaoUpgradeReq{}); }

void FabaoCtrl::SendFabaoBookUpgrade(int book) { Send(CSFabaoBookUpgradeReq{.type = book}); }

void FabaoCtrl::SendFabaoBookTask(int task_index) { Send(CSBookTaskReq{.task_index = task_index}); }

void FabaoCtrl::SendFabaoBookTask2() { Send(CSBookTaskInfoReq{}); }

}  // namespace tavo
