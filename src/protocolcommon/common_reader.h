// The attribute wrappers and small records that many messages share. Items, tasks and buffs have
// headers of their own; server times and cool-downs are in wire_fields.h.
#pragma once

#include <string>

#include "protocolcommon/attr_set.h"
#include "protocolcommon/attribute_type.h"
#include "protocolcommon/wire_fields.h"

namespace tavo {

// The value of one attribute, by its read type. Battle power is scaled, and the die-refresh cool-down
// is a server time.
struct ObjAttrValue {
  OBJ_ATTR index;
  double& value;

  template <class Wire>
  void Fields(Wire& wire);
};

// The same for a value that is kept in a set: `ObjAttr(attr, OBJ_ATTR::ACTOR_GOLD)`.
struct ObjAttr {
  ObjAttr(AttrSet& set, OBJ_ATTR index) : set_(set), index_(index) {}

  void Fields(auto& wire) {
    double value = set_.Find(index_).value_or(0);
    wire(ObjAttrValue{index_, value});
    if constexpr (std::decay_t<decltype(wire)>::kReading) set_.Set(index_, value);
  }

 private:
  AttrSet& set_;
  OBJ_ATTR index_;
};

// Attributes of a set that a message carries one after another at a width of its own:
// `AttrsAs<uint16_t>(wire, attr, {ENTITY_X, ENTITY_Y})`.
template <class OnWire, class Wire>
void AttrsAs(Wire& wire, AttrSet& set, std::initializer_list<OBJ_ATTR> indexes) {
  for (const OBJ_ATTR index : indexes) {
    auto value = static_cast<OnWire>(set.Get(index));
    wire(value);
    if constexpr (Wire::kReading) set.Set(index, value);
  }
}

// The ten attack and defence bounds, an int32 each.
struct BaseAttr {
  explicit BaseAttr(AttrSet& set) : set_(set) {}

  template <class Wire>
  void Fields(Wire& wire);

 private:
  AttrSet& set_;
};

// The amount that a buff adds to an attribute type, which an earlier `wire(...)` call has read.
struct ObjBuffAttr {
  GAME_ATTRIBUTE_TYPE attr_type;
  double& value;

  template <class Wire>
  void Fields(Wire& wire);
};

// A member of a team, an applicant, an inviter or the leader of a nearby team.
struct TeamInfo {
  uint32_t role_id = 0;
  std::string name;
  int level = 0;
  int prof = 0;
  int avatar_id = 0;
  int sex = 0;
  std::string guild_name;
  int is_online = 0;
  int64_t capacity = 0;
  int zhuan = 0;

  void Fields(auto& wire) {
    wire(role_id, name, U16(level), U8(prof), I16(avatar_id), U8(sex), guild_name);
    wire(U8(is_online), U32(capacity), U32(zhuan));
  }
};

// One team record, for a reader that takes a message apart by hand.
inline TeamInfo ReadTeamInfo(WireReader& wire) {
  TeamInfo info;
  wire(info);
  return info;
}

struct AchieveBabge {
  int babge_id = 0;
  int count = 0;

  void Fields(auto& wire) { wire(U16(babge_id), count); }
};

// A row of an activity's ranking. What the four values mean is up to the message that carries it.
struct ActivityRankingInfo {
  int rank = 0;
  std::string name;
  int64_t value3 = 0;
  int64_t value4 = 0;
  int value5 = 0;
  int value6 = 0;

  void Fields(auto& wire) { wire(U8(rank), name, U32(value3), U32(value4), U8(value5), U8(value6)); }
};

}  // namespace tavo
