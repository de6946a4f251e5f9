// The texts of the trial window and of mining.
#pragma once

#include <array>

namespace tavo::Language::Experiment {

// Mining's page.
inline constexpr char DigBtnDig[] = "点击挖矿";
inline constexpr char DigBtnClaim[] = "领取奖励";
inline constexpr char DiggingTime[] = "挖矿中（%s）";
inline constexpr char ResumeIn[] = "恢复倒计时：";
inline constexpr char ResumeEvery[] = "2小时恢复一次";
inline constexpr char DigContent[] =
    "1.每天可挖矿3次，每2小时恢复一次挖矿次数\n2.进入矿洞后走到空闲的矿位即可雇佣矿工挖矿\n"
    "3.矿工品质越高，挖到的矿石越多，可消耗矿工令刷新品质\n4.可抢夺其他玩家的矿工，战力高者胜，成功后获得对方部分奖励";
inline constexpr char DigTitle[] = "挖矿说明";

// The hiring dialog.
inline constexpr char QualityTip[] = "当前不是最高品质的矿工，是否确定雇佣？";
inline constexpr char FindDigTip4[] = "剩余挖矿次数：";
inline constexpr char DigAccountContent[] =
    "1.雇佣矿工后开始挖矿，30分钟后可领取奖励\n2.刷新可提升矿工品质，最高为矿工大师\n3.领取时可花费钻石获得多倍奖励";
inline constexpr char DigAccountTitle[] = "雇佣说明";
inline constexpr char CostText[] = "{wordcolor;%s;%d}/%d";

// The award dialog.
inline constexpr char TimesClaim[] = "%s倍领取";
inline constexpr char DoubleWord[] = "双";
inline constexpr char AwardRow[] = "%s{wordcolor;1eff00;x%d}";

// The rob dialog; the grade names by grade from 1.
inline constexpr const char* AccountName[] = {"", "矿工", "熟练矿工", "矿工大师"};
inline constexpr char RobTip1[] = "的矿";
inline constexpr char RobTip2[] = "剩余抢夺次数：";
inline constexpr char NoGuild[] = "无";

// The duel.
inline constexpr char RobTip3[] = "抢夺成功";
inline constexpr char RobTip4[] = "抢夺失败";

}  // namespace tavo::Language::Experiment

namespace tavo::Language::Experiment::Trial {

// Section and floor within the section.
inline constexpr char SectionTitle[] = "第%d章 第%d关";
// The first line pays bound coins, the award type that the trial table gives a second.
inline constexpr std::array<const char*, 4> GjAwardsTitle = {"绑定金币", "精炼石", "洗炼石", "宝石精华"};
// 1 while an extra award is claimable, 2 otherwise.
inline constexpr std::array<const char*, 2> ChallengeTitle = {"领取奖励", "挑战BOSS"};
// Filled with a colour and the value: level, rebirth circle, wing stage.
inline constexpr std::array<const char*, 3> ConditionsText = {"需要等级{color;%s;%d级}\n", "需要转生{color;%s;%d转}\n",
                                                              "需要翅膀{color;%s;%d阶}\n"};
inline constexpr char EarningsMaxTime[] = "最长累积%d小时收益";
// The noble VIP's name, and its bonus link.
inline constexpr char NobleName[] = "贵族等级";
inline constexpr char NobleBonus[] = "%s加成";
inline constexpr char NobleLineHead[] = "贵族";
inline constexpr char NobleLineTail[] = "收益";
inline constexpr char Cleared[] = "已通关";
inline constexpr char PerHour[] = "/小时";
inline constexpr char PerHourRich[] = "{color;%s;%s}/小时";
inline constexpr char PracticeTime[] = "练功时间：";
inline constexpr char Colon[] = "：";
// A colour and the practice-time cap in hours.
inline constexpr char TrialTipRich[] = "当前贵族等级最多可累积{color;%s;%d小时}练功收益";
inline constexpr char Countdown[] = "(%d)";
inline constexpr char BossCount[] = "%s×1";
inline constexpr char AwardCount[] = "%s×%d";

// The floor-info dialog's requirements.
inline constexpr char PassPrevious[] = "通关上一关\n";
inline constexpr char NeedLevel[] = "{color;%s;等级达到%d级\n}";
inline constexpr char NeedCircle[] = "{color;%s;转生达到%d转\n}";
inline constexpr char NeedWingStar[] = "{color;%s;翅膀达到%d阶%d星\n}";
inline constexpr char NeedWing[] = "{color;%s;翅膀达到%d阶\n}";

// What continuing after a win misses.
inline constexpr char LevelShort[] = "人物等级不足";
inline constexpr char CircleShort[] = "转生等级不足";
inline constexpr char WingShort[] = "翅膀等级不足";

// The lose dialog's ways to grow stronger.
inline constexpr char FirstCharge[] = "首充";
inline constexpr char DailyCharge[] = "每日充值";
inline constexpr char RexueEquip[] = "热血神装";
inline constexpr char BossCut[] = "BOSS切割";

}  // namespace tavo::Language::Experiment::Trial

namespace tavo::Language::Experiment::DescTip {

inline constexpr char TrialTitle[] = "试炼说明";
inline constexpr char TrialContent[] =
    "1.试炼共分多个难度，每个难度有若干章节，每章有数个关卡，须逐关挑战\n"
    "2.每关须在限定时间内击败BOSS，超时则挑战失败\n"
    "3.通关的最高关卡决定离线练功收益，收益随时间累积，可随时领取\n"
    "4.部分关卡通关后可额外领取关卡奖励\n5.贵族等级越高，可累积的练功时间越长";
inline constexpr char TrialVipPrivilegeTitle[] = "贵族加成";
// The noble level, the bonus in percent and the cap in hours.
inline constexpr char TrialVipPrivilegeContent[] = "贵族%d级：收益加成%s%%，最长累积%d小时\n";

}  // namespace tavo::Language::Experiment::DescTip

namespace tavo::Language::Experiment::YongZhe {

// Where the challenge button stood once every chapter is cleared.
inline constexpr char Text_1[] = "已通关全部章节";
inline constexpr char RewardLabel[] = "VIP%s奖励";
inline constexpr char Claimed[] = "已领取";
inline constexpr char Claim[] = "领取奖励";

}  // namespace tavo::Language::Experiment::YongZhe
