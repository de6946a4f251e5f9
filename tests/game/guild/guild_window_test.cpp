#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guild/guild_ctrl.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class GuildWindow : public PlayingTest {};

TEST_F(GuildWindow, AGuildlessRoleSeesTheJoinList) {
  std::cerr << "has " << ViewDef("Guild").HasView() << " can " << ViewDef("Guild").CanOpen() << " jl "
            << ViewDef("Guild#GuildJoinList").HasView() << ViewDef("Guild#GuildJoinList").CanOpen() << " gv "
            << ViewDef("Guild#GuildView").CanOpen() << " c63 " << GameCondMgr::Instance().GetValue("CondId63") << "\n";
  ViewDef("Guild").Open();
  std::cerr << "open " << ViewDef("Guild").IsOpen() << "\n";
  Wait(1);
  EXPECT_TRUE(ViewDef("Guild#GuildJoinList").IsOpen());
}

}  // namespace
}  // namespace tavo
