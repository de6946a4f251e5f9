// The texts that the loading screens share.
#pragma once

#include <array>

namespace tavo::Language {

namespace Common {
inline constexpr std::array MapLoadingTips{
    "跟随主线任务，可以快速提升等级", "强化装备能够大幅提升战力",       "挑战首领有机会获得稀有装备",
    "加入行会，与同伴并肩作战",       "背包将满时，记得回收多余的装备", "适度游戏益脑，沉迷游戏伤身",
};

inline constexpr char ResLoading[] = "正在下载资源：";
inline constexpr char ResLoadingFail[] = "资源下载失败，请检查网络后重新登录";
}  // namespace Common

}  // namespace tavo::Language
