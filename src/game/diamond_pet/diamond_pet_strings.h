// The texts of the diamond pet, the legend pets, the diamond box and the excavation of corpses.
#pragma once

namespace tavo::Language {

namespace DiamondPet {
inline constexpr char LuckDrop[] = "幸运爆率";
inline constexpr char PetTip[] =
    "可挖掘运势BOSS尸体，每日最多可获得{color;ff2828;%d}钻石，每日最多可挖掘{color;1eff00;%d}次";
inline constexpr char LevelCondition[] = "{color;%s;%d级}";
inline constexpr char ZsVipCondition[] = "{color;%s;%s%s}";
inline constexpr char ActivateFirst[] = "请先激活%s";
inline constexpr char DiamondPetContent[] =
    "{color;e8bf62;钻石宠物}\n"
    "1.激活钻石宠物后，可挖掘自己击杀的运势BOSS尸体，获得钻石与奖励。\n"
    "2.每一级宠物都有每日挖掘次数与每日钻石上限，宠物等级越高上限越高。\n"
    "3.挖掘需要5秒，期间移动会中断挖掘。\n"
    "4.存钱罐中的钻石会增加当日可获得的钻石上限。";
inline constexpr char Upgrade[] = "升级";
inline constexpr char Activate[] = "激活";
inline constexpr char FreeOpen[] = "免费开启";
inline constexpr char Excavating[] = "挖掘中...";
inline constexpr char ExcavatingWait[] = "正在挖掘中,请稍等...";
}  // namespace DiamondPet

}  // namespace tavo::Language
