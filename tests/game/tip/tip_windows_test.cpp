#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/tip/tip_ctrl.h"
#include "sandbox/world.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::Not;

class TipWindowsTest : public PlayingTest {};

TEST_F(TipWindowsTest, AWayRunsItsCallbackOrTransportsOrOpensItsView) {
  int called = 0;
  const auto where = [this] {
    const sandbox::Place& place = sandbox::World::PlaceOf(role());
    return std::tuple(place.map.scene_id, place.tile.x, place.tile.y);
  };
  const auto start = where();
  TipCtrl::OpenStuffTip("旧标题", {{.stuff_way = "旧途径"}});
  Wait(0.2);
  TipCtrl::OpenStuffTip("获取经验",
                        {{.stuff_way = "自己的办法", .go_to = 3, .click_callback = [&] { ++called; }},
                         {.stuff_way = "传送到城门", .go_to = 3},
                         {.stuff_way = "去学技能", .open_view = "Skill", .index = 1},
                         {.stuff_way = "无处可去"}});
  Wait(0.2);
  EXPECT_THAT(Texts(), AllOf(Has("获取经验"), Has("传送"), Has("前往"), Not(Has("旧标题")), Not(Has("旧途径"))));
  Shot("tip_stuff");

  const auto press = [this](int row) {
    Tap(*FindAll("btn_open").at(row));
    Wait(0.3);
  };
  press(0);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(where(), start);
  press(3);
  EXPECT_EQ(called, 1);
  press(1);
  EXPECT_NE(where(), start);
  press(2);
  EXPECT_TRUE(ViewDef("Skill#SkillShow").IsOpen());

  ViewManager::Instance().CloseAllView();
  TipCtrl::OpenStuffTip("空", {});
  Wait(0.2);
  EXPECT_THAT(Texts(), AllOf(Has("空"), Not(Has("无处可去"))));
}

}  // namespace

GALLERY(StuffTip) {
  TipCtrl::OpenStuffTip("获取途径", {{.stuff_way = "击杀野外首领", .go_to = 3}, {.stuff_way = "商城购买", .open_view = "Skill"}});
}

}  // namespace tavo
