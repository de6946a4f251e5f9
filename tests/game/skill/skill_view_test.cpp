/*
 * Opens the skill pages in a running game, works them with taps, drags and GM commands, and checks
 * the texts shown, the state of the buttons and what SkillData and SettingData then hold. Levels
 * and items are mostly given before the page opens, and a wait follows so that the page has caught
 * up before it is read. Where sending matters, a TestNet shows which requests went out, so a
 * refused action is told by its missing message as well as by unchanged data.
 */
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/view_def.h"
#include "game/setting/setting_ctrl.h"
#include "game/skill/skill_data.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_209_skill.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class SkillWindow : public PlayingTest {
 protected:
  void OpenPage(ViewNode& page) {
    page.Open();
    Wait(1.5);
  }
  // The button must be on the page, since the found node is dereferenced unchecked; a node of
  // another widget type makes the reference cast throw std::bad_cast.
  bool IsEnabled(const char* button) { return dynamic_cast<XButton&>(*Find(button)).isEnabled(); }
  Vec2 At(const std::string& name) { return Find(name)->getWorldBoundingBox().Center(); }
  void DragTo(const std::string& from, const std::string& to) { Drag(At(from), At(to)); }
  // Lists the ids in slots 0 to 3 in order. A slot without an entry falls back to a default
  // SkillBarEntry, which the tests below expect to read as 0.
  static std::vector<int> Bar() {
    std::vector<int> ids;
    for (int button = 0; button <= 3; ++button) {
      ids.push_back(SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button)).value_or(SkillBarEntry{}).id);
    }
    return ids;
  }
};

TEST_F(SkillWindow, ProficiencyBuysAViceLevel) {
  TestNet net;
  OpenPage(ViewDef("Skill"));
  EXPECT_THAT(Texts(), Has("尚未学会"));
  EXPECT_FALSE(IsEnabled("btn_rexue_skill_upgrade"));
  Tap("ph_skill_list/item_4");
  EXPECT_THAT(Texts(), Has("技能CD: 2s"));
  EXPECT_FALSE(IsEnabled("btn_rexue_skill_upgrade"));
  Tap("ph_skill_list/item_4/layout_auto");
  EXPECT_FALSE(SkillData::GetSkillAuto(4));

  // The upgrade spends the need and keeps the rest: 55 - 40 leaves 15, counted against the next
  // level's need of 120.
  Gm("@skillexp 4 55");
  Wait(1);
  EXPECT_THAT(Texts(), Has("熟练度 55/40"));
  EXPECT_TRUE(IsEnabled("btn_rexue_skill_upgrade"));
  Shot("skill_page");
  Tap("btn_rexue_skill_upgrade");
  Wait(0.2);
  EXPECT_EQ(net.TakeOne<CSUpSkillReq>().skill_id, 4);
  EXPECT_THAT(Texts(), Has("熟练度 15/120"));
  EXPECT_THAT(Texts(), Has("旋风斩升至Lv.2")) << "the rise is told";
  EXPECT_THAT(Texts(), Has("Lv.3")) << "the row stays selected, and its next level is shown";
}

// A bar runs to its value, going round through full when the value drops, and rests on the proficiency over its need.
TEST_F(SkillWindow, AProficiencyBarRestsOnItsValueOverItsNeed) {
  Gm("@skillexp 4 59");
  OpenPage(ViewDef("Skill"));
  // Finds the bar again at each call, so no node is held across the upgrade.
  const auto bar = [this] { return dynamic_cast<XLoadingBar&>(*Find("ph_skill_list/item_4/prog_pro")).getPercent(); };
  EXPECT_THAT(Texts(), Has("熟练度 59/40"));
  EXPECT_DOUBLE_EQ(bar(), 100) << "beyond the need the bar is full";
  Tap("ph_skill_list/item_4");
  Tap("btn_rexue_skill_upgrade");
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("熟练度 19/120"));
  // 59 - 40 leaves 19 of 120, about 15.8 percent; five more make 24 of 120, which is 20 percent.
  // The waits before both readings let the bar finish its run.
  EXPECT_NEAR(bar(), 100.0 * 19 / 120, 0.01);
  Gm("@skillexp 4 5");
  Wait(1.5);
  EXPECT_NEAR(bar(), 100.0 * 24 / 120, 0.01);
}

TEST_F(SkillWindow, BooksTeachAndAdvance) {
  Gm("@level 20");
  OpenPage(ViewDef("Skill#SecretSkill"));
  Tap("ph_list/item_7");
  EXPECT_TRUE(Shows("学  习"));
  Tap("btn_play");
  EXPECT_FALSE(Find("btn_play"));
  Shot("skill_demonstration");
  // The play button is gone while the demonstration runs and must be back after these seconds.
  Wait(7);
  EXPECT_TRUE(Find("btn_play"));

  // Two books for two taps: the first teaches skill 7, which turns the button's text to 进  阶, and
  // the second raises it to level 2.
  sandbox::GiveItem(server(), role(), 7207, 2);
  Wait(1);
  Shot("skill_books");
  Tap("btn_up");
  EXPECT_TRUE(Shows("进  阶"));
  Tap("btn_up");
  EXPECT_EQ(SkillData::GetSkill(7)->skill_level, 2);

  // The level in the loop is the one each command should reach; three commands take the skill from
  // 2 to 5, where the button is disabled.
  for (int level = 3; level <= 5; ++level) Gm("@skill 7");
  EXPECT_THAT(Texts(), Has("最高等级"));
  EXPECT_FALSE(IsEnabled("btn_up"));

  TestNet net;
  // No book was given for this row, so its tap must not send a use request.
  Tap("ph_list/item_5");
  Tap("btn_up");
  EXPECT_THAT(net.SentTypes(), testing::Not(testing::Contains(CSUseItemReq::msg_type)));
}

TEST_F(SkillWindow, DraggingArrangesTheBar) {
  for (int potion = 5937; potion <= 5942; ++potion) sandbox::GiveItem(server(), role(), potion);
  Gm("@level 15");  // the skill bar's page opens at 15
  Wait(1);
  OpenPage(ViewDef("Skill#SelectSkill"));
  EXPECT_TRUE(Find("img_arrow_right") && !Find("img_arrow_left"));
  // A skill not yet learned shows grey in the grid, a learned one in colour.
  const std::vector<int> skills = SkillData::GetAllCanSetSkillList();
  int learned = 0;
  for (size_t i = 0; i < skills.size(); ++i) {
    // Row names count from 1 while the skill list counts from 0.
    const auto icon = Find(Format("ph_skill_select_list/item_%d/ph_cur_skill", static_cast<int>(i) + 1));
    ASSERT_NE(icon, nullptr) << i;
    const bool known = SkillData::GetSkill(skills[i]) != nullptr;
    learned += known;
    EXPECT_EQ(icon->isGrey(), !known) << "skill " << skills[i];
  }
  // Both a learned and an unlearned skill must have been met, or the loop would have checked just
  // one of the two looks.
  EXPECT_GT(learned, 0);
  EXPECT_LT(learned, static_cast<int>(skills.size()));
  DragTo("slot_1", "slot_2");
  EXPECT_THAT(Bar(), ElementsAre(123, 6, 4, 0));
  // Skill 4 moves to slot 3 and leaves slot 2 empty, so it does not stand in the bar twice.
  DragTo("ph_skill_select_list/item_3/img_skill_light", "slot_3");
  EXPECT_THAT(Bar(), ElementsAre(123, 6, 0, 4));
  DragTo("ph_skill_select_list/item_4/img_skill_light", "slot_2");
  EXPECT_THAT(Bar(), ElementsAre(123, 6, 0, 4)) << "it is not learned";
  DragTo("ph_bag_list/item_1", "slot_2");
  EXPECT_THAT(Bar(), ElementsAre(123, 6, 5937, 4));
  Shot("skill_bar");

  TestNet net;
  // None of these five drags may change the bar or send a save: slot 0 neither takes a potion nor
  // gives up its skill, and slot 1 is let go too near to count as dragged out.
  DragTo("slot_2", "slot_0");
  DragTo("slot_0", "slot_2");
  DragTo("slot_0", "ph_bag_list/item_1");
  DragTo("ph_bag_list/item_1", "slot_0");
  Drag(At("slot_1"), At("slot_1") + Vec2(0, 30));
  EXPECT_THAT(Texts(), Has("只能放置技能"));
  EXPECT_THAT(Bar(), ElementsAre(123, 6, 5937, 4));
  EXPECT_TRUE(net.Take<CSGameOptionsSaveReq>().empty());

  // A pull of 80 takes the skill out of slot 1, where the pull of 30 above left it in place.
  Drag(At("slot_1"), At("slot_1") + Vec2(0, 80));
  EXPECT_THAT(Bar(), ElementsAre(123, 0, 5937, 4));
  // Clearing empties slots 1 to 3 but keeps 123 in slot 0.
  Tap("btn_skill_clearset");
  EXPECT_THAT(Bar(), ElementsAre(123, 0, 0, 0));
}

// The new role's two potions fill only part of their strip, so a drag that leaves it sideways, towards the slots on the
// right of the ring, carries the potion there as one that leaves it upwards does.
TEST_F(SkillWindow, APotionReachesEverySlotOfTheRing) {
  for (int potion : {5937, 5938}) sandbox::GiveItem(server(), role(), potion);
  Gm("@level 15");  // the skill bar's page opens at 15
  Wait(1);
  OpenPage(ViewDef("Skill#SelectSkill"));
  // Starts at 1 because slot 0 takes skills only.
  for (int button = 1; button <= SKILL_BAR_COUNT; ++button) {
    DragTo("ph_bag_list/item_1", Format("slot_%d", button));
    // An empty optional is unequal to the entry, so a slot that took nothing fails here. Whether
    // the potion also left the slot before is not checked.
    EXPECT_EQ(SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button)), SkillBarEntry::Item(5937)) << "slot " << button;
  }
}

}  // namespace
}  // namespace tavo
