// The operational activities: their data from the server and their requests.
#pragma once

namespace tavo {

class ActivityBrilliantCtrl {
 public:
  // TODO(game/activity_brilliant): the red-packet activity's cooling end time less the server time; 0 or less when
  // the player may grab again.
  static double GetCutDownTime() { return 0; }
};

}  // namespace tavo
