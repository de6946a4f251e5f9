// What the journeys through the driver share: the main task chain, played by taps on the tracker.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/value.h"
#include "game/common/view_def.h"
#include "game/task/task_data.h"
#include "tests/support/game_test.h"

namespace tavo {

// A road that starts at the login box: from the start, past the privacy page. On the development channel the login
// opens no game notice by itself.
class LoginBoxTest : public ClientTest {
 protected:
  void ToTheLoginBox() {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return ViewDef("PrivacyPolicy").IsOpen(); }, 5));
    Wait(0.5);
    Tap("继续");
    ASSERT_TRUE(RunUntil([this] { return Find("edit_idinput_1") != nullptr; }, 5));
    Wait(0.5);
  }
};

class JourneyTest : public ClientTest {
 protected:
  static std::string Tracker() {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->title : "";
  }

  // The main chain, to its end. The guide runs it by itself; the player taps the tracker whenever the task changes or
  // the role has stood still for a while. The run waits behind a window: the new function that the level task opens
  // is the player's to follow, by the given steps, which close what they open. The answer is the titles of the tasks,
  // in the order they came. With `last`, the play ends once that task is handed in, and the titles end with it.
  std::vector<std::string> PlayTheChain(std::function<void()> new_function, const std::string& last = "") {
    std::vector<std::string> seen;
    std::string tapped;
    Value last_tile;
    bool stuck_before = false;
    const auto ended = [&] {
      if (seen.size() > 1 && Tracker().empty()) return true;
      return !last.empty() && seen.size() > 1 && seen[seen.size() - 2] == last;
    };
    for (double waited = 0; waited < 1500 && !ended(); waited += 3) {
      // The notice is over the tracker, so the player follows it before any tap on the tracker.
      if (new_function && ViewDef("TaskNewXiTongGuide").IsOpen()) std::exchange(new_function, nullptr)();
      const std::string now =
          Tracker() + std::to_string(static_cast<int>(TaskData::GetTaskState(TaskData::Instance().GetMainTaskInfo())));
      if (!Tracker().empty() && (seen.empty() || seen.back() != Tracker())) seen.push_back(Tracker());
      if (ended()) break;
      const Value tile = Value::Array({DescribeRole()["x"], DescribeRole()["y"]});
      const NodePtr tracker = Find("ph_task_view/item_1");
      if (tracker && !ViewDef("NpcDialog").IsOpen() && (now != tapped || tile == last_tile)) {
        Tap(*tracker);
        tapped = now;
      }
      last_tile = tile;
      // A pop-up that offers an item counts down and then goes; it never stays at nought.
      const bool at_nought = Shows("0秒后自动");
      EXPECT_FALSE(at_nought && stuck_before) << Tracker();
      stuck_before = at_nought;
      // The quarters of an hour of hunting that the level tasks ask for.
      const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
      if (task && task->target && task->target->target_type == TaskTargetType::UpLevel &&
          DescribeRole()["level"].AsInt() < task->target->target_value)
        Gm("@level " + std::to_string(task->target->target_value));
      Wait(3);
    }
    EXPECT_FALSE(new_function) << "the level task's new function did not come";
    if (const auto at = std::ranges::find(seen, last); !last.empty() && at != seen.end())
      seen.erase(at + 1, seen.end());
    return seen;
  }
};

}  // namespace tavo
