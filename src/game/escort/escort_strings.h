// The texts of the escort window.
#pragma once

#include <array>

namespace tavo::Language::Escort {

inline constexpr char Times[] = "%d次";
inline constexpr char RefreCost[] = "护送令：%d";
// By the double-reward state that the server gives.
inline constexpr std::array IsDoubleTime{"普通护送时间", "双倍护送时间"};
// The insured start; the start outside the escort's time; the top quality at once.
inline constexpr std::array ConfirmDlgContent{
    "投保后镖车被劫也能获得部分奖励，是否投保并开始护送？",
    "当前不在护送活动时间内，护送奖励不会翻倍，是否继续护送？",
    "是否花费%d钻石将镖车直接刷新为最高品质？",
};
inline constexpr char DetailContent[] =
    "1.护送镖车到达终点即可获得奖励，镖车品质越高奖励越丰厚。\n2.每天可免费刷新镖车品质，免费次数用完后消耗护送令。\n"
    "3.活动时间内护送可获得双倍奖励。\n4.投保后镖车被劫也能获得部分奖励。";

}  // namespace tavo::Language::Escort
