// The texts of the appraisal, card draw, score-task, degree, boss, hunt, money tree and fashion pages.
#pragma once

namespace tavo::Language::ActivityBrilliant::TaskPages {

// The gem appraisal.
inline constexpr char IdentPay[] = "鉴宝材料：%s/%s";
inline constexpr char AuthValueRecord[] = "%s鉴定出了{color;ff7f00;%s}";
inline constexpr char GoldTip[] = "材料不足,%s元宝代替";
inline constexpr char Short[] = "材料不足";
inline constexpr char AutoOn[] = "自动鉴宝";
inline constexpr char AutoOff[] = "取消自动";
inline constexpr char Count[] = "%s/%s";

// The card draw.
inline constexpr char DrawsLeft[] = "可抽奖次数：%s次";
inline constexpr char Draws[] = "%s连抽";
inline constexpr char ActTime[] = "活动时间：";
inline constexpr char CostMark[] = "{image;%s;30,25;0.35}{color;%s;%s}";

// The score-task draw.
inline constexpr char Text45[] = "消耗：";
inline constexpr char ScorePrice[] = "%s{image;%s;30,25;0.35}{color;%s;%s}/%s";
inline constexpr char StageDone[] = "0/0";
inline constexpr char TaskProgress[] = "\n进度：%s/%s";
inline constexpr char TaskScore[] = "\n总积分：{color;%s;%s/%s}";

// The degree eggs.
inline constexpr char EggCost[] = "消耗积分:{color;%s;%s/%s}";
inline constexpr char DegreeTask[] = "%s+%s积分{color;%s;(%s/%s)}";
inline constexpr char ScoreShort[] = "积分不足";

// The boss kill tiers.
inline constexpr char KillTier[] = "累计击杀{color;%s;%s只}{color;%s;(%s/%s)}";
inline constexpr char KillTotal[] = "(%s/%s)";
inline constexpr char GoFight[] = "立刻前往";
inline constexpr char DefaultBossLink[] = "NewlyBossView#Wild#WildBoss";

// The hunt counts.
inline constexpr char GoHunt[] = "前往寻宝";
inline constexpr char Text33[] = "可抽取次数：";

// The money tree.
inline constexpr char OnlineTime[] = "在线时间：";
inline constexpr char ShakesLeft[] = "剩余次数：{color;%s;%s/%s} 次";
// Name colour, name colour, name, name colour, the prefix, item colour, item name, item id, item colour, count.
inline constexpr char Txt[] =
    "{color;%s;[}{color;%s;%s}{color;%s;]}%s{color;%s;[}{Linkitem;%s;%s;%s}{color;ffffff;]x%s}";
inline constexpr char Prefix[] = "摇到了";

// The fashion hunt.
inline constexpr char Text34[] = "寻宝积分：{color;%s;%s/%s}";

}  // namespace tavo::Language::ActivityBrilliant::TaskPages
