#include <gtest/gtest.h>

#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/clientcmd/gm_line.h"

namespace tavo {
namespace {

TEST(ClientCmdLimit, FollowsTheDeviceMemory) {
  EXPECT_EQ(ClientCmdCtrl::MemClearValueFor(0), 536870912);
  EXPECT_EQ(ClientCmdCtrl::MemClearValueFor(-5), 536870912);
  EXPECT_EQ(ClientCmdCtrl::MemClearValueFor(1), 671088640);
  EXPECT_EQ(ClientCmdCtrl::MemClearValueFor(6442450944), 671088640);
  EXPECT_EQ(ClientCmdCtrl::MemClearValueFor(6442450945), 805306368);
}

}  // namespace
}  // namespace tavo
