// A new role's first hour, on the roads that a player takes from the HUD: the boss hall's challenge, the gem page, the
// shop, the daily activities, the recharge page and the protection's purchases. Each road is tapped as the player
// did, and checked by what the screen shows and what the sandbox recorded. GM lines stand in only for the hours of
// play between: the level, money, the bag.
#include <set>

#include "core/render_unit.h"
#include "engine/director.h"
#include "engine/key_code.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/game_math.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/sandbox.h"
#include "sandbox/world.h"
#include "tests/drive/journey.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class JourneyRoads : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "roads", .name = "s1.新人"}));
    DismissItemOffers();
  }
  void CloseAll() {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
  // Opens a HUD icon's window and waits until it is there.
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
  int Scene() { return DescribeRole()["scene"].AsInt(); }
};

// The boss hall's challenge goes for the boss that it names: 野猪王 on the role's own map, where no scene change
// follows the teleport, and 黑风狼王 in 落霞谷, which 落霞狐王 shares.
TEST_F(JourneyRoads, TheBossHallsChallengeFightsTheBossItNames) {
  struct Case {
    std::string row;
    int boss_id;
    std::string boss;
    int scene;
  };
  std::set<int> hurt;  // the monsters the role struck, on the sandbox
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
  });
  Gm("@level 50");
  for (const Case& c :
       {Case{"ph_boss_list/item_1", 101, "野猪王", 1}, Case{"ph_boss_list/item_2", 102, "黑风狼王", 3}}) {
    SCOPED_TRACE(c.boss);
    Gm("@teleport 1 70 60");  // 青竹林, away from its boss
    ASSERT_TRUE(RunUntil([this] { return Scene() == 1; }, 3));
    Wait(1);
    hurt.clear();

    OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
    Tap(c.row);
    Wait(0.5);
    EXPECT_THAT(ShownTexts(*Find("layout_boss_info")), testing::Contains(c.boss));
    Tap("挑  战");
    ASSERT_TRUE(RunUntil([] { return !ViewDef("NewlyBossView").IsOpen(); }, 3)) << "the hall gives way to the walk";
    EXPECT_TRUE(RunUntil([&] { return hurt.contains(c.boss_id); }, 60)) << "the role fights " << c.boss;
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_THAT(hurt, testing::Not(testing::Contains(112))) << "落霞狐王 stays alone";
    Shot("roads_boss_" + std::to_string(c.boss_id));
    Tap("btn_auto_fight");  // 取消
    Wait(0.5);
  }
}

// A level-3 role in 青竹林 looks at 野猪王 (level 20) in the boss hall: its condition reads 10级 in red, and 挑战 is
// refused in words, so the role stays where it is instead of walking to a boss that kills it. At level 10 the same
// tap sends it.
TEST_F(JourneyRoads, TheBossHallKeepsALowRoleFromABossFarAboveIt) {
  std::set<int> hurt;  // the monsters the role struck, on the sandbox
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
  });
  Gm("@level 3");
  Gm("@teleport 1 70 60");  // 青竹林, away from its boss
  ASSERT_TRUE(RunUntil([this] { return Scene() == 1; }, 3));
  Wait(1);
  OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
  EXPECT_THAT(ShownTexts(*Find("ph_boss_list")), testing::Contains("10级可挑战")) << "野猪王's row";
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  ASSERT_THAT(ShownTexts(*Find("layout_boss_info")), testing::Contains("野猪王"));
  EXPECT_THAT(ShownTexts(*Find("layout_boss_info")), testing::Contains(testing::HasSubstr("10级")));
  const Value before = DescribeRole();
  Tap("挑  战");
  EXPECT_TRUE(RunUntil([this] { return Shows("人物等级不足"); }, 3)) << "the refusal says why";
  Shot("roads_boss_refused");
  Wait(5);
  EXPECT_EQ(DescribeRole()["x"], before["x"]) << "the role stays";
  EXPECT_EQ(DescribeRole()["y"], before["y"]);
  EXPECT_FALSE(hurt.contains(101));

  CloseAll();
  Gm("@level 10");
  Wait(0.5);
  OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  Tap("挑  战");
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(101); }, 60)) << "at level 10 the role goes and fights 野猪王";
}

// Gems: the soul stones that the shop and the hunts bring while the gem page is open show in its 魂石背包, and a tap on
// one there sets it into the first free hole of the weapon.
TEST_F(JourneyRoads, AGemFromTheBagOfTheGemPageGoesIntoAFreeHole) {
  constexpr int kHpGem = 5001, kMpGem = 5016;  // 1级生命魂石, 1级魔法魂石
  Gm("@level 30");
  OpenByIcon("Equipment#StrengthMain", "Equipment#StrengthMain");
  Tap("tab_StoneMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StoneMain#Stone").IsOpen(); }, 3));
  Wait(0.5);
  Give(kHpGem);
  Give(kMpGem);
  Wait(0.5);
  Tap("魂石背包");
  ASSERT_TRUE(RunUntil([] { return ViewDef("StoneBag").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_1")), testing::Contains(testing::HasSubstr("5001")));
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_2")), testing::Contains(testing::HasSubstr("5016")));
  Shot("roads_gem_bag");

  Tap("ph_list/item_1");
  ASSERT_TRUE(RunUntil([this] { return sandbox::CountItem(role(), kHpGem) == 0; }, 3)) << "the gem left the bag";
  Wait(1);
  EXPECT_FALSE(Find("layout_stone_bag")) << "the bag closed";
  EXPECT_THAT(ShownPictures(*Find("ph_stone_1")), testing::Contains(testing::HasSubstr("5001"))) << "in hole 1";
  EXPECT_EQ(sandbox::CountItem(role(), kMpGem), 1);
  Shot("roads_gem_inlaid");
}

// A gem by play, on a new role: 商城's 道具 sells 1级生命魂石 for 10 diamonds below its first rows; bought, its tip in
// the bag offers 镶嵌, and the gem page's 魂石背包 sets it in the worn sword's first hole; the holes' and the row's
// dots then say only what can be done now.
TEST_F(JourneyRoads, AGemBoughtInTheShopGoesIntoTheWornSword) {
  constexpr int kHpGem = 5001;  // 1级生命魂石
  OpenByIcon("Shop#Prop", "Shop#Prop");
  Wait(0.5);
  ASSERT_TRUE(Shows("1级生命魂石")) << "the first-level gems in the first lines, in sight";
  const Node* grid = Find("ph_items_list/item_1").get();
  while (grid && !dynamic_cast<const XScrollView*>(grid)) grid = grid->getParent();
  ASSERT_TRUE(grid);
  EXPECT_FALSE(static_cast<const XScrollView*>(grid)->getScrollBarThumb().IsEmpty()) << "a bar says more offers follow";
  Tap("1级生命魂石");
  Wait(0.3);
  Tap("购 买");
  ASSERT_TRUE(RunUntil([this] { return sandbox::CountItem(role(), kHpGem) > 0; }, 3)) << "bought";
  const int64_t bought = sandbox::CountItem(role(), kHpGem);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 100 - 10 * bought);
  CloseAll();

  OpenByIcon("btn_bag", "MainBagView#BagView");
  NodePtr gem;
  for (int cell = 1; cell <= 45 && !gem; ++cell) {
    const NodePtr node = Find("ph_bag_list/item_" + std::to_string(cell));
    if (node && testing::Value(ShownPictures(*node), testing::Contains(testing::HasSubstr(std::to_string(kHpGem)))))
      gem = node;
  }
  ASSERT_TRUE(gem) << "in the bag";
  Tap(*gem);
  Wait(0.5);
  Tap("镶嵌");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StoneMain#Stone").IsOpen(); }, 3));
  Wait(0.5);
  Tap("魂石背包");
  ASSERT_TRUE(RunUntil([] { return ViewDef("StoneBag").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_list/item_1");
  ASSERT_TRUE(RunUntil([&] { return sandbox::CountItem(role(), kHpGem) == bought - 1; }, 3)) << "the gem left the bag";
  Wait(1);
  EXPECT_THAT(ShownPictures(*Find("ph_stone_1")), testing::Contains(testing::HasSubstr("5001"))) << "in hole 1";
  EXPECT_THAT(ShownPictures(*Find("ph_equip_list/item_1")), testing::Contains(testing::HasSubstr("5001")))
      << "the sword's row shows the gem in its strip";
  Wait(3);
  // The dots follow the bag and the holes as they are now: the bag holds no stone of another kind, so the open holes
  // beside it have none; the inlaid stone keeps one exactly while its upgrade (5,000 绑定金币) can be paid.
  const auto dotted = [this](int hole) {
    return testing::Value(ShownPictures(*Find("ph_stone_" + std::to_string(hole))),
                          testing::Contains(testing::HasSubstr("remind_flag")));
  };
  EXPECT_EQ(dotted(1), role().Get(OBJ_ATTR::ACTOR_BIND_COIN) >= 5000) << "the upgrade's dot";
  EXPECT_FALSE(dotted(2)) << "no stone in the bag that the sword does not hold";
  EXPECT_FALSE(dotted(3));
  // The dot's promise holds: the stone's tip upgrades it for those coins.
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_BIND_COIN);
  ASSERT_GE(coins, 5000);
  Tap("ph_stone_1");
  Wait(0.5);
  Tap("升级");
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_BIND_COIN) < coins; }, 3)) << "upgraded";
  Wait(1);
  EXPECT_THAT(ShownPictures(*Find("ph_stone_1")), testing::Contains(testing::HasSubstr("5002"))) << "level 2 now";
  // The next level costs 10,000 of them, more than are left: neither the hole nor the sword's row keeps a dot.
  ASSERT_LT(role().Get(OBJ_ATTR::ACTOR_BIND_COIN), 10000);
  EXPECT_FALSE(dotted(1));
  EXPECT_THAT(ShownPictures(*Find("ph_equip_list/item_1")),
              testing::Not(testing::Contains(testing::HasSubstr("remind_flag"))))
      << "the row's dot drawn again after the result";
  Shot("roads_gem_by_play");
}

// The same road from the bag: a gem's tip offers 镶嵌, the gem page tidies the bag while the bag lies under it, and
// closing the page shows the bag as it now is: one heart fewer, the cells drawn where the stacks now lie.
TEST_F(JourneyRoads, TheBagUnderTheGemPageShowsTheGemThatWasInlaidGone) {
  constexpr int kGreenHeart = 5001, kOrangeHeart = 5011;
  Gm("@level 30");
  Give(kGreenHeart);
  Give(kOrangeHeart);
  Wait(0.5);
  OpenByIcon("btn_bag", "MainBagView#BagView");
  const auto hearts = [this] {
    int shown = 0;
    for (const std::string& picture : ShownPictures(*Find("ph_bag_list"))) {
      shown += picture.find(std::to_string(kGreenHeart)) != std::string::npos ||
               picture.find(std::to_string(kOrangeHeart)) != std::string::npos;
    }
    return shown;
  };
  ASSERT_EQ(hearts(), 2);
  const auto cell_of = [this](int item) -> NodePtr {
    for (int cell = 1; cell <= 45; ++cell) {
      const NodePtr node = Find("ph_bag_list/item_" + std::to_string(cell));
      if (node && testing::Value(ShownPictures(*node), testing::Contains(testing::HasSubstr(std::to_string(item)))))
        return node;
    }
    return nullptr;
  };
  const NodePtr green = cell_of(kGreenHeart);
  ASSERT_TRUE(green);
  Tap(*green);
  Wait(0.5);
  Tap("镶嵌");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StoneMain#Stone").IsOpen(); }, 3));
  Wait(0.5);
  Tap("魂石背包");
  ASSERT_TRUE(RunUntil([] { return ViewDef("StoneBag").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_list/item_1");
  ASSERT_TRUE(RunUntil(
      [this] { return sandbox::CountItem(role(), kGreenHeart) + sandbox::CountItem(role(), kOrangeHeart) == 1; }, 3));
  Wait(1);
  ViewDef("Equipment").Close();
  ASSERT_TRUE(RunUntil([] { return !ViewDef("Equipment").IsOpen(); }, 3));
  Wait(0.5);
  ASSERT_TRUE(ViewDef("MainBagView#BagView").IsOpen());
  EXPECT_EQ(hearts(), 1) << "the inlaid heart is gone from the bag";
  // Every stack still held shows in a cell of its own: none drawn twice, none hidden behind a cleared cell.
  std::set<std::string> seen;
  int drawn = 0;
  for (int cell = 1; cell <= 45; ++cell) {
    const NodePtr node = Find("ph_bag_list/item_" + std::to_string(cell));
    if (!node) continue;
    for (const std::string& picture : ShownPictures(*node)) {
      if (picture.empty() || !std::ranges::all_of(picture, [](char c) { return c >= '0' && c <= '9'; })) continue;
      ++drawn;
      seen.insert(picture);
    }
  }
  EXPECT_EQ(drawn, BagData::Instance().GetBagItemCount())
      << testing::PrintToString(ShownPictures(*Find("ph_bag_list")));
  Shot("roads_gem_bag_after");
}

// The shop: 经验珠(大) at 200 diamonds with 100 held. 购买 says what is missing and offers the recharge page, and
// nothing is bought.
TEST_F(JourneyRoads, APurchaseTheDiamondsCannotPayLeadsToTheRecharge) {
  constexpr int kBigBead = 6028;
  ASSERT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 100);
  OpenByIcon("Shop#Prop", "Shop#Prop");
  Tap("经验珠(大)");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("总价"));
  Tap("购 买");
  EXPECT_TRUE(RunUntil([this] { return Shows("钻石不足，是否前往充值？"); }, 2));
  Shot("roads_shop_short");
  EXPECT_EQ(sandbox::CountItem(role(), kBigBead), 0);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 100);
  Tap("前往充值");
  EXPECT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(0.5);
  Shot("roads_shop_to_recharge");
}

// The shop: three 1级物攻魂石 at 10 diamonds, counted up with +; 购买 takes 30 and says what came.
TEST_F(JourneyRoads, APurchaseSaysWhatItBrought) {
  constexpr int kAttackGem = 5031;  // 1级物攻魂石
  OpenByIcon("Shop#Prop", "Shop#Prop");
  Tap("1级物攻魂石");
  Wait(0.3);
  Tap("btn_plus");
  Tap("btn_plus");
  Tap("购 买");
  EXPECT_TRUE(RunUntil([this] { return Shows("购买成功：获得1级物攻魂石×3"); }, 2));
  EXPECT_EQ(sandbox::CountItem(role(), kAttackGem), 3);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 70);
  Shot("roads_shop_bought");
}

// The daily activities: 羽毛副本's 前往 takes the role to the material dungeons' envoy in the town.
TEST_F(JourneyRoads, TheFeatherDungeonsGoToLeadsToTheMaterialDungeonEnvoy) {
  Gm("@level 30");
  Wait(0.5);
  OpenByIcon("btn_act", "Activity#Fabao");
  ASSERT_THAT(ShownPictures(*Find("ph_task_list/item_2/img_icon")), testing::Contains(testing::HasSubstr("act_2")));
  const Tile envoy{101, 82};  // 材料副本使者 in 龙城
  Tap("ph_task_list/item_2/btn_go");
  EXPECT_TRUE(RunUntil([] { return !ViewDef("Activity").IsOpen(); }, 2));
  const auto near_envoy = [&] {
    const sandbox::Place& place = sandbox::World::PlaceOf(role());
    return place.map.scene_id == 2 && GameMath::GetStepDistance(place.tile, envoy) <= 2;
  };
  ASSERT_TRUE(RunUntil(near_envoy, 3)) << "the sandbox set the role down beside the envoy";
  EXPECT_TRUE(RunUntil([this] { return Shows("材料副本使者"); }, 2));
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), 2);
  Shot("roads_feather_dungeon");
}

// The team dungeon is reached by its envoy in the town, 多人副本使者: a tap on him opens its lobby from level 50, and
// below it says why the lobby is shut.
TEST_F(JourneyRoads, TheTeamDungeonsEnvoyOpensItsLobby) {
  Gm("@level 30");
  Gm("@teleport 2 90 85");  // 龙城
  ASSERT_TRUE(RunUntil([this] { return Scene() == 2; }, 3));
  TapNpc(81);
  EXPECT_TRUE(RunUntil([this] { return Shows("50级开启多人副本"); }, 10)) << "the refusal says why";
  EXPECT_FALSE(ViewDef("FubenMulti").IsOpen());

  Gm("@level 50");
  Wait(0.5);
  TapNpc(81);
  ASSERT_TRUE(RunUntil([] { return ViewDef("FubenMulti").IsOpen(); }, 10)) << "the envoy opens the lobby";
  Wait(1);
  EXPECT_TRUE(Visible("btn_create_team"));
  Shot("roads_team_dungeon");
}

// Recharge: each tile credits what it promises, its diamonds and the 额外赠送 under them, and the day's first payment
// counts for the daily activities' 每日充值.
TEST_F(JourneyRoads, APaymentCreditsWhatItsTilePromisesAndCountsForTheDailyRecharge) {
  Gm("@level 30");
  OpenByIcon("ZsVip#Recharge", "ZsVip#Recharge");
  EXPECT_THAT(ShownTexts(*Find("ph_items_list/item_1")), testing::IsSupersetOf({"2000钻石", "额外赠送20"}));
  EXPECT_THAT(ShownTexts(*Find("ph_items_list/item_2")), testing::IsSupersetOf({"4000钻石", "额外赠送100"}));
  int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  for (const auto& [tile, credited] :
       {std::pair{"ph_items_list/item_1", 2020}, std::pair{"ph_items_list/item_2", 4100}}) {
    Tap(tile);
    ASSERT_TRUE(ConfirmPayment()) << tile;
    ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) > gold; }, 5)) << tile;
    Wait(0.5);
    EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold + credited) << tile;
    gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  }
  EXPECT_EQ(role().State<SCChargeInfoData>().day_charge_gold_num, 6000) << "the gifts are not charges";
  Shot("roads_recharged");
  CloseAll();

  OpenByIcon("btn_act", "Activity#Fabao");
  EXPECT_THAT(Texts(), Has("当前活跃度： 20")) << "每日充值, done once";
  Shot("roads_daily_recharge_counted");
}

// The welfare hall's sign-in counts for the daily activities' 每日签到.
TEST_F(JourneyRoads, TheDaysSignInCountsForTheDailyActivities) {
  Gm("@level 30");
  Wait(0.5);
  Tap("MainuiChildWelfare");
  Wait(0.5);
  OpenByIcon("MainuiChildWelfare/Welfare#DailyRignIn", "Welfare#DailyRignIn");
  EXPECT_THAT(Texts(), Has("本月累积签到次数：1")) << "today signs by itself";
  CloseAll();
  OpenByIcon("btn_act", "Activity#Fabao");
  EXPECT_THAT(Texts(), Has("当前活跃度： 10"));
  EXPECT_THAT(ShownPictures(*Find("ph_task_list/item_1/img_icon")), testing::Contains(testing::HasSubstr("act_2")))
      << "the done 每日签到 sinks below the open tasks";
  Shot("roads_sign_in_counted");
}

// The kills of the hunt count for the daily activities' 击杀敌人: after the boss hall's 野猪王 falls to the role, the
// row reads more than 0/20 and the day's score holds its points.
TEST_F(JourneyRoads, TheRolesKillsCountForTheDailyActivities) {
  constexpr int kBoar = 101;  // 野猪王
  int kills = 0;
  sandbox::World::Of(server()).OnKilled([&](sandbox::Entity& victim, sandbox::Entity* killer) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && killer && killer->AsRole() == &role()) kills += creature->monster_id == kBoar ? 100 : 1;
  });
  Gm("@level 30");
  Wait(0.5);
  SetAttack(1000000);
  OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  Tap("挑  战");
  ASSERT_TRUE(RunUntil([&] { return kills >= 100; }, 180)) << "the role kills 野猪王";
  Wait(1);
  CloseAll();

  OpenByIcon("btn_act", "Activity#Fabao");
  const int counted = std::min(kills / 100 + kills % 100, 20);
  // The row of the task, dragging the list up until it has come into sight.
  std::optional<std::vector<std::string>> row;
  for (int drags = 0; drags < 8 && !row; ++drags) {
    for (int i = 1; i <= 19 && !row; ++i) {
      const NodePtr item = Find("ph_task_list/item_" + std::to_string(i));
      if (item && std::ranges::count(ShownPictures(*item), std::string("act_8"))) row = ShownTexts(*item);
    }
    if (row) break;
    const NodePtr list = Find("ph_task_list");
    const Vec2 low = list->convertToWorldSpace({list->getContentSize().width / 2, 40});
    Drag(low, low + Vec2{0, 150});
    Wait(0.5);
  }
  ASSERT_TRUE(row) << "the 击杀敌人 row";
  EXPECT_THAT(*row, testing::Contains(testing::HasSubstr(std::to_string(counted) + "/20")));
  EXPECT_THAT(Texts(), Has("当前活跃度： " + std::to_string(2 * counted)));
  Shot("roads_kills_counted");
}

// The protection buys the blood lotus only while the HP is low: at full HP, over a forge window, no lotus is bought and
// no pop-up offers one.
TEST_F(JourneyRoads, AtFullHpTheProtectionBuysNoBloodLotus) {
  constexpr int kBloodLotus = 5957;  // 百年雪莲
  Gm("@level 30");
  const int64_t bound_gold = role().Get(OBJ_ATTR::ACTOR_BIND_GOLD);
  OpenByIcon("Equipment#StrengthMain", "Equipment#StrengthMain");
  for (int i = 0; i < 8; ++i) {
    Wait(5);
    EXPECT_FALSE(Shows("获得新道具")) << "after " << 5 * (i + 1) << " s";
  }
  EXPECT_TRUE(Visible("强  化")) << "nothing covers the forge";
  EXPECT_EQ(sandbox::CountItem(role(), kBloodLotus), 0);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_GOLD), bound_gold);
  Shot("roads_forge_undisturbed");
}

// On a keyboard, Enter in the chat box confirms the field and sends nothing; the send button sends the line.
TEST_F(JourneyRoads, EnterInTheChatBoxConfirmsTheLineAndTheButtonSendsIt) {
  Gm("@level 30");
  Tap("chat_strip");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Chat").IsOpen(); }, 3));
  Wait(0.5);
  TestNet net;
  Tap("edit_input");
  Type("大家好");
  Key(KeyCode::Enter);
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSChatReq>().empty()) << "Enter sends nothing";
  EXPECT_EQ(std::static_pointer_cast<XEditBox>(Find("edit_input"))->getText(), "大家好") << "the line stays";
  Tap("btn_send");
  Wait(0.5);
  const auto sent = net.Take<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].content, "大家好");
  EXPECT_THAT(Texts(), Has("s1.新人：大家好"));
  Shot("roads_chat_enter");
}

// On a keyboard, Enter in the login box logs in as the button does, once the agreement is ticked.
class JourneyLogin : public LoginBoxTest {};

// 强化 without a stone opens 获取道具 over the forge. While it fades in, nothing of the forge behind shows through it:
// where the forge is bright and the window will be dark, the window is no brighter half-way into its fade than at its
// end, as it would be with the forge's texts showing through a see-through plate.
TEST_F(JourneyRoads, AWindowFadingInShowsNothingOfThePageBehindIt) {
  const auto capture = [] { return Director::getInstance().capture(); };
  Gm("@level 50");
  OpenByIcon("Equipment#StrengthMain", "Equipment#StrengthMain");
  Wait(1);
  const Bitmap forge = capture();
  Tap("btn_qianghua");  // and a quarter of a second: half-way into the fade
  ASSERT_TRUE(ViewDef("BuyTip").IsOpen());
  const NodePtr window = Find("layout_buytip");
  ASSERT_TRUE(window);
  const Bitmap fading = capture();
  const Rect then = window->getWorldBoundingBox();
  Wait(1);
  const Bitmap come = capture();
  const Rect box = window->getWorldBoundingBox();
  const float scale = 1.f * come.width() / HandleRenderUnit().GetSize().width;
  const int drop = static_cast<int>(std::lround((then.y - box.y) * scale));  // how far it still stood above its place
  const auto light = [](Color4B c) { return c.r + c.g + c.b; };
  int behind = 0, through = 0;
  for (int y = static_cast<int>(box.y * scale) + 2; y < (box.y + box.height) * scale - 2; ++y) {
    for (int x = static_cast<int>(box.x * scale) + 2; x < (box.x + box.width) * scale - 2; ++x) {
      const int row = come.height() - 1 - y;
      const int page = light(forge.at(x, row - drop)), end = light(come.at(x, row)),
                half_way = light(fading.at(x, row - drop));
      if (page < end + 300) continue;
      ++behind;
      through += half_way > end + 90;
    }
  }
  ASSERT_GT(behind, 100) << "the forge has bright pixels behind the window";
  EXPECT_LT(through, behind / 10) << through << " of " << behind << " pixels show the forge through the window";
  Shot("roads_fade_come");
}

// 挂机 at 谷口哨站 in 落霞谷, whose field bosses 落霞狐王 (at level 35) and 黑风狼王 (at 45) stand among the
// monsters that a level-34 role hunts: auto-battle fights the monsters and passes over the bosses above its level. And
// a role that a player sends to 黑风狼王 and that dies there is not led back to it by 挂机 after the revive.
TEST_F(JourneyRoads, AutoBattleInTheFieldPassesOverBossesAboveTheRolesLevel) {
  constexpr int kFoxKing = 112, kWolfKing = 102;
  std::set<int> hurt;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
  });
  const auto dead = [this] { return role().attr.GetWide(OBJ_ATTR::CREATURE_HP_L) <= 0; };
  const auto fights_a_boss = [&] { return hurt.contains(kFoxKing) || hurt.contains(kWolfKing); };
  Gm("@level 34");
  Gm("@teleport 3 20 52");  // 谷口哨站
  ASSERT_TRUE(RunUntil([this] { return DescribeRole()["scene"].AsInt() == 3; }, 5));
  Wait(1);
  Tap("btn_auto_fight");
  for (int waited = 0; waited < 300 && !fights_a_boss() && !dead(); waited += 5) Wait(5);
  EXPECT_FALSE(fights_a_boss()) << "挂机 leaves the bosses alone";
  EXPECT_FALSE(dead());
  EXPECT_FALSE(hurt.empty()) << "挂机 fights the monsters of the valley";
  Shot("roads_valley_hunt");
  Tap("btn_auto_fight");  // 取消
  Wait(0.5);

  // The player sends the role to 黑风狼王 from the tracker's 场景 tab, and it dies there.
  Tap("btn_scene");
  Wait(0.5);
  Tap("ph_boss_list/item_3");
  ASSERT_TRUE(RunUntil([&] { return hurt.contains(kWolfKing); }, 60)) << "the role fights the boss it was sent to";
  ASSERT_TRUE(RunUntil([&] { return dead(); }, 120)) << "黑风狼王 kills a level-34 role";
  ASSERT_TRUE(RunUntil([this] { return Shows("复活点复活"); }, 5));
  Tap("复活点复活");
  ASSERT_TRUE(RunUntil([this] { return !Shows("复活点复活"); }, 5));
  Wait(2);
  hurt.clear();
  Tap("btn_auto_fight");
  for (int waited = 0; waited < 120 && !fights_a_boss() && !dead(); waited += 5) Wait(5);
  EXPECT_FALSE(fights_a_boss()) << "挂机 after the revive does not lead the role back to the boss";
  EXPECT_FALSE(dead());
  EXPECT_FALSE(hurt.empty()) << "挂机 fights the monsters of the valley";
  Shot("roads_valley_after_revive");
}

TEST_F(JourneyLogin, EnterInTheLoginBoxLogsIn) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  Tap("edit_idinput_1");
  Type("enter1");
  Key(KeyCode::Enter);
  Wait(0.5);
  EXPECT_TRUE(Shows("请先阅读并同意用户协议和隐私政策")) << "not before the agreement";
  EXPECT_FALSE(Find("layout_enter_game"));
  Tap("img_agreement_box");
  Tap("edit_idinput_1");
  Key(KeyCode::Enter);
  EXPECT_TRUE(RunUntil([this] { return Find("layout_enter_game") != nullptr; }, 5)) << "the server choice";
  Shot("roads_login_enter");
}

// Enter answers the pages before the login box as their buttons do: 继续 on the privacy page, 关闭 on the notice; one
// press answers one page. A login off the development channel opens the notice after the privacy page.
TEST_F(JourneyLogin, EnterGoesOnFromThePrivacyPageAndClosesTheNotice) {
  ASSERT_TRUE(Boot({.platform = Platform::Android}));
  ASSERT_TRUE(RunUntil([] { return ViewDef("PrivacyPolicy").IsOpen(); }, 5));
  Wait(0.5);
  Shot("roads_privacy_before_enter");
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([] { return ViewDef("Notice").IsOpen(); }, 5)) << "继续";
  EXPECT_FALSE(ViewDef("PrivacyPolicy").IsOpen());
  Wait(1);
  EXPECT_TRUE(ViewDef("Notice").IsOpen()) << "the Enter that went on does not close the notice as well";
  Shot("roads_notice_before_enter");
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([this] { return !ViewDef("Notice").IsOpen() && Find("edit_idinput_1"); }, 5)) << "关闭";
  Shot("roads_login_after_enter");

  // Read from the box's link, the privacy page only closes.
  ViewDef("PrivacyPolicy").Open();
  Wait(0.5);
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([] { return !ViewDef("PrivacyPolicy").IsOpen(); }, 5));
  EXPECT_TRUE(Find("edit_idinput_1"));
  EXPECT_FALSE(ViewDef("Notice").IsOpen());
}

// Enter on the server choice does what its enter button does; the Enter that logged in does not enter as well, and the
// folded-out panel of all servers takes the key first.
TEST_F(JourneyLogin, EnterOnTheServerChoiceEntersTheChosenServer) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  Tap("img_agreement_box");
  Tap("edit_idinput_1");
  Type("enter3");
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([this] { return Visible("layout_enter_game"); }, 5)) << "the server choice";
  Wait(1);
  EXPECT_TRUE(Visible("layout_enter_game")) << "the Enter that logged in stays on the server choice";
  EXPECT_FALSE(Find("layout_begin_btn"));
  Tap("img_bg");
  ASSERT_TRUE(Visible("layout_server"));
  Key(KeyCode::Enter);
  Wait(1);
  EXPECT_FALSE(Find("layout_begin_btn")) << "the panel of all servers takes the key";
  Tap("btn_close_server");
  Key(KeyCode::Enter);
  EXPECT_TRUE(RunUntil([this] { return Find("layout_begin_btn") != nullptr; }, 5)) << "a new account creates a role";
}

// An account with a role comes by Enter to its role choice, and Enter there does what 开始游戏 does; while the question
// over a deletion stands, the key is the question's.
TEST_F(JourneyLogin, EnterOnTheRoleChoiceStartsTheGame) {
  sandbox::CreateAccountRole(sandbox().game(), "enter4", "s1.叶灵珊", 2, 1);
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  Tap("img_agreement_box");
  Tap("edit_idinput_1");
  Type("enter4");
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([this] { return Visible("layout_enter_game"); }, 5)) << "the server choice";
  Wait(1);
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([this] { return Visible("ph_role_list"); }, 5)) << "the role choice";
  Wait(1);
  EXPECT_FALSE(HasRole()) << "the Enter that entered the server stays on the role choice";
  EXPECT_TRUE(Shows("s1.叶灵珊"));
  Tap("ph_role_list/item_1/btn_del");
  Key(KeyCode::Enter);
  Wait(1);
  EXPECT_FALSE(HasRole()) << "the question over a deletion takes the key";
  Tap("btn_cancel");
  Wait(0.5);
  Key(KeyCode::Enter);
  EXPECT_TRUE(RunUntil(HasRole, 5)) << "Enter starts the game with the chosen role";
  EXPECT_TRUE(RunUntil([] { return ViewDef("MainUi").IsOpen(); }, 10));
}

// A later run remembers the account and the tick: Enter logs in with neither box in focus, as the button does. The
// Enter that closes a page over the box does not log in as well, though the box is ready.
TEST_F(JourneyLogin, EnterWithTheRememberedAccountLogsInWithoutATapFirst) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  Tap("img_agreement_box");
  Tap("edit_idinput_1");
  Type("enter2");
  Tap("layout_btn_login");
  ASSERT_TRUE(RunUntil([this] { return Find("layout_enter_game") != nullptr; }, 5)) << "the first run logs in";

  ASSERT_TRUE(Relaunch());
  ASSERT_TRUE(RunUntil([] { return ViewDef("PrivacyPolicy").IsOpen(); }, 5)) << "every run opens on the privacy page";
  Wait(0.5);
  Tap("继续");
  ASSERT_TRUE(RunUntil([this] { return Find("edit_idinput_1") != nullptr; }, 5)) << "the login box";
  Wait(0.5);
  // A page over the box takes the key: the Enter that closes it does not log in as well.
  Tap("btn_age_notice");
  ASSERT_TRUE(RunUntil([] { return ViewDef("AgeNotice").IsOpen(); }, 5));
  Wait(0.5);
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([] { return !ViewDef("AgeNotice").IsOpen(); }, 5)) << "Enter closes the page";
  Wait(1);
  EXPECT_FALSE(Find("layout_enter_game")) << "the Enter that closed the page does not log in as well";
  const auto account = std::dynamic_pointer_cast<XEditBox>(Find("edit_idinput_1"));
  ASSERT_TRUE(account);
  EXPECT_EQ(account->getText(), "enter2") << "the account is read back";
  EXPECT_TRUE(Visible("hook")) << "and the tick";
  Key(KeyCode::Enter);
  EXPECT_TRUE(RunUntil([this] { return Find("layout_enter_game") != nullptr; }, 5)) << "the server choice";
}

// A new account's role name, typed as the player did and taken by a tap on 开始游戏: a name of blanks is no name and
// asks for one, and a long one is cut in the box as the tap ends the typing, then refused for its length.
TEST_F(JourneyLogin, ARoleNameOfBlanksAsksForAName) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  Tap("img_agreement_box");
  Tap("edit_idinput_1");
  Type("blanks1");
  Tap("layout_btn_login");
  ASSERT_TRUE(RunUntil([this] { return Visible("layout_enter_game"); }, 5)) << "the server choice";
  Tap("layout_enter_game");
  ASSERT_TRUE(RunUntil([this] { return Visible("layout_begin_btn"); }, 5)) << "a new account creates a role";
  Wait(0.5);
  const auto name = std::dynamic_pointer_cast<XEditBox>(Find("edit_name"));
  ASSERT_TRUE(name);
  const auto type_name = [&](std::string_view typed) {
    Tap("edit_name");
    name->setText("");  // the drawn name, which the player deletes
    Type(typed);
    Tap("layout_begin_btn");
  };
  type_name("   ");
  EXPECT_TRUE(Shows("请输入角色名"));
  EXPECT_FALSE(Shows("内容含有不允许的字词"));
  EXPECT_EQ(name->getText(), "");
  Shot("roads_role_name_blank");
  Wait(3);
  type_name("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(name->getText(), "abcdefghijkl") << "the box keeps what fits in it";
  EXPECT_TRUE(Shows("角色名不能超过六个字"));
  EXPECT_FALSE(HasRole());
}

// 登录 before the agreement is ticked: the hint that asks for the tick stands clear of the game's logo over the box.
TEST_F(JourneyLogin, TheLoginHintStandsClearOfTheLogo) {
  ToTheLoginBox();
  if (HasFatalFailure()) return;
  Tap("layout_btn_login");
  ASSERT_TRUE(RunUntil([this] { return Shows("请先阅读并同意用户协议和隐私政策"); }, 2));
  Wait(0.5);
  Node& screen = Director::getInstance().getScene();
  const Rect hint = ShownTextBox(screen, "请先阅读并同意用户协议和隐私政策");
  const Rect logo = ShownPicturesBox(*Find("layout_login"), {"game_left_title"});
  ASSERT_FALSE(logo.IsEmpty()) << "the logo is shown";
  EXPECT_FALSE(hint.Intersects(logo)) << "the hint covers the logo";
  Shot("roads_login_hint");
}

}  // namespace
}  // namespace tavo
