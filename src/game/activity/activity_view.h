// The daily activity window, in the common frame: the magic treasure's page and the list of the day's activities,
// each a page of its own.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ActivityView : public BaseView {
 public:
  ActivityView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
