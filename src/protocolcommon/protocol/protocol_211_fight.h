// System 211: attack requests, buffs, reviving and the PK mode.
#pragma once

#include "protocolcommon/buff_record.h"
#include "protocolcommon/common_reader.h"
#include "protocolcommon/protocol.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

struct CSUseSkillReq : Protocol<CSUseSkillReq, 211, 1> {
  int skill_id = 0;
  ObjId obj_id = 0;  // 0 aims at the tile.
  int pos_x = 0, pos_y = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(U16(skill_id), obj_id, U16(pos_x), U16(pos_y), U8(dir)); }
};

// The plain attack.
struct CSNearAttackReq : Protocol<CSNearAttackReq, 211, 2> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

enum class REALIVE_TYPE {
  REALIVE_TYPE_BACK_HOME,  // At the revive point.
  REALIVE_TYPE_HERE_GOLD,  // In place, for one revive item.
};

struct CSFuhuoReq : Protocol<CSFuhuoReq, 211, 3> {
  REALIVE_TYPE fuhuo_type{};
  void Fields(auto& wire) { wire(U8(fuhuo_type)); }
};

// One of GameEnum's attack modes, as in SCPKModeChange.
struct CSSetPKMode : Protocol<CSSetPKMode, 211, 4> {
  int mode = 0;
  void Fields(auto& wire) { wire(U8(mode)); }
};

// Also renews the buff of the same type and group.
struct SCAddBuff : Protocol<SCAddBuff, 211, 1> {
  struct Attr {
    GAME_ATTRIBUTE_TYPE type{};
    double value = 0;
    void Fields(auto& wire) {
      wire(U16(type));
      wire(ObjBuffAttr{type, value});
    }
  };

  ObjId obj_id = 0;
  BuffInfo buff;
  std::vector<Attr> buff_attr_list;
  void Fields(auto& wire) { wire(obj_id, buff, Counted<uint8_t>(buff_attr_list)); }
};

struct SCDelBuff : Protocol<SCDelBuff, 211, 2> {
  ObjId obj_id = 0;
  GAME_ATTRIBUTE_TYPE buff_type{};
  int buff_group = 0;
  void Fields(auto& wire) { wire(obj_id, U16(buff_type), U8(buff_group)); }
};

struct SCUpdateBuff : Protocol<SCUpdateBuff, 211, 3> {
  ObjId obj_id = 0;
  GAME_ATTRIBUTE_TYPE buff_type{};
  int buff_group = 0;
  double buff_time = 0;
  void Fields(auto& wire) { wire(obj_id, U16(buff_type), U8(buff_group), CD(buff_time)); }
};

struct SCDelBuffByType : Protocol<SCDelBuffByType, 211, 4> {
  ObjId obj_id = 0;
  GAME_ATTRIBUTE_TYPE buff_type{};
  void Fields(auto& wire) { wire(obj_id, U16(buff_type)); }
};

struct SCAttackOutput : Protocol<SCAttackOutput, 211, 5> {};

// The main role has died and may revive. Its hit points must be 0 by then.
struct SCFuhuoAck : Protocol<SCFuhuoAck, 211, 6> {
  std::string killer_name;
  void Fields(auto& wire) { wire(killer_name); }
};

struct SCPKModeChange : Protocol<SCPKModeChange, 211, 7> {
  int mode = 0;
  void Fields(auto& wire) { wire(U8(mode)); }
};

}  // namespace tavo
