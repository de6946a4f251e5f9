// The texts of the tip windows.
#pragma once

namespace tavo::Language::Tip {

inline constexpr char TimeTip2[] = "已失效";

}  // namespace tavo::Language::Tip
