/*
 * Checks the ranking list from three sides: what is stored after server replies, which requests go
 * out, and what the window draws and opens on a tap. Pushed replies land in the RankingListData
 * singleton, whose rows the getters and the window read. Requests are collected by a TestNet,
 * whose Take hands them over and leaves it empty, so a later Take covers just the steps since. The
 * waits matter, because the five-second hold on list requests runs on across window changes.
 */
#include "base/clock.h"
#include "config/hero_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/view_def.h"
#include "game/ranking_list/ranking_list_ctrl.h"
#include "game/ranking_list/ranking_list_data.h"
#include "game/ranking_list/ranking_list_strings.h"
#include "game/ranking_list/ranking_list_view.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_216_ranking.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// The role id is derived from the place, 102 for place 2, so an id of 0 in a result marks a row
// that was left empty, not one built here.
RankingRowInfo Row(int place, std::string name, int64_t value, int type = 1) {
  return {.place = place,
          .role_id = static_cast<uint32_t>(100 + place),
          .role_name = std::move(name),
          .ranking_value = value,
          .rankinglist_type = type};
}

const KnownTables kTables{HeroListConfig};

class Rankings : public PlayingTest {};

// The hold is kept per type and counts from the last request that went out: type 7 is sent at 0 s,
// dropped at 4.9 s and sent again at 5.01 s, so the dropped call did not start a new hold.
TEST_F(Rankings, OneListRequestATypeInFiveSeconds) {
  TestNet net;
  RankingListCtrl::SendRankingListReq(7);
  Wait(4.9);
  RankingListCtrl::SendRankingListReq(7);
  RankingListCtrl::SendRankingListReq(6);
  EXPECT_EQ(net.Take<CSRankingListDataReq>().size(), 2u) << "the second of type 7 is dropped, type 6 goes";
  Wait(0.11);
  RankingListCtrl::SendRankingListReq(7);
  EXPECT_EQ(net.TakeOne<CSRankingListDataReq>().rankinglist_type, 7);
  RankingListCtrl::SendMyRankingListDataReq(7);
  RankingListCtrl::SendMyRankingListDataReq(7);
  EXPECT_EQ(net.Take<CSMyselfRankingListDataReq>().size(), 2u) << "the own place is never held back";
}

TEST_F(Rankings, RepliesOverwriteTheirPlacesAndTheTopThreeKeepTheirGaps) {
  SCReturnRankinglistData long_reply{.rankinglist_type = 7};
  for (int place = 1; place <= 20; ++place) long_reply.rankinglist_list.push_back(Row(place, "long", 50 - place, 7));
  Push(long_reply);
  // Place 2 comes with a name and the id 102 but the value 0, and that value makes it count as
  // empty below.
  Push(SCReturnRankinglistData{.rankinglist_type = 7,
                               .rankinglist_list = {Row(1, "一", 9, 7), Row(2, "二", 0, 7), Row(3, "三", 7, 7)}});
  const auto* rows = RankingListData::Instance().GetRankingListData(7);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->size(), 20u) << "a shorter reply leaves the older tail";
  EXPECT_EQ(rows->at(20).role_name, "long");
  // The names are keyed by place, so the third stays under key 3 instead of moving up into the
  // gap.
  const std::map<int, std::string> top = RankingListData::GetTopThreeName(7);
  EXPECT_EQ(top.size(), 2u);
  EXPECT_EQ(top.at(1), "一");
  EXPECT_EQ(top.at(3), "三");
  // The list form is indexed from 0, so all[1] is place 2. A type without rows gives an empty
  // list, not three empty entries.
  const std::vector<RankingRow> all = RankingListData::GetTopThreeNameAll(7);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].role_id, 0u) << "the empty second place stays empty";
  EXPECT_TRUE(RankingListData::GetTopThreeNameAll(3).empty());

  // One own place is held, together with its type: the second reply replaces both the 4 and the 7.
  Push(SCReturnMyRankinglistData{.myself_ranking = 4, .rankinglist_type = 7});
  Push(SCReturnMyRankinglistData{.myself_ranking = 0, .rankinglist_type = 2});
  EXPECT_EQ(RankingListData::Instance().GetMyData(), 0);
  EXPECT_EQ(RankingListData::Instance().GetRankingListType(), 2);
  // The arguments are the window's tab indexes, not the types in the messages: index 3 is sent as
  // type 5, and index 5 has no type.
  EXPECT_EQ(RankingListData::GetSendRankingListType(3), 5);
  EXPECT_EQ(RankingListData::GetSendRankingListType(5), std::nullopt);
}

TEST(RankingValues, EachTypeReadsItsValue) {
  // A missing circle reads as 0. Type 8 counts in tens that include their upper end: 10 is still
  // the first grade and 25 the third, while 0 is raised to the first.
  const std::vector<std::tuple<int, int64_t, std::optional<int>, std::string>> cases = {
      {1, 80, std::nullopt, "0转80级"}, {1, 80, 2, "2转80级"},          {2, 0, std::nullopt, "1阶0星"},
      {2, 12, std::nullopt, "2阶0星"},  {5, 0, std::nullopt, "无职业"}, {8, 25, std::nullopt, "3阶"},
      {8, 10, std::nullopt, "1阶"},     {8, 0, std::nullopt, "1阶"},    {4, 321, std::nullopt, "321"},
  };
  for (const auto& [type, value, circle, text] : cases) {
    EXPECT_EQ(RankingListData::ValueText(type, value, circle), text) << type << " " << value;
  }
}

TEST_F(Rankings, TheWarPetsMonsterIsFoundByLevelAndNamedByItsRecord) {
  EXPECT_EQ(RankingListData::GetZhanJiangId(1), 205);
  EXPECT_EQ(RankingListData::GetZhanJiangId(30), 205);
  EXPECT_EQ(RankingListData::GetZhanJiangId(0), std::nullopt);
  EXPECT_EQ(RankingListData::GetZhanJiangId(31), std::nullopt);
  EXPECT_EQ(RankingListData::GetZhanJiangName(1), "泥浆怪");
  EXPECT_EQ(RankingListData::GetZhanJiangName(99999), std::nullopt);
}

TEST_F(Rankings, TheWindowShowsTheServersRolesAndTheOwnPlace) {
  TestNet net;
  Gm("@bots");
  Gm("@level 70");
  ViewDef("RankingList").Open();
  Wait(1.5);
  EXPECT_EQ(net.Take<CSRankingListDataReq>().front().rankinglist_type, 1);
  EXPECT_TRUE(Shows("s1.玄机")) << "the highest level is first";
  EXPECT_TRUE(Shows("2转78级"));
  EXPECT_TRUE(Shows("1转75级"));
  EXPECT_TRUE(Shows("我的排名："));
  EXPECT_EQ(RankingListData::Instance().GetMyData(), 3) << "2转78级, 1转75级, then the role's 0转70级";
  EXPECT_TRUE(Shows("s1.云游"));
  Shot("ranking_level");

  ViewDef("RankingList#Trial").Open();
  Wait(1.5);
  EXPECT_EQ(net.Take<CSRankingListDataReq>().back().rankinglist_type, 5);
  EXPECT_TRUE(Shows("我的排名：未上榜")) << "the role holds no office";
  ViewDef("RankingList#Rank").Open();
  Wait(1);
  // The window asked for type 1 about 4 s earlier (1.5 + 1.5 + 1), inside the hold, so the list
  // request is dropped while the own place is still asked for.
  EXPECT_TRUE(net.Take<CSRankingListDataReq>().empty()) << "within 5 s the stored rows are shown";
  EXPECT_FALSE(net.Take<CSMyselfRankingListDataReq>().empty());

  // A role that has left keeps its place and value, and no menu opens on it.
  Push(SCReturnRankinglistData{.rankinglist_type = 1, .rankinglist_list = {Row(6, "", 12, 1)}});
  // The same place without a role id or name, so it replaces the row with id 106 pushed before.
  // Place 6 is item_3, because the items start at place 4, below the top three.
  Push(SCReturnRankinglistData{.rankinglist_type = 1,
                               .rankinglist_list = {{.place = 6, .ranking_value = 12, .rankinglist_type = 1}}});
  Wait(0.5);
  // Its name is shown as the row has it: empty.
  const auto name = std::dynamic_pointer_cast<XText>(Find("ph_ranking_list/item_3/lbl_rankinglistplayer_name"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->getString(), "");
  EXPECT_FALSE(Shows("已离开的玩家"));
  Tap("ph_ranking_list/item_3");
  Wait(0.5);
  EXPECT_FALSE(Shows("查看信息"));
}

// The window's own bar of four tabs at (60, 660) of its root: a tap shows that ranking at once and asks for it, the
// own place first.
TEST_F(Rankings, TheWindowsOwnTabsShowARankingAndAskForIt) {
  ViewDef("RankingList").Open();
  Wait(1.5);
  const auto tab = [this](const char* name) { return std::dynamic_pointer_cast<XButton>(Find(name)); };
  ASSERT_TRUE(tab("tab_Rank") && tab("tab_GodWing") && tab("tab_Trial") && tab("tab_ZhanChong"));
  EXPECT_EQ(tab("tab_Rank")->getTitleText(), ViewDef("RankingList#Rank").name);
  EXPECT_THAT(tab("tab_Rank")->getTexturePath(), testing::HasSubstr("toggle_121_select"));
  const Vec2 first = tab("tab_Rank")->getParent()->convertToWorldSpace(tab("tab_Rank")->getPosition());
  const Vec2 second = tab("tab_GodWing")->getParent()->convertToWorldSpace(tab("tab_GodWing")->getPosition());
  EXPECT_LT(second.y, first.y) << "a column, the first at the top";
  // Created after the window has opened, so the front of each Take is a request of the tap and not
  // one for type 1 from the opening.
  TestNet net;
  Tap("tab_GodWing");
  Wait(0.5);
  const auto mine = net.Take<CSMyselfRankingListDataReq>();
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(mine.front().rankinglist_type, *RankingListData::GetSendRankingListType(2));
  const auto lists = net.Take<CSRankingListDataReq>();
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.front().rankinglist_type, *RankingListData::GetSendRankingListType(2));
  EXPECT_THAT(tab("tab_GodWing")->getTexturePath(), testing::HasSubstr("toggle_121_select"));
  EXPECT_THAT(tab("tab_Rank")->getTexturePath(), testing::Not(testing::HasSubstr("_select")));
  Wait(1);
  EXPECT_TRUE(Shows(Language::RankingList::Name[2])) << "the value column's header follows at the next flush";
  Shot("ranking_own_tabs");
}

TEST_F(Rankings, PlacesFourToSixStandOutAndTheRolesOwnRowOpensNothing) {
  ViewDef("RankingList").Open();
  Wait(1.5);
  const std::string me = RoleData::Instance().GetRoleName();
  Push(SCReturnRankinglistData{.rankinglist_type = 1,
                               .rankinglist_list = {Row(1, "s1.空", 0), Row(2, "s1.二", 90), Row(3, "s1.三", 85),
                                                    Row(4, "s1.四", 80), Row(5, me, 75), Row(6, "s1.六", 70),
                                                    Row(7, "s1.七", 65)}});
  Wait(0.5);
  // Item n shows place n + 3: the first three colours belong to places 4 to 6, the fourth is the
  // plain one of place 7.
  const Color3B expected[] = {COLOR3B::ORANGE, COLOR3B::PURPLE, COLOR3B::BLUE, COLOR3B::WHITE};
  for (int item = 1; item <= 4; ++item) {
    const NodePtr place = Find("ph_ranking_list/item_" + std::to_string(item) + "/txt_ranking");
    ASSERT_TRUE(place) << item;
    EXPECT_EQ(place->getColor(), expected[item - 1]) << "place " << item + 3;
  }
  EXPECT_FALSE(Find("img_role_1")) << "a first place without a value has no portrait";
  EXPECT_TRUE(Find("img_role_2"));
  Tap("layout_display_role_1");
  Wait(0.3);
  EXPECT_FALSE(Shows("查看信息"));
  Tap("ph_ranking_list/item_2");
  Wait(0.3);
  EXPECT_FALSE(Shows("查看信息")) << "the role's own row";
  // Another role's row does open the menu, which shows that the two taps above were refused
  // because of their rows. This tap has to come last, since an open menu would make those checks
  // fail.
  Tap("ph_ranking_list/item_1");
  Wait(0.3);
  EXPECT_TRUE(Shows("查看信息"));
}

}  // namespace
}  // namespace tavo
