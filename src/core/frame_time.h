// Seconds per frame of the sheet animations.
#pragma once

namespace tavo::FrameTime {

inline constexpr float Effect = 0.1f;
inline constexpr float Stand = 0.2f;
inline constexpr float Run = 0.08f;

}  // namespace tavo::FrameTime
