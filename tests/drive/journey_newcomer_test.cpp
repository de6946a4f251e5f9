// A new role's first hour, on the roads where the game took a choice out of the player's hands or hid what it held:
// the tower's exit against its own countdown; the potion on the skill bar after the cross server and a restart, and
// on the arc's cells out of sight; the skills on the cross server's bar; the wing on the role; the 活动预告 notice
// over the world; the tap that closes the ☰ grid; a recharge that paid on one tap; a soul stone that looked like a
// sword. Each road is tapped as the player did and checked by what the screen shows and what the sandbox holds; GM
// lines stand in for the hours of play between.
#include "engine/animate_sprite.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "host/files.h"
#include "platform/global_config.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/inventory.h"
#include "sandbox/options.h"
#include "sandbox/role_level.h"
#include "sandbox/sandbox.h"
#include "standin/rule_book.h"
#include "tests/game/login/login_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyNewcomer : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    ASSERT_TRUE(Play({.account = "newcomer", .name = "s1.新来"}));
    DismissItemOffers();
    Gm("@level 30");
    Wait(0.5);
  }
  static int Scene() { return DescribeRole()["scene"].AsInt(); }
  Vec2 At(const std::string& name) { return Find(name)->getWorldBoundingBox().Center(); }
  // The texts that a node shows, for one that is there.
  std::vector<std::string> TextsOf(const std::string& name) {
    const NodePtr node = Find(name);
    return node ? ShownTexts(*node) : std::vector<std::string>{};
  }
  std::vector<std::string> PicturesOf(const std::string& name) {
    const NodePtr node = Find(name);
    return node ? ShownPictures(*node) : std::vector<std::string>{};
  }
  // 技能 → 配置.
  void OpenTheRing() {
    Tap("Skill");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Skill").IsOpen(); }, 3));
    Wait(0.5);
    Tap("tab_SelectSkill");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 3));
    Wait(1);
  }
  // 技能 → 配置, and 金创药 dragged from the potion strip onto a slot of the ring.
  void DragThePotionOnto(const std::string& slot) {
    OpenTheRing();
    std::string cell;
    for (int i = 1; i <= 4 && cell.empty(); ++i) {
      const std::string name = "ph_bag_list/item_" + std::to_string(i);
      if (testing::Value(TextsOf(name), testing::Contains("金创药"))) cell = name;
    }
    ASSERT_FALSE(cell.empty()) << "金创药 among the potions";
    Drag(At(cell), At(slot));
    Wait(0.5);
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
  // Level 80 and a rebirth, which the cross server asks, with four 金创药 dragged onto the ring's first slot.
  void PotionsOnTheFirstSlotAtEighty() {
    Gm("@level 80");
    Gm("@circle 1");
    sandbox::GiveItem(server(), role(), 5938, 4);
    Wait(0.5);
    DragThePotionOnto("slot_1");
  }
  // What the HUD shows over a cell of the skill arc: its count stands on a layer of its own over the picture.
  std::vector<std::string> TextsOverTheCell(const std::string& name) {
    std::vector<std::string> texts;
    const NodePtr cell = Find(name);
    const NodePtr hud = Find("MainUi");
    if (!cell || !hud) return texts;
    for (const auto& [text, box] : ShownTextBoxes(*hud)) {
      if (cell->getWorldBoundingBox().Contains(box.Center())) texts.push_back(text);
    }
    return texts;
  }
};

// 试炼 → 通天塔 → 挑战, then 退出 on the floor; the floor is won under the question (GM stands in for the fight), and
// the win's box comes up behind it with its count to 继续挑战. The player's answer decides, whenever it comes: 确定
// takes the role out to 龙城 and it stays there, 取消 goes on to the next floor. The box's count stands still while the
// question is open, so that it never reads as running out behind it.
TEST_F(JourneyNewcomer, TheTowersExitThePlayerConfirmedWinsOverTheWinsCountdown) {
  struct Case {
    const char* answer;
    double seconds;  // from the win's box to the answer; its count is 3
    bool left;
  };
  for (const Case& c : {Case{"确定", 4.5, true}, Case{"确定", 1, true}, Case{"取消", 4.5, false}}) {
    SCOPED_TRACE(testing::Message() << c.answer << " after " << c.seconds << " s");
    Tap("btn_exc");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
    Wait(0.5);
    Tap("btn_fight");  // 挑  战
    ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5)) << "the floor's panel";
    ASSERT_TRUE(RunUntil([this] { return Scene() == 906 && Shows("通天塔 第1重天 第1层"); }, 5));
    Wait(3);
    Tap("btn_exit_fuben");
    ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开副本吗？"); }, 2));
    Gm("@babel win");
    ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5)) << "the win's box";
    Wait(c.seconds);
    EXPECT_EQ(Scene(), 906);
    EXPECT_TRUE(Shows("通天塔 第1重天 第1层")) << "still on the won floor while the question is open";
    ASSERT_TRUE(Shows("确定要离开副本吗？"));
    EXPECT_EQ(TextsOf("lbl_time"), std::vector<std::string>{"(3)"}) << "the box's count waits for the answer";
    Shot("newcomer_tower_question");
    Tap(c.answer);
    if (!c.left) {
      // The count goes on from where it waited, as the player can read.
      Wait(1.5);
      EXPECT_TRUE(Shows("通天塔 第1重天 第1层"));
      EXPECT_EQ(TextsOf("lbl_time"), std::vector<std::string>{"(2)"});
    }
    if (c.left) {
      ASSERT_TRUE(RunUntil([this] { return Scene() == 2; }, 5)) << "out in 龙城";
      Wait(5);
      EXPECT_EQ(Scene(), 2) << "and no countdown takes the role back in";
      EXPECT_FALSE(ViewDef("BabelSuccess").IsOpen());
    } else {
      EXPECT_TRUE(RunUntil([this] { return Shows("通天塔 第1重天 第2层"); }, 5)) << "on to the next floor";
      EXPECT_EQ(Scene(), 906);
      Wait(3);
      Tap("btn_exit_fuben");
      ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开副本吗？"); }, 2));
      Tap("确定");
      ASSERT_TRUE(RunUntil([this] { return Scene() == 2; }, 5));
    }
    Gm("@babel 0");
    ViewManager::Instance().CloseAllView();
    Wait(1);
  }
}

// The same floor won under the question, but answered before its drops have flown to the role: the floor's awards
// (a blue star stone, an orange spiral, 1万 gold) are paid all the same and once, whether 确定 is tapped once or twice;
// and once when the player leaves by the box's own 离开, the box having listed what came.
TEST_F(JourneyNewcomer, TheTowersFloorWonIsPaidOnceWhicheverWayThePlayerLeaves) {
  constexpr int kStarStone = 4102, kSpiral = 6441;
  enum class Leave { kConfirm, kConfirmTwice, kBoxLeave };
  for (const Leave leave : {Leave::kConfirm, Leave::kConfirmTwice, Leave::kBoxLeave}) {
    SCOPED_TRACE(static_cast<int>(leave));
    const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
    const int64_t stones = sandbox::CountItem(role(), kStarStone), spirals = sandbox::CountItem(role(), kSpiral);
    Tap("btn_exc");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
    Wait(0.5);
    Tap("btn_fight");
    ASSERT_TRUE(RunUntil([this] { return Scene() == 906 && Shows("通天塔 第1重天 第1层"); }, 5));
    Wait(3);
    // The box, whenever it shows, lists the floor's three awards, each as one.
    bool listed = false;
    const auto watch = [&] {
      const NodePtr grid = ViewDef("BabelSuccess").IsOpen() ? Find("layout_babel_win/ph_award_list") : nullptr;
      if (grid && Find("layout_babel_win/ph_award_list/item_3") &&
          !testing::Value(ShownTexts(*grid), testing::Contains(testing::AnyOf("10000", "1万")))) {
        listed = true;
      }
    };
    if (leave == Leave::kBoxLeave) {
      Gm("@babel win");
      ASSERT_TRUE(RunUntil([&] { return watch(), listed; }, 5)) << "the win's box, listing the floor's awards";
      Wait(0.5);
      Tap("layout_receive");  // 离开
    } else {
      Tap("btn_exit_fuben");
      ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开副本吗？"); }, 2));
      Gm("@babel win");
      Wait(0.3);  // the drops are still on their way to the role
      ASSERT_FALSE(ViewDef("BabelSuccess").IsOpen());
      if (leave == Leave::kConfirm) {
        Tap("确定");
      } else {
        DoubleTap("确定");
      }
    }
    watch();
    ASSERT_TRUE(RunUntil([&] { return watch(), Scene() == 2; }, 5)) << "out in 龙城";
    // One who confirmed the leave has left: the box is not put up over 龙城, with or without the floor's awards.
    if (leave == Leave::kBoxLeave) {
      EXPECT_TRUE(listed) << "the box listed what the floor paid";
    }
    Wait(3);
    EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN) - coins, 10000) << "the floor's 1万 gold, once";
    EXPECT_EQ(sandbox::CountItem(role(), kStarStone) - stones, 1);
    EXPECT_EQ(sandbox::CountItem(role(), kSpiral) - spirals, 1);
    EXPECT_FALSE(ViewDef("BabelSuccess").IsOpen()) << "no box of the floor over 龙城";
    Gm("@babel 0");
    ViewManager::Instance().CloseAllView();
    Wait(1);
  }
}

// 技能 → 技能设置 → 金创药 dragged onto the ring's first slot: the HUD's slot counts the bag's potions, on the cross
// server that 黄金圣地一层 leads to, at home again, and after the program is closed and opened again.
TEST_F(JourneyNewcomer, ThePotionOnTheSkillBarCountsTheBagEverywhere) {
  constexpr int kPotion = 5938;  // 金创药
  PotionsOnTheFirstSlotAtEighty();
  const auto expect_the_count = [this](const char* where) {
    const std::string count = std::to_string(sandbox::CountItem(role(), kPotion));
    EXPECT_THAT(TextsOverTheCell("skill_cell1"), testing::ElementsAre(count)) << where;
  };
  expect_the_count("at first");
  Shot("newcomer_potion_home");

  ASSERT_TRUE(GoToTheCrossServer());
  Wait(1);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  expect_the_count("on the cross server");
  Shot("newcomer_potion_cross");

  ASSERT_TRUE(GoHomeFromTheCrossServer());
  Wait(1);
  ASSERT_FALSE(IS_ON_CROSSSERVER);
  expect_the_count("at home again");

  ASSERT_TRUE(Reopen());
  Wait(1);
  expect_the_count("after a restart");
}

// 金创药 dragged onto the ring's top-right slot, the last of the eight: the HUD's arc at rest shows its first five
// cells, and the potion's cell comes into sight with its count when the player turns the arc by dragging its lowest
// cell up towards the attack button; a tap there drinks one.
TEST_F(JourneyNewcomer, APotionOnTheLastSlotIsReachedByTurningTheArcAndATapDrinksIt) {
  constexpr int kPotion = 5938;  // 金创药
  sandbox::GiveItem(server(), role(), kPotion, 4);
  Wait(0.5);
  DragThePotionOnto("slot_8");
  const auto shown = [this](const char* name) {
    const NodePtr node = Find(name);
    return node && node->isVisible();
  };
  ASSERT_TRUE(shown("skill_cell5"));
  EXPECT_FALSE(shown("skill_cell8")) << "at rest the arc shows cells 1 to 5";

  // The lowest cell, dragged up along the arc, turns the wheel by the bearing it passes about the corner.
  const Vec2 low = At("skill_cell5");
  Drag(low, low + Vec2{150, 260});
  Wait(2);
  ASSERT_TRUE(shown("skill_cell8")) << "the turned arc shows the last cell";
  const int64_t before = sandbox::CountItem(role(), kPotion);
  EXPECT_THAT(TextsOverTheCell("skill_cell8"), testing::ElementsAre(std::to_string(before)));

  Tap(At("skill_cell8"));
  ASSERT_TRUE(RunUntil([&] { return sandbox::CountItem(role(), kPotion) != before; }, 3))
      << "a tap on the potion's cell drinks one";
  EXPECT_EQ(sandbox::CountItem(role(), kPotion), before - 1);
  Wait(1.5);  // past the potion's cool-down, whose seconds stand on the cell too
  EXPECT_THAT(TextsOverTheCell("skill_cell8"), testing::ElementsAre(std::to_string(before - 1)));
  Shot("newcomer_potion_turned");
}

// 炎阳斩 and 旋风斩 stand on the HUD's arc where the role's level put them; on the cross server that 黄金圣地一层 leads
// to, the role has the same skills and the arc holds them in the same cells, and so it does at home again.
TEST_F(JourneyNewcomer, TheCrossServersArcHoldsTheSkillsWhereTheyStoodAtHome) {
  Gm("@level 80");
  Gm("@circle 1");
  Wait(1);
  const auto arc = [] {
    std::vector<int> cells;
    for (int i = 1; i <= 8; ++i) {
      const auto entry = SettingData::GetOneShowSkill(HOT_KEY::SkillBar(i));
      cells.push_back(entry ? entry->id : 0);
    }
    return cells;
  };
  const std::vector<int> home = arc();
  ASSERT_GE(std::ranges::count_if(home, [](int id) { return id != 0; }), 2) << "the level put skills on the arc";
  ASSERT_TRUE(GoToTheCrossServer());
  Wait(1);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  EXPECT_EQ(arc(), home) << "on the cross server";
  for (const int id : home) {
    if (id != 0) {
      EXPECT_TRUE(SkillData::GetSkill(id)) << "the role knows skill " << id << " there";
    }
  }
  ASSERT_TRUE(GoHomeFromTheCrossServer());
  Wait(1);
  EXPECT_EQ(arc(), home) << "at home again";
}

// The role runs out of 金创药 on the cross server, whose auto-buy brings ten, and drinks one from the bar: at home the
// bar and the bag read the nine, no auto-buy runs, and so it is after a restart.
TEST_F(JourneyNewcomer, ThePotionsBoughtOnTheCrossServerComeHome) {
  constexpr int kPotion = 5938;  // 金创药
  PotionsOnTheFirstSlotAtEighty();
  // 自动购买所选药品, as a new role has it.
  role().State<sandbox::Options>().slots[HOT_KEY::GUAJI_SETTING] |= FlagBit(GUAJI_SETTING_TYPE::SPECIFIC_DRUG_AUTO_BUY);
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
  ASSERT_TRUE(GoToTheCrossServer());
  Wait(1);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  Gm("@delitem " + std::to_string(kPotion) + " " + std::to_string(sandbox::CountItem(role(), kPotion)));
  ASSERT_TRUE(RunUntil([] { return BagData::Instance().GetItemNumInBagById(kPotion) == 10; }, 8))
      << "the auto-buy there";
  const sandbox::Role* visitor = sandbox().cross().FindRole(role().id);
  ASSERT_TRUE(visitor);
  const int64_t paid = coins - visitor->Get(OBJ_ATTR::ACTOR_COIN);
  EXPECT_GT(paid, 0) << "the ten were paid for there";
  Tap(At("skill_cell1"));
  ASSERT_TRUE(RunUntil([] { return BagData::Instance().GetItemNumInBagById(kPotion) == 9; }, 3)) << "one drunk";
  Wait(1.5);
  EXPECT_THAT(TextsOverTheCell("skill_cell1"), testing::ElementsAre("9")) << "on leaving";
  // Meanwhile the home server credits the role, as a payment does; that stays too.
  role().Set(OBJ_ATTR::ACTOR_COIN, role().Get(OBJ_ATTR::ACTOR_COIN) + 1000);

  ASSERT_TRUE(GoHomeFromTheCrossServer());
  Wait(4);  // past the auto-buy's check
  ASSERT_FALSE(IS_ON_CROSSSERVER);
  EXPECT_EQ(sandbox::CountItem(role(), kPotion), 9) << "the sandbox's bag at home";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPotion), 9) << "the client's bag at home";
  EXPECT_THAT(TextsOverTheCell("skill_cell1"), testing::ElementsAre("9")) << "the bar at home";
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins + 1000 - paid) << "what they cost there, and no auto-buy at home";
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN), coins + 1000 - paid) << "as the client hears it";

  ASSERT_TRUE(Reopen());
  Wait(1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPotion), 9) << "after a restart";
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins + 1000 - paid);
}

// The role fights on the cross server and gains a level and some experience there: at home it holds them, in the
// sandbox and as the client hears it, and again after a restart; a second trip brings home only what it gains then.
TEST_F(JourneyNewcomer, TheExperienceGainedOnTheCrossServerComesHome) {
  Gm("@level 72");
  Gm("@circle 1");
  Wait(1);
  const int64_t to_next = sandbox::LevelExp(server(), 72);
  ASSERT_GT(to_next, 0);
  ASSERT_TRUE(GoToTheCrossServer());
  Wait(1);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  Gm("@addexp " + std::to_string(to_next + 100));
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 73; }, 3))
      << "the level gained there";
  ASSERT_TRUE(GoHomeFromTheCrossServer());
  Wait(1);
  ASSERT_FALSE(IS_ON_CROSSSERVER);
  EXPECT_EQ(role().Get(OBJ_ATTR::CREATURE_LEVEL), 73) << "the sandbox's role at home";
  EXPECT_EQ(role().attr.GetWide(OBJ_ATTR::ACTOR_EXP_L), 100);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL), 73) << "as the client hears it";

  ASSERT_TRUE(GoToTheCrossServer());
  Wait(1);
  Gm("@addexp 50");
  Wait(0.5);
  ASSERT_TRUE(GoHomeFromTheCrossServer());
  Wait(1);
  ASSERT_TRUE(Reopen());
  Wait(1);
  EXPECT_EQ(role().Get(OBJ_ATTR::CREATURE_LEVEL), 73) << "after a second trip and a restart";
  EXPECT_EQ(role().attr.GetWide(OBJ_ATTR::ACTOR_EXP_L), 150);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL), 73);
}

// A new role's first skills, 旋风斩 and 炎阳斩, stand on the 配置 ring where they stand on the HUD's arc, and 金创药
// dragged onto the ring's empty third slot joins them on both without moving them.
TEST_F(JourneyNewcomer, TheArcHoldsWhatTheRingHoldsSlotForSlot) {
  constexpr int kPotion = 5938;  // 金创药
  Gm("@level 66");
  sandbox::GiveItem(server(), role(), kPotion, 4);
  Wait(1);
  const auto stem = [](std::string path) {
    path = path.substr(path.find_last_of('/') + 1);
    return path.substr(0, path.find('.'));
  };
  const auto icon = [&](const SkillBarEntry& entry) {
    return stem(entry.IsItem() ? ItemData::GetItemIconPath(entry.id) : SkillData::GetSkillIconPath(entry.id));
  };
  // The pictures of the ring's slots 1 to 5, which the arc at rest shows, as 技能 → 配置 shows them.
  const auto ring = [this] {
    std::vector<std::vector<std::string>> slots;
    OpenTheRing();
    for (int slot = 1; slot <= 5; ++slot) slots.push_back(PicturesOf("slot_" + std::to_string(slot)));
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
    return slots;
  };
  const auto expect_alike = [&](const std::vector<int>& held) {
    const auto on_ring = ring();
    const NodePtr hud = Find("MainUi");
    ASSERT_TRUE(hud);
    for (int slot = 1; slot <= 5; ++slot) {
      SCOPED_TRACE(testing::Message() << "slot " << slot);
      const auto entry = SettingData::GetOneShowSkill(HOT_KEY::SkillBar(slot));
      EXPECT_EQ(entry ? entry->id : 0, held[slot - 1]);
      std::vector<std::string> on_arc;
      const Rect cell = Find("skill_cell" + std::to_string(slot))->getWorldBoundingBox();
      for (const auto& [picture, box] : ShownPictureBoxes(*hud)) {
        if (cell.Contains(box.Center())) on_arc.push_back(picture);
      }
      if (entry) {
        EXPECT_THAT(on_ring[slot - 1], testing::Contains(icon(*entry))) << "on the ring";
        EXPECT_THAT(on_arc, testing::Contains(icon(*entry))) << "on the arc";
      } else {
        EXPECT_THAT(on_arc, testing::Contains("double_setting")) << "the arc's empty cell";
      }
    }
  };
  expect_alike({4, 6, 0, 0, 0});
  Shot("newcomer_ring_first_skills");
  DragThePotionOnto("slot_3");
  expect_alike({4, 6, kPotion, 0, 0});
  ASSERT_TRUE(Reopen());
  Wait(1);
  expect_alike({4, 6, kPotion, 0, 0});
}

// 翅膀 → 激活, then 升级 with the feathers of the hunts (GM stands in for them): the role wears its wing in the world
// and on its 角色 page, as 屏蔽翅膀 is off.
TEST_F(JourneyNewcomer, AnActivatedWingShowsOnTheRole) {
  constexpr int kFeather = 3477;
  Gm("@level 80");
  Gm("@additem " + std::to_string(kFeather) + " 20");
  Wait(0.5);
  const auto wears_wings = [] {
    const MainRole& me = Scene::Instance().GetMainRole();
    return me.GetChiBangResId() > 0 &&
           std::ranges::any_of(
               std::initializer_list<int>{InnerLayerType::ChibangUp, InnerLayerType::ChibangDown}, [&](int layer) {
                 const auto sprite =
                     std::dynamic_pointer_cast<AnimateSprite>(me.GetModel().GetLayerNode(GRQ_SCENE_OBJ, layer));
                 return sprite && sprite->isPlaying() && sprite->isVisible();
               });
  };
  ASSERT_FALSE(wears_wings()) << "no wing before the activation";
  Tap("Wing#WingChild");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Wing").IsOpen(); }, 3));
  Wait(1);
  Tap("door_modal/act_btn");
  ASSERT_TRUE(RunUntil([this] { return !Find("door_modal") || !Find("door_modal")->isVisible(); }, 3));
  Wait(0.5);
  for (int raise = 0; raise < 3; ++raise) {
    Tap("btn_1");
    Wait(0.5);
  }
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_SWING_LEVEL), 4);
  ViewManager::Instance().CloseAllView();
  Wait(1);
  EXPECT_TRUE(wears_wings()) << "in the world";
  Shot("newcomer_wing_world");

  Tap("Role");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role").IsOpen(); }, 3));
  Wait(1.5);
  const NodePtr page = Find("layout_role_intro");
  ASSERT_TRUE(page);
  EXPECT_THAT(ShownPictures(*page), testing::Contains(testing::HasSubstr("chibang"))) << "on the 角色 page";
  Shot("newcomer_wing_role");
}

// At 09:45 the 活动预告 beside the tracker tells of 膜拜城主 at 10:00, and then goes by itself, for good: it is not
// back a quarter of a minute later, though the range is still ahead. In the tower none comes; back in 龙城 the next
// range, 护送镖车 at 11:00, is told of.
TEST_F(JourneyNewcomer, TheActivityNoticeGoesByItselfAndStaysOutOfDungeons) {
  Gm("@level 80");  // the daily activities' level
  Gm("@time 09:45");
  ASSERT_TRUE(RunUntil([this] { return Shows("膜拜城主10:00-22:00"); }, 7)) << "the notice comes";
  EXPECT_TRUE(Shows("活动预告"));
  Shot("newcomer_notice");
  EXPECT_TRUE(RunUntil([] { return !ViewDef("ActOpenRemind").IsOpen(); }, 20)) << "and goes by itself";
  Wait(15);
  EXPECT_FALSE(ViewDef("ActOpenRemind").IsOpen()) << "for good";
  EXPECT_FALSE(Shows("活动预告"));

  Tap("btn_exc");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_fight");  // 挑  战
  ASSERT_TRUE(RunUntil([this] { return Scene() == 906; }, 5)) << "in the tower";
  Gm("@time 10:45");
  Wait(12);
  EXPECT_FALSE(Shows("活动预告")) << "none in the tower";
  Tap("btn_exit_fuben");
  ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开副本吗？"); }, 2));
  Tap("确定");
  ASSERT_TRUE(RunUntil([this] { return Scene() == 2; }, 5));
  EXPECT_TRUE(RunUntil([this] { return Shows("护送镖车11:00-12:00"); }, 7)) << "back in 龙城";
}

// A new role's first half hour, with the game's own clock: at level 30 the 活动预告 tells of 闭关修炼 at 10:30, the
// first range that a role of that level can join. 福利's panel, opened from the icon bar where the notice stands, lies
// over it and its 签到 takes the tap; the notice is back when the panel goes, and then goes by itself.
TEST_F(JourneyNewcomer, ANewRoleHearsOfItsFirstActivityAndTheWelfarePanelLiesOverTheNotice) {
  ASSERT_TRUE(RunUntil([this] { return Shows("闭关修炼10:30-11:00"); }, 7)) << "the notice of the first half hour";
  EXPECT_TRUE(Shows("活动预告"));
  Tap("MainuiChildWelfare");  // 福利
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainuiChildWelfare").IsOpen(); }, 2));
  const NodePtr sign_in = Find("Welfare#DailyRignIn");
  const NodePtr notice = Find("layout_act_open_remind");
  ASSERT_TRUE(sign_in);
  EXPECT_FALSE(notice) << "the panel lies over the notice";
  EXPECT_FALSE(Shows("活动预告"));
  Shot("newcomer_notice_welfare");
  Tap(Vec2{1000, 200});  // beside the panel, which closes it
  ASSERT_TRUE(RunUntil([] { return !ViewDef("MainuiChildWelfare").IsOpen(); }, 2));
  EXPECT_TRUE(Shows("闭关修炼10:30-11:00")) << "back when the panel goes";
  EXPECT_TRUE(RunUntil([] { return !ViewDef("ActOpenRemind").IsOpen(); }, 20)) << "and goes by itself";

  Tap("MainuiChildWelfare");
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainuiChildWelfare").IsOpen(); }, 2));
  Tap("Welfare#DailyRignIn");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Welfare#DailyRignIn").IsOpen(); }, 3)) << "签到 opens";
}

// ☰ → 设置, and the window closed by its ×: the grid stays open over the skill ring, as the menu closes only by its
// button or a double tap on the world. The double tap closes it, and its second tap is the grid's: the role steps
// for the first tap alone. A tap on ☰ closes it too, and the role stays.
TEST_F(JourneyNewcomer, TheTapThatClosesTheMenuGoesNoFurther) {
  const auto tile = [] { return DescribeRole()["x"].AsInt(); };
  const auto ring_shown = [this] {
    const NodePtr cell = Find("skill_cell1");
    return cell && cell->isVisible() && Find("skill_cell1/img_skill");
  };
  ASSERT_TRUE(ring_shown());
  Tap("img_menu");
  Wait(0.5);
  ASSERT_FALSE(ring_shown()) << "the grid stands over the ring";
  Tap("Setting");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Setting").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_close_window");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("Setting").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_FALSE(ring_shown()) << "the grid is still open";

  const int before = tile();
  Tap(Vec2(400, 400));  // left of the role
  Tap(Vec2(900, 400));  // right of it, within the double tap
  Wait(2);
  EXPECT_TRUE(ring_shown()) << "the double tap closed the grid";
  EXPECT_EQ(tile(), before - 1) << "one step left, and none back for the tap that closed the grid";
  Shot("newcomer_menu_closed");

  Tap("img_menu");
  Wait(0.5);
  ASSERT_FALSE(ring_shown());
  const int at = tile();
  Tap("img_menu");
  Wait(2);
  EXPECT_TRUE(ring_shown());
  EXPECT_EQ(tile(), at) << "the tap on ☰ only closed the grid";
}

// 充值 → the 10元 tile: the payment page asks, and nothing is paid until 确认支付; 取消 pays nothing.
TEST_F(JourneyNewcomer, APaidRechargeAsksBeforeItPays) {
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Tap("ZsVip#Recharge");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(1);
  Tap("ph_items_list/item_1");
  ASSERT_TRUE(RunUntil([this] { return Shows("本次支付10元，确认支付吗？"); }, 2)) << "the payment page";
  Shot("newcomer_pay_page");
  Wait(2);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold) << "nothing paid while it asks";
  Tap("取消");
  Wait(2);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold) << "nor after 取消";
  EXPECT_FALSE(Shows("本次支付10元，确认支付吗？"));

  Tap("ph_items_list/item_1");
  ASSERT_TRUE(RunUntil([this] { return Shows("确认支付"); }, 2));
  Tap("确认支付");
  EXPECT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) > gold; }, 5)) << "paid on 确认支付";
}

// 背包 → the 1级物攻魂石 from the hunts: its cell and its tip show a cut stone of its kind's colour, where they showed
// the sword of 青铜剑, the weapon that the role wears; and no two kinds of stone look alike.
TEST_F(JourneyNewcomer, ASoulStoneLooksLikeAStoneAndNotLikeASword) {
  constexpr int kStone = 5031;  // 1级物攻魂石
  Gm("@additem " + std::to_string(kStone) + " 1");
  Wait(0.5);
  Tap("btn_bag");
  ASSERT_TRUE(RunUntil([] { return ViewDef("MainBagView").IsOpen(); }, 3));
  Wait(1);
  const NodePtr bag = Find("ph_bag_list");
  ASSERT_TRUE(bag);
  Rect stone;
  for (const auto& [name, box] : ShownPictureBoxes(*bag)) {
    if (name == std::to_string(kStone)) stone = box;
  }
  ASSERT_GT(stone.width, 0) << "the stone in the bag";
  Tap(stone.Center());
  ASSERT_TRUE(RunUntil([this] { return Shows("1级物攻魂石"); }, 3)) << "its tip";
  Shot("newcomer_soul_stone");

  // What the stand-in draws for each picture: its style, sign and colour.
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const auto looks = [&book](int icon) {
    std::string look;
    if (const auto scope = book.Find("xui/item/" + std::to_string(icon))) {
      for (const char* key : {"style", "emoji", "color"}) {
        if (const auto found = scope->find(key); found != scope->end()) look += found->second.Text() + "|";
      }
    }
    return look;
  };
  EXPECT_NE(looks(kStone), looks(2)) << "青铜剑's picture";
  std::set<std::string> kinds;
  for (int kind = 0; kind < 11; ++kind) kinds.insert(looks(5001 + kind * 15));
  EXPECT_EQ(kinds.size(), 11u) << "a look for each kind";
  EXPECT_EQ(kinds.count(looks(2)), 0u);
}

}  // namespace
}  // namespace tavo
