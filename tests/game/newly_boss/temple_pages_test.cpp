#include "base/clock.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "sandbox/world.h"
#include "tests/game/newly_boss/boss_page_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kKey = 2353;  // what the temple floors and the gods boss scenes take

class TemplePages : public BossPageTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 62");
    Wait(0.3);
  }
  // Starts the day's free stay in a timed boss scene, and comes back to town.
  void Visit(int scene_id) {
    Gm("@teleport " + std::to_string(scene_id));
    ASSERT_TRUE(RunUntil([=] { return Scene::Instance().GetSceneId() == scene_id; }, 5));
    Wait(0.5);
    Gm("@teleport 2");
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
    Wait(0.5);
  }
};

TEST_F(TemplePages, TheFloorsArePagedByThreeWithTheirBossesByLevel) {
  TestNet net;
  Open("NewlyBossView#Temple#Unknown");
  EXPECT_EQ(net.TakeOne<CSBossOnlineCountReq>().boss_type, 5) << "its scenes show their players";
  EXPECT_TRUE(Shows("20级BOSS：1只"));
  EXPECT_TRUE(Shows("80级BOSS：1只"));
  EXPECT_TRUE(Shows("挑战需求：10级"));
  EXPECT_TRUE(Shows("消耗：秘宝钥匙×1  (拥有0)"));
  EXPECT_TRUE(Find("ph_list/item_3"));
  EXPECT_FALSE(Find("img_left"));
  EXPECT_TRUE(Find("img_right"));
  Shot("boss_hall_temple");

  Tap("img_right");
  Wait(0.3);
  EXPECT_TRUE(Find("img_left"));
  EXPECT_FALSE(Find("img_right")) << "the last page";
  EXPECT_FALSE(Find("ph_list/item_2")) << "four floors: one on the second page";
  EXPECT_TRUE(Shows("130级BOSS"));
  Tap("img_left");
  Wait(0.3);
  EXPECT_FALSE(Find("img_left"));
  EXPECT_TRUE(Find("img_right"));

  Open("NewlyBossView#Temple#Maya");
  EXPECT_TRUE(Shows("挑战需求：1转"));
  EXPECT_TRUE(Shows("×2万")) << "25000 of a cost";
}

// The key that the buy tip sells while the page shows counts in its cost line at once.
TEST_F(TemplePages, AKeyThatComesWhileThePageShowsCountsInTheCost) {
  Open("NewlyBossView#Temple#Unknown");
  ASSERT_TRUE(Shows("消耗：秘宝钥匙×1  (拥有0)"));
  Give(kKey);
  Wait(0.3);
  EXPECT_TRUE(Shows("消耗：秘宝钥匙×1  (拥有1)"));
}

// With free time left in the floor's scene the way in costs nothing; another floor has none.
TEST_F(TemplePages, FreeTimeInTheFloorsSceneLetsTheRoleInWithoutTheCost) {
  Visit(974);
  TestNet net;
  Open("NewlyBossView#Temple#Unknown");
  EXPECT_TRUE(Shows("（免费）"));
  Tap("btn_1");
  const CSBossTeleportReq request = net.TakeOne<CSBossTeleportReq>();
  EXPECT_EQ(request.scene_id, 974);
  EXPECT_EQ(request.boss_type, 5);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 974; }, 5));
  Wait(0.5);
  EXPECT_FALSE(ViewDef("NewlyBossView").IsOpen());

  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
  Open("NewlyBossView#Temple#Unknown");
  Tap("ph_list/item_2");
  Tap("btn_1");
  Wait(0.3);
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty()) << "no free time on the second floor, and no key";
}

// The key that the first floor takes shows as held once bought, and the floor's scene holds the bosses that its lines
// count, which are its own and not the field's.
TEST_F(TemplePages, ABoughtKeyShowsHeldAndTheFloorItOpensHoldsItsBosses) {
  Open("NewlyBossView#Temple#Unknown");
  EXPECT_TRUE(Shows("消耗：秘宝钥匙×1  (拥有0)"));
  Gm("@additem 2353 1");
  EXPECT_TRUE(RunUntil([this] { return Shows("消耗：秘宝钥匙×1  (拥有1)"); }, 2)) << "the page follows the bag";
  EXPECT_TRUE(Shows("20级BOSS：1只"));
  EXPECT_TRUE(Shows("45级BOSS：1只"));
  Tap("btn_1");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 974; }, 5));
  Wait(0.5);
  std::vector<int> bosses;
  for (sandbox::Entity* near : sandbox::World::Of(server()).Near(sandbox::World::PlaceOf(role()), 60)) {
    if (const SCVisibleObjEnter* creature = near->AsCreature()) bosses.push_back(creature->monster_id);
  }
  EXPECT_THAT(bosses, testing::UnorderedElementsAre(141, 142)) << "暗殿守卫 and 暗殿统领";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kKey), 0u);
}

TEST_F(TemplePages, TheSceneRowsShowTheirRequirements) {
  // The VIP home's floors are named as their maps are, so that the number that a row shows as its floor is the one
  // that the map's name reads on arrival.
  std::vector<std::string> floors;
  for (const BossData::TempleGroup& floor : BossData::GetTempleBossData(7)) {
    ASSERT_FALSE(floor.by_level.empty());
    ASSERT_FALSE(floor.by_level.begin()->second.empty());
    floors.push_back(floor.by_level.begin()->second.front().cfg->SceneName);
  }
  EXPECT_THAT(floors, testing::ElementsAre("VIP秘境(秘9)", "贵族秘境(秘13)"));
  Open("NewlyBossView#Temple#Vip");
  EXPECT_TRUE(Shows("BOSS数量：2/2"));
  EXPECT_TRUE(Shows("时长：60分钟"));
  EXPECT_TRUE(Shows("时长：120分钟"));
  EXPECT_TRUE(Shows("VIP1"));
  EXPECT_TRUE(Shows("贵族2")) << "of the noble and VIP levels only the noble one shows";
  EXPECT_FALSE(Shows("SVIP2"));
  Shot("boss_hall_scene_list");
  Open("NewlyBossView#Temple#Privilege");
  EXPECT_TRUE(Shows("当天累充"));
  EXPECT_FALSE(Shows("挑战需求：60级")) << "the charge replaces the whole requirement";
}

// What comes while a page shows redraws it: a kill empties a floor's or a scene's count of bosses alive, and the free
// time that the hall asked for on opening shows when it comes.
TEST_F(TemplePages, AKillAndTheFreeTimeThatComeWhileThePageShowsRedrawIt) {
  Open("NewlyBossView#Temple#Unknown");
  EXPECT_TRUE(Shows("20级BOSS：1只"));
  EXPECT_FALSE(Shows("（免费）"));
  Push(SCBossList{.boss_list = {{.boss_id = 141, .boss_type = 5, .scene_id = 974, .refresh_time = NOW_TIME + 300}}});
  const auto end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600;
  Push(SCBossSceneLeftTimes{.list = {{.cal_time_type = 2, .scene_id = 974, .end_time = end}}});
  Wait(0.3);
  EXPECT_TRUE(Shows("20级BOSS：0只"));
  EXPECT_TRUE(Shows("80级BOSS：1只"));
  EXPECT_TRUE(Shows("挑战需求：10级")) << "the first floor stays chosen";
  EXPECT_TRUE(Shows("（免费）"));

  Open("NewlyBossView#Temple#Vip");
  EXPECT_TRUE(Shows("BOSS数量：2/2"));
  Push(SCBossList{.boss_list = {{.boss_id = 103, .boss_type = 7, .scene_id = 983, .refresh_time = NOW_TIME + 300}}});
  Wait(0.3);
  EXPECT_TRUE(Shows("BOSS数量：1/2"));
}

// A boss comes back on the clock, with no message: the counts follow it.
TEST_F(TemplePages, TheCountsOfBossesAliveFollowTheirComingBack) {
  Gm("@bossback 5");
  Wait(0.3);
  Open("NewlyBossView#Temple#Unknown");
  EXPECT_TRUE(Shows("20级BOSS：0只"));
  Wait(5);
  EXPECT_TRUE(Shows("20级BOSS：1只"));
  EXPECT_TRUE(Shows("80级BOSS：1只"));

  Gm("@bossback 5");
  Wait(0.3);
  Open("NewlyBossView#Temple#Vip");
  EXPECT_TRUE(Shows("BOSS数量：0/2"));
  Wait(5);
  EXPECT_TRUE(Shows("BOSS数量：2/2"));
}

// A row's caption names its floor: by the first number of its scene's name, as the merged servers' gods' floors bear
// it, or by its place in the list, as this server's high-drop halls bear none.
TEST_F(TemplePages, TheGodsFloorsCaptionsNameTheirFloors) {
  const auto caption = [this](int row) {
    const auto rich = std::static_pointer_cast<XRichText>(Find("ph_list/item_" + std::to_string(row) + "/rich_1"));
    std::vector<std::string> paths;
    if (!rich) return paths;
    rich->refreshView();
    for (const NodePtr& child : rich->getInnerContainer()->getChildren()) {
      if (const auto image = std::dynamic_pointer_cast<XImage>(child)) paths.push_back(image->getTexturePath());
    }
    return paths;
  };
  Open("NewlyBossView#Drop#GodsBoss");
  for (const auto& [row, numeral] : {std::pair(1, "1"), {2, "2"}, {3, "3"}}) {
    EXPECT_THAT(caption(row), ElementsAre(testing::EndsWith("scene_type_name_19.png"),
                                          testing::EndsWith(std::string("boss_num_") + numeral + ".png"),
                                          testing::EndsWith("boss_num_layer.png")))
        << row;
  }
  Open("NewlyBossView#Merge#GodsBoss");
  EXPECT_THAT(caption(2), ElementsAre(testing::EndsWith("scene_type_name_21.png"), testing::EndsWith("boss_num_2.png"),
                                      testing::EndsWith("boss_num_layer.png")));
}

// The row's button pays for the scene that it goes to: the chosen line's free time counts, not the first line's.
TEST_F(TemplePages, TheSceneListTestsTheFreeTimeOfTheLineItSends) {
  Gm("@circle 5");  // what 九幽魔尊's floor asks
  Visit(331);
  TestNet net;
  Open("NewlyBossView#Merge#GodsBoss");
  EXPECT_TRUE(BossData::GetOnlineCount(668).has_value()) << "the server counts the players of every line";
  Push(SCBossOnlineCounts{.online_count_list = {{331, 9}, {667, 2}, {668, 0}}});
  Wait(0.3);
  EXPECT_TRUE(Shows("1线(9人)"));
  EXPECT_TRUE(Shows("2线(2人)")) << "the first line with room is chosen";
  Give(kKey);
  DismissItemOffers();
  Wait(0.5);
  Tap("ph_list/item_2/btn_1");
  const CSBossTeleportReq to_line = net.TakeOne<CSBossTeleportReq>();
  EXPECT_EQ(to_line.scene_id, 667);
  ASSERT_TRUE(RunUntil([] { return BagData::GetConsumesCount(kKey) == 0; }, 3)) << "the second line is paid for";
  Wait(0.5);

  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
  Open("NewlyBossView#Merge#GodsBoss");
  Push(SCBossOnlineCounts{.online_count_list = {{331, 1}, {667, 2}, {668, 0}}});
  Wait(0.3);
  EXPECT_TRUE(Shows("（免费）")) << "the first line, where the free stay runs";
  Tap("ph_list/item_2/btn_1");
  EXPECT_EQ(net.TakeOne<CSBossTeleportReq>().scene_id, 331) << "free, without a key";
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 331; }, 5));

  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 2; }, 5));
  Open("NewlyBossView#Merge#GodsBoss");
  Push(SCBossOnlineCounts{.online_count_list = {{331, 9}, {667, 2}, {668, 0}}});
  Wait(0.3);
  Tap("ph_list/item_2/btn_1");
  Wait(0.3);
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), IsEmpty()) << "no free time in the second line, and no key";
}

}  // namespace
}  // namespace tavo
