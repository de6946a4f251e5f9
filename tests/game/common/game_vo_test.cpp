/*
 * Checks the records that describe game objects and the player's account: reading attributes,
 * finding the server of the chosen role, and keeping the role list. The later tests take the
 * UserVo from a GameVoManager, change it, and read the outcome from that manager's main role, the
 * host's data cache or the list itself.
 */
#include <gmock/gmock.h>

#include "game/common/game_vo_manager.h"
#include "host/host_adapter.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

TEST(GameVoTest, AnAttributeThatWasNeverSetIsAbsentUnlessTheRecordIsARoles) {
  const AttrSet role = GameVoManager::CreateVo<RoleVo>()->attr;
  EXPECT_EQ(role.Find(OBJ_ATTR::MAX), 0);
  EXPECT_FALSE(role.Has(OBJ_ATTR::ACTOR_1077));
  EXPECT_FALSE(MonsterVo().attr.Has(OBJ_ATTR::CREATURE_HP_L));
  EXPECT_EQ(FireObjVo().attr.GetWide(OBJ_ATTR::CREATURE_HP_L), 1);
}

TEST(GameVoTest, TheChosenRolesNameGivesItsServer) {
  TestHost host;
  GameVoManager records;
  UserVo& user = records.GetUserVo();
  // The fallback for a name without "s" and digits at its start; "s-1.x" falls back too. Of the
  // eleven digits in the last case only nine count, so the number fits an int.
  user.plat_server_id = 7;
  const std::pair<std::string, int> cases[] = {
      {"s123.xy", 123}, {"abc", 7}, {"", 7}, {"s", 7}, {"s-1.x", 7}, {"s08.x", 8}, {"s98765432109.x", 987654321}};
  for (const auto& [name, server_id] : cases) {
    user.SetNowRole(4000000000, name);
    EXPECT_EQ(records.GetMainRoleVo().server_id, server_id) << name;
    EXPECT_EQ(records.GetMainRoleVo().name, name);
    EXPECT_EQ(host.host.adapter().getDataCache("SET_NOW_ROLE_NAME"), name);
  }
  EXPECT_EQ(host.host.adapter().getDataCache("SET_NOW_ROLE"), "4000000000");
  EXPECT_EQ(UserVo::GetServerId(1 << 20), 1);
  EXPECT_EQ(UserVo::GetServerId((1 << 20) - 1), 0);
}

TEST(GameVoTest, TheRoleList) {
  TestHost host;
  GameVoManager records;
  UserVo& user = records.GetUserVo();
  user.AddRole({.role_id = 1, .level = 30});
  user.AddRole({.role_id = 2, .level = 20});
  // Id 2 is already listed, so this entry is dropped and level 20 stays.
  user.AddRole({.role_id = 2, .level = 99});
  user.SetNowRole(2, "s1.b");
  user.RemoveRole(1);
  EXPECT_EQ(user.GetRoleList().size(), 1u);
  EXPECT_EQ(user.GetNowRoleInfo()->level, 20);
  // Role 1 gave this 30 and is already removed: removal does not lower the maximum, only clearing
  // resets it.
  EXPECT_EQ(user.GetRoleCmpMaxLevel(), 30);

  user.ClearRoleList();
  EXPECT_EQ(user.GetNowRoleInfo(), nullptr);
  EXPECT_EQ(user.GetNowRole(), 0u);
  EXPECT_EQ(user.GetRoleCmpMaxLevel(), 0);
}

}  // namespace
}  // namespace tavo
