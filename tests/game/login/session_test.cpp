// A role in the game: its record, GM lines, the clock and the server's days.
#include "tests/support/playing_test.h"

#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;

TEST_F(PlayingTest, ANewRoleArrivesAndFollowsGmLines) {
  const RoleData& data = RoleData::Instance();
  EXPECT_EQ(data.GetRoleName(), "s1.云游");
  EXPECT_EQ(data.GetAttr(ENTITY_MODEL_ID), 10);
  EXPECT_GT(data.GetHp(), 1);
  EXPECT_EQ(data.GetHp(), data.GetMaxHp());
  EXPECT_NEAR(TimeCtrl::GetServerTime(), static_cast<double>(server().UnixTime()), 1);
  EXPECT_EQ(OtherData::GetOpenServerDays(), 1);

  const int64_t coin = data.GetAttr(ACTOR_COIN);
  for (const char* line : {"@level 80", "@circle 2", "@addmoney 1 500", "@openday 9"}) Gm(line);
  EXPECT_EQ(data.GetLevel(), 80);
  EXPECT_EQ(data.GetCircle(), 2);
  EXPECT_EQ(data.GetAttr(ACTOR_COIN), coin + 500);
  EXPECT_EQ(OtherData::GetOpenServerDays(), 9);
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 80);
}

}  // namespace
}  // namespace tavo
