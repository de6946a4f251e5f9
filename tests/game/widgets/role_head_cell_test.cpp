/*
 * Checks when a tap on a role's head opens a menu and what that menu holds. The fixture gives the
 * player's own role the id 7, so a head with that id must stay silent while one with the id 8
 * answers. A second test reaches a menu through a name inside a rich text, and the gallery sets
 * out heads that differ in profession, sex and online state.
 */
#include "game/widgets/role_head_cell.h"

#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "tests/gallery/gallery.h"
#include "tests/gameui/blank_screen_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class RoleHeadCellTest : public BlankScreenTest {
 protected:
  void SetUp() override {
    BlankScreenTest::SetUp();
    RoleData::Instance().SetAttr(OBJ_ATTR::ENTITY_ID, 7);
  }
};

TEST_F(RoleHeadCellTest, OpensTheMenuOfAnyoneButTheMainRole) {
  RoleHeadCell head;
  Add(head.GetView(), {200, 400});
  head.AddClickEventListener({});
  // The second info must replace the first: one head_icon is expected after both, not two.
  head.SetRoleInfo({.role_name = "system"});
  head.SetRoleInfo({.role_id = 7, .role_name = "自己"});
  EXPECT_THAT(ShownPictures(*head.GetView()), ElementsAre("head_icon"));
  Tap(Vec2(200, 400));
  EXPECT_FALSE(Shows("私聊"));

  head.SetRoleInfo({.role_id = 8, .role_name = "青衫", .role_profession = 2});
  // Block is removed here and added again in the next call, yet its caption must stay away: a
  // removal outlasts a later AddItems.
  head.RemoveItems({MenuIndex::PrivateChat, MenuIndex::Block});
  head.AddItems({{MenuIndex::Block, "拉黑"}, {MenuIndex::Trace, "找到他"}});
  EXPECT_FALSE(head.CanAddMenu(MenuIndex::PrivateChat));
  EXPECT_TRUE(head.CanAddMenu(MenuIndex::Trade));
  Tap(Vec2(200, 400));
  EXPECT_THAT(Texts(), Has("找到他"));
  EXPECT_FALSE(Shows("私聊"));
  EXPECT_FALSE(Shows("拉黑"));
}

TEST_F(RoleHeadCellTest, ANameInATextOpensIt) {
  Add(RichTextUtil::ParseRichText(nullptr, "{rolename;00ff00;青衫;8}"), {200, 400});
  Tap("青衫");
  EXPECT_THAT(Texts(), Has("私聊"));
}

GALLERY(RoleHeads) {
  const RoleHeadInfo heads[] = {{.role_profession = 1, .is_online = true},
                                {.role_profession = 2, .is_online = true, .sex = 1},
                                {.role_profession = 3},
                                {.role_name = "system"}};
  for (int i = 0; const RoleHeadInfo& info : heads) {
    // i is raised before the placing, so the heads stand at x = 240, 480, 720 and 960.
    RoleHeadCell& head = Keep<RoleHeadCell>(++i);
    head.PlaceAt({.x = 240.f * i, .y = 350, .parent = Stage()});
    head.SetRoleInfo(info);
  }
}

}  // namespace
}  // namespace tavo
