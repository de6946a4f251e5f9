// The HUD's parts scale about their own corners and edges, so what lies clear at 1380 x 768 can run together on a
// narrower or a taller screen. These tests look at the pairs that came close.
#include <fmt/format.h>

#include "engine/text/text_layout.h"
#include "engine/widgets/x_text.h"
#include "game/boss/boss_data.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class HudLayout : public LoginTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.launch = {.frame_size = GetParam()}}));
    DismissItemOffers();
  }
  std::string Tag() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }
  Rect Box(std::string_view name) const {
    const NodePtr node = Find(name);
    EXPECT_TRUE(node && node->isVisible()) << name;
    return node ? node->getWorldBoundingBox() : Rect{};
  }
  void ExpectApart(std::string_view a, std::string_view b) const {
    EXPECT_FALSE(Box(a).Intersects(Box(b))) << a << " runs into " << b << " at " << Tag();
  }
  void ExpectApartIfShown(std::string_view a, std::string_view b) const {
    if (const NodePtr node = Find(b); node && node->isVisible()) ExpectApart(a, b);
  }
  void Enter(std::string_view gm) {
    Gm(gm);
    Wait(1.5);
    DismissItemOffers();
  }
};

TEST_P(HudLayout, TheHornAndTheMergedBossTipKeepClearOfTheCorners) {
  Gm("@speaker 全服喇叭：今晚八点神秘禁地开启高爆活动，各位勇士速来集合，组队前往，不见不散，先到先得！");
  BossData::Instance().DispatchEvent(BossData::MERGE_BOSS_REFRESH, 3, 101);
  Wait(0.5);
  // The tracker's rows, and the card that stands in the clear column beside them.
  ExpectApart("horn_bg", "ph_task_view");
  ExpectApartIfShown("horn_bg", "btn_card");
  for (int cell = 1; cell < 8; ++cell) {
    const std::string name = fmt::format("skill_cell{}", cell);
    if (const NodePtr node = Find(name); node && node->isVisible()) ExpectApart("merge_boss_tip", name);
  }
  Shot("hud_layout_notices_" + Tag());

  // In a dungeon the exit button stands beside the tracker, above the horn.
  Enter("@fuben 7 1003");
  Gm("@speaker 副本里的喇叭也不挡住退出按钮，三行文字足够长足够长足够长足够长足够长足够长足够长");
  Wait(0.5);
  ExpectApart("horn_bg", "btn_exit_fuben");
  ExpectApart("btn_exit_fuben", "ph_task_view");
  ExpectApartIfShown("btn_exit_fuben", "btn_card");
}

TEST_P(HudLayout, TheIconsBelowTheHeadStandClearOfTheTaskTracker) {
  for (const char* icon : {"ZsVip#Recharge", "Violent", "layout_privilege"}) {
    const NodePtr node = Find(icon);
    ASSERT_TRUE(node) << icon;
    ExpectApart(icon, "layout_task");
    EXPECT_TRUE(CanTap(*node)) << icon << " takes a finger at " << Tag();
  }
  Shot("hud_layout_head_icons_" + Tag());
}

TEST_P(HudLayout, LongNamesAndPositionsStayOnOneLineInTheMapCorner) {
  const auto name = std::dynamic_pointer_cast<XText>(Find("label_map_name"));
  const auto pos = std::dynamic_pointer_cast<XText>(Find("label_mainrole_pos"));
  ASSERT_TRUE(name && pos);
  const auto one_line = [](const XText& label, float width) {
    const float line = TextLayout("国", TextStyle{.size = label.getFontSize()}).size().height;
    EXPECT_LE(label.getTextSize().width, width) << label.getString();
    EXPECT_LT(label.getTextSize().height, 1.5 * line) << label.getString();
  };
  Enter("@fuben 7 1003");
  EXPECT_EQ(name->getString(), "神秘禁地3层(高爆)");
  // Short of its 170 px box, so that the name keeps clear of the frame's rim.
  one_line(*name, 154);
  Enter("@teleport 978 130 190");  // a large map
  EXPECT_GE(pos->getString().size(), 7u) << pos->getString();
  one_line(*pos, 60);
  Shot("hud_layout_map_corner_" + Tag());
  Enter("@teleport 2");
  EXPECT_EQ(name->getFontSize(), 24) << "a short name takes the full size again";
  EXPECT_EQ(pos->getFontSize(), 20);
}

TEST_P(HudLayout, TheDigTimeStandsApartFromTheQuickFinishLink) {
  Enter("@teleport 86");
  Gm("@dig 1 1790");
  Wait(1);
  ExpectApart("lbl_time_tip", "lbl_quick_finish");
  Shot("hud_layout_dig_" + Tag());
}

TEST_P(HudLayout, TheArenaBarHoldsItsScoresAndTime) {
  Enter("@teleport 87");
  Gm("@arena 1 60");
  Wait(0.5);
  const Rect bar = Box("img_jingji_top_bg");
  for (const char* text : {"rich_m_num", "rich_d_num", "lbl_remind_time"}) {
    EXPECT_EQ(bar.Intersection(Box(text)), Box(text)) << text << " at " << Tag();
  }
  Shot("hud_layout_arena_" + Tag());
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudLayout, testing::Values(Size{1380, 768}, Size{1024, 768}, Size{1800, 768}));

}  // namespace
}  // namespace tavo
