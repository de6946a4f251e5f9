// Seconds per frame of the sheet animations.
#pragma once

namespace tavo::FrameTime {

inline constexpr float Effect = 0.1f;
inline constexpr float Decoration = 0.12f;
inline constexpr float Stand = 0.2f;
inline constexpr float RoleStand = 0.25f;
inline constexpr float Wait = 0.2f;
inline constexpr float Move = 0.1f;
inline constexpr float Run = 0.08f;
inline constexpr float Atk = 0.08f;
inline constexpr float Skill = 0.08f;
inline constexpr float Dead = 0.12f;

}  // namespace tavo::FrameTime
