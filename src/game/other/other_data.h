// What the server says about itself.
#pragma once

namespace tavo {

class OtherData {
 public:
  // TODO(game/other): follow the server. It is 1 on the day the server opened.
  static int GetOpenServerDays() { return 1; }
};

}  // namespace tavo
