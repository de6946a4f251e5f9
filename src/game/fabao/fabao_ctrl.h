// The magic treasure's controller: its messages into the data object, its requests and its three red dots.
#pragma once

#include "game/common/base_controller.h"
#include "game/fabao/fabao_data.h"

namespace tavo {

class FabaoCtrl : public BaseController, public Singleton<FabaoCtrl> {
 public:
  FabaoCtrl();

  static void SendFabaoUpgrade();
  static void SendFabaoBookUpgrade(int book);
  static void SendFabaoBookTask(int task_index);
  static void SendFabaoBookTask2();

 private:
  FabaoData data_;
};

}  // namespace tavo
