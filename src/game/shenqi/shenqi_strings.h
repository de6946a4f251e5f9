// The texts of the divine artefact.
#pragma once

#include <array>

namespace tavo::Language::Shenqi {

inline constexpr char Shenqi_1[] = "今日剩余次数";
inline constexpr char Shenqi_2[] = "成功率：";
// The beads, by their row from 1.
inline constexpr std::array<const char*, 4> Shenqi_3{"赤焰珠", "玄冰珠", "雷霆珠", "混元珠"};
inline constexpr char NoConsumeCfg[] = "没有消耗配置";

}  // namespace tavo::Language::Shenqi
