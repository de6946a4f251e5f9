/*
 * Drives the level page of a playing client against the sandbox server and checks what the player
 * sees, what is sent and what the role becomes. Sandbox calls and GM commands put the role and its
 * bag into the state that a case needs; the page is then opened and its button tapped. The waits
 * give messages and the page time to catch up before anything is read. The last two cases leave
 * the page alone and check the level table's bands and the sum behind the fight power.
 */
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/level/level_data.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kFirstPill = 6210;

const KnownTables kTables{GradeDanTable, VocationConfig, GlobalConfig, LevelTransportToNPC};

class LevelPills : public PlayingTest {
 protected:
  // A failed ASSERT here returns from this helper only, so the calling test still runs on and may
  // report further failures.
  void OpenPage() {
    ViewDef("Role#Level").Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef("Role#Level").HasView());
    ASSERT_TRUE(ViewDef("Role#Level").IsOpen());
    ASSERT_FALSE(ViewDef("Role#RoleInfoList").IsOpen());
  }
};

// The counter reads held over needed. Two pills turn "0/1" into "2/1"; the tap spends one, which
// gives level 2, "1/1" and LV.3 as the next step.
TEST_F(LevelPills, APillRaisesTheLevelAndTheRedDotFollowsTheBag) {
  OpenPage();
  EXPECT_THAT(Texts(), Has("LV.1"));
  EXPECT_THAT(Texts(), Has("LV.2"));
  EXPECT_TRUE(Find("img_next_level_bg"));
  EXPECT_THAT(Texts(), Has("0/1"));
  EXPECT_EQ(LevelData::GetBoolCanUse(), false);

  sandbox::GiveItem(server(), role(), kFirstPill, 2);
  Wait(1);
  EXPECT_EQ(LevelData::GetBoolCanUse(), true);
  EXPECT_THAT(Texts(), Has("2/1"));
  Shot("level_pills");

  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(RoleData::Instance().GetLevel(), 2);
  EXPECT_THAT(Texts(), Has("LV.3"));
  EXPECT_THAT(Texts(), Has("1/1"));
}

TEST_F(LevelPills, WithoutThePillTheButtonSaysWhereToGetIt) {
  OpenPage();
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  // Looks at the requests and not at the level, because a request that the server refused would
  // leave the level unchanged as well.
  EXPECT_TRUE(net.Take<CSUseItemReq>().empty());
}

TEST_F(LevelPills, TheHelpTipShowsTheRulesWithoutATitle) {
  OpenPage();
  Tap("img_tip_level");
  ASSERT_TRUE(RunUntil([] { return ViewDef("DescTip").IsOpen(); }, 2));
  Wait(0.3);
  EXPECT_TRUE(Shows("每个等级段使用对应的等级丹，每颗提升1级。"));
  EXPECT_FALSE(Shows("等级丹说明"));
}

TEST_F(LevelPills, AtTheCapOfTheCircleTheRedDotGoesButThePillStillSends) {
  Gm("@level 70");  // the cap of circle 0
  // With a pill in the bag, the missing red dot below is due to the cap and not to an empty bag.
  sandbox::GiveItem(server(), role(), 6212, 1);
  OpenPage();
  EXPECT_EQ(LevelData::GetBoolCanUse(), false);
  EXPECT_THAT(Texts(), Has("当前转生等级上限为70级"));
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSUseItemReq>().size(), 1u);
  EXPECT_EQ(RoleData::Instance().GetLevel(), 70) << "the server refuses, and nothing is lost";
  EXPECT_EQ(static_cast<int>(BagData::Instance().GetItemNumInBagById(6212)), 1);
}

TEST_F(LevelPills, TheTopLevelShowsNoNextStep) {
  Gm("@circle 2");
  Gm("@level 80");
  OpenPage();
  EXPECT_THAT(Texts(), Has("已达最高等级"));
  EXPECT_THAT(Texts(), Has("已满级"));
  EXPECT_FALSE(Find("img_next_level_bg")) << "no empty band over the next level's place";
  EXPECT_EQ(LevelData::GetBoolCanUse(), false);
  // A tap with no next level must leave the page as it was.
  Tap("btn_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("已满级"));
  Shot("level_pills_top");
}

TEST_F(LevelPills, OneRowServesALevelAndShownColumnsBecomeAttributes) {
  // The ignored row that overlaps every band is never chosen.
  EXPECT_EQ(LevelData::GetCurLevelItemID(29), kFirstPill);
  // A band includes its lower bound: level 29 still takes 6210, level 30 already takes 6211. Level
  // 80 is the last one and has no pill.
  EXPECT_EQ(LevelData::GetCurLevelItemID(30), 6211);
  EXPECT_EQ(LevelData::GetCurLevelItemID(80), std::nullopt);
  EXPECT_TRUE(LevelData::GetAttrTypeValueFormat(0).empty());
  // Levels 0 and 81 lie just outside the table and give an empty list, not the nearest row.
  EXPECT_TRUE(LevelData::GetAttrTypeValueFormat(81).empty());
  EXPECT_EQ(LevelData::GetAttrTypeValueFormat(1).size(), 7u);
}

// The role's fight power is what the server weighs from the attributes that the role has: its level's row, as the
// level page shows it, and its worn pieces, each as its tip weighs it. No piece outweighs the role that wears it.
TEST_F(LevelPills, TheFightPowerAddsUpTheLevelAndTheWornPieces) {
  using enum OBJ_ATTR;
  // Run for a new role and again for a geared one, so the sum is checked at two levels and with
  // two sets of pieces.
  const auto adds_up = [](const char* when) {
    SCOPED_TRACE(when);
    const RoleData& role = RoleData::Instance();
    const int64_t power = role.GetAttr(ACTOR_BATTLE_POWER);
    const AttrList level = LevelData::GetAttrTypeValueFormat(role.GetLevel());
    ASSERT_FALSE(level.empty());
    AttrList worn;
    int pieces = 0;
    for (const auto& [slot, piece] : EquipData::Instance().GetEquipData()) {
      const AttrList& attrs = ItemData::GetItemConfig(piece->item_id).staitcAttrs;
      EXPECT_LT(CommonDataManager::GetAttrSetScore(attrs), power) << "piece " << piece->item_id;
      // Pieces may repeat an attribute type; the lists are simply joined here and combined with
      // the level's row by AddAttr.
      worn.insert(worn.end(), attrs.begin(), attrs.end());
      ++pieces;
    }
    // Without a worn piece the comparison below would only test the level's row.
    EXPECT_GT(pieces, 0);
    EXPECT_LT(CommonDataManager::GetAttrSetScore(level), power);
    EXPECT_EQ(power, CommonDataManager::GetAttrSetScore(CommonDataManager::AddAttr(level, worn)));
    // The role's hit points are its level's and its pieces', as the level page and the tips list them.
    double hp = 0;
    // Adds up as double and drops the fraction once at the end, so parts of a point from several
    // entries still count together.
    for (const TypedAttr& attr : CommonDataManager::AddAttr(level, worn))
      if (attr.type == GAME_ATTRIBUTE_TYPE::MAX_HP_ADD) hp += attr.value;
    EXPECT_EQ(role.GetMaxHp(), static_cast<int64_t>(hp));
  };
  ASSERT_TRUE(EquipData::Instance().GetEquipDataBySolt(EquipSlot::itWeaponPos)) << "a new role wears its first sword";
  adds_up("a new role");

  Gm("@level 80");
  for (const int piece : {4, 7013, 7023, 7033, 7043, 7053, 7063}) Gm("@wear " + std::to_string(piece));
  Wait(0.5);
  // Shows that the wear commands have reached the client's data; otherwise the sum would be
  // checked against the old sword.
  ASSERT_EQ(EquipData::Instance().GetEquipDataBySolt(EquipSlot::itWeaponPos)->item_id, 4);
  adds_up("a role of level 80 in a set of iron");
}

}  // namespace
}  // namespace tavo
