// The runes' controller: its messages into the data object, its requests, and its pages of the role window.
#pragma once

#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/fuwen/fuwen_data.h"

namespace tavo {

class BaseView;

class FuwenCtrl : public BaseController, public Singleton<FuwenCtrl> {
 public:
  FuwenCtrl();
  ~FuwenCtrl();

  static void SendUpFuwenReq();
  static void SendFuwenEquipReq(ItemSeries series);
  static void SendGetFuwenInfoReq();
  static void SendGetFuwenStateReq();

 private:
  FuwenData data_;
  std::vector<std::unique_ptr<BaseView>> views_;
  Handle role_page_;
};

}  // namespace tavo
