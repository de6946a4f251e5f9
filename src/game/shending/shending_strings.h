// The texts of the day's activity points.
#pragma once

namespace tavo::Language::ShenDing {

// The day's tasks by position, from 1.
inline constexpr const char* TaskNames[] = {"每日签到", "羽毛副本",     "魂珠副本",   "护盾副本", "宝石副本",
                                            "每日充值", "参与任意活动", "击杀敌人",   "膜拜城主", "试练关卡",
                                            "护送镖车", "消灭专属boss", "使用屠魔令", "挖掘BOSS", "消灭运势boss",
                                            "回收装备", "投入蚩尤神石", "矿洞挖掘",   "矿洞掠夺"};
inline constexpr char GoTo[] = "前往";
inline constexpr char Done[] = "已完成";

}  // namespace tavo::Language::ShenDing
