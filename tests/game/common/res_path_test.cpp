#include "game/common/res_path.h"

#include <gtest/gtest.h>

namespace tavo::ResPath {
namespace {

TEST(ResPathTest, BuildsPicturePaths) {
  EXPECT_EQ(GetCommon("btn_103"), "res/xui/common/btn_103.png");
  EXPECT_EQ(GetSkillIcon(12), "res/xui/skill/12.png");
  EXPECT_EQ(GetBuff(0), "res/xui/buff/99.png");
  EXPECT_EQ(GetBuff(5), "res/xui/buff/5.png");
  EXPECT_EQ(GetFace(7), "res/xui/face/07.png");
  EXPECT_EQ(GetFace(123), "res/xui/face/123.png");
  EXPECT_EQ(GetBigPainting("door"), "res/xui/painting/door.png");
  EXPECT_EQ(GetBigPainting("door", true), "res/xui/painting/door.jpg");
  EXPECT_EQ(GetEquipImg(EquipImg::TeJieRight), "res/xui/equipbg/img_21.png");
  EXPECT_EQ(GetEquipWord(EquipWord::TeJieRight), "res/xui/equipbg/word_20.png");
}

TEST(ResPathTest, NamesAnAnimationInItsSheet) {
  EXPECT_EQ(GetRoleBigAnimPath(10, "stand", 4), (Anim{"res/role/10/big_stand_4.png", "role_10_big_stand_4"}));
  EXPECT_EQ(GetWuqiBigAnimPath(2, "atk1", 3), (Anim{"res/wuqi/2/big_0_atk1_3.png", "wuqi_2_big_0_atk1_3"}));
  EXPECT_EQ(GetWuqiEffAnimPath(2, "atk1", 3), (Anim{"res/role/2/atk1_eff_3.png", "role_2_atk1_eff_3"}));
  EXPECT_EQ(GetMountAnimPath(5, "run", 3), (Anim{"res/mount/5/run.png", "mount_5_run_3"}));
  EXPECT_EQ(GetMountUpAnimPath(5, "run", 3), (Anim{"res/mount/5/runf.png", "mount_5_runf_3"}));
  EXPECT_EQ(GetEffectUiAnimPath(136), (Anim{"res/effect_ui/136.png", "effect_ui_136"}));
}

}  // namespace
}  // namespace tavo::ResPath
