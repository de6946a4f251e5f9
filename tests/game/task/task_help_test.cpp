#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_strings.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "tests/support/recorded_play_test.h"

namespace tavo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class TaskHelp : public RecordedPlayTest {
 protected:
  // The ways that the tip lists.
  std::vector<std::string> Ways() {
    ViewManager::Instance().CloseAllView();
    Wait(0.2);
    TaskCtrl::OpenTaskHelp();
    Wait(0.5);
    std::vector<std::string> ways;
    for (const NodePtr& node : FindAll("lbl_stuff_way"))
      ways.push_back(std::static_pointer_cast<XText>(node)->getString());
    return ways;
  }
};

// The ways up list the two task rows only for a task that the role knows, and each window's row only while that
// window may be shown.
TEST_F(TaskHelp, ListsTheTaskRowsOfKnownTasksAndTheWindowsThatMayShow) {
  const auto& texts = Language::Task::TaskHelp;
  std::vector<std::string> ways = Ways();
  EXPECT_TRUE(Shows(Language::Task::TaskHelpTitle));
  EXPECT_THAT(ways, AllOf(Contains(texts[3]), Not(Contains(texts[1])), Not(Contains(texts[2]))));
  const std::pair<const char*, const char*> windows[] = {
      {texts[0], "RefiningExp"}, {texts[4], "ChargeFirst"}, {texts[5], "Explore"}};
  for (const auto& [text, link] : windows) EXPECT_EQ(std::ranges::count(ways, text), ViewDef(link).CanShow()) << link;

  Deliver(SCAcceptTaskList{.accept_list = {{.task_id = 4000, .title = "降妖"}}});
  ways = Ways();
  EXPECT_THAT(ways, AllOf(Contains(texts[1]), Not(Contains(texts[2])), Contains(texts[3])));
}

}  // namespace
}  // namespace tavo
