// The texts of the wardrobe, the title page and the free fashions.
#pragma once

namespace tavo::Language::Fashion {

inline constexpr char Activate[] = "激 活";
inline constexpr char Upgrade[] = "升 级";
inline constexpr char Advance[] = "进 阶";
inline constexpr char TopLevel[] = "已达到最高阶";
inline constexpr char ActivateFirst[] = "请先激活";
inline constexpr char LevelSuffix[] = "%d级";
inline constexpr char AttrNone[] = "无";
inline constexpr char ItemShort[] = "%s不足";
inline constexpr char Material[] = "材料";
inline constexpr char AttrLine[] = "%s：";
inline constexpr char AttrRise[] = "%s {color;%s;↑%s}";
// Over the chosen item's attributes: those it gives now, or, not owned yet, those it would give once activated.
inline constexpr char CurrentAttrs[] = "当前属性";
inline constexpr char ActivatedAttrs[] = "激活后属性";

// The title page and tips.
inline constexpr char TakeOff[] = "脱  下";
inline constexpr char Wear[] = "佩  戴";
inline constexpr char TitleUpgrade[] = "升  级";
inline constexpr char FullLevel[] = "(满级)";
inline constexpr char BaseAttr[] = "基础属性：";
inline constexpr char SpecialAttr[] = "特殊属性：";
inline constexpr char GetCond[] = "获得条件:";
inline constexpr char Heading[] = "{color;%s;%s}";

// The resolve page.
inline constexpr char MostMarked[] = "最多选中20个";
inline constexpr char PickToResolve[] = "点击左侧的物品，这里显示分解可得";

// The free fashions.
inline constexpr char BuyFor[] = "%s元购买";
inline constexpr char Progress[] = "{color;%s;%s/%s}";

// The rules behind the zhenqi page's help button.
namespace DescTip {

inline constexpr char ZhenQiTitle[] = "真气说明";
inline constexpr char ZhenQiContent[] =
    "1.使用真气道具即可激活对应真气，激活后自动展示于角色身后\n"
    "2.消耗对应材料可使真气进阶，每次进阶点亮一颗星，属性随之提升\n"
    "3.同一时间只能展示一种真气，点击展示按钮可切换或取消展示\n"
    "4.所有已激活真气的属性均计入角色战力";

}  // namespace DescTip

}  // namespace tavo::Language::Fashion
