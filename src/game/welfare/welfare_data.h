// The state of the welfare window.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "config/award.h"

namespace tavo {

// A row of the online-time rewards.
struct OnlineAwardRow {
  std::vector<Award> awards;
  int sign = 0;  // 1 once taken
};

// TODO(game/welfare): sign-in, online and login rewards.
class WelfareData : public Singleton<WelfareData>, public EventProtocol {
 public:
  static constexpr Event<> ONLINE_REWARD_RESULT{"online_reward_result"};

  // The game notice, which login fetches.
  std::string AfficheContent;

  // TODO(game/welfare): whether some online-time row is untaken; none is before the welfare state arrives.
  static bool GetCanReceiveOnline() { return false; }
  // TODO(game/welfare): the rows of OnlineTimeOnceAward with their taken flags.
  static std::vector<OnlineAwardRow> GetOnlineAwards() { return {}; }
  // TODO(game/welfare): the accumulated online seconds that unlock each row.
  static std::vector<int64_t> GetOnlineOnlineTime() { return {}; }
  // TODO(game/welfare): the role's accumulated online seconds, `online_all_time`.
  static int64_t GetOnlineRewardInfo() { return 0; }
  // TODO(game/welfare): brings the online counters up to the game clock.
  static void FlushOnlineTime() {}
};

}  // namespace tavo
