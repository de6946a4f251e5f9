// The texts of the battle runes.
#pragma once

#include <array>

namespace tavo::Language::BattleFuwen {

// By a rune's stype.
inline constexpr std::array Battle_Position{"攻击位", "生命位", "防御位", "暴击位", "破甲位",
                                            "吸血位", "命中位", "闪避位", "韧性位", "神圣位"};

struct TypeName {
  const char* name;
  int first_stype;
  int last_stype;
};
inline constexpr TypeName Battle_Type[] = {{"基础战纹", 0, 2}, {"特殊战纹", 3, 9}};

inline constexpr char ItemTipDesc[] = "升级需要战纹精华：%d\n分解可得战纹精华：%d";

}  // namespace tavo::Language::BattleFuwen
