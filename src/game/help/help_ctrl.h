// The help module: its data, the help window and the newcomer welfare window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/help/help_data.h"

namespace tavo {

class HelpView;
class NoviceWelfareView;

class HelpCtrl : public BaseController, public Singleton<HelpCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[HelpCtrl] attempt to create singleton twice!";
  HelpCtrl();
  ~HelpCtrl();

  // Keeps what the server said of its opening, which a GM role sees in the help window, and shows it there.
  void OnServerTime(const OpenServerInfo& info);

 private:
  std::unique_ptr<HelpData> data_;
  std::unique_ptr<HelpView> view_;
  std::unique_ptr<NoviceWelfareView> novice_welfare_view_;
};

}  // namespace tavo
