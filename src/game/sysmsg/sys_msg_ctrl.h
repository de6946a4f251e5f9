// System messages: the hints and banners that tell the player what happened.
#pragma once

#include <string_view>

namespace tavo {

class SysMsgCtrl {
 public:
  // TODO(game/sysmsg): show the error banner.
  static void ErrorRemind(std::string_view /*text*/) {}
};

}  // namespace tavo
