#include "base/clock.h"
#include "config/activity_rows_cfg.h"
#include "config/wang_cheng_zheng_ba_cfg.h"
#include "engine/widgets/x_text.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/scene/role_display.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "protocolcommon/protocol/protocol_222_siege.h"
#include "protocolcommon/protocol/protocol_7_browse.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{VdlAward, ActivityRows, wang_cheng_zheng_ba_cfg};

using enum SOCIAL_MASK_DEF;

constexpr int64_t kDay = 24 * 3600;

// The sample siege: Tuesday, Thursday and Saturday, 20:00 to 21:00; the special ones on open day 3 and merge day 2.
class Siege : public PlayingTest {
 protected:
  static WangChengZhengBaData& Data() { return WangChengZhengBaData::Instance(); }

  // 1 Monday ... 7 Sunday.
  void At(int weekday, const std::string& time, int open_day = 10, int combined_day = 0) {
    Gm("@weekday " + std::to_string(weekday));
    Gm("@time " + time);
    Gm("@openday " + std::to_string(open_day));
    Gm("@combinedday " + std::to_string(combined_day));
    Wait(0.5);
  }

  // Whole days from today to the next siege's date.
  static std::optional<int64_t> DaysAhead(bool check) {
    const auto next = WangChengZhengBaData::GetNextOpenTimeDate(check);
    if (!next) return std::nullopt;
    const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
    return (DayStart(next->second) - DayStart(now) + kDay / 2) / kDay;
  }

  static SCVdlBaseMsg Holders(std::vector<VdlPostHolder> holders, std::string guild = "青龙会") {
    return {.guild_name = std::move(guild), .guild_main_mb_list = std::move(holders), .winning_count = 3};
  }

  std::string TextOf(std::string_view target) const {
    const auto text = std::dynamic_pointer_cast<XText>(Find(target));
    return text ? text->getString() : "";
  }

  static BrowseRoleVo Look(std::string name, std::string guild = "青龙会") {
    return {.name = std::move(name), .guild_name = std::move(guild), .show_type = OUT_LINE_SHOW_TYPE::GONG_CHENG};
  }
};

TEST_F(Siege, TheNextDateFollowsTheWeekdaysAndTheSpecialDays) {
  struct Case {
    int weekday;
    const char* time;
    int open_day;
    int combined_day;
    int64_t ahead;  // with the check flag off
    const char* why;
  };
  const Case cases[] = {
      {2, "12:00", 10, 0, 0, "a listed weekday is the date"},
      {2, "22:00", 10, 0, 0, "all that day, after the end too"},
      {3, "12:00", 10, 0, 1, "Wednesday waits for Thursday"},
      {7, "12:00", 10, 0, 2, "Sunday waits for Tuesday"},
      {6, "12:00", 10, 0, 0, "Saturday is listed"},
      {1, "12:00", 1, 0, 2, "the special siege on open day 3"},
      {1, "12:00", 3, 0, 0, "the special siege is today"},
      {1, "21:30", 3, 0, 3, "over today: the weekly date, with tomorrow passed over"},
      {2, "12:00", 4, 0, 2, "the listed day right after the special one is passed over"},
      {1, "12:00", 1, 1, 1, "the merge siege wins over the opening one"},
  };
  for (const Case& c : cases) {
    At(c.weekday, c.time, c.open_day, c.combined_day);
    EXPECT_EQ(DaysAhead(false), c.ahead) << c.why;
  }
  // With the check flag the special day that is over stays the date, and is over.
  At(1, "21:30", 3);
  EXPECT_EQ(DaysAhead(true), 0);
  EXPECT_EQ(WangChengZhengBaData::GetIsNowGCOpen(false).second, true);
  EXPECT_TRUE(WangChengZhengBaData::GetIsTodayGC());
}

TEST_F(Siege, TheSiegeIsOnFromItsStartOrTenMinutesEarlier) {
  struct Case {
    const char* time;
    bool early_on, on, over;
  };
  const Case cases[] = {
      {"19:49", false, false, false}, {"19:50", true, false, false}, {"20:00", true, true, false},
      {"20:59", true, true, false},   {"21:00", false, false, true}, {"23:30", false, false, true},
  };
  for (const Case& c : cases) {
    At(4, c.time);
    EXPECT_EQ(WangChengZhengBaData::GetIsNowGCOpen(true).first, c.early_on) << c.time;
    const auto [on, over] = WangChengZhengBaData::GetIsNowGCOpen(false);
    EXPECT_EQ(on, c.on) << c.time;
    EXPECT_EQ(over, c.over) << c.time;
  }
  EXPECT_TRUE(WangChengZhengBaData::GetIsTodayGC());
  At(5, "20:30");
  EXPECT_FALSE(WangChengZhengBaData::GetIsTodayGC());
  EXPECT_EQ(WangChengZhengBaData::GetIsNowGCOpen(false).first, false);
  const std::string text = WangChengZhengBaData::GetNextOpenTimeDateStr().value_or("");
  EXPECT_THAT(text, testing::HasSubstr("周六 20:00-21:00")) << "Friday waits for Saturday";
}

// The server fights the siege on the days that its calendar shows, and the castle's wins are the sieges held: a server
// that opened on a Tuesday waits for the special siege of day 3, a Thursday, so on day 2 no guild holds the castle.
TEST_F(Siege, TheWarFollowsTheCalendarAndTheCastlesWinsAreTheSiegesItHeld) {
  const auto server_war = [this] {
    WangChengZhengBaCtrl::SendGetVdlState();
    Wait(0.3);
    return Data().GetWarState().value_or(-1);
  };
  // Days 1 to 8 at 20:30, the server's war state against the calendar's.
  std::vector<int> war_days;
  for (int day = 1; day <= 8; ++day) {
    At((day % 7) + 1, "20:30", day);  // day 1 a Tuesday
    const bool on = WangChengZhengBaData::GetIsNowGCOpen(false).first.value_or(false);
    EXPECT_EQ(server_war(), on ? 1 : 0) << "day " << day;
    if (on) war_days.push_back(day);
  }
  EXPECT_THAT(war_days, testing::ElementsAre(3, 5, 8)) << "the special Thursday, then Saturday and Tuesday";

  // Again a server in its second day, a Wednesday: the sieges held so far.
  int held = 0;
  for (int day = 1; day <= 2; ++day) {
    At((day % 7) + 1, "21:30", day);
    if (WangChengZhengBaData::GetIsTodayGC() && WangChengZhengBaData::GetIsNowGCOpen(false).second == true) ++held;
  }
  ASSERT_EQ(held, 0);
  At(3, "12:00", 2);
  ViewDef("WangChengZhengBa").Open();
  Wait(1.5);
  EXPECT_EQ(TextOf("lbl_win_counts"), std::to_string(held));
  EXPECT_EQ(TextOf("lbl_guild_name"), "未占领");
  EXPECT_EQ(TextOf("layout_display_role_1/lbl_role_name"), "虚位以待");
  EXPECT_THAT(TextOf("lbl_opening_time"), testing::HasSubstr("周四 20:00-21:00")) << "the special siege of day 3";
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::WangChengZBReward), 0) << "no siege, no reward";
}

TEST_F(Siege, LooksFollowTheHoldersOfTheirPosts) {
  At(3, "12:00");
  Push(Holders({{.post = 6, .role_name = "s1.甲", .role_id = 7}, {.post = 5, .role_name = "s1.乙", .role_id = 8}}));
  Push(SCOutlineRoleEquipList{.vo = Look("s1.甲"), .index_list = {1, 1}});
  Push(SCOutlineRoleEquipList{.vo = Look("s1.乙", "紫云阁"), .index_list = {1, 1}});
  ASSERT_NE(Data().GetVdlRoleVo(GUILD_LEADER), nullptr);
  EXPECT_EQ(Data().GetVdlRoleVo(GUILD_LEADER)->name, "s1.甲");
  EXPECT_EQ(Data().GetVdlRoleVo(GUILD_ASSIST_LEADER), nullptr) << "a record of another guild matches no holder";
  EXPECT_EQ(WangChengZhengBaData::GetLeaderNames(), (std::pair<std::string, std::string>("s1.甲", "青龙会")));

  // The leader's post passes to another: the former leader's look goes with it.
  Push(Holders({{.post = 6, .role_name = "s1.丙", .role_id = 9}}));
  EXPECT_EQ(Data().GetVdlRoleVo(GUILD_LEADER), nullptr);
  EXPECT_EQ(WangChengZhengBaData::GetLeaderNames().first, "虚位以待");
  Push(SCOutlineRoleEquipList{.vo = Look("s1.丙"), .index_list = {1, 1}});
  ASSERT_NE(Data().GetVdlRoleVo(GUILD_LEADER), nullptr);

  // While the siege is fought the holders are unknown, and the looks of the last ones stay.
  At(4, "19:55");
  TestNet net;
  Push(Holders({{.post = 6, .role_name = "s1.丁", .role_id = 10}}));
  EXPECT_TRUE(Data().GetVdlBaseMsg().guild_main_mb_list.empty());
  EXPECT_TRUE(net.Take<CSOutlineRoleEquipListReq>().empty()) << "no holder, no look to ask for";
  ASSERT_NE(Data().GetVdlRoleVo(GUILD_LEADER), nullptr);
  EXPECT_EQ(Data().GetVdlRoleVo(GUILD_LEADER)->name, "s1.丙");

  // A holder who left the guild takes his look with him.
  At(5, "12:00");
  Push(Holders({}));
  EXPECT_EQ(Data().GetVdlRoleVo(GUILD_LEADER), nullptr);
}

TEST_F(Siege, TheGloryPageShowsTheHoldersThatTheBrowseAnswers) {
  At(3, "12:00");
  Gm("@siege");
  Gm("@siegewins 0");
  ViewDef("WangChengZhengBa").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("未占领"));
  EXPECT_EQ(TextOf("layout_display_role_1/lbl_role_name"), "虚位以待");
  EXPECT_TRUE(Shows("下次攻城：06月12日 周四 20:00-21:00"));
  EXPECT_FALSE(Enabled("btn_goto_vardel1")) << "no war state yet";

  // The scripted 青龙会 holds the castle, led by s1.青锋; s1.小白 becomes the assistant. Their looks come through the
  // browse.
  Gm("@bots");
  Gm("@siege 青龙会");
  Gm("@siegepost s1.小白 5");
  Wait(0.5);
  EXPECT_TRUE(Shows("青龙会"));
  EXPECT_EQ(TextOf("layout_display_role_1/lbl_role_name"), "s1.青锋");
  EXPECT_EQ(TextOf("layout_display_role_2/lbl_role_name"), "s1.小白");
  EXPECT_EQ(TextOf("layout_display_role_3/lbl_role_name"), "虚位以待");
  Shot("siege_glory");

  for (const auto& [state, enabled] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {0, false}}) {
    Push(SCVdlWarState{.state = state});
    EXPECT_EQ(Enabled("btn_goto_vardel1"), enabled) << state;
  }
  Push(SCVdlWarState{});
  EXPECT_EQ(Data().GetWarState(), 0) << "a message without a state is ignored";
}

TEST_F(Siege, NamesAreRecolouredInTheSiegeScenesWhileTheWarIsOn) {
  Push(SCVdlWarState{.state = 2});
  EXPECT_FALSE(WangChengZhengBaData::GetIsChangeNameColor());
  Push(SCVdlWarState{.state = 1});
  EXPECT_FALSE(WangChengZhengBaData::GetIsChangeNameColor()) << "outside scenes 4 and 5";
}

TEST_F(Siege, TheRewardIndexAndReminderFollowThePostAndTheMark) {
  Gm("@level 80");
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::WangChengZBReward), 0);
  Push(SCVDLRewardMsg{.can_get_mark = 1});
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::WangChengZBReward), 1);

  Gm("@siege 青龙会");
  Wait(0.3);
  EXPECT_EQ(Data().GetRewardIndex(), 5) << "the castle is another guild's";
  Gm("@siege");  // no guild holds the castle, and the role has none either
  for (const auto& [post, index] : std::vector<std::pair<int, int>>{{0, 4}, {3, 3}, {5, 2}, {6, 1}}) {
    Gm("@siegepost s1.云游 " + std::to_string(post));
    Wait(0.3);
    EXPECT_EQ(Data().GetRewardIndex(), index) << post;
  }
}

// The pages that name the leader follow the look that arrives after they show.
TEST_F(Siege, ThePagesBesideTheGloryNameTheLeaderOnceItsLookArrives) {
  for (const char* page : {"WangChengZhengBa#Worship", "WangChengZhengBa#SiegeRule", "WangChengZhengBa#SiegeRewards"}) {
    Gm("@siege");
    ViewDef(page).Open();
    Wait(1.5);
    EXPECT_EQ(TextOf("lbl_role_name_txt"), "虚位以待") << page;
    Gm("@bots");
    Gm("@siege 青龙会");
    Wait(0.5);
    EXPECT_EQ(TextOf("lbl_role_name_txt"), "s1.青锋") << page;
    EXPECT_EQ(TextOf("lbl_guild_name_txt"), "青龙会") << page;
    ViewDef("WangChengZhengBa").Close();
    Wait(0.3);
  }
}

TEST_F(Siege, TheRewardsPageShowsFourRowsAndNoClaim) {
  ViewDef("WangChengZhengBa#SiegeRewards").Open();
  Wait(1.5);
  EXPECT_FALSE(Visible("btn_receive_award"));
  EXPECT_EQ(FindAll("ph_award_item").size(), 4u) << "rows 1, 2, 4 and 5 of six";
  Shot("siege_rewards");
  ViewDef("WangChengZhengBa#SiegeRule").Open();
  Wait(1);
  EXPECT_TRUE(Shows("攻城规则"));
  Shot("siege_rule");
}

// The sign-up page: the guild list's signed-up guilds in its order, padded to eight rows, and the sign-up that the
// guild's leader makes; none are listed while the next siege is a special one.
TEST_F(Siege, TheSignUpPageListsTheSignedUpGuildsAndTheLeaderSignsUp) {
  At(1, "10:00");
  Gm("@bots");
  Gm("@siege 青龙会");  // by day 10 sieges have been fought
  ViewDef("WangChengZhengBaApply").Open();
  Wait(1.5);
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_rank"), "1");
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_name"), "青龙会");
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_level"), "3级");
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_member").find('/') != std::string::npos, true)
      << TextOf("ph_list/item_1/lbl_member");
  EXPECT_EQ(TextOf("ph_list/item_2/lbl_name"), "") << "紫云阁 is not signed up";
  EXPECT_TRUE(Find("ph_list/item_8")) << "padded to eight rows";
  EXPECT_FALSE(Find("ph_list/item_9"));
  EXPECT_EQ(TextOf("lbl_my_guild"), "暂无行会");
  EXPECT_EQ(TextOf("lbl_leader_name"), "s1.青锋");
  EXPECT_FALSE(Enabled("btn_apply")) << "no guild, no sign-up";
  EXPECT_FALSE(Visible("lbl_empty_tip"));
  Shot("siege_apply");

  Gm("@level 50");
  Gm("@charge 1000");
  Wait(0.5);
  GuildCtrl::CreateGuild(1, "凌云殿");
  ASSERT_TRUE(RunUntil([] { return GuildData::GetGuildName() == "凌云殿"; }, 3));
  ASSERT_TRUE(RunUntil([&] { return Enabled("btn_apply"); }, 3)) << "the leader may sign up";
  EXPECT_EQ(TextOf("lbl_my_guild"), "凌云殿");
  TestNet net;
  Tap("btn_apply");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSApplyGongCheng>().size(), 1u);
  EXPECT_TRUE(Data().IsSignedUp());
  const std::vector<std::string> listed = {TextOf("ph_list/item_1/lbl_name"), TextOf("ph_list/item_2/lbl_name")};
  EXPECT_TRUE(std::ranges::count(listed, "凌云殿") == 1) << listed[0] << " " << listed[1];

  // Day 2 after the opening: the next siege is the special one of day 3, without sign-ups.
  ViewDef("WangChengZhengBaApply").Close();
  At(1, "10:00", 2);
  ViewDef("WangChengZhengBaApply").Open();
  Wait(1.5);
  EXPECT_TRUE(WangChengZhengBaData::IsNextSpecial());
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_name"), "");
  EXPECT_TRUE(Visible("lbl_empty_tip")) << "the empty list says why";
  EXPECT_EQ(TextOf("lbl_empty_tip"), "下次为特别攻城战，无需报名");
  Shot("siege_apply_special");
  // The page that says so offers no sign-up, and the server answers one made all the same with the list's words.
  EXPECT_FALSE(Enabled("btn_apply"));
  EXPECT_EQ(std::ranges::count(Texts(), "下次为特别攻城战，无需报名"), 1);
  WangChengZhengBaCtrl::SendApplyGongCheng();
  Wait(0.5);
  EXPECT_EQ(net.Take<CSApplyGongCheng>().size(), 1u);
  EXPECT_EQ(std::ranges::count(Texts(), "下次为特别攻城战，无需报名"), 2) << "the list's tip, and the server's answer";
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_name"), "");
}

// The player reaches the sign-up from the glory page, and comes back to it.
TEST_F(Siege, TheGloryPageOpensTheSignUp) {
  At(1, "10:00");
  ViewDef("WangChengZhengBa").Open();
  Wait(1);
  ASSERT_TRUE(Visible("btn_sign_up"));
  Tap("btn_sign_up");
  Wait(1);
  ASSERT_TRUE(ViewDef("WangChengZhengBaApply").IsOpen());
  EXPECT_EQ(TextOf("ph_list/item_1/lbl_name"), "青龙会");
  ViewDef("WangChengZhengBaApply").Close();
  Wait(0.5);
  EXPECT_TRUE(ViewDef("WangChengZhengBa#EmpireGlory").IsOpen());
  EXPECT_TRUE(Visible("btn_sign_up"));
}

}  // namespace

// On the gallery's day the next siege is the special one of day 3, for which no guild signs up.
GALLERY(WangChengZhengBaApply) { ViewDef("WangChengZhengBaApply").Open(); }

}  // namespace tavo
