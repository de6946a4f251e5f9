/*
 * Checks how ids, names and directions become resource paths, and when a path depends on more than
 * its arguments. The first two tests compare plain results; the others set up a package folder,
 * the scene configuration or a channel adapter first, because the same call then gives a different
 * path.
 */
#include "game/common/res_path.h"

#include <gtest/gtest.h>

#include "agent/dev/dev_adapter.h"
#include "host/file_utils.h"
#include "host/resource_mgr.h"
#include "manager/config_manager.h"
#include "standin/stand_in.h"
#include "tests/support/core_services.h"
#include "tests/support/test_host.h"

namespace tavo::ResPath {
namespace {

TEST(ResPathTest, BuildsPicturePaths) {
  EXPECT_EQ(GetCommon("btn_103"), "res/xui/common/btn_103.png");
  EXPECT_EQ(GetSkillIcon(12), "res/xui/skill/12.png");
  // Buff 0 has no picture of its own and borrows number 99.
  EXPECT_EQ(GetBuff(0), "res/xui/buff/99.png");
  EXPECT_EQ(GetBuff(5), "res/xui/buff/5.png");
  // Face numbers are padded to two digits, so 7 becomes 07 while 123 stays whole.
  EXPECT_EQ(GetFace(7), "res/xui/face/07.png");
  EXPECT_EQ(GetFace(123), "res/xui/face/123.png");
  EXPECT_EQ(GetChiyou("chiyou_name_2"), "res/xui/chi_you/chiyou_name_2.png");
  EXPECT_EQ(GetChatMark("world"), "res/xui/chat/world_mark.png");
  EXPECT_EQ(GetStoneRes(3, 7), "res/xui/stone/24307.png");
  EXPECT_EQ(GetBigPainting("door"), "res/xui/painting/door.png");
  EXPECT_EQ(GetBigPainting("door", true), "res/xui/painting/door.jpg");
  EXPECT_EQ(GetEquipImg(EquipImg::TeJieRight), "res/xui/equipbg/img_21.png");
  EXPECT_EQ(GetEquipWord(EquipWord::TeJieRight), "res/xui/equipbg/word_20.png");
}

// Each result pairs the sheet's file with the animation's name inside it. For a big role the
// direction is in both; a mount keeps its directions in one file, so 3 appears only in the name
// "mount_5_run_3".
TEST(ResPathTest, NamesAnAnimationInItsSheet) {
  EXPECT_EQ(GetRoleBigAnimPath(10, "stand", 4), (Anim{"res/role/10/big_stand_4.png", "role_10_big_stand_4"}));
  EXPECT_EQ(GetWuqiBigAnimPath(2, "atk1", 3), (Anim{"res/wuqi/2/big_0_atk1_3.png", "wuqi_2_big_0_atk1_3"}));
  EXPECT_EQ(GetWuqiEffAnimPath(2, "atk1", 3), (Anim{"res/role/2/atk1_eff_3.png", "role_2_atk1_eff_3"}));
  EXPECT_EQ(GetMountAnimPath(5, "run", 3), (Anim{"res/mount/5/run.png", "mount_5_run_3"}));
  EXPECT_EQ(GetMountUpAnimPath(5, "run", 3), (Anim{"res/mount/5/runf.png", "mount_5_runf_3"}));
  // The last argument, 1, shows in neither the file nor the name.
  EXPECT_EQ(GetChibangBigAnimPath(3, "run", 2, 1), (Anim{"res/chibang/3/big_run_2.png", "chibang_3_big_run_2"}));
  EXPECT_EQ(GetNpcAnimPath(7, "wait", 4), (Anim{"res/npc/7/wait.png", "npc_7_wait_4"}));
  EXPECT_EQ(GetEffectUiAnimPath(136), (Anim{"res/effect_ui/136.png", "effect_ui_136"}));
}

TEST(ResPathTest, AnIconWithNoFileAndNoRuleIsThatOfItemZero) {
  // Declared before the host so that it is destroyed after it, and the folder outlasts the host
  // that reads it.
  TempDir package;
  package.Write("data/res/xui/item/5.png", "");
  package.Write("data/standin/rules.json", R"([{"path": "xui/item/6", "style": "item"}])");
  const TestHost host(package.path());
  ResourceMgr::getInstance().setFallback(std::make_shared<StandIn>(StandIn::PackagedFolders(FileUtils::getInstance())));
  // Item 5 has a file, though an empty one, and item 6 only a rule; either is enough to keep its
  // own path. Item 7 has neither and gets 0.png, which is returned although this package holds no
  // such file.
  EXPECT_EQ(GetItem(5), "res/xui/item/5.png");
  EXPECT_EQ(GetItem(6), "res/xui/item/6.png");
  EXPECT_EQ(GetItem(7), "res/xui/item/0.png");
  EXPECT_EQ(GetHuanhuaIcon("fox"), "res/xui/item/0.png");
}

TEST(ResPathTest, AMapTileIsInTheFolderThatTheSceneListNames) {
  const CoreServices core;
  const TestHost host;
  const ConfigManager config;
  // The folder is not always the scene's own id: 122 is drawn from folder 121, and -1 gives folder
  // 101.
  EXPECT_EQ(GetSceneMapPath(122, 3, 0), "res/scene/121/front/pic3_0.jpg");
  EXPECT_EQ(GetSceneMapPath(-1, 0, 2), "res/scene/101/front/pic0_2.jpg");
}

TEST(ResPathTest, AChannelReplacesOnlyThePicturesItNames) {
  struct Channel : DevAdapter {
    std::string GetLogoResName() const override { return "agentres/logo.png"; }
  };
  // Must run before the Channel exists, since constructing one is enough to change the logo path.
  EXPECT_EQ(GetLogoPath(), "res/xui/login/game_left_title.png");
  const Channel channel;
  EXPECT_EQ(GetLogoPath(), "agentres/logo.png");
  // Channel overrides only the logo, so the loading picture keeps its default path.
  EXPECT_EQ(GetLoadingBgPath(), "res/xui/login/loading_bg_first.jpg");
}

}  // namespace
}  // namespace tavo::ResPath
