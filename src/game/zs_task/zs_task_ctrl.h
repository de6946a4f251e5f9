// The controller of the diamond task chain: the server's record of the stage, the claims, and the red dot.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/zs_task/zs_task_data.h"

namespace tavo {

class ZsTaskView;

class ZsTaskCtrl : public BaseController, public Singleton<ZsTaskCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ZsTaskCtrl] attempt to create singleton twice!";

  // A second controller is reported and makes nothing.
  ZsTaskCtrl();
  ~ZsTaskCtrl();

  // The reward of a small task, by its position in the stage from 0.
  static void SendSmallAwardReq(int gift_index);
  static void SendBigAwardReq();

 private:
  void OnTaskGiftData(const SCTaskGiftData& message);

  std::unique_ptr<ZsTaskView> view_;
  std::unique_ptr<ZsTaskData> data_;
};

}  // namespace tavo
