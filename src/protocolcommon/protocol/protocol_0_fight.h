// System 0: skills, hits, charges and knock-backs.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// After the object id come nine bytes: three 16-bit skill numbers, one byte of direction and a
// 16-bit speed. Fields alone sets this order.
struct SCPerformSkill : Protocol<SCPerformSkill, 0, 18> {
  ObjId obj_id = 0;  // The caster.
  int skill_id = 0, skill_level = 0, skill_sub_level = 0;
  int dir = 0;
  int move_speed = 0;
  // Decoding leaves both at 0, so a receiver that wants values here must fill them in itself.
  int sound_id = 0, kick_out_time = 0;  // Not on the wire.
  void Fields(auto& wire) {
    wire(obj_id, U16(skill_id), U16(skill_level), U16(skill_sub_level), U8(dir), U16(move_speed));
  }
};

// The hurt value goes out as a full signed int, while the attack type has only one byte.
struct SCEntityBeHit : Protocol<SCEntityBeHit, 0, 20> {
  ObjId obj_id = 0, atker_obj_id = 0;
  int atk_type = 0;
  int hurt_value = 0;
  void Fields(auto& wire) { wire(obj_id, atker_obj_id, U8(atk_type), hurt_value); }
};

struct SCChangeDir : Protocol<SCChangeDir, 0, 25> {
  ObjId obj_id = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(obj_id, U8(dir)); }
};

// Requests and notifications number their commands separately: CSBookTaskReq is (0, 26) as well.
struct SCNearAtk : Protocol<SCNearAtk, 0, 26> {
  ObjId obj_id = 0;  // The attacker.
  int atk_id = 0, skill_sub_level = 0;
  int dir = 0;
  int atk_effect = 0, sound_id = 0;
  void Fields(auto& wire) { wire(obj_id, U16(atk_id), U16(skill_sub_level), U8(dir), U16(atk_effect), U16(sound_id)); }
};

// A charge from one tile to another.
struct SCChongFeng : Protocol<SCChongFeng, 0, 30> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int target_pos_x = 0, target_pos_y = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U16(target_pos_x), U16(target_pos_y), U8(dir)); }
};

struct SCLoseTarget : Protocol<SCLoseTarget, 0, 34> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

// The body has the same layout as SCMomentMove and SCTransmitRole; only the command number tells
// them apart.
struct SCRoleGatherMonster : Protocol<SCRoleGatherMonster, 0, 36> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U8(dir)); }
};

// No object id travels with this one, unlike SCHeadCD.
struct SCChangeDoubleHitCD : Protocol<SCChangeDoubleHitCD, 0, 38> {
  int cd_time = 0;
  void Fields(auto& wire) { wire(cd_time); }
};

// SCVipRemind has the same pair (0, 47) but another body, so bytes meant for one would decode into
// wrong values as the other.
struct SCPetChangeAtkType : Protocol<SCPetChangeAtkType, 0, 47> {
  ObjId obj_id = 0;
  int atk_type = 0;
  void Fields(auto& wire) { wire(obj_id, U8(atk_type)); }
};

// A knock-back from one tile to another.
struct SCHitFly : Protocol<SCHitFly, 0, 50> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int target_pos_x = 0, target_pos_y = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U16(target_pos_x), U16(target_pos_y), U8(dir)); }
};

struct SCFindTargetSound : Protocol<SCFindTargetSound, 0, 58> {
  ObjId obj_id = 0;
  int sound_id = 0;
  void Fields(auto& wire) { wire(obj_id, U16(sound_id)); }
};

// The main role's pet has died.
struct SCDogDie : Protocol<SCDogDie, 0, 59> {};

struct SCHeadCD : Protocol<SCHeadCD, 0, 60> {
  ObjId obj_id = 0;
  int cd_time = 0;
  void Fields(auto& wire) { wire(obj_id, cd_time); }
};

// The body of SCChongFeng with a full int added at the end. Decode ignores leftover bytes, so
// reading this body as SCChongFeng would succeed and silently lose the interval.
struct SCChongFeng2 : Protocol<SCChongFeng2, 0, 61> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int target_pos_x = 0, target_pos_y = 0;
  int dir = 0;
  int interval = 0;
  void Fields(auto& wire) {
    wire(obj_id, U16(pos_x), U16(pos_y), U16(target_pos_x), U16(target_pos_y), U8(dir), interval);
  }
};

// The hit points travel as one 64-bit value here, whereas SCVisibleObjEnter carries them as two
// 32-bit attributes.
struct SCSuckBloodAtk : Protocol<SCSuckBloodAtk, 0, 63> {
  ObjId obj_id = 0;
  int64_t hp = 0;
  void Fields(auto& wire) { wire(obj_id, hp); }
};

// The attribute type precedes the object id, while the other messages here that carry an object id
// start with it.
struct SCTriggerSpecialAttr : Protocol<SCTriggerSpecialAttr, 0, 71> {
  int attr_type = 0;
  ObjId obj_id = 0;  // 0 for the main role.
  void Fields(auto& wire) { wire(U16(attr_type), obj_id); }
};

}  // namespace tavo
