#include "config/system_open_cfg.h"
#include "engine/widgets/x_image.h"
#include "game/indicator/indicator_data.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{SystemOpenCfg};

// The shipped rows: function 1 is announced from level 1 and opens at 20, function 2 from 20 to 60.
TEST_F(GameTest, TheIndicatorAnnouncesTheFirstFunctionWhoseRangeHoldsTheLevel) {
  const struct {
    int level;
    std::optional<int> missing;
    int id;
  } kCases[] = {{0, {}, 0}, {1, 19, 1}, {19, 1, 1}, {20, 40, 2}, {59, 1, 2}, {60, {}, 0}, {200, {}, 0}};
  for (const auto& [level, missing, id] : kCases) {
    EXPECT_EQ(IndicatorData::CanShowIndicatorBar(level), missing) << level;
    const SystemOpenRow* row = IndicatorData::GetOpenCfgByLevel(level);
    EXPECT_EQ(row ? row->id : 0, id) << level;
  }
  ASSERT_NE(IndicatorData::GetOpenCfgById(2), nullptr);
  EXPECT_EQ(IndicatorData::GetOpenCfgById(2)->openLevel, 60);
  EXPECT_EQ(IndicatorData::GetOpenCfgById(9), nullptr);
}

TEST_F(GameTest, TheIndicatorCountsTheLevelsToTheNextFunction) {
  IndicatorData indicator;
  const auto digits_at = [this](int level) {
    RoleData::Instance().SetAttr(OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL, level);
    Wait(0.2);
    std::string digits;
    if (const NodePtr bar = Find("ph_levels")) {
      bar->walk([&](Node& node) {
        if (const auto* image = dynamic_cast<XImage*>(&node)) digits += *(image->getTexturePath().end() - 5);
        return true;
      });
    }
    return digits;
  };
  EXPECT_EQ(digits_at(15), "5");
  EXPECT_EQ(digits_at(20), "40");
  EXPECT_EQ(digits_at(60), "");
}

// The strip is a young role's: a new role at level 15, five levels short of the next function, not yet reborn and
// in no guild, with the power and the main task of its level. Past the last function's level the strip is gone.
class YoungRole : public Gallery {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlayAYoungRole(15));
  }
  void ShowTheStrip() {
    Keep<IndicatorData>().CheckShowIndicatorBar(
        static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL)));
  }
};

TEST_F(YoungRole, IsAtTheLevelOfTheStripAndNoFurther) {
  const RoleState role = StateOfTheRole();
  EXPECT_EQ(role.level, 15);
  EXPECT_EQ(role.circle, 0);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL), 15);
  // Its main task is the chain's at its level, reached and waiting to be handed in, not the chain's first.
  const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
  ASSERT_TRUE(task);
  EXPECT_EQ(task->title, "历练成长");
  EXPECT_EQ(TaskData::GetTaskState(task), TaskState::Complete);
  ShowTheStrip();
  Wait(0.2);
  EXPECT_TRUE(Find("indicator_bar"));
}

// The strip at the right edge of the HUD, as the role plays on beside it.
GALLERY_OF(IndicatorBar, YoungRole) { ShowTheStrip(); }

GALLERY_OF(Indicator, YoungRole) {
  ShowTheStrip();
  Wait(0.2);
  if (!Find("btn_continue")) Tap("indicator_bar");
}

}  // namespace
}  // namespace tavo
