// The win panel's texts.
#pragma once

namespace tavo::Language::Practice {

inline constexpr char LeaveIn[] = "%d秒后自动离开副本";

}  // namespace tavo::Language::Practice
