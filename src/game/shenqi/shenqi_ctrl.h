// The divine artefact's controller: its messages into the data object, its requests and its two windows.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/shenqi/shenqi_data.h"

namespace tavo {

class ShenqiView;
class ShenqiBeadView;

class ShenqiCtrl : public BaseController, public Singleton<ShenqiCtrl> {
 public:
  ShenqiCtrl();
  ~ShenqiCtrl();

  // The cost option, from 1.
  static void SendShenQiUpgrade(int consume_type);
  static void SendShenQiBeadUpgrade(int index);

  ShenqiBeadView& GetBeadView() { return *bead_view_; }

 private:
  ShenqiData data_;
  std::unique_ptr<ShenqiView> view_;
  std::unique_ptr<ShenqiBeadView> bead_view_;
};

}  // namespace tavo
