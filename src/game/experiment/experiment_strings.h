// The texts of the trial and of mining.
#pragma once

namespace tavo::Language::Experiment {

// The price in diamonds.
inline constexpr char QuickCompelte[] = "是否花费%d钻石立即完成挖矿？";
inline constexpr char FindDigTip[] = "附近没有空闲的矿位";
inline constexpr char FindDigTip2[] = "正在挖矿中，请耐心等待";
inline constexpr char FindDigTip3[] = "今日挖矿次数已用完";
// By miner grade, from 1.
inline constexpr const char* AccountName[] = {"", "矿工", "熟练矿工", "矿工大师"};

}  // namespace tavo::Language::Experiment
