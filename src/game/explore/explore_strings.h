// The treasure hunt's texts.
#pragma once

namespace tavo::Language::Explore {

inline constexpr char TreasureMapName[] = "藏宝图";
// The day's draws: colour, used, cap.
inline constexpr char Text_1[] = "今日寻宝次数：{color;%s;%s}/%s";
// The extreme page's rule: map, map, price, currency.
inline constexpr char Text_2[] =
    "每次寻宝消耗%s，%s不足时可勾选自动消耗{color;1eff00;%s}%s补足；寻宝所得存入寻宝仓库，可随时取出。";
inline constexpr char Text_3[] = "当前寻宝次数：{color;%s;%s}";
inline constexpr char Text_4[] = "活动倒计时：";
inline constexpr char Text_5[] = "每寻宝%s次可获得一次珍稀夺宝机会";
// Under the rare treasure's icon: the time left of its period.
inline constexpr char PeriodEndsIn[] = "%s后结束";
inline constexpr char Text_6[] = "奖励已全部获得";
inline constexpr char Text_7[] = "剩余次数：%s";
inline constexpr char Text_8[] = "转动指针获得珍稀宝物，每个奖励只能获得一次";
// The noble VIP requirement: colour, level.
inline constexpr char Text_9[] = "{color;%s;至尊%s级}开启极品寻宝";
inline constexpr char Text_10[] = "{color;%s;至尊%s级}开启寻宝";
// The check box: price, currency.
inline constexpr char Text_11[] = "藏宝图不足时消耗%s%s补足";
inline constexpr char Text_12[] = "仓库容量：";
// A record row: name colour, name, prefix, item link.
inline constexpr char Txt[] = "{color;%s;%s}%s%s";
inline constexpr char Prefix[] = " 寻得 ";
// A world broadcast: name, colour, item name.
inline constexpr char Broadcast[] = "恭喜%s在寻宝中获得了{color;%s;%s}！{viewLink;Explore#Xunbao;我也要寻宝}";
inline constexpr char RaiseCap[] = "提高上限";
inline constexpr char NoRecyclable[] = "未找到可回收的基础装备";
inline constexpr char GoHunt[] = "前往寻宝";
inline constexpr char XunbaoTip[] = "寻宝%s次";
inline constexpr char MapPrompt[] = "%s:%s%s/%d";

// The full-server progress and the points exchange.
// Entries 2 to 4 are shown: own draws in the stage, the stage's total, the chance.
inline constexpr const char* OwnXunbao[] = {"", "本阶段已寻宝：%s次", "本阶段开奖：%s次", "中奖概率：%s"};
inline constexpr const char* TimeTabGroup[] = {"第一阶段", "第二阶段", "第三阶段", "第四阶段", "第五阶段"};
inline constexpr const char* TabGroup[] = {"积分兑换", "材料兑换", "装备置换", "道具兑换", "积分商城", "时装兑换"};
inline constexpr char NowScore[] = "宝藏积分：%s";
inline constexpr char NameColor[] = "{color;%s;%s}";
inline constexpr char Lang[] = "宝藏积分";
inline constexpr char AllDrawn[] = "所有进度已开奖";

}  // namespace tavo::Language::Explore
