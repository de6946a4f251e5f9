/*
 * These tests drive the eight rune parts through sandbox commands, pushed server messages and taps
 * on the page, then read the outcome from FuwenData, the reminders and the texts on screen. Runes
 * and infusion levels belong to the same eight parts but are set apart: Wear changes what a part
 * holds, Level how far it is infused. Commands and requests need a wait before their effect is
 * read, which is why the helpers end in one. RuneGrid alone needs no running game, since it checks
 * only the geometry of a tap.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "config/bag_config.h"
#include "config/fuwen_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/events/object_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/fuwen/fuwen_ctrl.h"
#include "game/fuwen/view/fuwen_views.h"
#include "protocolcommon/protocol/protocol_215_fuwen.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{BossRuneAttrCfg, RuneSlotAttrCfg, RuneConsumeConfig, RuneAnger};

constexpr int kLowRune = 2840;   // attack, part 1 and then one a part up to 2847: the 60级 suit
constexpr int kHighRune = 2848;  // the same parts from 2848 to 2855: the 80级 suit, from circle 1
constexpr int kCrystal = 3499;

class Runes : public PlayingTest {
 protected:
  void SetUp() override {
    // The base must set up the game before Gm can send anything. Only the level is raised here, no
    // circle, and the tap test relies on that: at level 80 without a circle the 80级 runes cannot
    // be put on from the bag.
    PlayingTest::SetUp();
    Gm("@level 80");
    Wait(0.2);
  }
  // Puts a rune on by command, without passing through the bag and without the circle check that a
  // tap obeys. Item id 0 empties the part.
  void Wear(int part, int item_id) {
    Gm("@rune " + std::to_string(part) + " " + std::to_string(item_id));
    Wait(0.3);
  }
  // Sets the level outright and does not add to it, so Level(3, 2) after Level(3, 1) leaves part 3
  // at 2. No crystals are needed.
  void Level(int part, int level) {
    Gm("@runelevel " + std::to_string(part) + " " + std::to_string(level));
    Wait(0.3);
  }
  // DoRemind comes before GetRemind so that the value read belongs to the state the test has just
  // made.
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
  static FuwenData& Data() { return FuwenData::Instance(); }
  // Reads only the first item of the cost; an entry without a count reads as 0.
  static int64_t ConsumeCount() { return Data().GetFuwenZhulingConsume().value().front().count.value_or(0); }
};

TEST(RuneGrid, EachPartOwnsTheTriangleOfItsEdge) {
  // The leg of each corner cut from the square that holds the octagon of side 145: about 102.5, so
  // the whole is 145 + 2 x 102.5, about 350 wide, with its centre at 175.
  const double e = 145 / std::numbers::sqrt2;
  // Along the boundary of parts 7 and 8, from the centre to the vertex (0, e + 145).
  const Vec2 on_edge{static_cast<float>(175 - 0.8 * 175), static_cast<float>(175 + 0.8 * (e + 145 - 175))};
  // The point (300, 300) lies only just outside: the upper right edge runs along x + y = 597.5 or
  // so, and 600 is past it, while (280, 280) with 560 is within part 2.
  for (const auto& [point, part] : std::vector<std::pair<Vec2, int>>{{{175, 340}, 1},
                                                                     {{280, 280}, 2},
                                                                     {{340, 175}, 3},
                                                                     {{280, 70}, 4},
                                                                     {{175, 10}, 5},
                                                                     {{70, 70}, 6},
                                                                     {{10, 175}, 7},
                                                                     {{70, 280}, 8},
                                                                     {on_edge + Vec2{0, 3}, 8},
                                                                     {on_edge - Vec2{0, 3}, 7},
                                                                     {{300, 300}, 0},
                                                                     {{4, 4}, 0},
                                                                     {{346, 346}, 0},
                                                                     {{4, 346}, 0}}) {
    EXPECT_EQ(FuwenView::PartAt(point), part) << point.x << ", " << point.y;
  }
}

// Infusion runs over the parts 1 to 8 and costs the entry of its cycle; the server picks the part.
TEST_F(Runes, InfusionCyclesOverThePartsAndEachCycleCostsItsEntry) {
  EXPECT_EQ(Data().GetZhulingSlotIndex(), 1);
  EXPECT_EQ(ConsumeCount(), 5);
  EXPECT_TRUE(Data().GetZhulingActState()) << "the sandbox switches it on";
  EXPECT_EQ(Remind(RemindName::FuwenCanZhuling), 0) << "no crystals yet";
  Give(kCrystal, 5);
  EXPECT_EQ(Remind(RemindName::FuwenCanZhuling), 1) << "exactly the cost is enough";
  FuwenCtrl::SendUpFuwenReq();
  Wait(0.3);
  EXPECT_EQ(Data().GetZhulingLevel(1), 1);
  EXPECT_EQ(Data().GetZhulingSlotIndex(), 2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kCrystal), 0);

  // With part 1 already at 1 the total becomes 8. The expected values follow total % 8 + 1 for the
  // part and total / 8 + 1 for the cost entry: 8 gives part 1 and entry 2, 15 gives part 8 and
  // still entry 2.
  for (int part = 2; part <= 8; ++part) Level(part, 1);
  EXPECT_EQ(Data().GetZhulingSlotIndex(), 1) << "total 8: part 1 again";
  EXPECT_EQ(ConsumeCount(), 10) << "and the second cycle's cost";
  for (int part = 1; part <= 7; ++part) Level(part, 2);
  EXPECT_EQ(Data().GetZhulingSlotIndex(), 8) << "total 15";
  EXPECT_EQ(ConsumeCount(), 10);
  Level(8, 2);
  EXPECT_EQ(Data().GetZhulingSlotIndex(), 1) << "total 16";
  EXPECT_EQ(ConsumeCount(), 15);

  // The infusion of every part counts for the page, only that of parts wearing a rune for the runes' attributes.
  EXPECT_FALSE(Data().GetZhulingAllAttrCfg().empty());
  EXPECT_TRUE(Data().GetFuwenAllAttr().empty());
  EXPECT_NE(Data().GetNextZhulingAllAttrCfg(), Data().GetZhulingAllAttrCfg());

  Gm("@runezhuling 0");
  Wait(0.3);
  // 20 crystals are more than the 15 now asked, so a reminder of 0 can only come from the switch.
  Give(kCrystal, 20);
  EXPECT_FALSE(Data().GetZhulingActState());
  EXPECT_EQ(Remind(RemindName::FuwenCanZhuling), 0) << "infusion is off";
}

TEST_F(Runes, SuitTiersTakeTheHighestLevelThatEnoughRunesReach) {
  std::vector<std::string> heard;
  // The callback writes to heard by reference, so heard is declared first and outlives the handle.
  const Handle anger =
      GlobalEventSystem().Bind(ObjectEventType::MAX_ANGER_VAL_CHANGE, [&] { heard.push_back("anger"); });
  EXPECT_EQ(Data().GetMaxAnger(), 100) << "no eight-piece tier: the first entry";
  for (int part = 1; part <= 5; ++part) Wear(part, kHighRune + part - 1);
  for (int part = 6; part <= 8; ++part) Wear(part, kLowRune + part - 1);
  // Five runes are of level 2 and all eight of at least level 1. Tiers 2 and 4 are met by the
  // five; tiers 6 and 8 need the lower runes as well and so fall to level 1.
  EXPECT_EQ(Data().GetFuwenSuitLevelData(), (std::map<int, int>{{2, 2}, {4, 2}, {6, 1}, {8, 1}}));
  // Eight runes went on but only the last completed the eight-piece tier, so the event fired once.
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(Data().GetMaxAnger(), 120) << "the lowest level of the tiers, 1, reads entry 2";
  EXPECT_FALSE(Data().IsFullEquip()) << "two suit levels";
  EXPECT_THAT(Data().GetSuitWordStateRich(),
              testing::StartsWith("{colorandsize;af8e58;22;80级齐鸣套装}{colorandsize;ff2828;22;(5/8)}"));

  // Parts 6 and 7 lift the six-piece tier without an event; part 8 brings the eighth high rune and
  // the second event.
  for (int part = 6; part <= 8; ++part) Wear(part, kHighRune + part - 1);
  EXPECT_EQ(Data().GetFuwenSuitLevelData().at(8), 2);
  EXPECT_EQ(heard.size(), 2u) << "the eight-piece level changed";
  EXPECT_TRUE(Data().IsFullEquip());
  EXPECT_THAT(Data().GetFuwenSuitAttrsRich(), testing::HasSubstr("80级8件:}{colorandsize;edd9b2;18;攻击}"));

  // The circle condition asks every part for a rune of at least that circle.
  EXPECT_TRUE(Data().CheckFuwenCircle(1));
  EXPECT_FALSE(Data().CheckFuwenCircle(2));
  Wear(8, 0);
  EXPECT_FALSE(Data().CheckFuwenCircle(0)) << "an empty part";
  // A suit level without a name of its own is shown as its bare number.
  EXPECT_EQ(FuwenData::GetSuitName(12), "12");
  EXPECT_EQ(FuwenData::GetSuitName(3), "2转");
}

TEST_F(Runes, TheSuitPreviewStopsAtItsLimitUnlessInfusionIsOn) {
  const std::string with_infusion = Data().GetSuitAttrsPreviewRich();
  EXPECT_THAT(with_infusion, testing::HasSubstr("80级套装属性"));
  EXPECT_THAT(with_infusion, testing::HasSubstr("{colorandsize;ff2828;18;60级2件:}{colorandsize;edd9b2;18;攻击}"));
  // Nothing reached: the trigram state names level 1 and lights nothing.
  EXPECT_THAT(Data().GetSuitWordStateRich(), testing::HasSubstr("60级齐鸣套装}{colorandsize;ff2828;22;(0/8)}"));
  // The reached attributes are empty while the preview above lists tiers that no rune has met yet.
  EXPECT_EQ(Data().GetFuwenSuitAttrsRich(), "");
}

// A tap puts on the best bag rune of the part when it beats the worn one, else shows the worn one.
TEST_F(Runes, TappingAPartWearsTheBetterBagRune) {
  Wear(1, kLowRune);
  Give(kLowRune);
  DismissItemOffers();
  EXPECT_FALSE(FuwenData::GetMaxFuwenByInBag(1)) << "an equal score is no better";
  EXPECT_FALSE(FuwenData::GetIsBetterFuwen(*BagData::Instance().GetDataByItemId(kLowRune).front(), false));
  Give(kHighRune);
  DismissItemOffers();
  EXPECT_FALSE(FuwenData::GetMaxFuwenByInBag(1)) << "the high rune needs circle 1";
  EXPECT_TRUE(FuwenData::GetIsBetterFuwen(*BagData::Instance().GetDataByItemId(kHighRune).front(), true))
      << "though the cell's arrow ignores the circle";
  Give(kLowRune + 1);
  DismissItemOffers();
  ASSERT_TRUE(FuwenData::GetMaxFuwenByInBag(2)) << "any rune beats an empty part";

  ViewDef("Role#RoleInfoList#BiSha").Open();
  Wait(1.5);
  // The page exists only once the view is open, and TapPart is called on it directly, so the test
  // stops here if the cast fails.
  auto* page = dynamic_cast<FuwenView*>(ViewDef("Role#RoleInfoList#BiSha").view_obj);
  ASSERT_NE(page, nullptr);
  EXPECT_THAT(Texts(), Has("60级齐鸣套装"));
  Shot("fuwen_page");
  page->TapPart(2);
  Wait(0.5);
  ASSERT_TRUE(FuwenData::GetFuwenData(2));
  EXPECT_EQ(FuwenData::GetFuwenData(2)->item_id, kLowRune + 1);
  EXPECT_FALSE(BagData::Instance().HasItem(kLowRune + 1));

  // With the infusion page open the parts show their levels, and taps do nothing.
  Give(kLowRune + 2);
  DismissItemOffers();
  ViewDef("Role#RoleInfoList#BiSha#FuwenZhuling").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("注灵属性"));
  EXPECT_THAT(Texts(), Has("消耗："));
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("无"))) << "nothing infused yet: the column of the present is empty";
  page->TapPart(3);
  Wait(0.5);
  EXPECT_FALSE(FuwenData::GetFuwenData(3));
  Shot("fuwen_zhuling");
}

TEST_F(Runes, DecomposableRunesLightTheDecomposeButton) {
  EXPECT_EQ(Remind(RemindName::CanDecomposeFuwen), 0);
  Give(kLowRune);
  DismissItemOffers();
  EXPECT_EQ(Remind(RemindName::CanDecomposeFuwen), 1);
  EXPECT_EQ(FuwenData::GetCanExchangeFuwenRemind(), 0);
  ViewDef("FuwenDecompose").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("FuwenDecompose").IsOpen());
}

// A part outside 1 to 8 changes nothing.
TEST_F(Runes, APartOutsideTheEightIsIgnored) {
  Push(SCUpFuwenResultAck{.fuwen_index = 9, .level = 4});
  Push(SCFuwenEquipResultAck{.fuwen_index = 0, .item = ItemDataWrapper{.item_id = kLowRune}});
  // The list mixes a bad part with a good one: the entry for 12 is skipped and the one for part 2
  // must still be taken.
  Push(SCFuwenInfo{.zhuling_data = {{.fuwen_index = 12, .level = 3}, {.fuwen_index = 2, .level = 1}}});
  EXPECT_EQ(Data().GetZhulingLevel(9), 0);
  EXPECT_EQ(Data().GetZhulingLevel(2), 1);
  // The total is 1, hence part 2. Had the level 3 of part 12 been counted, the total of 4 would
  // point to part 5.
  EXPECT_EQ(Data().GetZhulingSlotIndex(), 2);
  for (int part = 0; part <= 9; ++part) EXPECT_FALSE(FuwenData::GetFuwenData(part)) << part;
}

}  // namespace
}  // namespace tavo
