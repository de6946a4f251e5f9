// The texts of the wings.
#pragma once

namespace tavo::Language::Wing {

// Its sections of the item tip.
inline constexpr char TipEngrave[] = "刻印属性";
inline constexpr char TipCurrentEffect[] = "当前效果";
inline constexpr char TipTopEffect[] = "满级效果";

// The upgrade page.
inline constexpr char Text_2[] = "进 阶";
inline constexpr char Text_3[] = "升 级";
inline constexpr char Text_20[] = "可镶嵌心法";
inline constexpr char Text_21[] = "%d阶%d星开启";
inline constexpr char Text_22[] = "自动升级";
inline constexpr char Text_23[] = "停止升级";
inline constexpr char XinfaLevel[] = "{color;%06x;Lv.%d}";
// The words of the wing's names, in the order of their name pictures.
inline constexpr const char* WingName[] = {"灵羽", "天翔", "炎翼", "冰魄", "雷霆", "星辰"};
inline constexpr const char* RomanNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};

// The engraving page.
inline constexpr char Text_4[] = "刻 印";
inline constexpr char Text_18[] = "免费刻印";
inline constexpr char CountColored[] = "{color;%s;(%s/%s)}";

// The xinfa pages.
inline constexpr char Text_5[] = "卸下心法需要消耗%s，并返还%s，是否确定卸下？";
inline constexpr char Text_6[] = "请先选择要镶嵌的心法";
inline constexpr char Text_7[] = "同类心法已镶嵌在其它槽位";
inline constexpr char Text_8[] = "新心法的阶数须高于已镶嵌的同类心法";
inline constexpr char Text_9[] = "放入三本同阶心法";
inline constexpr char Text_10[] = "可合成一本同阶的随机心法";
inline constexpr char Text_12[] = "没有可自动合成的心法";
inline constexpr char Text_13[] = "自动合成";
inline constexpr char Text_14[] = "停止合成";
inline constexpr char Text_16[] = "没有可放入的心法";
inline constexpr char Text_17[] = "背包中没有心法";
inline constexpr char Text_19[] = "翅膀%d阶%s开启";
inline constexpr char TakeOffCost[] = "{color;%06x;%s%s}";
inline constexpr char TakeOffReturn[] = "{color;%06x;%sx%s}";
inline constexpr char InlayTag[] = "已镶嵌";

// The shadow-wing preview.
inline constexpr char WingPreview_1[] = "已幻化";
inline constexpr char Activated[] = "已激活";
inline constexpr char PreviewActivate[] = "激 活";
inline constexpr char PreviewUpgrade[] = "升 级";
inline constexpr char LevelSuffix[] = "%d级";

// The help of the engraving and xinfa pages.
namespace DescTip {
inline constexpr char WingKeyinTitle[] = "刻印说明";
inline constexpr char WingKeyinContent[] =
    "1. 穿戴翅膀装备后，可对其所在部位进行刻印。\n2. 刻印等级属于部位，更换装备后刻印等级保留。\n"
    "3. 每次刻印消耗刻印石，提升该部位的刻印属性。";
inline constexpr char WingXinfaInlayContent[] =
    "1. 翅膀达到指定阶数后开启心法槽位。\n2. 同一类心法只能镶嵌一本。\n3. 心法可消耗材料升级，卸下时返还部分材料。";
inline constexpr char WingXinfaSyntheticContent[] =
    "1. 三本同阶心法可合成一本同阶的随机心法。\n2. 自动合成只使用已镶嵌同类中阶数较低或已满级的心法。";
}  // namespace DescTip

}  // namespace tavo::Language::Wing
