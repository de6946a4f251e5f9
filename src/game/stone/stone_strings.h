// The texts of the gems.
#pragma once

namespace tavo::Language::Stone {

// Its section of the item tip.
inline constexpr char TipNoInlay[] = "未镶嵌";
// The answer of the tip's upgrade button.
inline constexpr char StoneAtTop[] = "该魂石已满级";
// The compose of one gem of the bag: too few of it, or not open to the role.
inline constexpr char StoneSlotTip4[] = "魂石数量不足，无法合成";
inline constexpr char StoneSlotTip5[] = "该魂石暂时无法合成";

// The gem page and the gem bag.
inline constexpr char HoleLock[] = "%d转装备解锁";
inline constexpr char NothingToInlay[] = "没有魂石可镶嵌";
inline constexpr char NothingToUpgrade[] = "没有魂石可升级";
inline constexpr char KindHeld[] = "已装备该类型的魂石";
inline constexpr char NoEquip[] = "无装备";
inline constexpr char XiangQianTitle[] = "魂石镶嵌说明";
inline constexpr char XiangQianConetent[] =
    "1.装备部位的转生要求越高，开启的魂石孔越多。\n"
    "2.每件装备同一类型的魂石只能镶嵌一颗。\n"
    "3.镶嵌的魂石属于装备部位，更换装备不会丢失。\n"
    "4.三颗同级魂石可在魂石背包中合成一颗高一级的魂石，镶嵌中的魂石也可以直接升级。";
// The gem bag's filters, from 0.
inline constexpr const char* Filters[] = {"全部", "生命", "魔法", "物攻", "魔攻", "道攻", "物防"};

}  // namespace tavo::Language::Stone
