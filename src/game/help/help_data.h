// The hints of the help window, by category, and what the server said of its opening.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/helper_cfg.h"
#include "game/common/base_data.h"

namespace tavo {

struct OpenServerInfo {
  int combined_day = 0;
  int gm_level = 0;
  std::string logic_short_time;
  int64_t open_server_time = 0;  // Unix seconds.
};

class HelpView;
class NoviceWelfareView;

// The help window's module: it owns the help and novice-welfare windows.
class HelpData : public BaseData, public Singleton<HelpData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[HelpData] Attemp to create a singleton twice !";
  HelpData();
  ~HelpData();

  // The categories' names, in the order of their tabs.
  static std::vector<std::string> GetHelpNameList();
  // The hints of category `type` (the first is 1), in the table's order.
  static std::vector<HelperAuto::Entry> GetHelpListByType(int type);

  // Keeps what the server said of its opening, which a GM role sees in the window.
  void OnServerTime(const OpenServerInfo& info);
  const OpenServerInfo& GetOpenServerInfo() const { return open_server_info_; }

 private:
  OpenServerInfo open_server_info_;
  std::unique_ptr<HelpView> view_;
  std::unique_ptr<NoviceWelfareView> novice_welfare_view_;
};

}  // namespace tavo
