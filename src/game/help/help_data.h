// The hints of the help window, by category, and what the server said of its opening.
#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/helper_cfg.h"

namespace tavo {

struct OpenServerInfo {
  int combined_day = 0;
  int gm_level = 0;
  std::string logic_short_time;
  int64_t open_server_time = 0;  // Unix seconds.
};

class HelpData : public Singleton<HelpData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[HelpData] Attemp to create a singleton twice !";

  // The categories' names, in the order of their tabs.
  static std::vector<std::string> GetHelpNameList();
  // The hints of category `type` (the first is 1), in the table's order.
  static std::vector<HelperAuto::Entry> GetHelpListByType(int type);

  void SetOpenServerInfo(const OpenServerInfo& info) { open_server_info_ = info; }
  const OpenServerInfo& GetOpenServerInfo() const { return open_server_info_; }

 private:
  OpenServerInfo open_server_info_;
};

}  // namespace tavo
