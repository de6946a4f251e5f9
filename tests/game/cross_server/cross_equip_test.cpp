// The cross accessories: grades and stars, what the next step costs and needs, the red dots, the page and the
// sandbox's answers; and the fights left in the cross boss scenes.
#include <algorithm>

#include "config/cross_server_cfg.h"
#include "config/equip_slots.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_scene_counts.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

// Both constants are equip indexes, 36 and 40, not the positions 1 and 5 that messages carry. The
// getters take the index; reports and requests take the position.
constexpr int kElbow = EquipIndex::CrossEquipElbowPads;     // position 1
constexpr int kMirror = EquipIndex::CrossEquipHeartMirror;  // position 5
// The item that upgrades cost. The "@additem 9431" commands below repeat the number as text, so
// the two must change together.
constexpr int kUpgradeStuff = 9431;

const KnownTables kTables{AccessoryEquipTypePos, AccessoryStageToItem, UpAccessoryCfg, StrongAccessoryCfg,
                          AttrAccessoryCfg};

class CrossEquip : public RecordedPlayTest {
 protected:
  static CrossServerData& data() { return CrossServerData::Instance(); }
  // Puts a slot into a given state by delivering a successful report, with no materials spent. It
  // takes a position, so Set(1, ...) is read back through kElbow and Set(5, ...) through kMirror.
  // The stars are the running total over the grades, not those of the current grade.
  void Set(int position, int grade, int stars) {
    Deliver(SCCrossEquipInfo{
        .result = 0, .opt_type = 2, .equip_info_list = {{.pos = position, .total_star = stars, .grade = grade}}});
  }
};

TEST_F(CrossEquip, PositionsMapToTheFiveSlotsAndTheSandboxReportsThemAtLogin) {
  EXPECT_EQ(CrossServerData::GetCrossEquipList(), (std::vector<int>{36, 37, 38, 39, 40}));
  for (int position = 1; position <= 5; ++position) {
    EXPECT_EQ(CrossServerData::ConverToCrossEqIndex(position), 35 + position);
    EXPECT_EQ(CrossServerData::ConverToCrossEqCfgIndex(35 + position), position);
  }
  // Outside the five slots both conversions come back empty. Position 9 has no slot, and the end
  // index, 41, lies one past the last slot, 40.
  EXPECT_FALSE(CrossServerData::ConverToCrossEqIndex(9));
  EXPECT_FALSE(CrossServerData::ConverToCrossEqCfgIndex(EquipIndex::CrossEquipEndIndex));
  // Asking for a slot's data is more lenient than converting: the end index still gets a record
  // that carries its own number.
  EXPECT_EQ(data().GetCrossEquipData(EquipIndex::CrossEquipEndIndex).equip_index, 41);
  EXPECT_EQ(data().GetCrossEquipData(kElbow).cross_grade, 0);
  EXPECT_FALSE(data().IsCrossEquipAct(kElbow));
}

TEST_F(CrossEquip, AFailedReportOrAnUnknownPositionChangesNothing) {
  Set(1, 2, 15);
  // Had the result code been ignored, this report would have put the slot back to grade 0 without
  // stars.
  Deliver(SCCrossEquipInfo{.result = 1, .opt_type = 2, .equip_info_list = {{.pos = 1, .total_star = 0, .grade = 0}}});
  Deliver(SCCrossEquipInfo{.result = 0, .opt_type = 1, .equip_info_list = {{.pos = 9, .total_star = 3, .grade = 1}}});
  EXPECT_EQ(data().GetCrossEquipData(kElbow).cross_grade, 2);
  EXPECT_EQ(data().GetCrossEquipData(kElbow).cross_stars, 15);
  // Grade 2 begins at 10 stars in total, so 15 stars light 15 - 10 = 5.
  EXPECT_EQ(data().GetCrossEquipMohuaStarNum(kElbow), 5);
}

TEST_F(CrossEquip, TheViewKindFollowsGradeAndStars) {
  Gm("@level 80");
  struct Case {
    int grade, stars;
    CrossBattleEquipPage::Kind kind;
    int lit;
  };
  using enum CrossBattleEquipPage::Kind;
  // The lit stars are total - (grade - 1) * 10: grade 2 with 13 stars lights 3, and grade 0 with
  // none comes out at 10. Ten lit stars turn the page from forging to upgrading, except at grade
  // 4, which has no grade above it and stays on forging.
  for (const Case& c : {Case{0, 0, Upgrade, 10}, Case{1, 10, Upgrade, 10}, Case{2, 10, Mohua, 0}, Case{2, 13, Mohua, 3},
                        Case{4, 35, Mohua, 5}, Case{4, 40, Mohua, 10}}) {
    Set(1, c.grade, c.stars);
    EXPECT_EQ(CrossBattleEquipPage::ViewKind(kElbow), c.kind) << c.grade << "/" << c.stars;
    EXPECT_EQ(data().GetCrossEquipMohuaStarNum(kElbow), c.lit) << c.grade << "/" << c.stars;
  }
}

TEST_F(CrossEquip, AnUpgradeNeedsTheGradesStarsTheCircleLevelAndTheMaterials) {
  Gm("@level 50");
  Set(1, 0, 0);
  auto [consume, top] = data().GetCrossEquipUpgradeConsume(kElbow);
  EXPECT_FALSE(top);
  ASSERT_EQ(consume.items.size(), 1u) << "the first entry of the row is neither shown nor checked";
  EXPECT_EQ(consume.items[0].item_id, kUpgradeStuff);
  EXPECT_EQ(consume.items[0].num, 5);
  ASSERT_EQ(consume.fujiao_rich_contents.size(), 1u);
  EXPECT_FALSE(consume.fujiao_rich_contents[0].is_ok) << "row 0 needs level 60";
  // ff2828 is the red of a condition not met; one that is met is written in 1eff00.
  EXPECT_THAT(consume.fujiao_rich_contents[0].content, testing::HasSubstr("ff2828"));
  Gm("@additem 9431 5");
  Wait(0.5);
  // The five stones cover the cost, but the role is still level 50 and the row asks for 60.
  EXPECT_FALSE(data().CrossEqCanUpgrade(kElbow));
  Gm("@level 60");
  Wait(0.5);
  EXPECT_TRUE(data().CrossEqCanUpgrade(kElbow));
  EXPECT_FALSE(data().CrossEqCanMohua(kElbow)) << "a slot not yet activated forges nothing";
  EXPECT_EQ(data().GetCrossEquipRemindByIndex(kElbow), 1);
  // Each slot is weighed against the whole bag, with nothing set aside for the others: five stones
  // pay for one activation, yet five slots are counted.
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::CrossEquipCanUp), 5) << "the bag covers each activation";

  // Grade 3 with 25 stars: the grade's stars come first, whatever the bag holds.
  Gm("@circle 3");
  // Circle, level and stones are raised well up first, so that between the two checks below just
  // the stars differ: 25 of the 30 that grade 3 needs, then 30.
  Gm("@level 90");
  Gm("@additem 9431 100");
  Wait(0.5);
  Set(1, 3, 25);
  EXPECT_FALSE(data().CrossEqCanUpgrade(kElbow));
  Set(1, 3, 30);
  EXPECT_TRUE(data().CrossEqCanUpgrade(kElbow));
}

TEST_F(CrossEquip, AtTheHighestGradeOnlyStarsRemain) {
  Gm("@circle 5");
  Gm("@level 90");
  Gm("@additem 9431 100");
  Gm("@additem 9432 100");
  Wait(0.5);
  Set(5, 4, 40);
  const auto [upgrade, top] = data().GetCrossEquipUpgradeConsume(kMirror);
  EXPECT_TRUE(top);
  EXPECT_TRUE(data().IsCrossEqMaxGrade(kMirror));
  EXPECT_TRUE(upgrade.items.empty());
  ASSERT_EQ(upgrade.fujiao_rich_contents.size(), 1u);
  // With no next grade, the requirement line gives way to the highest-grade notice, in red.
  EXPECT_EQ(upgrade.fujiao_rich_contents[0].content, std::string("{colorandsize;ff2828;26;") + CS::MaxJie + "}");
  EXPECT_FALSE(data().CrossEqCanUpgrade(kMirror));
  const auto [forge, last] = data().GetCrossEquipMohuaConsume(kMirror);
  EXPECT_TRUE(last) << "the 40th star is the table's last";
  // The bag holds plenty of both materials, so the dot is out because no step is left, not for
  // want of items.
  EXPECT_EQ(data().GetCrossEquipRemindByIndex(kMirror), 0);
  Set(5, 4, 35);
  EXPECT_EQ(data().GetCrossEquipRemindByIndex(kMirror), 1) << "a star of the top grade may still be forged";
  // Stars' attributes and the grade item's are summed by type.
  const AttrList attrs = data().GetCurUpgradeEquipAttrs(kMirror);
  // The search stops at the first entry of the type. If the two sources were listed apart, the
  // value would be one part alone, 30000 or 21000, instead of their sum, 51000.
  const auto hp = std::ranges::find(attrs, GAME_ATTRIBUTE_TYPE::MAX_HP_ADD, &TypedAttr::type);
  ASSERT_NE(hp, attrs.end());
  EXPECT_EQ(hp->value, 1500 * 4 * 5 + 120 * 35 * 5);
}

TEST_F(CrossEquip, TheConsumeTextListsMaterialsWithTheBagsCountThenTheRequirement) {
  Gm("@level 80");
  Gm("@additem 9432 1");
  Wait(0.5);
  // Grade 1 with its 10 stars full asks for the upgrade to grade 2. None of the ten stones is
  // held, so that line is red, while level 80 meets the required 70 and is green.
  Set(1, 1, 10);
  EXPECT_EQ(CrossBattleEquipPage::ConsumeText(data().GetCrossEquipUpgradeConsume(kElbow).first),
            "{color;ff2828;跨服精魄×10(拥有0)}\n\n{color;1eff00;需要0转70级(已达成)}")
      << "the circle and the level, 0转 as well";
  // The next star costs two forge stones and the bag has one: the count held is shown, but the
  // line stays red until it covers the cost.
  Set(1, 2, 11);
  EXPECT_EQ(CrossBattleEquipPage::ConsumeText(data().GetCrossEquipMohuaConsume(kElbow).first),
            "{color;ff2828;魔化石×2(拥有1)}\n\n{color;1eff00;需要2阶(已达成)}");
}

TEST_F(CrossEquip, ThePageActivatesForgesAndUpgradesThroughTheSandbox) {
  Gm("@level 80");
  Wait(0.5);
  ViewDef("CrossBattle#Equip").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("CrossBattle#Equip").IsOpen());
  EXPECT_THAT(Texts(), Has(CS::NotActiveHint));
  // Clears requests sent while the page opened, so that the check after the tap sees that tap's
  // alone.
  net().Take<CSCrossEqInfoReq>();
  Tap("btn_equip_up");
  EXPECT_TRUE(net().Take<CSCrossEqInfoReq>().empty()) << "no materials: stopped on the client";
  EXPECT_THAT(Texts(), Has(CS::StuffNotEnought));
  Gm("@additem 9431 5");
  Gm("@addmoney 0 100000");
  Wait(3);
  Tap("btn_equip_up");
  const auto activate = net().Take<CSCrossEqInfoReq>();
  ASSERT_EQ(activate.size(), 1u);
  // The request names the slot by position, 1, not by index, 36. The last field tells the steps
  // apart: 1 activates or upgrades, 2 forges.
  EXPECT_EQ(std::tuple(activate[0].opt_type, activate[0].eq_pos, activate[0].opt_type2), std::tuple(2, 1, 1));
  Wait(1);
  EXPECT_EQ(data().GetCrossEquipData(kElbow).cross_grade, 1);
  EXPECT_THAT(Texts(), Has("一阶护肘"));
  // The slot is now grade 1 without stars, so the same button has changed from activating to
  // forging.
  EXPECT_THAT(Texts(), Has("魔 化"));
  Gm("@additem 9432 1");
  Wait(0.5);
  Tap("btn_equip_up");
  const auto forge = net().Take<CSCrossEqInfoReq>();
  ASSERT_EQ(forge.size(), 1u);
  EXPECT_EQ(forge[0].opt_type2, 2);
  Wait(1);
  EXPECT_EQ(data().GetCrossEquipData(kElbow).cross_stars, 1);
  Tap("btn_equip_up");  // no forge stone left: the sandbox refuses, and nothing changes
  Wait(1);
  EXPECT_EQ(data().GetCrossEquipData(kElbow).cross_stars, 1);
  EXPECT_TRUE(Enabled("btn_equip_up"));
}

TEST_F(CrossEquip, TheMaterialsButtonLeadsToTheSixWorldEntrance) {
  ViewDef("CrossBattle#Equip").Open();
  Wait(1);
  Tap("btn_get_stuff");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(CS::CrossBattleDropStuff));
  EXPECT_THAT(Texts(), Has("升阶材料获取途径"));
}

TEST_F(CrossEquip, TheListArrowsPageDownAndBackUp) {
  ViewDef("CrossBattle#Equip").Open();
  Wait(1);
  // Cells are named by equip index. Finding one is not enough, as it must also be open to a tap to
  // count as on the current page.
  const auto reachable = [this](int index) {
    const NodePtr cell = Find("cross_equip_" + std::to_string(index));
    return cell && CanTap(*cell);
  };
  ASSERT_TRUE(reachable(kElbow));
  EXPECT_FALSE(reachable(kMirror));
  Tap("img_list_down");
  Wait(0.5);
  EXPECT_TRUE(reachable(kMirror));
  EXPECT_FALSE(reachable(kElbow));
  Tap("img_list_down");  // no page below the last
  Wait(0.5);
  EXPECT_TRUE(reachable(kMirror));
  // One tap must suffice here. If the extra tap down had been counted as a page, this one would
  // merely undo it and leave the mirror showing.
  Tap("img_list_up");
  Wait(0.5);
  EXPECT_TRUE(reachable(kElbow)) << "back on the first page from the end of the list";
  EXPECT_FALSE(reachable(kMirror));
}

TEST_F(CrossEquip, TheCrossBossScenesCountTheirFightsLeftByKind) {
  for (const int scene : {157, 158, 159, 160, 161, 164, 166, 167}) {
    EXPECT_EQ(CrossServerData::GetCrossBossRestCntBySceneId(scene), 3) << "nothing reported yet: " << scene;
  }
  Deliver(SCCrossBossSceneCount{.kind = 1, .count = 2});
  // A reported zero must differ from no report: scene 159 then shows 0, not the default 3.
  Deliver(SCCrossBossSceneCount{.kind = 2, .count = 0});
  Deliver(SCCrossBossSceneCount{.kind = 3, .count = 1});
  Deliver(SCCrossBossSceneCount{.kind = 4, .count = 5});
  Deliver(SCCrossBossSceneCount{.kind = 7, .count = 9});
  // Kind 4 is shared by scenes 161, 164 and 166. Scenes 157 and 167 keep the default 3, and the
  // report of kind 7 reaches none of the scenes listed.
  const std::vector<std::pair<int, int>> expected = {{157, 3}, {158, 2}, {159, 0}, {160, 1},
                                                     {161, 5}, {164, 5}, {166, 5}, {167, 3}};
  for (const auto& [scene, count] : expected) {
    EXPECT_EQ(CrossServerData::GetCrossBossRestCntBySceneId(scene), count) << scene;
  }
}

}  // namespace
}  // namespace tavo
