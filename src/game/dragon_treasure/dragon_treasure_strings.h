// The texts of the dragon treasure's windows.
#pragma once

#include <array>

namespace tavo::Language::DragonTreasure {

// The jackpot window: the link to the preview, the openings left (count, marked) and the treasures' names in the log.
inline constexpr char AwardPreview[] = "奖励预览";
inline constexpr char LeftOpenTimes[] = "剩余开启次数：%s";
inline constexpr std::array<const char*, 6> TreasureName = {
    "", "开启青龙宝藏获得", "开启白虎宝藏获得", "开启朱雀宝藏获得", "开启玄武宝藏获得", "开启麒麟宝藏获得"};

}  // namespace tavo::Language::DragonTreasure
