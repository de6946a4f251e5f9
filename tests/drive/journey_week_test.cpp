// The first three days of a game week of one role, through the driver: the main task chain by taps on the tracker
// until the growth tracks open, a step on each track that the role window and the HUD offer, a guild and a team with
// the town's players, chat and mail. Each day starts where the last one left the role; GM lines only give time, level,
// money and what hours of hunting would bring.
#include "config/gem_appraisal_cfg.h"
#include "engine/widgets/x_edit_box.h"
#include "game/bag/bag_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guild/guild_data.h"
#include "game/lunhui/lunhui_data.h"
#include "game/qianghua/qianghua_data.h"
#include "game/role/role_data.h"
#include "game/stone/stone_data.h"
#include "game/task/task_data.h"
#include "game/team/team_data.h"
#include "game/wing/wing_data.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/sandbox.h"
#include "tests/drive/journey.h"

namespace tavo {
namespace {

constexpr char kAccount[] = "weekly";
constexpr int kStrengthStone = 4101;  // 强化石
constexpr int kFeather = 3477;        // 神羽
constexpr int kLevelPill = 6210;
constexpr int kSmallSpeaker = 26908;

class JourneyWeek : public JourneyTest {
 protected:
  sandbox::Role& role() { return *sandbox::GetAccount(sandbox().game(), kAccount).roles.at(0); }
  int64_t Held(int item_id) { return sandbox::CountItem(role(), item_id); }

  // A button of the HUD, and the window that it opens.
  void OpenFromHud(const std::string& button, const std::string& view) {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
    Tap("MainUi/" + button);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(view).IsOpen(); }, 3)) << view;
    Wait(1);
  }

  // A button of the HUD's right menu, which stays open once opened.
  void OpenFromMenu(const std::string& button, const std::string& view) {
    CloseAll();
    if (!Find("MainUi/" + button)) {
      Tap("img_menu");
      Wait(0.5);
    }
    OpenFromHud(button, view);
  }

  static std::string ChatInputText() {
    const XEditBox* edit = ChatCtrl::GetView() ? ChatCtrl::GetView()->GetInputEdit() : nullptr;
    return edit ? edit->getText() : "";
  }

  void CloseAll() {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
};

TEST_F(JourneyWeek, DayOneTheChainOpensTheGrowthTracksAndEachTakesAStep) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login(kAccount));
  Gm("@weekday 1");
  Gm("@time 09:00");
  EXPECT_EQ(DescribeRole()["level"], Value(1));

  const auto new_function = [this] {
    // The level task opened the fight: the guide leads to the skill window's bar, and its first tab lists the skills.
    Tap(Vec2(690, 300));
    ASSERT_TRUE(RunUntil([] { return ViewDef("Skill#SelectSkill").IsOpen(); }, 5));
    Wait(1);
    Tap("tab_SkillShow");
    ASSERT_TRUE(RunUntil([this] { return Find("btn_rexue_skill_upgrade") != nullptr; }, 5));
    Wait(1);
    Shot("week_day1_skill");
    // The thrust that the hunts trained: the rest of its proficiency is what more casting would bring.
    Tap("ph_skill_list/item_3");
    Wait(0.3);
    EXPECT_TRUE(Shows("破甲刺    Lv.1"));
    Gm("@skillexp 3 40");
    ASSERT_TRUE(RunUntil([this] { return Enabled("btn_rexue_skill_upgrade"); }, 3));
    Tap("btn_rexue_skill_upgrade");
    EXPECT_TRUE(RunUntil([this] { return Shows("破甲刺 Lv.2"); }, 3));
    CloseAll();
  };
  EXPECT_THAT(PlayTheChain(new_function, "再度历练"),
              testing::ElementsAre("初入龙城", "拜见猎人", "清剿泥浆怪", "野猪之患", "回报村长", "收集蝠翼", "历练成长",
                                   "探查落霞谷", "凯旋", "毒蛛之患", "再度历练"));
  EXPECT_GE(role().Get(OBJ_ATTR::CREATURE_LEVEL), 15);

  // Strengthening: a stone from the hunt raises the weapon's slot.
  Gm("@additem " + std::to_string(kStrengthStone) + " 1");
  OpenFromHud("Equipment#StrengthMain", "Equipment#StrengthMain#Strength");
  const int strength = QianghuaData::GetStrengthLevel(0);
  Tap("btn_qianghua");
  ASSERT_TRUE(RunUntil([&] { return QianghuaData::GetStrengthLevel(0) == strength + 1; }, 3));
  EXPECT_EQ(Held(kStrengthStone), 0);
  EXPECT_TRUE(Shows("+" + std::to_string(strength + 1)));
  Wait(2);
  Shot("week_day1_strengthen");

  // Stones: a gem goes into the weapon by the one-key inlay of the stone page.
  const int gem = kFirstStoneId;
  Gm("@additem " + std::to_string(gem) + " 1");
  Tap("tab_StoneMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StoneMain#Stone").IsOpen(); }, 3));
  Wait(1);
  Tap("btn_all_put_in");
  ASSERT_TRUE(RunUntil([] { return StoneData::Instance().GetHoleStone(1, 1) > 0; }, 3));
  EXPECT_EQ(Held(gem), 0);
  Wait(2);
  Shot("week_day1_stone");

  // The wing: the door of a new role's wing opens on activation, and then feathers raise it a star.
  OpenFromHud("Wing#WingChild", "Wing#WingChild");
  ASSERT_TRUE(Visible("door_modal"));
  Tap("door_modal/act_btn");
  ASSERT_TRUE(RunUntil([] { return WingData::GetWingLevel() == 1; }, 3));
  EXPECT_TRUE(RunUntil([this] { return !Visible("door_modal"); }, 3)) << "the door opens";
  Gm("@additem " + std::to_string(kFeather) + " 10");
  Tap("btn_1");
  ASSERT_TRUE(RunUntil([] { return WingData::GetWingLevel() == 2; }, 3));
  EXPECT_LT(Held(kFeather), 10);
  Wait(2);  // the fight power's rise
  Shot("week_day1_wing");

  // The role's level: a pill on the level page.
  const int level = DescribeRole()["level"].AsInt();
  Gm("@additem " + std::to_string(kLevelPill) + " 1");
  OpenFromHud("Role", "Role");
  Tap("等级");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role#Level").IsOpen(); }, 3));
  Wait(1);
  Tap("btn_1");
  ASSERT_TRUE(RunUntil([&] { return DescribeRole()["level"].AsInt() == level + 1; }, 3));
  EXPECT_EQ(role().Get(OBJ_ATTR::CREATURE_LEVEL), level + 1);
  Shot("week_day1_level");

  // The circle: at the top level the role trades experience and coins for cultivation on the circle page's quick
  // panel, twice, and that pays for the first circle.
  Gm("@level 80");
  Gm("@addexp 20000000");
  Gm("@addmoney 0 50000");  // bound coins
  Tap("转生");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role#ZhuanSheng").IsOpen(); }, 3));
  Wait(1);
  Tap("获取转生修为");
  ASSERT_TRUE(RunUntil([this] { return Shows("今日还可兑换3次"); }, 3));
  Tap("兑  换");
  Tap("兑  换");
  EXPECT_TRUE(RunUntil([this] { return Shows("今日还可兑换1次"); }, 3));
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_CIRCLE_SOUL), 10000);
  Tap("返回查看属性");
  Wait(0.5);
  Tap("btn_1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance().GetCircle() == 1; }, 3));
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_CIRCLE), 1);
  Wait(2);
  Shot("week_day1_circle");

  // The cycle page: experience traded for karma on its quick panel pays its first step.
  Gm("@addexp 2000000");
  Gm("@addmoney 0 50000");
  Tap("tab_LunHui");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Role#LunHui").IsOpen(); }, 3));
  Wait(1);
  const int cycle = LunHuiData::Instance().GetLunLevel();
  Tap("获取轮回业力");
  ASSERT_TRUE(RunUntil([this] { return Shows("今日还可兑换3次"); }, 3));
  Tap("兑  换");
  EXPECT_TRUE(RunUntil([this] { return Shows("今日还可兑换2次"); }, 3));
  Tap("返回查看属性");
  Wait(0.5);
  Tap("btn_1");
  ASSERT_TRUE(RunUntil([&] { return LunHuiData::Instance().GetLunLevel() == cycle + 1; }, 3));
  Wait(2);
  Shot("week_day1_cycle");
  CloseAll();
}

TEST_F(JourneyWeek, DayTwoAGuildAndATeamWithTheTownsPlayers) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login(kAccount));
  Gm("@weekday 2");
  Gm("@level 80");  // where the first day left the role
  Gm("@bots");

  // The guild window, from the HUD's menu: without a guild it lists the guilds, and the application to a guild of a
  // scripted leader joins at once, with the word that it did.
  OpenFromMenu("Guild", "Guild#GuildJoinList");
  EXPECT_TRUE(Shows("青龙会"));
  EXPECT_TRUE(Shows("紫云阁"));
  Shot("week_day2_guilds");
  Tap("item_1/btn_join_req");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Guild#GuildView#GuildInfo").IsOpen(); }, 3));
  Wait(1);
  EXPECT_EQ(GuildData::GetGuildName(), "青龙会");
  EXPECT_NE(role().Get(OBJ_ATTR::ACTOR_GUILD_ID), 0);
  EXPECT_TRUE(Shows("s1.青锋")) << "the leader";
  EXPECT_TRUE(Shows("你已成功加入行会青龙会")) << "the application says that it joined";
  Shot("week_day2_joined");

  // A donation of coins: the day's first unit.
  Gm("@addmoney 1 20000");
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
  Tap("btn_contribution");
  ASSERT_TRUE(RunUntil([this] { return Find("btn_cont") != nullptr; }, 3));
  Wait(0.5);
  Tap("btn_cont");
  ASSERT_TRUE(RunUntil([this] { return role().Get(OBJ_ATTR::ACTOR_GUILD_CON) > 0; }, 3));
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins - 10000);
  Wait(0.5);
  EXPECT_TRUE(Shows("今日已经捐献:")) << "the dialog stays with the day's count";
  Shot("week_day2_donation");
  ViewDef("GuildInfoSubComm").Close();
  Wait(0.5);

  // The members: the two scripted players and the role.
  Tap("tab_GuildMember");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Guild#GuildView#GuildMember").IsOpen(); }, 3));
  Wait(1);
  for (const std::string& name : std::vector<std::string>{"s1.青锋", "s1.小白", role().name})
    EXPECT_TRUE(Shows(name)) << name;
  Shot("week_day2_members");

  // The team: the menu of a member's row invites the leader, whom the town's players never refuse.
  Tap("item_1/layout_name_touch");
  Wait(0.5);
  Tap("邀请入队");
  ASSERT_TRUE(RunUntil([] { return TeamData::Instance().GetMemberCount() == 2; }, 3));
  OpenFromMenu("Team", "Team#MyTeam");
  EXPECT_TRUE(Shows("s1.青锋"));
  Shot("week_day2_team");
  // The leader removes and dismisses; it does not quit.
  EXPECT_FALSE(Shows("退出队伍"));
  Tap("解散队伍");
  ASSERT_TRUE(RunUntil([] { return !TeamData::Instance().HasTeam(); }, 3));
  EXPECT_TRUE(Shows("创建队伍"));

  // Another player's invitation, accepted on the invitations page; then the role leaves that team.
  Gm("@bot s1.紫烟 invite");
  Tap("tab_TeamApplyList");
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.紫烟"); }, 3));
  Tap("ph_apply_list/item_1/btn_agree");
  ASSERT_TRUE(RunUntil([] { return TeamData::Instance().GetMemberCount() == 2; }, 3));
  EXPECT_FALSE(TeamData::Instance().IsLeader());
  Tap("tab_MyTeam");
  ASSERT_TRUE(RunUntil([this] { return Shows("退出队伍"); }, 3));
  Tap("退出队伍");
  ASSERT_TRUE(RunUntil([] { return !TeamData::Instance().HasTeam(); }, 3));
  CloseAll();

  // The guild's chat: a line on its channel reaches the members and comes back.
  Tap("chat_strip");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Chat").IsOpen(); }, 3));
  Wait(0.5);
  Tap("行会");
  Wait(0.5);
  Tap("edit_input");
  Type("今晚八点行会BOSS见");
  Tap("btn_send");
  EXPECT_TRUE(RunUntil([this] { return Shows("今晚八点行会BOSS见"); }, 3));
  Shot("week_day2_guild_chat");
  CloseAll();
}

TEST_F(JourneyWeek, DayThreeChatWithTheTownAndAGiftByMail) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login(kAccount));
  Gm("@weekday 3");
  Gm("@level 80");
  Gm("@bots");

  // The world: a scripted player's line, and the role's own.
  Gm("@bot s1.青锋 say 龙城今晚有人组队吗");
  Tap("chat_strip");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Chat").IsOpen(); }, 3));
  Wait(0.5);
  Tap("世界");
  ASSERT_TRUE(RunUntil([this] { return Shows("龙城今晚有人组队吗"); }, 3));
  Tap("edit_input");
  Type("我来一个");
  Tap("btn_send");
  EXPECT_TRUE(RunUntil([this] { return Shows("我来一个"); }, 3));
  Shot("week_day3_world");

  // A private line from another player, answered with a link to an item of the bag.
  Gm("@bot s1.紫烟 whisper 你有多余的药吗");
  Tap("私聊");
  ASSERT_TRUE(RunUntil([this] { return Shows("你有多余的药吗"); }, 3));
  // The recent contact's menu, and its private line.
  Tap("s1.紫烟");
  ASSERT_TRUE(RunUntil([this] { return Find("ph_btn_list/item_3") != nullptr; }, 3));
  EXPECT_TRUE(Shows("加为好友"));
  Tap("ph_btn_list/item_3/btn_menu_item");
  Wait(0.5);
  Tap("表情物品");
  ASSERT_TRUE(RunUntil([this] { return Find("layout_chat_add/item_1") != nullptr; }, 3));
  Tap("layout_chat_add/item_1");
  ASSERT_TRUE(RunUntil([this] { return Shows("展示"); }, 3)) << "the item's tip";
  Tap("展示");
  Wait(0.3);
  const std::string typed = ChatInputText();
  EXPECT_THAT(typed, testing::StartsWith("[")) << "the link stands in the input as the item's name";
  // The panel stays for more; a tap beside it closes it.
  Tap(Vec2(300, 400));
  ASSERT_TRUE(CanTap(*Find("btn_send")));
  Tap("btn_send");
  const std::string name = typed.substr(1, typed.find(']') - 1);
  EXPECT_TRUE(RunUntil([&] { return Shows("您对") && Shows(name); }, 3));
  Shot("week_day3_private");
  CloseAll();

  // The mail box: a new role's gift, whose attachments are taken once.
  OpenFromMenu("Society", "Society#Friend");
  Tap("tab_Mail");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society#Mail").IsOpen(); }, 3));
  Wait(1);
  EXPECT_TRUE(Shows("新手礼包"));
  const int64_t pills = Held(kLevelPill), speakers = Held(kSmallSpeaker);
  Tap("新手礼包");
  Wait(0.5);
  EXPECT_TRUE(Shows("请尽快领取"));
  Tap("btn_tiqu");
  ASSERT_TRUE(RunUntil([&] { return Held(kLevelPill) == pills + 2; }, 3));
  EXPECT_EQ(Held(kSmallSpeaker), speakers + 3);
  Shot("week_day3_mail");
  Tap("btn_tiqu");
  Wait(1);
  EXPECT_EQ(Held(kLevelPill), pills + 2) << "taken once";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kLevelPill), pills + 2) << "the bag as the player sees it";

  // Back the next day: the gift waits no more.
  ASSERT_TRUE(Relaunch());
  ASSERT_TRUE(Login(kAccount));
  OpenFromMenu("Society", "Society#Friend");
  Tap("tab_Mail");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society#Mail").IsOpen(); }, 3));
  Wait(1);
  Tap("新手礼包");
  Wait(0.5);
  Tap("btn_tiqu");
  Wait(1);
  EXPECT_EQ(Held(kLevelPill), pills + 2);
  EXPECT_EQ(Held(kSmallSpeaker), speakers + 3);
}

}  // namespace
}  // namespace tavo
