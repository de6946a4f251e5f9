// The texts of auto-battle.
#pragma once

namespace tavo::Language::Guaji {

// The boss that auto-battle may not fight, then the condition the role does not meet: "赤月巨魔：人物等级不足".
inline constexpr char BossBarred[] = "%s：%s";

}  // namespace tavo::Language::Guaji
