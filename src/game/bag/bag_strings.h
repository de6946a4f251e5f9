// The bag's texts.
#pragma once

namespace tavo {

namespace Language::Tip {
inline constexpr char MySticGateDesc[] = "神秘之门已在%s(%d,%d)开启，是否立即前往？";
}  // namespace Language::Tip

}  // namespace tavo
