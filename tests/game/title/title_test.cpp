#include <set>

#include "config/title_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/role/role_data.h"
#include "game/scene/board/title_board.h"
#include "game/title/title_ctrl.h"
#include "game/title/title_data.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{TitleUpgradeConfig, kCustomizedTitles};

constexpr int kEssence = 7344;
constexpr int kTreasure = 20;  // the treasure holder's, by the activity's row
constexpr int kCustom = 23;    // made for two roles

class Titles : public PlayingTest {
 protected:
  void GiveTitle(int title_id, bool owned = true) {
    Gm("@title " + std::to_string(title_id) + (owned ? " 1" : " 0"));
    Wait(0.5);
  }
  void Wear(int first, int second) {
    role().Set(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE, first | (second << 8));
    Wait(0.3);
  }
  void OpenTab(int tab) {
    ViewDef("Fashion#Title").Open();
    Wait(1.5);
    ViewDef("Fashion#Title").Flush(0, "select_index", Value::Object({{"select_index", tab}}));
    Wait(0.5);
  }
  FashionTitleView* Page() const { return dynamic_cast<FashionTitleView*>(ViewDef("Fashion#Title").view_obj); }
};

// Ids 1 to 32 are the bits of ACTOR_CURTITLE, 33 to 64 those of ACTOR_HEAD_TITLE; 65 to 96 never exist.
TEST(TitleFlags, TwoAttributesGiveTheFirstSixtyFourIds) {
  const std::vector<int> flags = TitleData::FlagsOf(0b101, 1u << 31);
  ASSERT_EQ(flags.size(), 64u);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[63], 1) << "bit 31 of the second is id 64";
  EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 3);
}

// The ids that no source gives to a role are those a sprite companion wears; its board keeps only them.
TEST_F(Titles, ASpritesBoardKeepsTheTitlesThatNoRoleCanOwn) {
  for (const auto& [title_id, sprite] :
       {std::pair(0, false), {5, false}, {64, false}, {65, true}, {80, true}, {96, true}, {97, false}, {201, false}}) {
    EXPECT_EQ(TitleData::IsJingLingTitle(title_id), sprite) << title_id;
  }
  EXPECT_THAT(SpriteTitleBoard::FilterTitle(std::vector{5, 96, 65, 97, 201, 80}), testing::ElementsAre(96, 65, 80));
  EXPECT_THAT(SpriteTitleBoard::FilterTitle({}), testing::IsEmpty());
}

TEST_F(Titles, ANewTitleIsWornByItselfInTheFirstFreeSlotAndTheFullPairIsSentUnchanged) {
  TestNet net;
  GiveTitle(3);
  EXPECT_EQ(TitleData::GetTitleActive(3), 1);
  for (const int never : {65, 80, 96}) EXPECT_EQ(TitleData::GetTitleActive(never), 0) << never;
  EXPECT_EQ(TitleData::WornPair(), std::pair(3, 0)) << "the sandbox wore what was asked";

  net.Take<CSTitleReq>();
  GiveTitle(4);
  EXPECT_EQ(TitleData::WornPair(), std::pair(3, 4));
  net.Take<CSTitleReq>();
  // Two at once: only the smaller is worn, and with both slots taken the pair goes unchanged.
  role().Set(OBJ_ATTR::ACTOR_CURTITLE, role().Get(OBJ_ATTR::ACTOR_CURTITLE) | (1 << 5) | (1 << 6));
  Wait(0.5);
  const std::vector<CSTitleReq> sent = net.Take<CSTitleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::pair(sent[0].title1, sent[0].title2), std::pair(3, 4));
}

TEST_F(Titles, TheTreasureHoldersTitleTakesASlotOnlyByItsOwnRule) {
  TestNet net;
  GiveTitle(kTreasure);
  EXPECT_TRUE(net.Take<CSTitleReq>().empty()) << "not within 3 s of the role's record";
  GiveTitle(kTreasure, false);
  Wait(3);
  GiveTitle(kTreasure);
  const std::vector<CSTitleReq> sent = net.Take<CSTitleReq>();
  ASSERT_EQ(sent.size(), 1u) << "by its own rule, not the general one";
  EXPECT_EQ(std::pair(sent[0].title1, sent[0].title2), std::pair(kTreasure, 0));
  Wear(2, 5);
  GiveTitle(kTreasure, false);
  GiveTitle(kTreasure);
  const std::vector<CSTitleReq> again = net.Take<CSTitleReq>();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(std::pair(again[0].title1, again[0].title2), std::pair(2, kTreasure)) << "the second slot is replaced";
}

TEST_F(Titles, TheFirstFlagWordsAreABaselineAndLaterOnesWearTheNewTitle) {
  TestNet net;
  Push(SCTitleFlags{});
  Push(SCTitleFlags{.sign_list = {0b1}});
  EXPECT_EQ(TitleData::GetTitleActive(97), 1);
  EXPECT_TRUE(net.Take<CSTitleReq>().empty()) << "the first words say what the role had";
  Push(SCTitleFlags{.sign_list = {0b101}});
  const std::vector<CSTitleReq> sent = net.Take<CSTitleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].title1, 99);
}

// Nothing in the game opens the new-title window; its go button leads to the owned titles, not to the first tab.
TEST_F(Titles, TheNewTitleWindowLeadsToTheOwnedTitles) {
  GiveTitle(3);
  ViewDef("WearTitleTip").Open();
  ViewDef("WearTitleTip").Flush(0, "title_change", Value::Object({{"titleId", 3}}));
  Wait(0.5);
  Shot("new_title");
  Tap("btn_go");
  EXPECT_FALSE(ViewDef("WearTitleTip").IsOpen());
  ASSERT_TRUE(RunUntil([] { return ViewDef("Fashion#Title").IsOpen(); }, 3));
  Wait(0.5);
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->ViewIndex(), 2) << "the owned titles, where the player wears it";
}

// A customised title is listed once for each role it was made for; its attributes count once in the fight power.
TEST_F(Titles, ACustomisedTitleCountsOnceInTheFightPower) {
  const auto& list = TitleData::Instance().GetAllTitlelist();
  EXPECT_GE(std::count_if(list.begin(), list.end(), [](const TitleEntry& entry) { return entry.title_id == kCustom; }),
            2);
  EXPECT_EQ(TitleData::Instance().GetPower(), 0);
  GiveTitle(kCustom);
  const int64_t once =
      CommonDataManager::GetAttrSetScore(TitleData::GetTitleAttrCfg(kCustom), RoleData::Instance().GetRoleBaseProf());
  EXPECT_GT(once, 0);
  EXPECT_EQ(TitleData::Instance().GetPower(), once);
}

// Each tab lists its own titles; one without any describes none.
TEST_F(Titles, EachTabListsItsOwnTitlesAndAnEmptyOneKeepsTheLastChosen) {
  ViewDef("Fashion#Title").Open();
  Wait(1.5);
  ASSERT_NE(Page(), nullptr);
  ASSERT_TRUE(Page()->Selected()) << "the first of all titles";
  const int first = Page()->Selected()->title_id;
  const std::optional<std::string> how = TitleData::GetCond(first);
  Tap("tab_2");
  EXPECT_EQ(Page()->ViewIndex(), 2);
  ASSERT_TRUE(Page()->Selected()) << "the role owns no title: the page still describes the one chosen last";
  EXPECT_EQ(Page()->Selected()->title_id, first);
  ASSERT_TRUE(how);
  EXPECT_THAT(Texts(), Has(*how)) << "and how to gain it";
  Tap("tab_3");
  EXPECT_EQ(Page()->ViewIndex(), 3);
  ASSERT_TRUE(Page()->Selected());
  EXPECT_EQ(Page()->Selected()->title_id, kCustom);
  // The plain row shows the picture made for the role that looks, so the role has none of its own made here: no
  // picture stands twice.
  std::set<int> pictures;
  for (const TitleEntry& entry : TitleData::Instance().GetCustomTitleList()) {
    EXPECT_TRUE(pictures.insert(TitleData::GetTitleEffId(entry.title_id, entry.role_id)).second) << entry.title_id;
  }
  Tap("tab_1");
  EXPECT_EQ(Page()->ViewIndex(), 1);
}

TEST_F(Titles, TheOwnedTabWearsTakesOffAndUpgradesWhatThePlayerOwns) {
  TestNet net;
  GiveTitle(1);
  GiveTitle(2);
  Wear(1, 2);
  net.Take<CSTitleReq>();
  OpenTab(2);
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->ViewIndex(), 2);
  EXPECT_THAT(Texts(), Has(Language::Fashion::TakeOff));
  Shot("titles_owned");

  // Taking off the first leaves the second.
  FashionTitleView::PressRow({.title_id = 1}, false);
  Wait(0.3);
  EXPECT_EQ(TitleData::WornPair(), std::pair(0, 2));
  FashionTitleView::PressRow({.title_id = 1}, false);
  Wait(0.3);
  EXPECT_EQ(TitleData::WornPair(), std::pair(1, 2));

  // With the essence in the bag the worn title rises rather than coming off.
  Gm("@level 30");
  Give(kEssence, 3);
  Wait(1.5);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::FashionTitle), 1);
  EXPECT_THAT(Texts(), Has(Language::Fashion::TitleUpgrade));
  FashionTitleView::PressRow({.title_id = 1}, true);
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSUpgradeTitleReq>().title_id, 1);
  EXPECT_EQ(TitleData::Instance().GetTitleLevelData(1), 1);
  EXPECT_EQ(TitleData::WornPair(), std::pair(1, 2)) << "still worn";
}

TEST_F(Titles, ALevelOfTwoOrMoreShowsItsDigitsAndTheTopSaysFull) {
  GiveTitle(1);
  Push(SCTitleLevelData{.title_level_list = {{1, 3}}});
  EXPECT_EQ(TitleData::Instance().GetTitleLevelData(1), 3);
  EXPECT_EQ(TitleData::Instance().GetRemindIndex(), 0) << "at its last level";
  OpenTab(2);
  EXPECT_THAT(Texts(), Has(Language::Fashion::FullLevel));
  EXPECT_THAT(Texts(), testing::Not(Has(Language::Fashion::TitleUpgrade)));
}

// An attribute of a title counts for the profession that it names; the record of title 0 names none.
TEST_F(Titles, OnlyTheEntriesOfTheRolesProfessionCount) {
  const int prof = RoleData::Instance().GetRoleBaseProf();
  const AttrList attrs = TitleData::GetTitleAttrCfg(4);
  ASSERT_EQ(attrs.size(), 4u);
  for (const TypedAttr& attr : attrs) EXPECT_EQ(attr.job, prof);
  EXPECT_TRUE(TitleData::GetTitleAttrCfg(0).empty());
  EXPECT_EQ(TitleData::GetHeadTitleBuff(0).size(), 6u) << "the buff tip lists them as they stand";
  EXPECT_FALSE(TitleData::GetHeadTitleConfig(999));
  EXPECT_TRUE(TitleData::GetTitleAttrCfg(999).empty());
}

TEST_F(Titles, TheTitleTipShowsTheAttributesAndHowItIsGained) {
  FashionCtrl::Instance().OpenTipTitle(4);
  Wait(1.5);
  EXPECT_THAT(Texts(), Has(Language::Fashion::BaseAttr));
  EXPECT_THAT(Texts(), Has(Language::Fashion::SpecialAttr)) << "title 4 has a special attribute";
  EXPECT_THAT(Texts(), Has(*TitleData::GetCond(4)));
  EXPECT_FALSE(TitleData::GetCond(24)) << "a position of the table that holds no text";
  EXPECT_FALSE(TitleData::GetCond(200));
  Shot("title_tip");
}

// A title just gained, offered to be worn.
GALLERY(WearTitleTip) {
  ViewDef("WearTitleTip").Open();
  ViewDef("WearTitleTip").Flush(0, "title_change", Value::Object({{"titleId", 1}}));
}

}  // namespace

// A title with a special attribute.
GALLERY(FashionTitleTipView) { FashionCtrl::Instance().OpenTipTitle(4); }

}  // namespace tavo
