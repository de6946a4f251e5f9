// The guild's texts.
#pragma once

#include <array>

namespace tavo::Language::Guild {

inline constexpr char ExpelMemberAlert[] = "确定要将{color;1eff00;%s}逐出行会吗？";
// The names of the posts, by their code (SOCIAL_MASK_DEF), as the role menu's appointments name them.
inline constexpr const char* PositionName[] = {"成员",     "青龙堂主", "白虎堂主", "朱雀堂主",
                                               "玄武堂主", "副会长",   "会长"};
// The relations of another guild, by GUILD_RELATIONSHIP.
inline constexpr const char* Relationship[] = {"无", "联盟", "敌对"};
// Nothing to show: the notice of a guild that has none, the attributes of a crest at level 0.
inline constexpr char Nothing[] = "暂无";
// The own place of a role that is not in a boss ranking, as the ranking window words it.
inline constexpr char NotRanked[] = "未上榜";

// The answers that wait: members, guild, inviter; members, guild, leader; summoner, why, scene, place.
inline constexpr char InviteAlert[] =
    "{color;1eff00;%s}人的行会{color;ffd700;%s}的{color;1eff00;%s}邀请你加入行会，是否同意？";
inline constexpr char LeagueAlert[] =
    "{color;1eff00;%s}人的行会{color;ffd700;%s}的会长{color;1eff00;%s}请求与本行会结盟，是否同意？";
inline constexpr std::array LeagueAlertBtn{"同意结盟", "拒绝"};
inline constexpr char CallAlert[] = "{color;1eff00;%s}%s，前往{color;ffd700;%s}（%s），是否前往？";
// Why a summons came, by its call type.
inline constexpr std::array CallObject{"召集你", "召集你集合", "召集你参加行会活动"};

// The information page and its dialog.
inline constexpr char InputGuildAffiche[] = "会长和副会长可在此发布行会公告";
inline constexpr char ImpeachTitle[] = "弹劾会长";
inline constexpr char DonateTitle[] = "行会捐献";
inline constexpr char HaloTitle[] = "行会光环";
inline constexpr char LeaderOnline[] = "会长在线中...";
inline constexpr char LeaderOffline[] = "会长离线：{color;%s;%s}";
inline constexpr char ImpeachCost[] = "弹劾消耗：{itemImageTip;%s;%s;%s;%s;%s}  {color;%s;%s}";
inline constexpr char DonatedToday[] = "今日已经捐献:{itemImageTip;%s;%s;%s;%s;%s}{color;1eff00;%s}";
inline constexpr char DonateLeft[] = "今日还能捐献:{itemImageTip;%s;%s;%s;%s;%s}{color;1eff00;%s}";
inline constexpr char DonateCost[] = "本次捐献消耗: {itemImageTip;%s;%s;%s;%s;%s}  {color;1eff00;%s}";
inline constexpr char CoinShort[] = "金币不足";
inline constexpr char HaloLevel[] = "行会等级：";
inline constexpr char HaloMembers[] = "行会人数上限：";
inline constexpr char HaloDepot[] = "行会仓库容量：";
inline constexpr char HaloExp[] = "升级需要的经验：";
inline constexpr char LevelValue[] = "%s级";
inline constexpr char MemberValue[] = "%s人";
inline constexpr char DepotValue[] = "%s格子";
inline constexpr char GuildImpeContent[] =
    "会长连续离线超过3天后，行会成员可以花费金币弹劾会长，弹劾成功后由贡献最高的成员接任会长。";

// The members page.
inline constexpr char DelGuild[] = "解散行会";
inline constexpr char LeaveGuild[] = "退出行会";
inline constexpr char DelGuildAlert[] = "解散后行会将不复存在，确定要解散行会吗？";
inline constexpr char LeaveGuildAlert[] = "退出行会后{color;ff2828;%s}小时内不能加入其他行会，确定要退出吗？";
inline constexpr char Online[] = "在线";
inline constexpr char Call[] = "召唤";
inline constexpr char OffLineTime[] = "离线%s";
inline constexpr char Day[] = "天";
inline constexpr char Hour[] = "小时";
inline constexpr char MinOffLineTime[] = "刚刚离线";
inline constexpr char OnPassDayTimeForbid[] = "跨天期间不能召唤，请稍后再试";
inline constexpr char CallMemberAlert[] = "召唤{color;1eff00;%s}到你身边需要消耗{color;ffd700;%s}钻石，是否召唤？";

// The applications and invitations.
inline constexpr char SearchHint[] = "请输入玩家名字";

// The list of guilds.
inline constexpr char ProclaimWarAlert[] =
    "宣战需要消耗{color;ffd700;%s}行会资金，战争持续{color;1eff00;%s}小时，确定宣战吗？";
inline constexpr char GuildListContent[] =
    "行会之间可以结盟或宣战。结盟后双方成员不能互相攻击；宣战后在战争时间内双方成员可以互相攻击，击杀敌对行会成员不增加"
    "PK值。";
inline constexpr char NoGuild[] = "当前服务器还没有行会";

// Joining and founding.
inline constexpr char InputGuildName[] = "请输入行会名字";
inline constexpr char CreatGuildLev[] = "创建等级：{color;%s;%s级}";
inline constexpr char CreateNeedYb[] = "累计充值：{color;%s;%s元}";
inline constexpr char Text_1[] = "累计充值不足，无法创建行会";

// The storage.
inline constexpr char StorageItemGone[] = "该物品已不在行会仓库中";
// The price of taking a piece out of the storage, in its tip: the heading, and the contribution needed and held.
inline constexpr char ExchangeCost[] = "兑换消耗";
inline constexpr char ExchangeCostLine[] = "行会贡献：{color;%s;%s}（拥有%s）";

// Building and donation: the tabs, the benefits' two lines (before and after the figure), the own figures.
inline constexpr std::array DonateTabGroup{"金币捐献", "钻石捐献"};
inline constexpr std::array MaxMemberStr{"行会人数上限：", "人"};
inline constexpr std::array MaxDepotBagCountStr{"行会仓库容量：", "格"};
inline constexpr char ContributionStr[] = "我的贡献：";
inline constexpr char DonateActStr[] = "捐献活跃：";
inline constexpr char DonateNoLimit[] = "不限";
inline constexpr char DonateOnceNeed[] = "每次捐献消耗%s%s";
inline constexpr char BuildMin[] = "捐献次数不能少于1次";
inline constexpr char BuildMax[] = "已达到可捐献的最大次数";
inline constexpr char DonateAlert[] = "本次捐献消耗{color;1eff00;%s}，是否确定？";

// The events: year, month, day, hour, minute.
inline constexpr char EventsTime[] = "%s-%s-%s %s:%s";

// The red envelope: name and gold.
inline constexpr char SentHbRecord[] = "{color;ffd700;%s}发出了{color;1eff00;%s}钻石的红包";
inline constexpr char RecHbRecord[] = "{color;ffd700;%s}抢到了{color;1eff00;%s}钻石";
inline constexpr char EnvelopeTipsTitle[] = "红包说明";
inline constexpr char EnvelopeTipsContent[] =
    "1.行会成员可以发出钻石红包，红包按份数随机分给抢到的成员。\n2."
    "每个红包在限定时间内有效，过期后未抢完的钻石退还给发送者。"
    "\n3.每人每个红包只能抢一次。";

// The guild boss.
inline constexpr char WeekKills[] = "本周已击杀：%s/%s";
inline constexpr char ChallengesLeft[] = "每日挑战次数：%s/%s";
inline constexpr char BossNotOpen[] = "Boss未开放，请击杀前一阶段Boss";
inline constexpr char BossSwept[] = "已扫荡";
// A stage that no member has struck yet, under its damage ranking.
inline constexpr char NoBossDamage[] = "暂无成员造成伤害";
inline constexpr char GuildBossTitle[] = "行会BOSS说明";
inline constexpr char GuildBossContent[] =
    "1.行会BOSS每周一重置，需按阶段依次击杀，击杀前一阶段后开启下一阶段。\n2."
    "每人每天可免费挑战当前阶段若干次，挑战有时间"
    "限制。\n3.已击杀的阶段可以扫荡一次，直接获得挑战奖励。\n4."
    "对BOSS造成的伤害计入排行，BOSS血量降低到一定程度时发放血量奖励。";

// The offer tasks and activities.
inline constexpr char TaskClaimed[] = "已领取";
inline constexpr char TaskDone[] = "已完成";
inline constexpr char TaskNotDone[] = "未完成";
inline constexpr char ScorePoints[] = "%s积分";
inline constexpr char QuickCompelteTask[] = "是否花费{color;ffd700;%s}钻石立即完成该任务？";
inline constexpr std::array GuildActTimeContents{
    "{color;ffd700;开启时间：}周二、四、六 "
    "20:00-21:00\n{color;ffd700;活动说明：}行会之间争夺皇城的归属，占领皇宫的行会成为城主行会。",
    "{color;ffd700;开启时间：}每天 "
    "19:30-20:00\n{color;ffd700;活动说明：}行会成员一同闯关，击败守关首领可获得丰厚奖励。"};

// The crest skills.
inline constexpr char SKillMaxLevel[] = "已满级";
inline constexpr char CrestCost[] = "消耗贡献：";
inline constexpr char CrestShort[] = "行会贡献值不足";
inline constexpr char MyGongxian[] = "我的贡献值：";

// The boss trial.
inline constexpr char TrialAwards[] = "挑战奖励";

}  // namespace tavo::Language::Guild
