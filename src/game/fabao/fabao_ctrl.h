// The magic treasure's controller: its messages into the data object, its requests and its three red dots; it owns
// the treasure's page on the daily activity window, the book window and the chest tips.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/fabao/fabao_data.h"

namespace tavo {

class FabaoView;
class FabaoBookView;
class FabaoTipsView;

class FabaoCtrl : public BaseController, public Singleton<FabaoCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[FabaoCtrl] Attemp to create a singleton twice !";

  FabaoCtrl();
  ~FabaoCtrl();

  // Opens the preview of chest `index`, from 1.
  static void OpenFabaoTipsView(int index);

  static void SendFabaoUpgrade();
  static void SendFabaoBookUpgrade(int book);
  static void SendFabaoBookTask(int task_index);
  static void SendFabaoBookTask2();

 private:
  FabaoData data_;
  std::unique_ptr<FabaoView> page_;
  std::unique_ptr<FabaoBookView> book_view_;
  std::unique_ptr<FabaoTipsView> tips_view_;
};

}  // namespace tavo
