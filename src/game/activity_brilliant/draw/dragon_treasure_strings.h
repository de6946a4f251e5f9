// The texts of the dragon treasure's page.
#pragma once

namespace tavo::Language::ActivityBrilliant::DragonTreasure {

// The plays made (count); the cost of a play (gold mark, gold, item mark, items, items held).
inline constexpr char Times[] = "已抽奖次数：%s";
inline constexpr char Consume[] = "消耗：%s%s 或 %s%s（拥有：%s）";
// A times award's plays needed; a treasure's openings left (count, marked).
inline constexpr char NeedTimes[] = "抽奖%s次";
inline constexpr char TreasureTimes[] = "可开启：%s";

}  // namespace tavo::Language::ActivityBrilliant::DragonTreasure
