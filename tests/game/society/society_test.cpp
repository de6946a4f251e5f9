/*
 * Checks friends, enemies, the blacklist, friend requests, traces, marriage requests and private
 * chat from the message that arrives to the page that shows it. Many tests push server messages
 * straight into the client and read SocietyData back, while others let GM bots answer real
 * requests. A TestNet collects what the client sends, so a test can tell an answer given from one
 * held back. Pages are opened through ViewDef and given time to settle before their texts are read
 * or their buttons tapped.
 */
#include "engine/node.h"
#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/setting_type.h"
#include "game/common/view_def.h"
#include "game/setting/setting_ctrl.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/society/society_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "tests/gallery/gallery.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum SOCIETY_RELATION_TYPE;
using enum MenuIndex;

// Builds one entry of a relationship message. The types are the raw numbers of the message, where
// the tests show 0 landing among the friends, 1 among the enemies and 2 in the blacklist; one role
// may carry several, as {0, 1} does.
RelationInfo Member(uint32_t id, std::string name, std::vector<int> types, int online = 1, int level = 50) {
  return {
      .type = std::move(types), .role_id = id, .name = std::move(name), .prof = 1, .level = level, .is_online = online};
}

// Searches depth first, the node itself before its children, and returns the first match in child
// order, or null when no node has the name.
NodePtr Named(const NodePtr& node, std::string_view name) {
  if (node->getName() == name) return node;
  for (const NodePtr& child : node->getChildren()) {
    if (NodePtr found = Named(child, name)) return found;
  }
  return nullptr;
}

class Society : public PlayingTest {
 protected:
  SocietyData& Data() { return SocietyData::Instance(); }
  // Keeps the order of the list, so comparing with ElementsAre checks the sorting as well as the
  // members.
  std::vector<std::string> Names(SOCIETY_RELATION_TYPE type) {
    std::vector<std::string> names;
    for (const RelationRecord& r : Data().GetRelationshipList(type)) names.push_back(r.name);
    return names;
  }
};

TEST_F(Society, ListsReplaceByRoleSortOnlineFirstAndCount) {
  // The levels are chosen so that sorting by level alone would fail: 甲 has the highest, 90, but is
  // offline and must come after 丙 with 60 and 乙 with 40.
  const SCGetRelationshipList full{.relation_info_list = {
                                       Member(1, "s1.甲", {0}, 0, 90),
                                       Member(2, "s1.乙", {0, 1}, 1, 40),
                                       Member(3, "s1.丙", {0}, 1, 60),
                                       Member(4, "s1.丁", {-1, 7, 2}),
                                   }};
  Push(full);
  // The second push must replace the lists; if it appended, each name would stand there twice.
  Push(full);
  EXPECT_THAT(Names(FRIEND), testing::ElementsAre("s1.丙", "s1.乙", "s1.甲")) << "online first, then by level";
  EXPECT_THAT(Names(ENEMY), testing::ElementsAre("s1.乙"));
  EXPECT_EQ(Data().GetRelationshipList(ENEMY)[0].type, ENEMY) << "each list holds its own copy";
  EXPECT_THAT(Names(BLACKLIST), testing::ElementsAre("s1.丁")) << "unknown and negative types are skipped";
  // This call counts the friends as 1, though their type in the message is 0. Of 甲, 乙 and 丙, two
  // are online.
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).online, 2);
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).total, 3);
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(4).total, 0);

  EXPECT_TRUE(SocietyData::IsFriend("s1.甲"));
  // The whole name must match; a trailing blank is enough to miss.
  EXPECT_FALSE(SocietyData::IsFriend("s1.甲 "));
  EXPECT_EQ(SocietyData::GetFriendIdByName("s1.丙"), 3);
  // 丁 is held in the blacklist alone, so the friend lookup does not find it and gives -1. The
  // level lookup gives 0 for a name it cannot find.
  EXPECT_EQ(SocietyData::GetFriendIdByName("s1.丁"), -1);
  EXPECT_EQ(SocietyData::GetFriendLevelByName("s1.甲"), 90);
  EXPECT_EQ(SocietyData::GetFriendLevelByName("nobody"), 0);

  int list_changes = 0;
  // The listener counts into a local by reference, and its handle is kept in a variable until the
  // test ends.
  Handle counting = Data().AddEventListener(SocietyData::SOCIETY_LIST_CHANGE, [&] { ++list_changes; });
  // With op_type 0 the member comes whole in opposite_info and is added; with op_type 1 the
  // role_id alone names the one to delete. Adding 戊, who is online, takes the counts from 2 of 3
  // to 3 of 4.
  Push(SCAddOrDelNeedInfo{.relate_column = 0, .op_type = 0, .opposite_info = Member(5, "s1.戊", {0})});
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).online, 3);
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).total, 4);
  Push(SCAddOrDelNeedInfo{.relate_column = 0, .op_type = 1, .role_id = 1});
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).online, 3) << "an offline member left";
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).total, 3);
  Push(SCAddOrDelNeedInfo{.relate_column = 0, .op_type = 1, .role_id = 99});
  EXPECT_EQ(SocietyData::GetOnlineAndTotalNum(1).total, 3);
  EXPECT_EQ(list_changes, 3) << "a delete of no member still announces";
}

TEST_F(Society, RequestsAreListedOnceAndRefusedAtOnceWhenTheSettingSaysSo) {
  TestNet net;
  Gm("@level 40");  // red dots show from a level on
  const SCAddSomeOneWaitAgree ask{.self_id = 7, .self_name = "s1.庚", .level = 45};
  Push(ask);
  // The same role asking twice must leave one request in the list.
  Push(ask);
  ASSERT_EQ(Data().GetApplyListData().size(), 1u);
  EXPECT_EQ(Data().GetApplyListData()[0].role_circle, 0);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::ApplyAddFriends), 1);
  Push(SCAddOrDelNeedInfo{.relate_column = 0, .op_type = 0, .opposite_info = Member(7, "s1.庚", {0})});
  EXPECT_TRUE(Data().GetApplyListData().empty()) << "the new friend's request is done";

  // Switched on, this setting means that requests are refused without being listed.
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::FRIEND_REQUEST, true}});
  Wait(0.3);
  // Drops what has been sent so far, so that the refusal is the message found below.
  net.Clear();
  Push(SCAddSomeOneWaitAgree{.self_id = 8, .self_name = "s1.辛"});
  // Nothing waits between the push and this line: the refusal has to go out while the request is
  // being handled.
  const CSIsAgreeAdd refusal = net.TakeOne<CSIsAgreeAdd>();
  EXPECT_EQ(refusal.answer_result, 0);
  EXPECT_EQ(refusal.opposite_id, 8u);
  EXPECT_TRUE(Data().GetApplyListData().empty());
}

TEST_F(Society, TracesAreNumberedAndTheMarriagePromptAnswersTheLatestWithThePlainName) {
  Push(SCGetTraceInfo{.role_id = 3, .name = "s1.丙", .scene_name = "龙城", .pos_x = 10, .pos_y = 20});
  // A second trace of role 3 overwrites the first in its place but takes a new number. The numbers
  // run on across roles: the three messages count 1, 2 and 3, so role 3 ends with 2 and role 4 has
  // 3.
  Push(SCGetTraceInfo{.role_id = 3, .name = "s1.丙", .scene_name = "龙城", .pos_x = 11, .pos_y = 21});
  Push(SCGetTraceInfo{.role_id = 4, .name = "s1.丁"});
  const std::vector<TraceInfo> traces = SocietyData::GetTraceInfoData();
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(traces[0].index, 2);
  EXPECT_EQ(traces[0].pos_x, 11);
  EXPECT_EQ(traces[1].index, 3);

  TestNet net;
  Push(SCRequestMarry{.role_id = 5, .role_name = "s1.先"});
  // The name carries rich text markup on purpose, to show that the prompt prints it as plain
  // characters instead of colouring it.
  Push(SCRequestMarry{.role_id = 6, .role_name = "s1.{color;ff0000;后}"});
  // Both requests are in before the prompt is built, so it has to pick the later one, role 6.
  SocietyCtrl::Instance().CreateMarryTips();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("s1.{color;ff0000;后}")) << "the name shows as it stands";
  Tap("btn_OK");
  Wait(0.3);
  const CSReplyMarry reply = net.TakeOne<CSReplyMarry>();
  EXPECT_EQ(reply.role_id, 6u);
  EXPECT_EQ(reply.reply_result, 1);
  // Stops the test if the request is gone, because the next line dereferences it.
  ASSERT_TRUE(Data().GetRequestMarry());
  EXPECT_EQ(Data().GetRequestMarry()->role_id, 6u) << "the request stays after the reply";
}

TEST_F(Society, RefusingAllAnswersEveryRequestAndEmptiesTheListAtOnce) {
  Gm("@level 40");
  // The ids go up so that the answers can be matched to the order of asking: the third answer must
  // be for 13.
  for (uint32_t id : {11u, 12u, 13u})
    Push(SCAddSomeOneWaitAgree{.self_id = id, .self_name = "s1.申" + std::to_string(id)});
  Wait(1);
  // The reminder is a flag and not a count: three requests still give 1.
  ASSERT_EQ(RemindManager::Instance().GetRemind(RemindName::ApplyAddFriends), 1);
  ViewDef("Society_ApplyList").Open();
  Wait(1);
  EXPECT_TRUE(Shows("s1.申12"));
  // Made just before the tap, so that the three answers are the ones it caused.
  TestNet net;
  Tap("btn_all_refuse");
  Wait(0.3);
  const std::vector<CSIsAgreeAdd> answers = net.Take<CSIsAgreeAdd>();
  ASSERT_EQ(answers.size(), 3u);
  for (const CSIsAgreeAdd& answer : answers) EXPECT_EQ(answer.answer_result, 0);
  EXPECT_EQ(answers[2].opposite_id, 13u);
  EXPECT_TRUE(Data().GetApplyListData().empty());
  EXPECT_FALSE(Shows("s1.申12")) << "the rows go at once";
  // The list and the rows were already empty after 0.3 seconds; the reminder is read after a
  // further second.
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::ApplyAddFriends), 0);
}

// The two halves must run in this order. The second controller leaves the model in place, so 甲 can
// still be looked up after it, whereas the second model replaces the one that holds 甲.
TEST_F(Society, ASecondControllerBuildsNothingAndASecondModelTakesOver) {
  Push(SCGetRelationshipList{.relation_info_list = {Member(1, "s1.甲", {0})}});
  SocietyCtrl* controller = SocietyCtrl::Find();
  SocietyData* model = SocietyData::Find();
  {
    // Announced before the object is made, because the constructor writes the line. The block ends
    // the expectation together with the object.
    const ExpectedError twice("[SocietyCtrl] attempt to create singleton twice!");
    SocietyCtrl second;  // no model of its own: only the controller's line is written
    EXPECT_EQ(SocietyCtrl::Find(), controller);
    EXPECT_EQ(SocietyData::Find(), model);
  }
  EXPECT_TRUE(SocietyData::IsFriend("s1.甲")) << "the first model still answers";
  {
    const ExpectedError model_twice("[SocietyData]:Attempt to create singleton twice!");
    const SocietyData again;
    EXPECT_EQ(SocietyData::Find(), &again) << "the newer model takes the instance";
    EXPECT_FALSE(SocietyData::IsFriend("s1.甲")) << "and answers from its own, empty lists";
  }
}

TEST_F(Society, TheMenusFollowTheRelations) {
  // Role 1 is a friend, role 2 both an enemy and blacklisted, and role 3 an enemy only, so the
  // menus can be told apart by the relations behind the row.
  Push(SCGetRelationshipList{
      .relation_info_list = {Member(1, "s1.甲", {0}), Member(2, "s1.乙", {1, 2}), Member(3, "s1.丙", {1})}});
  // The type is the list in which the row is shown. The name matches nobody, so any other relation
  // has to be found by role id. An empty guild name stands for a player without a guild.
  const auto row = [](uint32_t id, SOCIETY_RELATION_TYPE type, std::string guild = "") {
    return RelationRow{.name = "x", .type = type, .role_id = id, .society_name = std::move(guild)};
  };
  EXPECT_THAT(
      SocietyFriendPage::MemberMenu(row(1, FRIEND)),
      testing::ElementsAre(Browse, Trade, PrivateChat, InviteToTeam, ApplyToTeam, InviteToGuild, DeleteFriend, Block));
  // Role 2 has a guild, so the guild invitation offered to role 1 is missing here.
  EXPECT_THAT(SocietyFriendPage::MemberMenu(row(2, ENEMY, "青云门")),
              testing::ElementsAre(Browse, Trade, PrivateChat, InviteToTeam, ApplyToTeam, DeleteEnemy, Trace))
      << "a blacklisted enemy is not offered the blacklist again";
  EXPECT_EQ(SocietyFriendPage::MemberMenu(row(3, ENEMY, "g")).back(), Block);
  EXPECT_EQ(SocietyFriendPage::MemberMenu(row(2, BLACKLIST, "g")).back(), Unblock);

  // Leaves out the first six entries and returns the rest, so the menu must hold at least six.
  const auto tail = [](std::vector<MenuIndex> items) { return std::vector(items.begin() + 6, items.end()); };
  EXPECT_THAT(tail(SocietyApplyListView::ApplyMenu({.role_id = 2})), testing::ElementsAre(Block, Trace, DeleteEnemy))
      << "the enemies are looked at before the blacklist";
  EXPECT_THAT(tail(SocietySearchAddView::SearchMenu({.role_id = 1})), testing::ElementsAre(Block, DeleteFriend));
  // Role 9 is in none of the lists, so nothing is offered for deletion.
  EXPECT_THAT(tail(SocietySearchAddView::SearchMenu({.role_id = 9})), testing::ElementsAre(Block));

  // The first number is left out of the text when it is 0: 0 and 80 give 80级, while 2 and 80 give
  // 2转80级.
  EXPECT_EQ(SocietyFriendPage::LevelText(0, 80), "80级");
  EXPECT_EQ(SocietyFriendPage::LevelText(2, 80), "2转80级");
}

TEST_F(Society, APlayerFoundByNameBecomesAFriendWhenTheyAgree) {
  TestNet net;
  Gm("@bots");
  ViewDef("Society").Open();
  Wait(1.5);
  EXPECT_EQ(net.Take<CSGetRelationshipList>().size(), 1u) << "the page asks for the lists when it opens";
  EXPECT_TRUE(Shows("我的好友[0/0]"));
  Tap("btn_add");
  Wait(1);
  Retype("edit_search_name", "");
  Tap("btn_search");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSSearchSomeOne>().empty()) << "an empty name is not searched";
  // The search takes a part of the name and finds the role under its full name with the s1.
  // prefix.
  Retype("edit_search_name", "紫烟");
  Tap("btn_search");
  Wait(1);
  EXPECT_TRUE(Shows("s1.紫烟"));
  Shot("society_search");
  Tap("ph_info_list/item_1/btn_add");
  Wait(0.5);
  // The role is gone from the results before it has agreed; it becomes a friend only after the
  // bot's answer below.
  EXPECT_TRUE(Data().GetSearchResult().empty()) << "the role leaves the results at once";
  Gm("@bot s1.紫烟 agree");
  Wait(1);
  EXPECT_TRUE(SocietyData::IsFriend("s1.紫烟"));
  ViewDef("Society_SearchAdd").Close();
  Wait(0.5);
  // The title counts the friends online before the total, and both rise from 0 to 1.
  EXPECT_TRUE(Shows("我的好友[1/1]"));
  Tap("ph_list/item_1");
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.紫烟"));
  EXPECT_TRUE(Shows("65级"));
  Shot("society_friends");

  // The other direction: the bot asks, and the role accepts from the request list.
  Gm("@bot s1.青锋 befriend");
  Wait(1);
  ASSERT_EQ(Data().GetApplyListData().size(), 1u);
  ViewDef("Society_ApplyList").Open();
  Wait(1);
  EXPECT_TRUE(Shows("s1.青锋"));
  Shot("society_requests");
  Tap("btn_all_agree");
  Wait(1);
  EXPECT_TRUE(SocietyData::IsFriend("s1.青锋"));
  EXPECT_TRUE(Data().GetApplyListData().empty());
}

TEST_F(Society, ALookupByNameAnswersTheLatestOfEachAskerWithTheExactName) {
  Gm("@bots");
  Wait(1);
  std::vector<std::string> first, second, other;
  // Records an answer as the name found, or as a dash when nobody was. The vectors are held by
  // reference and outlive the wait in which the answers arrive.
  const auto into = [](std::vector<std::string>& answers) {
    return [&answers](std::optional<SearchRecord> found) { answers.push_back(found ? found->name : "-"); };
  };
  // The first argument tells the askers apart. Asker 7 asks again before an answer has come, so
  // this first callback must not be called, while asker 8 gets its own answer.
  SocietyCtrl::GetUserInfoByName(7, "s1.紫烟", into(first));
  SocietyCtrl::GetUserInfoByName(7, "s1.青锋", into(second));
  SocietyCtrl::GetUserInfoByName(8, "紫烟", into(other));
  Wait(1);
  EXPECT_TRUE(first.empty()) << "the same asker asked again";
  EXPECT_THAT(second, testing::ElementsAre("s1.青锋"));
  EXPECT_THAT(other, testing::ElementsAre("-")) << "a part of a name finds no one";
}

TEST_F(Society, ThePrivateLinesOfEveryPartnerShowAboveThePagesBackground) {
  Push(SCGetRelationshipList{.relation_info_list = {Member(8, "s1.紫烟", {0}, 1)}});
  // This partner is not among the friends pushed above, yet the line must show.
  Push(SCPrivateChat{.role_id = 9, .name = "s1.青锋", .content = "早些时候"});
  ViewDef("Society").Open();
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("早些时候")) << "before anyone is chosen";
  Tap("ph_list/item_1");
  Wait(0.5);
  Tap("s1.紫烟");
  Wait(0.5);
  Push(SCPrivateChat{.role_id = 8, .name = "s1.紫烟", .content = "找你有事"});
  Wait(1);
  EXPECT_THAT(Texts(), Has("找你有事"));
  // Searched from the page's own root, because the list's siblings and their order are needed
  // below.
  const NodePtr list = Named(ViewDef("Society").view_obj->GetRootNode(), "pane_chat_list");
  ASSERT_TRUE(list);
  // Nothing that draws after the list lies over it.
  const std::vector<NodePtr> siblings = list->getParent()->getChildren();
  const auto at = std::ranges::find(siblings, list);
  // Siblings draw by their z order, and on a tie the later child draws on top. A later sibling
  // therefore covers the list already at an equal z order: with both at 0 it lies above.
  for (auto later = std::next(at); later != siblings.end(); ++later) {
    if ((*later)->isVisible() && (*later)->getLocalZOrder() >= list->getLocalZOrder()) {
      EXPECT_FALSE((*later)->getBoundingBox().Intersects(list->getBoundingBox())) << (*later)->getName();
    }
  }
  // An earlier sibling needs a strictly higher z order to lie above the list; on a tie it is drawn
  // first and stays beneath.
  for (auto earlier = siblings.begin(); earlier != at; ++earlier) {
    if ((*earlier)->isVisible() && (*earlier)->getLocalZOrder() > list->getLocalZOrder()) {
      EXPECT_FALSE((*earlier)->getBoundingBox().Intersects(list->getBoundingBox())) << (*earlier)->getName();
    }
  }
  Shot("society_private_chat");
}

TEST_F(Society, OnACrossServerTheListsAreNotAskedForAndThoseHeldShow) {
  // Pushed before the switch to the cross server, so that the page has a held list to show.
  Push(SCGetRelationshipList{.relation_info_list = {Member(1, "s1.甲", {0}, 1)}});
  TestNet net;
  IS_ON_CROSSSERVER = true;
  // Stands in for the arrival of the main role's data, so that neither this event nor the opening
  // page may ask for the lists.
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  ViewDef("Society").Open();
  Wait(1.5);
  // The flag is not a local of the test, so it is put back before the checks and does not reach
  // the tests that follow.
  IS_ON_CROSSSERVER = false;
  EXPECT_TRUE(net.Take<CSGetRelationshipList>().empty());
  EXPECT_TRUE(Shows("我的好友[1/1]"));
}

TEST_F(Society, TheTraceDialogShowsWhereThePlayerStandsAndItsOkDoesWhatItIsGiven) {
  int gone = 0;
  // An index of 2 marks a repeated trace, which the dialog says in its text. No action is given
  // for the OK button.
  SocietyCtrl::Instance().OpenTraceDlgView({.name = "s1.丙", .map_name = "龙城", .pos_x = 12, .pos_y = 34, .index = 2});
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.丙"));
  EXPECT_TRUE(Shows("12:34"));
  EXPECT_TRUE(Shows("再次追踪成功，对方的位置如下"));
  Shot("society_trace");
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_TRUE(Shows("龙城")) << "without an action the OK button does nothing";
  // Opened again while the first dialog still stands: the new data replaces the old, and the OK
  // button takes the given label but keeps its node name.
  SocietyCtrl::Instance().OpenTraceDlgView({.name = "s1.丙", .btn_1_name = "传送", .call_back_1 = [&] { ++gone; }});
  Wait(0.5);
  EXPECT_TRUE(Shows("传送"));
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_EQ(gone, 1);
  EXPECT_TRUE(Shows("s1.丙")) << "the dialog stays open";
  // Cancel closes the dialog, which the OK button did not do with or without an action.
  Tap("btn_cancel");
  Wait(0.5);
  EXPECT_FALSE(Shows("s1.丙"));
}

}  // namespace
}  // namespace tavo

namespace tavo {

// The trace dialog has no view definition: the role menu's trace result opens it.
GALLERY(TraceDlgView) {
  // No action is given, so the OK button in this picture does nothing.
  SocietyCtrl::Instance().OpenTraceDlgView({.name = "s1.紫烟", .map_name = "龙城", .pos_x = 27, .pos_y = 31});
}

}  // namespace tavo
