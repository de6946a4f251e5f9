/*
 * Runs the skill pop-ups on local view objects over a played game and checks their timers, their
 * taps and what they leave behind. The reminder draws on the list of new skills in SkillData,
 * which a test fills before AutoOpen. The receive view needs an icon handed over and then flushed,
 * in that order.
 */
#include "game/guide/skill_popups.h"

#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/node.h"
#include "engine/widgets/x_image.h"
#include "game/common/view_def.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "gameui/xui.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using SkillPopups = PlayingTest;

TEST_F(SkillPopups, TheReminderShowsEachNewSkillLastFirstAndEmptiesTheList) {
  auto& list = SkillData::Instance().GetNewSkillList();
  // Each showing takes its skill off the end: 17 leaves two entries, the first 4 leaves one and
  // the second leaves none. Equal entries are thus shown one by one and not merged.
  list = {{.skill_id = 4, .bar_index = -1}, {.skill_id = 4, .bar_index = -1}, {.skill_id = 17, .bar_index = -1}};
  GetSkillRemindView view;
  view.AutoOpen();
  Wait(0.5);
  ASSERT_TRUE(view.IsOpen());
  EXPECT_EQ(view.new_skill_data()->skill_id, 17);
  EXPECT_THAT(Texts(), Has("我知道了"));
  Shot("new_skill_reminder");
  Tap("btn_iknow");
  Wait(0.6);
  ASSERT_TRUE(view.new_skill_data());
  EXPECT_EQ(view.new_skill_data()->skill_id, 4) << "the next skill follows";
  EXPECT_EQ(list.size(), 1u);
  // A tap on the panel's background, away from its button.
  Tap(HandleRenderUnit().GetSize().Center() + Vec2(250, 90));
  Wait(0.6);
  EXPECT_TRUE(list.empty()) << "the background closes it too, and the last skill shows";
  ASSERT_TRUE(view.IsOpen());
  Wait(3.5);
  EXPECT_FALSE(view.IsOpen()) << "its timer closes it, and the list is empty";
  EXPECT_TRUE(list.empty());
  view.Close();
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(SkillPopups, TheReminderFliesEachSkillToItsSlotButPutsNoSpecialSkillThere) {
  ASSERT_TRUE(ViewDef("MainUi").IsOpen());
  const auto slot = [](int button) { return SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button)); };
  // Read before the reminder runs, since the special skill's slot is judged by having kept its
  // content.
  const auto special_before = slot(3);
  SkillData::Instance().GetNewSkillList() = {{.skill_id = 4, .bar_index = 2}, {.skill_id = 122, .bar_index = 3}};
  GetSkillRemindView view;
  view.AutoOpen();
  Wait(0.5);
  ASSERT_EQ(view.new_skill_data()->skill_id, 122);
  Tap("btn_iknow");
  Wait(1.5);
  EXPECT_EQ(slot(3), special_before) << "a special skill flies but is not put on the bar";
  ASSERT_TRUE(view.new_skill_data());
  EXPECT_EQ(view.new_skill_data()->skill_id, 4);
  Wait(3.2);
  EXPECT_FALSE(view.IsOpen()) << "closed by its timer";
  // Closing starts the flight, and the slot is filled only when the flight is over, so it needs
  // this extra time after the view has gone.
  Wait(1.2);
  EXPECT_EQ(slot(2), SkillBarEntry::Skill(4)) << "after its flight";
}

TEST_F(SkillPopups, TheReceiveViewWaitsForItsIconAndReceivesByItself) {
  BiShaRecView view;
  view.Open();
  Wait(0.4);
  EXPECT_THAT(Texts(), Has("5秒后自动领取"));
  Shot("bisha_receive");
  // With the 0.4 s before it, this is 6.7 s, well past the countdown of five. The text stops at 0
  // and the view stays.
  Wait(6.3);
  EXPECT_TRUE(view.IsOpen()) << "nothing to receive without an icon";
  EXPECT_THAT(Texts(), Has("0秒后自动领取"));

  view.Close();
  view.Open();
  auto icon = XUI::CreateImageView(Vec2(690, 384), SkillData::GetSkillIconPath(4));
  HandleRenderUnit().AddUi(icon, 10);
  view.SetIcon(icon);
  Wait(0.1);
  view.OnClickBtn();
  EXPECT_TRUE(view.IsOpen()) << "the icon is not the view's before the flush";
  // SetIcon alone is not enough. This flush makes the icon the view's own, and from then on the
  // countdown may end in receiving it.
  view.Flush(0, "icon_data", Value::Object({{"icon", true}}));
  Wait(5);
  EXPECT_TRUE(view.IsOpen()) << "a second show starts the countdown again";
  Wait(1.5);
  EXPECT_FALSE(view.IsOpen());
  Wait(3.5);
  EXPECT_FALSE(icon->getParent()) << "the icon went, with no HUD target to fly to";
}

TEST_F(SkillPopups, ThePreviewGrowsFromTheCorner) {
  BiShaPreviewView view;
  view.Open();
  const Size screen = HandleRenderUnit().GetSize();
  for (const double at : {0.05, 0.5}) {
    // Looks at the panel 0.05 s after opening and again at 0.05 + 0.45 = 0.5 s. The right and top
    // edges must be at the screen's corner both times, while the size is free to differ.
    Wait(at == 0.05 ? 0.05 : 0.45);
    const NodePtr panel = Find("layout_bishiji");
    ASSERT_TRUE(panel);
    const Rect box = panel->getWorldBoundingBox();
    EXPECT_NEAR(box.x + box.width, screen.width, 1) << at << " s: it grows from the top-right corner, which stays";
    EXPECT_NEAR(box.y + box.height, screen.height, 1) << at;
  }
  // Its effect is drawn over the panel's background.
  const NodePtr panel = Find("layout_bishiji");
  // The starting values are the wrong way round on purpose: if either child is missing, the
  // comparison -100 > 100 or its like fails. Of several images the lowest counts as the
  // background.
  int effect_z = -100, background_z = 100;
  for (const NodePtr& child : panel->getChildren()) {
    if (std::dynamic_pointer_cast<AnimateSprite>(child)) effect_z = child->getLocalZOrder();
    if (std::dynamic_pointer_cast<XImage>(child)) background_z = std::min(background_z, child->getLocalZOrder());
  }
  EXPECT_GT(effect_z, background_z);
  EXPECT_THAT(Texts(), Has("必杀技即将开启"));
  Shot("bisha_preview");
  Tap(Vec2(100, 100));
  Wait(0.5);
  EXPECT_FALSE(view.IsOpen());
}

}  // namespace
}  // namespace tavo
