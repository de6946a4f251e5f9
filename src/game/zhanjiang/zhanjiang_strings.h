// The war pet's texts.
#pragma once

namespace tavo::Language::Zhanjiang {

inline constexpr char HeroSceneName[] = "%s的%s";

}  // namespace tavo::Language::Zhanjiang
