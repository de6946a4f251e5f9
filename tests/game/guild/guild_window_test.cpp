#include "tests/game/guild/guild_window.h"
#include <filesystem>

#include "base/event_system.h"
#include "config/guild_cfg.h"
#include "engine/widgets/x_slider.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/dialogs/menu_item.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_7_browse.h"
#include "tests/gallery/gallery.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

TEST_F(GuildWindow, AGuildlessRoleSeesTheJoinListAndJoiningTurnsItIntoTheTabbedWindow) {
  ViewDef("Guild#GuildView#GuildMember").Open();
  ASSERT_TRUE(RunUntil([this] { return Shows("青龙会"); }, 10));
  EXPECT_TRUE(ViewDef("Guild#GuildJoinList").IsOpen());
  EXPECT_FALSE(Find("tab_GuildView")) << "no tabs without a guild";
  EXPECT_FALSE(Shows(Language::Guild::NoGuild));
  Tap("ph_join_list/item_1/btn_join_req");
  ASSERT_TRUE(RunUntil(InfoShown, 10));
  Wait(0.5);
  EXPECT_TRUE(Find("tab_GuildView"));
  EXPECT_THAT(Texts(), Has("s1.青锋"));
  EXPECT_EQ(Scene::Instance().GetMainRole().GetVo().guild_name, "青龙会") << "the name over the role carries the guild";
  Shot("guild_info");
}

// Joining changes the role's guild and the two membership conditions one after the other. A change heard while they
// still disagree (the guild not yet on the role, the join list already closed to it) opens nothing and says nothing.
TEST_F(GuildWindow, AMembershipChangeHalfwayShowsNoRefusal) {
  JoinFirstGuild();
  ASSERT_FALSE(ViewDef("Guild#GuildJoinList").CanOpen());
  std::vector<std::string> refused;
  const Handle heard = ViewManager::Instance().AddEventListener(
      ViewManager::OPEN_REFUSED, [&](const std::string& text) { refused.push_back(text); });
  const double guild_id = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID);
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  GlobalEventSystem().Fire(OtherEventType::GAME_COND_CHANGE, std::string("CondId62"), true);
  Wait(0.5);
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, guild_id);
  EXPECT_THAT(refused, testing::IsEmpty());
  EXPECT_FALSE(Shows("功能未开启"));
}

TEST_F(GuildWindow, BeingExpelledTurnsTheWindowIntoTheJoinList) {
  JoinFirstGuild();
  ViewDef("Guild#GuildView#GuildMember").Open();
  Wait(1);
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  EXPECT_TRUE(RunUntil([] { return ViewDef("Guild#GuildJoinList").IsOpen(); }, 10));
  EXPECT_FALSE(ViewDef("Guild#GuildView#GuildMember").IsOpen());
  EXPECT_TRUE(RunUntil([this] { return !Find("tab_GuildView"); }, 10));
}

TEST_F(GuildWindow, FoundingAsksForTheChargeFirstAndAnEmptyNameSendsNothing) {
  const auto created = Heard<CSCreateGuildReq>();
  ViewDef("Guild").Open();
  Wait(2);
  Tap("btn_create_guild");
  const auto money = static_cast<int64_t>(Global().create_need_charge / ChongzhiData::GetRechargeRate());
  EXPECT_THAT(Texts(), Has(std::to_string(money) + "元")) << "the charge is shown in money";
  Tap("btn_create");
  EXPECT_THAT(Texts(), Has(Language::Guild::Text_1));
  Gm("@charge 2000");
  Wait(0.5);
  Tap("btn_create");
  Retype("ph_create_guild", "新行会");
  Tap("btn_create");
  Wait(1);
  ASSERT_EQ(created->size(), 1u);
  EXPECT_EQ(created->front().guild_name, "新行会");
}

// The two membership conditions are each checked at a moment of their own after the role's guild changes, either one
// first or both in one frame. Whichever way, the information page that the window turns to has both rows of tabs from
// the frame it shows, not only once the second condition has been heard.
TEST_F(GuildWindow, ANewGuildsWindowHasItsTabsFromItsFirstFrame) {
  const auto shows_its_tabs = [this] {
    EXPECT_TRUE(RunUntil([] { return ViewDef("Guild#GuildView#GuildInfo").IsOpen(); }, 10));
    Wait(0.05);  // the frame that follows, well before any delayed check
    EXPECT_TRUE(Find("tab_GuildView")) << "the first row";
    EXPECT_TRUE(Find("tab_GuildMember")) << "the second row";
    EXPECT_FALSE(ViewDef("Guild#GuildJoinList").IsOpen());
  };
  Gm("@level 40");
  Gm("@charge 2000");
  ViewDef("Guild").Open();
  Wait(1);
  Tap("btn_create_guild");
  Retype("ph_create_guild", "新行会");
  Tap("btn_create");
  {
    SCOPED_TRACE("founded");
    shows_its_tabs();
  }
  Wait(1);
  const int64_t guild_id = role().Get(OBJ_ATTR::ACTOR_GUILD_ID);
  const std::vector<std::vector<std::string>> orders{
      {"CondId63"}, {"CondId62"}, {"CondId62", "CondId63"}, {"CondId63", "CondId62"}};
  for (const std::vector<std::string>& first : orders) {
    SCOPED_TRACE(first.front() + " of " + std::to_string(first.size()));
    role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 0);
    ASSERT_TRUE(RunUntil([] { return ViewDef("Guild#GuildJoinList").IsOpen(); }, 10));
    Wait(1);
    // What comes first is settled the moment the guild reaches the role.
    const Handle settle =
        RoleData::Instance().AddEventListener(RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_ID), [&first] {
          for (const std::string& name : first) GameCondMgr::Instance().Check(name);
        });
    role().Set(OBJ_ATTR::ACTOR_GUILD_ID, guild_id);
    shows_its_tabs();
    if (first == orders.front()) Shot("guild_tabs_at_once");
  }
}

// The cost is paid in the table's own currency, and the dialog tests that, not a fixed sum of gold.
TEST_F(GuildWindow, ImpeachingTestsTheConfiguredCurrency) {
  JoinFirstGuild();
  const auto impeached = Heard<CSGuildImpeachReq>();
  role().Set(OBJ_ATTR::ACTOR_GOLD, 5000);
  role().Set(OBJ_ATTR::ACTOR_COIN, 0);
  Wait(0.5);
  Dialog(GuildInfoSubCommView::kImpeach);
  EXPECT_THAT(Texts(), Has(Language::Guild::LeaderOnline));
  // The currency's icon is its item's, which the cost's mark scales to the size of the text.
  const std::string icon =
      std::filesystem::path(ItemData::GetItemIconPath(MoneyTypeDef(Global().ImpeachmentConsumeMoneyType))).stem();
  EXPECT_THAT(ShownPictures(*Find("rich_impe_cost")), testing::Contains(icon));
  Tap("btn_impe");
  Wait(0.5);
  EXPECT_TRUE(impeached->empty()) << "gold does not pay a cost in coins";
  role().Set(OBJ_ATTR::ACTOR_COIN, Global().ImpeachmentConsumeMoney);
  Wait(0.5);
  Tap("btn_impe");
  Wait(0.5);
  EXPECT_EQ(impeached->size(), 1u);
}

// Every member may press 弹劾, the leader too; the server then says why a leader cannot.
TEST_F(GuildWindow, TheLeaderWhoImpeachesIsToldHeIsTheLeader) {
  Gm("@level 40");
  Gm("@charge 2000");
  ViewDef("Guild").Open();
  Wait(2);
  Tap("btn_create_guild");
  Retype("ph_create_guild", "风云阁");
  Tap("btn_create");
  ASSERT_TRUE(RunUntil(InfoShown, 10));
  ASSERT_EQ(GuildData::Instance().GetGuildInfo().leader_name, role().name);
  role().Set(OBJ_ATTR::ACTOR_COIN, Global().ImpeachmentConsumeMoney);
  Wait(0.5);
  Dialog(GuildInfoSubCommView::kImpeach);
  Tap("btn_impe");
  EXPECT_TRUE(RunUntil([this] { return Shows("你就是会长，不能弹劾自己"); }, 3));
  EXPECT_FALSE(Shows("会长离线未满3天"));
}

TEST_F(GuildWindow, DonationsMoveByWholeStepsAndATableWithoutThemSendsNothing) {
  JoinFirstGuild();
  const auto donated = Heard<CSDonateGuildBankroll>();
  role().Set(OBJ_ATTR::ACTOR_COIN, 1000000);
  Wait(0.5);
  GuildInfoSubCommView& dialog = Dialog(GuildInfoSubCommView::kDonate);
  ASSERT_EQ(Global().donateTimes, 5);
  dialog.SetPercent(47);
  EXPECT_DOUBLE_EQ(dialog.Percent(), 60);
  EXPECT_EQ(dialog.DonationCoins(), 3 * Global().coinLimit);
  Tap("btn_cont");
  Wait(1);
  ASSERT_EQ(donated->size(), 1u);
  EXPECT_EQ(donated->front().donate_num, 3);
  Shot("guild_donate");

  ViewDef("GuildInfoSubComm").Close();
  const int times = std::exchange(Global().donateTimes, 0);
  Dialog(GuildInfoSubCommView::kDonate);
  EXPECT_EQ(dialog.Step(), 0);
  EXPECT_EQ(dialog.DonationCoins(), 0);
  Tap("btn_cont");
  Wait(0.5);
  Global().donateTimes = times;
  EXPECT_EQ(donated->size(), 1u) << "nothing to give, nothing sent";
}

// Once the day's coins are all given, 捐献 still asks, and the server says why nothing more goes.
TEST_F(GuildWindow, ADonationPastTheDaysAllowanceIsRefusedByTheServer) {
  JoinFirstGuild();
  const auto donated = Heard<CSDonateGuildBankroll>();
  role().Set(OBJ_ATTR::ACTOR_COIN, 1000000);
  Wait(0.5);
  GuildInfoSubCommView& dialog = Dialog(GuildInfoSubCommView::kDonate);
  dialog.SetPercent(100);
  Tap("btn_cont");
  Wait(1);
  ASSERT_EQ(donated->size(), 1u);
  EXPECT_EQ(donated->front().donate_num, Global().donateTimes);
  EXPECT_EQ(GuildData::Instance().GetGuildInfo().today_donate_val, Global().coinLimit * Global().donateTimes);
  Tap("btn_cont");
  EXPECT_TRUE(RunUntil([this] { return Shows("今日捐献次数已用完"); }, 3));
  EXPECT_EQ(donated->size(), 2u);
}

// The level benefits stand in rows whose even ones are greyed, each label with one colon, the next value in green.
TEST_F(GuildWindow, TheBenefitRowsGreyTheEvenOnesAndLabelEachOnce) {
  JoinFirstGuild();
  Dialog(GuildInfoSubCommView::kHalo);
  const NodePtr first = Find("ph_halo_list/item_1/img9_bg");
  const NodePtr second = Find("ph_halo_list/item_2/img9_bg");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->getColor(), COLOR3B::WHITE);
  EXPECT_EQ(second->getColor(), COLOR3B::GRAY3);
  EXPECT_THAT(Texts(), Has("行会等级："));
  EXPECT_THAT(Texts(), testing::Not(Has("行会等级：：")));
  EXPECT_THAT(Texts(), Has("↑4级")) << "the next level of a guild at level 3";
}

TEST_F(GuildWindow, OpeningTheDialogWithoutAFaceClosesIt) {
  JoinFirstGuild();
  ViewDef("GuildInfoSubComm").Open();
  Wait(1);
  EXPECT_FALSE(ViewDef("GuildInfoSubComm").IsOpen());
}

// A war that is declared after the page was built counts down as well.
TEST_F(GuildWindow, AWarThatComesLaterCountsDown) {
  JoinFirstGuild();
  ViewDef("Guild#GuildView#GuildList").Open();
  Wait(2);
  Push(SCOnWarGuildList{.on_war_list = {{.guild_name = "紫云阁", .relationship = 2, .war_left_time = 90}}});
  Wait(3.05);
  const auto& list = GuildData::Instance().GetGuildList();
  const auto war = std::ranges::find(list, std::string("紫云阁"), &GuildListRecord::guild_name);
  ASSERT_NE(war, list.end());
  EXPECT_EQ(war->war_left_time, 87);
  EXPECT_THAT(Texts(), Has("00:01:27"));
  EXPECT_FALSE(Shows("宣战")) << "a guild at war offers no union and no war";
  Shot("guild_list");
}

TEST_F(GuildWindow, TheListFiltersByPlainText) {
  JoinFirstGuild();
  ViewDef("Guild#GuildView#GuildList").Open();
  Wait(2);
  Push(SCCurServerGuildList{.cur_page = 1,
                            .total_pages = 1,
                            .list = {{.guild_id = 1, .guild_name = "青龙会"},
                                     {.guild_id = 8, .guild_name = "a.[b]"},
                                     {.guild_id = 9, .guild_name = "axb"}}});
  Wait(0.5);
  EXPECT_TRUE(Shows("axb"));
  Retype("ph_edit", ".[");
  Tap("btn_find");
  Wait(0.5);
  EXPECT_TRUE(Shows("a.[b]"));
  EXPECT_FALSE(Shows("axb"));
  EXPECT_TRUE(GuildNameMatches("anything", ""));
}

TEST_F(GuildWindow, MembersShowNamesAsTextAndTheMenuFollowsThePost) {
  JoinFirstGuild();
  const double now = TimeCtrl::GetServerTime();
  Push(SCGuildMemberList{
      .list = {{.role_id = role().id, .obj_id = 1, .name = role().name, .is_online = 1},
               {.role_id = 50, .obj_id = 2, .name = "红{color;ff0000;字}", .position = 1, .is_online = 1},
               {.role_id = 51,
                .obj_id = 3,
                .name = "久别",
                .position = 6,
                .login_time = static_cast<int64_t>(now) - 10 * 86400}}});
  ViewDef("Guild#GuildView#GuildMember").Open();
  Wait(2);
  EXPECT_THAT(Texts(), Has("红{color;ff0000;字}"));
  EXPECT_THAT(Texts(), Has("离线7天"));
  EXPECT_THAT(Texts(), Has("在线 召唤")) << "another member's state, all in green";
  Shot("guild_members");

  const GuildMemberRecord& hall = GuildData::Instance().GetGuildMemberList()[1];
  EXPECT_EQ(GuildMemberStateText({.role_id = 60, .login_time = static_cast<int64_t>(now) - 1800}, now),
            Language::Guild::MinOffLineTime);
  EXPECT_EQ(GuildMemberMenu(hall).size(), 5u) << "a plain member";
  role().Set(OBJ_ATTR::ACTOR_SOCIAL_MASK, 1 << 5);
  Wait(0.5);
  EXPECT_EQ(GuildMemberMenu(hall).size(), 7u);
  EXPECT_EQ(GuildMemberMenu({.role_id = 51, .position = 6}).size(), 6u) << "no posts for the leader";

  // The summons and the expulsion ask with the name as it stands.
  Tap("ph_member_list/item_1/rich_state");
  EXPECT_THAT(Texts(), Has("召唤红{color;ff0000;字}"));
  Tap("取消");
  Tap("ph_member_list/item_1/layout_name_touch");
  Tap("逐出行会");
  EXPECT_THAT(Texts(), Has("确定要将红{color;ff0000;字}逐出行会吗？"));
  Tap("取消");
}

// The invitation page searches by the name typed, and invites a found player by name.
TEST_F(GuildWindow, TheInvitationPageSearchesByNameAndInvitesWhomItFound) {
  JoinFirstGuild();
  const auto searched = Heard<CSSearchGuildQualifiedPlayer>();
  const auto invited = Heard<CSInviteJoinGuildReq>();
  ViewDef("Guild#GuildView#GuildAddMember").Open();
  Wait(1);
  Tap("btn_search_member");
  Wait(0.5);
  EXPECT_TRUE(searched->empty()) << "an empty box sends nothing";
  Retype("ph_search_role_name", "小白");
  Tap("btn_search_member");
  Wait(0.5);
  ASSERT_EQ(searched->size(), 1u);
  EXPECT_EQ(searched->front().player_name, "小白");
  Push(SCQualifiedInvitePlayer{.player_list = {{.role_name = "寻{color;ff0000;人}", .level = 30, .prof = 1}}});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("寻{color;ff0000;人}"));
  EXPECT_TRUE(Find("ph_search_list/item_1/btn_add"));
  EXPECT_FALSE(Find("ph_search_list/item_2/btn_add")) << "an empty row has no invite button";
  Tap("ph_search_list/item_1/btn_add");
  Wait(0.5);
  ASSERT_EQ(invited->size(), 1u);
  EXPECT_EQ(invited->front().role_name, "寻{color;ff0000;人}");
  EXPECT_EQ(invited->front().obj_id, 0u);
}

TEST_F(GuildWindow, ApplicationsAreListedByLevelAndAnsweredInThatOrder) {
  JoinFirstGuild();
  const auto audits = Heard<CSGuildAuditingResult>();
  Push(SCJoinGuildReqList{.join_req_list = {{.obj_id = 1, .role_id = 60, .role_name = "甲", .level = 60},
                                            {.obj_id = 2, .role_id = 45, .role_name = "乙", .level = 45},
                                            {.obj_id = 3, .role_id = 52, .role_name = "丙", .level = 52}}});
  ViewDef("Guild#GuildView#GuildJoinReqList").Open();
  Wait(2);
  // The row's menu acts on the applicant's role, whose id is not its object id.
  const auto browsed = Heard<CSOutlineRoleEquipListReq>();
  Tap("ph_join_req_list/item_1/layout_name_touch");
  Tap("查看信息");
  Wait(0.5);
  ASSERT_EQ(browsed->size(), 1u);
  EXPECT_EQ(browsed->front().role_id, 45u);
  Tap("btn_examine_one_key_add");
  Wait(1);
  std::vector<uint32_t> order;
  for (const CSGuildAuditingResult& a : *audits) order.push_back(a.role_id);
  EXPECT_THAT(order, testing::ElementsAre(45u, 52u, 60u));
  Shot("guild_join_req");
}

}  // namespace
}  // namespace tavo

namespace tavo {

// The information dialog opens on the face that its page chose, in the guild that the role joined, of which the
// sandbox tells what the guild window tells.
#define GUILD_DIALOG_GALLERY(name, face)                                                            \
  GALLERY(name) {                                                                                   \
    GuildCtrl::SubmitJoinGuildReq(1);                                                               \
    ASSERT_TRUE(RunUntil([] { return !GuildData::Instance().GetGuildInfo().guild_name.empty(); })); \
    Wait(0.3);                                                                                      \
    if (auto* dialog = dynamic_cast<GuildInfoSubCommView*>(ViewDef("GuildInfoSubComm").view_obj))   \
      dialog->SetViewIndex(face);                                                                   \
    ViewDef("GuildInfoSubComm").Open();                                                             \
  }
GUILD_DIALOG_GALLERY(GuildImpeach, GuildInfoSubCommView::kImpeach)
GUILD_DIALOG_GALLERY(GuildDonate, GuildInfoSubCommView::kDonate)
GUILD_DIALOG_GALLERY(GuildHalo, GuildInfoSubCommView::kHalo)

}  // namespace tavo
