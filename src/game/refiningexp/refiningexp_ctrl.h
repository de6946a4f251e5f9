// Refining experience's controller: the state into the data object, the requests, the refining window and the
// level-cap tip.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/refiningexp/refiningexp_data.h"

namespace tavo {

class RefiningExpView;
class RefiningExpTip;

class RefiningExpCtrl : public BaseController, public Singleton<RefiningExpCtrl> {
 public:
  RefiningExpCtrl();
  ~RefiningExpCtrl();

  // 1 asks for the state; 2 refines the day's refine `value`.
  static void SendRefiningExpReq(int index, int value = 0);

 private:
  RefiningExpData data_;
  std::unique_ptr<RefiningExpView> view_;
  std::unique_ptr<RefiningExpTip> tip_;
};

}  // namespace tavo
