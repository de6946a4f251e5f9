// The buffs and effects that a character carries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocolcommon/attribute_type.h"

namespace tavo {

// The values of `buff_group` that the client acts on. They must equal the game server's.
namespace BUFF_GROUP {
enum : int { HIDE = 1, PARALYSIS, VERTIGO, HUTISHU, HUTI_SHIELD, BLOOD_RETURNING };
}

// The values of `effect_type`.
namespace EffectType {
enum : int { None, Spray, Throw, Fly, Explode, FootContinue, Continue, leftTopFloatTxt };
}

struct BuffInfo {
  int buff_id = 0;
  GAME_ATTRIBUTE_TYPE buff_type{};
  int buff_group = 0;
  double buff_time = 0;  // When it ends, on the game clock; 0 or less when it has no end.
  std::string buff_name;
  double buff_value = 0;
  int buff_cycle = 0;
  int buff_icon = 0;
  std::vector<TypedAttr> buff_attr_list;  // Not among the Fields: only a buff's own message adds it.
  std::string name;                       // Not on the wire: the record's name, on buffs that the client makes up.

  template <class Wire>
  void Fields(Wire& wire);
};

struct EffectInfo {
  int effect_type = 0;
  int effect_id = 0;
  uint32_t remain_time = 0;  // Milliseconds.

  template <class Wire>
  void Fields(Wire& wire);
};

}  // namespace tavo
