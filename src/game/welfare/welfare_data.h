// The state of the welfare window.
#pragma once

#include <string>

#include "base/singleton.h"

namespace tavo {

// TODO(game/welfare): sign-in, online and login rewards.
class WelfareData : public Singleton<WelfareData> {
 public:
  // The game notice, which login fetches.
  std::string AfficheContent;
};

}  // namespace tavo
