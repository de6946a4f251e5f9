// The texts of the wheel pages: the stop button of automatic drawing and what the wheels say.
#pragma once

namespace tavo::Language::ActivityBrilliant {

inline constexpr char TurnbleStopDarw[] = "停止抽奖";
inline constexpr char ChongZhiZPTip[] = "抽奖次数不足，充值即可获得抽奖次数";
inline constexpr char SuperValueRecord[] = "%s 转出了 {color;ff9900;%s}";
// The charge still missing for the round, 0 once it is unlocked: the text must read right with either.
inline constexpr char ChargeToActive[] = "本轮抽奖激活还差：%s钻石";
inline constexpr char IsTheLastGrade[] = "已是最后一轮";
inline constexpr char GoldDrawRecordStr[] = "%s 转出了{color;ff9900;%s倍}，获得{color;ffd700;%s}钻石";
inline constexpr char ZPHLTip[] = "积分不足，完成每日任务即可获得积分";
inline constexpr char MingbaoZPTip[] = "寻宝次数不足，继续寻宝即可转动转盘";
inline constexpr char Text42[] = "抽奖次数不足，消费即可获得抽奖次数";

}  // namespace tavo::Language::ActivityBrilliant

namespace tavo::Language::ActivityBrilliant::Wheels {

// The charge wheel (act 54).
inline constexpr char LeftThisPeriod[] = "本期还可抽奖：%d次";
inline constexpr char Charged[] = "累计充值：%s元";
inline constexpr char NameUnknown[] = "999";
// The score wheel (act 57).
inline constexpr char ScoreCost[] = "消耗 %s 积分即可获得一次抽奖机会 {color;%s;(%s / %s)}";
inline constexpr char ScoreShort[] = "当前积分不够";
inline constexpr char TaskProgress[] = "\n进度:%s/%s";
inline constexpr char TaskScore[] = "\n总积分:{color;%s;%s/%s}";
inline constexpr const char* TaskTexts[] = {
    "",
    "充值%s元+%s积分",
    "消费%s元宝+%s积分",
    "获得%s活跃度+%s积分",
    "击杀%s个BOSS+%s积分",
    "击杀%s级以上BOSS%s个+%s积分",
    "扫荡%s次副本+%s积分",
    "挖宝%s次神秘卷轴+%s积分",
    "寻宝%s次+%s积分",
    "完成天书任务%s次+%s积分",
    "每日登录%s次+%s积分",
    "每日月卡领取奖励+%s积分",
    "每日季卡领取奖励+%s积分",
    "每日永久卡领取奖励+%s积分",
    "每日%s投资领取奖励+%s积分",
    "每日%s投资领取奖励+%s积分",
    "每日%s投资领取奖励+%s积分",
};
// The consumption wheel (act 27).
inline constexpr char SpentYuanbao[] = "今日消费元宝:";
inline constexpr char SpentDiamonds[] = "今日消费钻石:";
inline constexpr char Yuanbao[] = "元宝";
inline constexpr char Diamonds[] = "钻石";
inline constexpr char SpendTip[] = "每消费%s%s可获得一次转盘次数";
// The lucky draw (act 45).
inline constexpr char Wait[] = "剩余时间：";
inline constexpr char SpendMore[] = "再消费%s%s，即可获得一次抽奖机会！";
// The super-value wheel (act 78).
inline constexpr char PointsShort[] = "积分不足";
// The task-score and explore wheels (acts 102 and 85).
inline constexpr char NeedHunts[] = "还需要寻宝{wordcolor;ff0000;%s}次";
inline constexpr char TaskTimes[] = "{color;%s;%d/%d}";
inline constexpr char Go[] = "前往";
inline constexpr char ExploreRecord[] = "{color;%s;[}{rolename;%s;%s}{color;%s;]}{eq;%s;%s;%s}{color;%s;X%s}";
inline constexpr const char* ZPHLTaskNames[] = {
    "",         "每日签到",     "羽毛副本", "魂珠副本", "护盾副本",     "宝石副本",   "每日充值", "参与任意活动",
    "击杀敌人", "膜拜城主",     "试练关卡", "护送镖车", "消灭专属boss", "使用屠魔令", "挖掘BOSS", "消灭运势boss",
    "回收装备", "投入蚩尤神石", "矿洞挖掘", "矿洞掠夺",
};
// The lucky gift wheel (act 25).
inline constexpr char DrawNum[] = "抽奖次数：{color;%s;%s}";
inline constexpr char BuyNum[] = "今日可购买{color;%s;%s}次";
inline constexpr char FlushGold[] = "{image;%s;35,28;0.8}{color;%s;%s}";
inline constexpr char FlushTime[] = "剩余刷新时间：{color;%s;%s}";
inline constexpr char DrawsShort[] = "抽奖次数不足";
inline constexpr char NowPrice[] = "{color;%s;现价:}{image;%s;30,25;0.35}{color;%s;%s}";
inline constexpr char OldPrice[] = "{color;%s;原价:}{image;%s;30,25;0.35}{color;%s;%s}";
inline constexpr char SpareTime[] = "剩余时间:{color;%s;%s}";

}  // namespace tavo::Language::ActivityBrilliant::Wheels
