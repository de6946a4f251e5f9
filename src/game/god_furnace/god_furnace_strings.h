// The texts of the god furnace.
#pragma once

#include <array>

namespace tavo::Language::GodFurnace {

// The heading of its section of the item tip.
inline constexpr char TipHoly[] = "圣纹属性";
// A pattern in a tip, with its colour, its stage and its level within the stage.
inline constexpr std::array<const char*, 4> HolyJieshu{"{color;%s;青龙圣纹 %s阶%s级}", "{color;%s;白虎圣纹 %s阶%s级}",
                                                       "{color;%s;朱雀圣纹 %s阶%s级}", "{color;%s;玄武圣纹 %s阶%s级}"};
// The four patterns.
inline constexpr std::array<const char*, 4> ShName{"青龙", "白虎", "朱雀", "玄武"};
inline constexpr char HolyWord[] = "圣纹";
// The five slots.
inline constexpr std::array<const char*, 5> AdvancedName{"龙符", "神盾", "宝石", "魂珠", "神鼎"};
inline constexpr char UpgradeWord[] = "升级";
inline constexpr char AdvanceWord[] = "进阶";
inline constexpr char Ji[] = "级";
inline constexpr char Unlock[] = "%s级解锁";
inline constexpr char Upgrade[] = "升 级";
inline constexpr char Advance[] = "进 阶";
inline constexpr char FeedIn[] = "确定投入";
inline constexpr char OneKeyFeed[] = "一键投入";
inline constexpr char TopStage[] = "已经是最高阶了";
inline constexpr char CurBonus[] = "当前%s等级属性加成:%s.00%%";
inline constexpr char NextBonus[] = "下阶%s等级属性加成:%s.00%%";
inline constexpr char Circle[] = "%s转";
inline constexpr char MostSix[] = "最多选中6个";
inline constexpr char NotUnlocked[] = "尚未解锁";
inline constexpr char TopLevel[] = "已到最高级";
inline constexpr char None[] = "无";
inline constexpr char CostLine[] = "消耗: %s";
inline constexpr char AddFragments[] = "增加{color;%s;%s}碎片";
inline constexpr char BuysLeft[] = "今日还可购买{color;%s;%s}次";
inline constexpr char BuyAndUse[] = "购买并使用";
inline constexpr char Buy[] = "购买";
inline constexpr char Activated[] = "已激活";
inline constexpr char NotActivated[] = "未激活";
inline constexpr char Activate[] = "激  活";

// The descriptions of each slot's pages: the upgrade page's, then the advance page's.
struct Desc {
  const char* title;
  const char* content;
};
inline constexpr std::array<Desc, 5> UpgradeDesc{{
    {"龙符", "消耗龙符碎片提升龙符等级，获得属性。\n龙符达到一定等级后可解锁圣纹。"},
    {"神盾", "消耗护盾碎片提升神盾等级，获得属性。\n神盾达到一定等级后可解锁圣纹。"},
    {"宝石", "消耗宝石碎片提升宝石等级，获得属性。\n宝石达到一定等级后可解锁圣纹。"},
    {"魂珠", "消耗魂珠碎片提升魂珠等级，获得属性。\n魂珠达到一定等级后可解锁圣纹。"},
    {"神鼎", "消耗神鼎碎片提升神鼎等级，获得属性。\n神鼎达到一定等级后可解锁圣纹。"},
}};
inline constexpr std::array<Desc, 5> AdvanceDesc{{
    {"龙符进阶", "投入多余的装备获得进阶经验，经验满后龙符进阶。\n每一阶提升龙符等级属性的加成。"},
    {"神盾进阶", "投入多余的装备获得进阶经验，经验满后神盾进阶。\n每一阶提升神盾等级属性的加成。"},
    {"宝石进阶", "投入多余的装备获得进阶经验，经验满后宝石进阶。\n每一阶提升宝石等级属性的加成。"},
    {"魂珠进阶", "投入多余的装备获得进阶经验，经验满后魂珠进阶。\n每一阶提升魂珠等级属性的加成。"},
    {"神鼎进阶", "投入多余的装备获得进阶经验，经验满后神鼎进阶。\n每一阶提升神鼎等级属性的加成。"},
}};

}  // namespace tavo::Language::GodFurnace
