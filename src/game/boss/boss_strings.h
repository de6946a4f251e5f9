// The texts of the bosses.
#pragma once

#include <array>

namespace tavo::Language::Boss {

// A boss of the list that is alive.
inline constexpr char Text_10[] = "已刷新";
inline constexpr char NotMatchLvCond[] = "条件不足";
// The boss pages: the time to a refresh, an unmet requirement, the devil tokens that a kill takes.
inline constexpr char Text_20[] = "后刷新";
inline constexpr char Text_11[] = "可挑战";
inline constexpr char Text_12[] = "消耗魔令：";
// The rows and the condition line of the field boss list: colour, then text.
inline constexpr char RareBossName[] = "{color;%s;%s}";
inline constexpr char MoyuBossLv[] = "{color;%s;%s级}";
// The requirement, cost and count lines of the temple floors and boss scenes: colour, then the value.
inline constexpr char Text_1[] = "{color;%s;%s}";
inline constexpr char Text_2[] = "挑战需求：{color;%s;%s}";
inline constexpr char Text_4[] = "BOSS数量：{color;%s;%s/%s}  时长：%s";
inline constexpr char Text_5[] = "消耗：{color;%s;%s×%s}";
inline constexpr char Text_13[] = "{color;%s;%s级BOSS：%s只}";
// The experience boss.
inline constexpr char Text_15[] = "今日剩余次数";
inline constexpr char Text_16[] = "挑战消耗";
inline constexpr char Text_17[] = "挑战下一层";
inline constexpr char Text_18[] = "进入本层";
inline constexpr char Text_19[] = "今日次数已用完";
inline constexpr char Text_21[] = "请先通关第%s层";
inline constexpr char Text_22[] = "转开启";
// The world bosses: where the go button leads, and what it says while the boss is not up.
inline constexpr char Text_7[] = "是否前往%s(%s,%s)挑战BOSS？";
inline constexpr char Text_8[] = "是否前往跨服%s(%s,%s)挑战BOSS？";
inline constexpr char Text_9[] = "BOSS尚未刷新，";
// The world bosses: the rule line of each kind (Text_23 the drop tab's, Text_24 the merge tab's), the day a boss
// opens, the fragments of the names that pick a boss's pictures, and the killer.
inline constexpr char Text_23[] = "伤害排名越高，奖励越丰厚";
inline constexpr char Text_24[] = "合服开放，伤害排名越高奖励越好";
inline constexpr char Text_30[] = "开服第%s天开放";
inline constexpr std::array Text_28{"魔尊", "骨帝", "兽神", "魔君"};
inline constexpr char Text_29[] = "击杀者";
// The lucky boss window.
inline constexpr char MaxFortune[] = "当前已是最高运势，确定要重新祈福吗？";
inline constexpr char NorNumTips[] = "今日分享次数已用完";
inline constexpr char GuildTxt[] = "行会：";
inline constexpr char QiFuContent[] =
    "{color;e8bf62;幸运BOSS}\n1.运势越高，幸运BOSS越强，加成越多。\n2.消耗道具可重新祈福，运势随机变化。\n"
    "3.可将运势分享给在线好友，每日次数有限。";
// The devil bosses.
inline constexpr char Text_26[] = "挑战条件";
inline constexpr char Text_27[] = "今日击杀次数";
inline constexpr char GotoKill[] = "前往击杀";
inline constexpr char TimesBuy[] = "购买次数";
inline constexpr std::array CircleBossLv{"", "", "挑战条件：{color;%s;%s}", "进入条件：{color;%s;%s}"};

// The requirements of a boss, in the order they are tested: the long wording, then the short one where it differs.
inline constexpr char XXJi[] = "%s级";
inline constexpr char ZhuanFormat[] = "%s转";
inline constexpr char Vip[] = "VIP%s";
inline constexpr char SVip[] = "SVIP%s";
inline constexpr char ZsVip[] = "尊享会员%s";
inline constexpr std::array Wing{"翅膀达到%s阶", "%s阶翅膀"};
inline constexpr std::array LunHui{"轮回达到%s", "%s轮回"};
inline constexpr std::array Deify{"封神达到%s", "%s"};
inline constexpr char DayPay[] = "当天累充%s元";
inline constexpr char Power[] = "战力%s";
inline constexpr std::array ZhanChong{"战宠达到%s阶", "%s阶战宠"};
inline constexpr std::array Office{"官职达到%s", "%s官职"};
inline constexpr std::array YuanShen{"元神达到%s", "%s元神"};
inline constexpr char Appraisal[] = "鉴宝评分%s";
inline constexpr char Star[] = "星";
// The privilege cards, from 1.
inline constexpr std::array PrivilegeType{"", "白银特权", "黄金特权", "至尊特权", "永恒特权"};

}  // namespace tavo::Language::Boss
