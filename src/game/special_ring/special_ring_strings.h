// The texts of the special rings.
#pragma once

namespace tavo::Language::SpecialRing {

// The ring types in suit texts, by type from 1.
inline constexpr const char* Text2[] = {"麻痹", "神力", "技能", "治愈", "疾风", "复活",
                                        "防御", "生命", "护身", "怒气", "免伤", "幸运"};
// The spirit suit window's tabs.
inline constexpr const char* Text1[] = {"左手戒灵", "右手戒灵"};
// The advance button: not advancing, advancing.
inline constexpr const char* BtnsTitle[] = {"进 阶", "进阶中"};
// Entry 10 is what an advance says when it cannot go now although every cost is covered.
inline constexpr const char* FloatingText[] = {
    "", "", "", "", "", "", "", "", "", "", "当前无法进阶，请先佩戴上一阶特戒",
};
inline constexpr char TipSpirit[] = "戒灵属性";
inline constexpr char WearRingFirst[] = "请先装备特戒...";
inline constexpr char LeftRing[] = "左戒";
inline constexpr char RightRing[] = "右戒";
inline constexpr char SpecialSpiritTitle[] = "戒灵说明";
inline constexpr char SpecialSpiritContent[] =
    "1. 佩戴特戒后可为该特戒位注入戒灵，戒灵等级属于特戒位，更换特戒不会丢失。\n"
    "2. 每次注灵消耗戒灵石并获得经验，经验满后戒灵等级提升。\n"
    "3. 同一只手上的特戒戒灵等级都达到要求后，可激活该手的戒灵套装。";

}  // namespace tavo::Language::SpecialRing
