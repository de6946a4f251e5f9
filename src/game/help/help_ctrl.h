// The controller of the help window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/help/help_data.h"

namespace tavo {

class HelpView;
class NoviceWelfareView;

class HelpCtrl : public BaseController, public Singleton<HelpCtrl> {
 public:
  HelpCtrl();
  ~HelpCtrl();

  // Keeps what the server said of its opening, which a GM role sees in the window.
  void OnServerTime(const OpenServerInfo& info);

 private:
  HelpData data_;
  std::unique_ptr<HelpView> view_;
  std::unique_ptr<NoviceWelfareView> novice_welfare_view_;
};

}  // namespace tavo
