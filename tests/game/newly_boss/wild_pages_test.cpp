/*
 * Covers the boss hall's wild tab, with the experience boss and the personal bosses, and the merge
 * tab's page of personal bosses. Layer windows and numerals are tested as plain functions, while
 * the pages are opened, measured and tapped with a role in the world. A challenge runs its full
 * course through the sandbox: the tap sends a request, the entry counts a try, the boss's fall
 * passes the layer, and the page then shows the wait. The experience boss's record may be known
 * before its page opens or only after the page asks, so tests set or check that state first.
 */
#include "engine/widgets/x_image.h"
#include "game/boss/boss_data.h"
#include "game/common/auto_play.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/wild_boss/jinyan_boss_view.h"
#include "game/scene/scene.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "sandbox/world.h"
#include "tests/game/newly_boss/boss_page_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Adds to the shared page fixture the one act that a page cannot do, the killing of the boss. No
// SetUp is defined here, so each test raises the level or the circle that it needs.
class WildPages : public BossPageTest {
 protected:
  // The boss that a challenge of the experience boss put beside the role falls to the role's blow.
  void KillTheLayersBoss() {
    sandbox::World& world = sandbox::World::Of(server());
    // No monster id is tested: each living creature within 12 of the role falls. Call it only
    // where the layer's boss is the one creature close by.
    for (sandbox::Entity* near : world.Near(sandbox::World::PlaceOf(role()), 12)) {
      if (near->AsCreature() && near->Hp() > 0) world.Hurt(*near, near->Hp(), world.Find(role()));
    }
  }
};

// Reduces a window to its layer numbers, in order, for comparison with the table of cases.
std::vector<int> Numbers(const std::vector<JinyanBossView::Layer>& layers) {
  std::vector<int> numbers;
  for (const auto& layer : layers) numbers.push_back(layer.index);
  return numbers;
}

// The sample table has ten layers at the circles 0, 0, 0, 1, 2, 5, 10, 15, 20 and 25.
TEST_F(WildPages, TheExperienceBossWindowKeepsTheNextLayerWithinReach) {
  struct Case {
    int old_layer, circle;
    std::vector<int> shown;
  };
  // A window always has four layers and must hold the next one to challenge. With 8 passed,
  // starting there would give only 8, 9 and 10, so the window slides back to 7. With 6 passed at
  // circle 0 the window would be 1 to 4, so layer 7 is added and layer 1 dropped. With all ten
  // passed there is no next layer, and the last four stay.
  const Case cases[] = {
      {2, 10, {2, 3, 4, 5}},   // from the passed layer
      {0, 0, {1, 2, 3, 4}},    // nothing passed
      {8, 30, {7, 8, 9, 10}},  // near the top: the last four, so that 9 and 10 can be challenged
      {9, 30, {7, 8, 9, 10}}, {10, 30, {7, 8, 9, 10}},
      {6, 0, {2, 3, 4, 7}},  // the layers of the role's circle fill the window: the next one takes the first's place
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Numbers(JinyanBossView::LayerWindow(c.old_layer, c.circle)), ElementsAreArray(c.shown))
        << "passed " << c.old_layer << ", circle " << c.circle;
  }
}

TEST_F(WildPages, NumeralsWriteTenAsThePrefixAndZero) {
  const CommonDataManager::DigitImages set{.prefix = "num_7_", .trail = "zhuan"};
  const auto names = [&](int n) {
    std::vector<std::string> out;
    // Keeps what stands between the last underscore and the extension. The 5 is that underscore
    // and the four characters of .png, so a path ending in num_7_5.png gives 5.
    for (const std::string& path : BossPage::NumeralPaths(n, set))
      out.push_back(path.substr(path.rfind('_') + 1, path.size() - path.rfind('_') - 5));
    return out;
  };
  EXPECT_THAT(names(5), ElementsAreArray({"5", "zhuan"}));
  // The image named 0 is the sign for ten, and the numbers are put together as they are read in
  // Chinese: 15 is ten-five, 20 is two-ten and 23 is two-ten-three. A plain 0 therefore has no
  // digit at all.
  EXPECT_THAT(names(10), ElementsAreArray({"0", "zhuan"}));
  EXPECT_THAT(names(15), ElementsAreArray({"0", "5", "zhuan"}));
  EXPECT_THAT(names(20), ElementsAreArray({"2", "0", "zhuan"}));
  EXPECT_THAT(names(23), ElementsAreArray({"2", "0", "3", "zhuan"}));
  EXPECT_THAT(names(0), ElementsAreArray({"zhuan"}));
  // Counts from ten thousand on are cut down and not rounded: 25000 gives 2万.
  EXPECT_EQ(BossPage::CountText(25000), "2万");
  EXPECT_EQ(BossPage::CountText(9999), "9999");
}

// A layer's boss stands below its passed-or-not stamp and above its name, so that neither covers the figure.
TEST_F(WildPages, TheExperienceBossLayersFigureStandsClearOfItsStampAndName) {
  Gm("@circle 1");
  // The record comes from the server after the change of circle. Waiting for it means that the
  // page is drawn with its layers' state from the start.
  ASSERT_TRUE(RunUntil([] { return BossData::HasJinyanBossData(); }, 3));
  Open("NewlyBossView#Wild#JinyanBoss");
  for (int row = 1; row <= 4; ++row) {
    Node& item = *Find(fmt::format("ph_list/item_{}", row));
    Rect figure, stamp;
    // The pictures are told apart by the start of their names, so the stamp is found whether or
    // not its layer is passed.
    for (const auto& [name, box] : ShownPictureBoxes(item)) {
      if (name.starts_with("jingyan_boss_")) figure = box;
      if (name.starts_with("boss_28")) stamp = box;
    }
    // A picture that was not found leaves an empty box, which overlaps nothing. Without these
    // checks the test would pass with nothing measured.
    ASSERT_FALSE(figure.IsEmpty()) << row;
    ASSERT_FALSE(stamp.IsEmpty()) << row;
    EXPECT_FALSE(figure.Intersects(stamp)) << "layer " << row;
    const auto texts = ShownTextBoxes(item);
    ASSERT_FALSE(texts.empty()) << row;
    for (const auto& [text, box] : texts) EXPECT_FALSE(figure.Intersects(box)) << "layer " << row << ": " << text;
  }
}

TEST_F(WildPages, TheExperienceBossChallengesTheNextLayerAndWaits) {
  Gm("@circle 1");
  ASSERT_TRUE(RunUntil([] { return BossData::HasJinyanBossData(); }, 3));
  TestNet net;
  Open("NewlyBossView#Wild#JinyanBoss");
  EXPECT_THAT(net.Take<CSJinyanBossReq>(), IsEmpty()) << "the record is known: nothing is asked";
  EXPECT_TRUE(Shows("地宫一层"));
  EXPECT_TRUE(Shows("地宫四层"));
  EXPECT_TRUE(Shows("今日剩余次数："));
  EXPECT_EQ(TitleOf("btn_1"), "挑战下一层");
  EXPECT_FALSE(Visible("img9_bg")) << "the first layer asks for no circle: no column of a bare 转";
  // Nothing is passed yet, so layer 1 is the next one and the third cell must refuse and name it.
  Tap("ph_list/item_3");
  Wait(0.3);
  EXPECT_TRUE(Shows("请先通关第1层")) << "a layer beyond the next one";

  Tap("btn_1");
  Wait(1);
  EXPECT_TRUE(ViewDef("NewBuyTip").IsOpen() && Shows("商城购买")) << "without a scroll: where to get one";
  EXPECT_THAT(net.Take<CSJinyanBossReq>(), IsEmpty());
  ViewDef("NewBuyTip").Close();

  // Three scrolls, so that a lack of them cannot be what stops a later challenge. The offers that
  // new items bring up are dismissed before the page is tapped again.
  Give(678, 3);
  DismissItemOffers();
  Wait(0.5);
  Tap("btn_1");
  EXPECT_EQ(net.TakeOne<CSJinyanBossReq>().index, 1);
  // Entering already uses up a try, while the passed layer moves only when the boss falls. The two
  // are waited for separately, with the kill between them.
  ASSERT_TRUE(RunUntil([] { return BossData::GetJinyanBossData().times == 1; }, 3));
  EXPECT_EQ(BossData::GetJinyanBossData().old_layer, 0) << "the layer is passed by its boss's fall, in its copy";
  KillTheLayersBoss();
  ASSERT_TRUE(RunUntil([] { return BossData::GetJinyanBossData().old_layer == 1; }, 3));
  Open("NewlyBossView#Wild#JinyanBoss");
  Tap("ph_list/item_1");
  Wait(0.5);
  EXPECT_FALSE(Find("btn_1")) << "the wait hides the button";
  EXPECT_EQ(std::static_pointer_cast<XImage>(Find("ph_list/item_1/img_1"))->getTexturePath(),
            ResPath::GetBoss("boss_28"))
      << "the layer passed shows its badge";
  EXPECT_THAT(TextOf("lbl_jinyan_tip"), testing::MatchesRegex("00:00:[0-9][0-9]后刷新"));
  // The selection mark frames its cell, whole inside the list.
  const Rect list = Find("ph_list")->getWorldBoundingBox();
  int marks = 0;
  for (const auto& [picture, box] : ShownPictureBoxes(*Find("ph_list/item_1"))) {
    if (picture != "boss_31_2") continue;
    ++marks;
    EXPECT_GE(box.y, list.y);
    EXPECT_LE(box.y + box.height, list.y + list.height);
  }
  // This shows that the bounds above were really tested, once: with no mark found, the loop would
  // pass without checking anything.
  EXPECT_EQ(marks, 1);
  Shot("boss_hall_jinyan");
  // The countdown showed no minutes, so less than 60 seconds were left and 61 outlasts it whatever
  // the seconds were.
  Wait(61);
  EXPECT_TRUE(Find("btn_1")) << "the wait is over";

  // Puts the record at a spent day at once, instead of playing the remaining challenges.
  Gm("@jinyan 1 2");
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_jinyan_tip"), "今日次数已用完");
}

// Below the circle that the experience boss opens at, the record is not asked for at login: the page asks once.
TEST_F(WildPages, TheExperienceBossPageAsksForTheRecordItLacks) {
  // The role's circle is left as it is here, since raising it could bring the record before the
  // page has asked.
  ASSERT_FALSE(BossData::HasJinyanBossData());
  TestNet net;
  Open("NewlyBossView#Wild#JinyanBoss");
  // The ask travels in the same message as a challenge: the index is 4 here, while challenging the
  // first layer sends 1.
  EXPECT_EQ(net.TakeOne<CSJinyanBossReq>().index, 4);
  ASSERT_TRUE(RunUntil([] { return BossData::HasJinyanBossData(); }, 3));
  EXPECT_TRUE(Shows("今日剩余次数："));
  // Another page is shown in between, so that the experience boss's page is really opened a second
  // time.
  Open("NewlyBossView#Wild#WildBoss");
  Open("NewlyBossView#Wild#JinyanBoss");
  EXPECT_THAT(net.Take<CSJinyanBossReq>(), IsEmpty()) << "once it has come";
}

TEST_F(WildPages, ThePersonalBossCardsShowTheirStateAndEnterTheSelectedDungeon) {
  // Level 60 meets the first card but not the one that asks for 70, so both states show on one
  // page.
  Gm("@level 60");
  Wait(0.3);
  TestNet net;
  Open("NewlyBossView#Wild#Specially");
  EXPECT_EQ(TextOf("ph_boss_list/item_1/lbl_open_str"), "已刷新");
  EXPECT_EQ(ColorOf("ph_boss_list/item_1/lbl_open_str"), COLOR3B::GREEN);
  EXPECT_EQ(TextOf("ph_boss_list/item_1/lbl_boss_lv"), "100") << "the boss's level as the table gives it";
  EXPECT_EQ(ColorOf("ph_boss_list/item_1/lbl_boss_lv"), COLOR3B::WHITE);
  EXPECT_TRUE(Shows("达到70级开启"));
  EXPECT_TRUE(Shows("达到VIP5开启"));
  EXPECT_TRUE(Shows("黄金特权开启")) << "a card's condition in its own words";
  EXPECT_FALSE(Shows("合服专属魔窟"));
  EXPECT_TRUE(std::static_pointer_cast<XButton>(Find("btn_1"))->isEnabled());
  Shot("boss_hall_specially");

  // The button follows the chosen card: it goes dead on the second one, and the first has to be
  // chosen again before the tap that enters.
  Tap("ph_boss_list/item_2");
  EXPECT_FALSE(std::static_pointer_cast<XButton>(Find("btn_1"))->isEnabled()) << "an unmet dungeon";
  Tap("ph_boss_list/item_1");
  // The entry item must be in the bag, or the tap would open a tip and send no request.
  Give(678);
  DismissItemOffers();
  Wait(0.5);
  Tap("btn_1");
  EXPECT_EQ(net.TakeOne<CSEnterFubenReq>().fuben_id, 71);
  // The request carries the dungeon's number, 71, and the arrival is recognised by its scene, 986.
  // The two numbers are not interchangeable.
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 986; }, 3));
  EXPECT_EQ(Scene::Instance().GetSceneName(), "烈焰炼狱(秘12)") << "a map of this server, not of merged ones";
  Wait(0.5);
  EXPECT_FALSE(ViewDef("NewlyBossView").IsOpen()) << "the scene change closes the hall";
  EXPECT_FALSE(MainuiCtrl::GetView().FindPart<MainUiIconbar>()->IsArrowUp()) << "a dungeon folds the HUD's icon rows";
  EXPECT_EQ(AutoPlay::Mode(), GuajiType::Auto) << "the boss is fought with no tap on 挂机";
}

// One page serves both tabs of the personal bosses, so both tabs and the rules beside them say the same name.
TEST_F(WildPages, ThePersonalBossRulesAreHeadedByTheNameOfTheTabOnBothTabs) {
  for (const char* link : {"NewlyBossView#Wild#Specially", "NewlyBossView#Merge#Specially"}) {
    Open(link);
    const std::vector<std::string> rules = ShownTexts(*Find("rich_1"));
    ASSERT_FALSE(rules.empty()) << link;
    // The heading is the text up to the first line break, or the whole text if there is none. It
    // is compared with the name in the view's own definition, so renaming a tab without its rules
    // fails here.
    EXPECT_EQ(rules.front().substr(0, rules.front().find('\n')), ViewDef(link).name) << link;
  }
}

TEST_F(WildPages, TheMergeTabListsTheMergedServersDungeons) {
  Gm("@level 60");
  Wait(0.3);
  TestNet net;
  Open("NewlyBossView#Merge#Specially");
  // The counterpart of the wild tab's check: each tab shows its own dungeons and none of the
  // other's.
  EXPECT_TRUE(Shows("合服专属魔窟"));
  EXPECT_FALSE(Shows("白骨魔窟"));
  Tap("btn_1");
  // The wait gives a request the time to go out, so that finding none means something.
  Wait(0.3);
  EXPECT_THAT(net.Take<CSEnterFubenReq>(), IsEmpty()) << "without the entry item only its tip opens";
}

}  // namespace
}  // namespace tavo
