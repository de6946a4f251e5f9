// The words and numbers that float over a fight.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/geometry.h"

namespace tavo {

class FightText {
 public:
  // The client's own hit type for hit points that rise.
  static constexpr int kHeal = -999;

  struct Info {
    std::string word;  // An image of the fight folder; empty for none.
  };
  // By hit type.
  // TODO(game/fight): the other rows and fields.
  static inline const std::map<int, Info> TXT_INFO{
      {0, {}}, {35, {"b_shanbi"}}, {56, {"b_mabi"}}, {76, {"b_fuhuo"}}, {186, {"b_fanshang"}}};
};

class FightTextMgr {
 public:
  // TODO(game/fight): float the number, which is minus `value`, at that place of the map.
  static void OnChangeHp(Vec2 /*at*/, int64_t /*value*/, int /*fight_type*/, bool /*is_main_role*/) {}
};

}  // namespace tavo
