// The fixture of the activity tests: activities set up on the client alone, from brace text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/common/view_def.h"
#include "protocolcommon/protocol/protocol_221_activity.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {

inline SCActivityBrilliant List(std::vector<ActivityEntry> open) { return {.type = 1, .can_list = std::move(open)}; }
inline SCActivityBrilliant Config(int act_id, std::string text) {
  return {.type = 2, .act_id = act_id, .act_cfg = std::move(text)};
}
inline SCActivityBrilliant Data(int act_id, std::string text) {
  return {.type = 3, .act_id = act_id, .act_data = std::move(text)};
}

class Activities : public PlayingTest {
 protected:
  // Sets activities up on the client alone, listed in module 3 with these configurations. The sandbox's own samples
  // are closed first, so that it answers none of their requests.
  void Stage(TestNet& net, const std::vector<std::pair<int, std::string>>& configs) {
    Gm("@actclose 0 3");
    std::vector<ActivityEntry> open;
    for (const auto& [act_id, text] : configs) open.push_back({act_id, 3});
    net.Deliver(List(open));
    for (const auto& [act_id, text] : configs) net.Deliver(Config(act_id, text));
    Wait(0.1);
  }

  static ActivityBrilliantView& Window(int index) {
    return *dynamic_cast<ActivityBrilliantView*>(ViewDef("ActivityBrilliant" + std::to_string(index)).view_obj);
  }
};

}  // namespace tavo
