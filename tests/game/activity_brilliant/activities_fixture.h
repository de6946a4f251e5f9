// The fixture of the activity tests: activities set up on the client alone, from brace text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/common/view_def.h"
#include "gameui/ui_nodes.h"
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

// An item award in brace text.
inline std::string ItemAward(int id, int count) {
  return Format("{type = 0, id = %d, count = %d, bind = 1}", id, count);
}

// The requests of one type for the activity (4: a claim, a draw or a buy) among what was sent, taken.
inline std::vector<CSSendActivityBrillantReq> ActRequests(TestNet& net, int act_id, int type = 4) {
  std::vector<CSSendActivityBrillantReq> requests;
  for (const auto& request : net.Take<CSSendActivityBrillantReq>()) {
    if (request.type == type && request.act_id == act_id) requests.push_back(request);
  }
  return requests;
}

inline bool ButtonOn(const UiNodes& page, std::string_view name) {
  const auto button = page.FindNode<XButton>(name);
  return button && button->isEnabled();
}

inline bool ShownIn(const UiNodes& page, std::string_view name) {
  const NodePtr node = page.FindNode(name);
  return node && node->isVisible();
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

  // Opens the act's tab in its window and answers its page.
  template <class Page>
  Page& Show(int window, int act_id) {
    ViewDef("ActivityBrilliant" + std::to_string(window)).Open();
    Wait(1.5);
    Window(window).SelectActByActId(act_id);
    Wait(0.5);
    auto* page = dynamic_cast<Page*>(Window(window).PageOf(act_id));
    EXPECT_NE(page, nullptr) << act_id;
    return *page;
  }
};

}  // namespace tavo
