// The treasure pavilion's module: it makes the pavilion's window and keeps it. The activity controller receives its
// data and flushes the window; every action is an activity request.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class ActCanbaogeView;
class ActCanbaoDuihuanView;

class ActCanbaogeCtrl : public BaseController, public Singleton<ActCanbaogeCtrl> {
 public:
  ActCanbaogeCtrl();
  ~ActCanbaogeCtrl();

 private:
  std::unique_ptr<ActCanbaogeView> view_;
  std::unique_ptr<ActCanbaoDuihuanView> duihuan_view_;
};

}  // namespace tavo
