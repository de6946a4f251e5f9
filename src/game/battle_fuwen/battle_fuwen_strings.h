// The texts of the battle runes.
#pragma once

#include <array>

#include "game/common/color.h"

namespace tavo::Language::BattleFuwen {

// By a rune's stype.
inline constexpr std::array Battle_Position{"攻击位", "生命位", "防御位", "暴击位", "破甲位", "吸血位",
                                            "命中位", "闪避位", "韧性位", "神圣位", "坚韧位", "迅捷位",
                                            "狂暴位", "守护位", "不灭位", "穿透位", "天罚位", "苍穹位"};

// One named range of stypes, both ends included. The tip takes the first range that holds the
// stype: 2 falls in 0 to 2 and 3 in 3 to 17, while a stype outside both gets an empty name. A new
// position needs its stype covered here as well.
struct TypeName {
  const char* name;
  int first_stype;
  int last_stype;
};
inline constexpr TypeName Battle_Type[] = {{"基础战纹", 0, 2}, {"特殊战纹", 3, 17}};

// Filled by place: the cost of the next level first, then the yield of decomposing.
inline constexpr char ItemTipDesc[] = "升级需要战纹精华：%d\n分解可得战纹精华：%d";

struct Series {
  const char* name;
  Color3B color;
};
// The decompose page's series, by quality from 1.
inline constexpr std::array<Series, 6> SeriesNames{{{"优秀系列", COLOR3B::GREEN},
                                                    {"精致系列", COLOR3B::BLUE},
                                                    {"卓越系列", COLOR3B::PURPLE},
                                                    {"完美系列", COLOR3B::ORANGE2},
                                                    {"传说系列", COLOR3B::RED},
                                                    {"鸿蒙系列", COLOR3B::GOLD}}};
// The rune's name, then its level.
inline constexpr char Level[] = "%s LV.%d";
// The colour as six hex digits without a #, the essence held, then the essence needed.
inline constexpr char Jinghua[] = "战纹精华：{wordcolor;%s;%s}/%s";
inline constexpr char TopLevel[] = "当前战纹已到达最高级";
inline constexpr char Unlock[] = "达到%s重天%s层解锁";
inline constexpr char UnlockAlert[] = "通关通天塔{wordcolor;1eff00;%s重天}{wordcolor;1eff00;%s层}即可解锁该槽位";
inline constexpr char GoTower[] = "前往通天塔";
inline constexpr char NoRune[] = "当前槽位未装备战纹";
// Item name, amount held, amount needed. The caller picks the colour of the whole line.
inline constexpr char Cost[] = "%s : %s/%s";
inline constexpr char ChooseSeries[] = "选择系列";
inline constexpr char ZhanWenContent[] =
    "{color;e8bf62;战纹说明}\n1.通关通天塔对应层数后开启战纹槽位，共18个槽位。\n2.每个槽位只能装备对应位置的战纹，"
    "同一种战纹只能装备一个。\n3.消耗战纹精华可提升战纹等级。";
inline constexpr char ZhanWenContent1[] =
    "{color;e8bf62;分解说明}\n1.品质不高于已装备同类战纹的战纹才会列出。\n2.分解战纹获得战纹精华，可用于提升战纹等级。";

}  // namespace tavo::Language::BattleFuwen
