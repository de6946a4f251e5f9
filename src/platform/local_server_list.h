// The developer's server list, which on Windows can stand in for the init query.
#pragma once

#include <vector>

#include "platform/global_config.h"

namespace tavo {

struct ServerList {
  bool use_local_server_list = false;
  std::vector<ServerRecord> server_list;

  // "win_local_server_list.json" of the data folder, else the packaged one.
  static ServerList Load();
};

}  // namespace tavo
