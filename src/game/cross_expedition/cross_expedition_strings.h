// The texts of the cross-server battles.
#pragma once

namespace tavo::Language::CrossExpedition {

inline constexpr char JingjiChangContent[] =
    "1.竞技场分为两个阵营，击杀敌方玩家可获得个人积分与团队贡献。\n2.战斗结束时团队贡献高的阵营获胜。\n"
    "3.个人积分越高，结算时奖励越丰厚。";
inline constexpr char BingHuoContent[] =
    "1.冰火战场中寒冰与烈火两方对战，击杀敌人可获得积分。\n2.战场内按个人积分排名。\n3.战斗结束后按排名发放奖励。";

}  // namespace tavo::Language::CrossExpedition
