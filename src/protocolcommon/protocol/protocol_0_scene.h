// System 0: scene objects as they appear, change, move and leave, their effects, and scene changes.
#pragma once

#include "protocolcommon/attr_set.h"
#include "protocolcommon/buff_record.h"
#include "protocolcommon/entity_type.h"
#include "protocolcommon/protocol.h"

namespace tavo {

struct CSSelectObjReq : Protocol<CSSelectObjReq, 0, 3> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct CSClickScenePosReq : Protocol<CSClickScenePosReq, 0, 4> {
  int click_x = 0, click_y = 0;
  void Fields(auto& wire) { wire(U16(click_x), U16(click_y)); }
};

// An object other than a role enters view.
struct SCVisibleObjEnter : Protocol<SCVisibleObjEnter, 0, 2> {
  EntityType entity_type{};
  ObjId obj_id = 0;
  int zy_id = 0;         // Its camp.
  std::string all_name;  // Separated by backslashes: 1 the name, 2 the owner.
  AttrSet attr;

  // Creatures only.
  uint32_t mabi_race = 0;
  EntityType monster_race{};
  uint32_t name_color = 0;
  MONSTER_TYPE monster_type{};  // Monsters and pets.
  int monster_id = 0;           // Monsters.
  std::string ascription;       // Bosses: the name of the owner.
  int atk_type = 0;
  std::vector<BuffInfo> buff_list;
  std::vector<EffectInfo> effect_list;
  ObjId owner_obj_id = 0;
  int is_hide_name = 0;

  // NPCs only.
  int npc_id = 0;
  int npc_type = 0;
  int task_state = 0;
  int is_special_model = 0;

  template <class Wire>
  void Fields(Wire& wire);
};

struct SCVisibleObjEnterRole : Protocol<SCVisibleObjEnterRole, 0, 4> {
  ObjId obj_id = 0;
  uint32_t role_id = 0;
  std::string all_name;  // Separated by backslashes: 1 the name, 2 the guild, 6 the partner.
  int is_transport = 0;
  AttrSet attr;
  uint32_t name_color = 0;
  int name_color_state = 0;
  std::vector<EffectInfo> effect_list;

  template <class Wire>
  void Fields(Wire& wire);
};

struct SCVisibleObjLeave : Protocol<SCVisibleObjLeave, 0, 5> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct SCEntityAttrChange : Protocol<SCEntityAttrChange, 0, 6> {
  ObjId obj_id = 0;
  std::vector<AttrEntry> attr_list;
  void Fields(auto& wire) { wire(obj_id, Counted<uint8_t>(attr_list)); }
};

// The server puts the main role on a tile.
struct SCRestPos : Protocol<SCRestPos, 0, 8> {
  int pos_x = 0, pos_y = 0;
  void Fields(auto& wire) { wire(U16(pos_x), U16(pos_y)); }
};

struct SCObjMove : Protocol<SCObjMove, 0, 9> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;  // The tile it walks to.
  int move_speed = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U16(move_speed)); }
};

struct SCChangeScene : Protocol<SCChangeScene, 0, 13> {
  std::string scene_name, map_name;
  int scene_id = 0;
  int pos_x = 0, pos_y = 0;  // The entry tile.
  int fb_id = 0;             // The dungeon.
  int scene_type = 0;
  void Fields(auto& wire) {
    wire(scene_name, map_name, U16(scene_id), U16(pos_x), U16(pos_y), U8(fb_id), U8(scene_type));
  }
};

// An object is placed on a tile at once.
struct SCTransmitRole : Protocol<SCTransmitRole, 0, 14> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U8(dir)); }
};

struct SCObjRun : Protocol<SCObjRun, 0, 15> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int move_speed = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U16(move_speed)); }
};

struct SCAddEffect : Protocol<SCAddEffect, 0, 19> {
  ObjId deliverer_obj_id = 0;  // The caster.
  ObjId obj_id = 0;
  int effect_type = 0, effect_id = 0;
  uint32_t remain_time = 0;
  int sound_id = 0;  // 0 for none.

  template <class Wire>
  void Fields(Wire& wire);
};

struct SCCommonOperateAck : Protocol<SCCommonOperateAck, 0, 24> {
  int is_succ = 0;
  int move_step = 0;
  int is_force = 0, is_stat_delay = 0;
  void Fields(auto& wire) { wire(I8(is_succ), U8(move_step), I8(is_force), I8(is_stat_delay)); }
};

struct SCMomentMove : Protocol<SCMomentMove, 0, 27> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int dir = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U8(dir)); }
};

struct SCAddSceneEffect : Protocol<SCAddSceneEffect, 0, 32> {
  ObjId obj_id = 0;  // The caster.
  int effect_type = 0;
  int effect_id = 0;
  int pos_x = 0, pos_y = 0;
  uint32_t remain_time = 0;
  int is_multi_language = 0;
  int sound_id = 0;
  int64_t param = 0;  // Bit 0 asks for a screen shake.
  void Fields(auto& wire) {
    wire(obj_id, U8(effect_type), U16(effect_id), U16(pos_x), U16(pos_y), remain_time, U8(is_multi_language),
         U16(sound_id), param);
  }
};

struct SCNpcTaskState : Protocol<SCNpcTaskState, 0, 33> {
  ObjId obj_id = 0;
  int task_state = 0;
  void Fields(auto& wire) { wire(obj_id, U8(task_state)); }
};

struct SCEntityDie : Protocol<SCEntityDie, 0, 35> {
  ObjId obj_id = 0, killer_obj_id = 0;
  int sound_id = 0;
  int pos_x = 0, pos_y = 0;
  void Fields(auto& wire) { wire(obj_id, killer_obj_id, U16(sound_id), pos_x, pos_y); }
};

struct SCChangeRoleNameColor : Protocol<SCChangeRoleNameColor, 0, 37> {
  ObjId obj_id = 0;
  uint32_t name_color = 0;
  int name_color_state = 0;
  void Fields(auto& wire) { wire(obj_id, name_color, U8(name_color_state)); }
};

struct SCRemoveEffect : Protocol<SCRemoveEffect, 0, 39> {
  ObjId obj_id = 0;
  int effect_type = 0;
  int effect_id = 0;
  void Fields(auto& wire) { wire(obj_id, U8(effect_type), U16(effect_id)); }
};

struct SCChangeName : Protocol<SCChangeName, 0, 40> {
  ObjId obj_id = 0;
  std::string name;  // In parts, as when the object entered view.
  void Fields(auto& wire) { wire(obj_id, name); }
};

// The area in which the main role now stands.
struct SCAreaAttr : Protocol<SCAreaAttr, 0, 41> {
  std::string area_name;
  std::vector<int> attr_t;  // Its attributes, ascending. Number n travels as bit n - 1 of flag words.

  template <class Wire>
  void Fields(Wire& wire);
};

struct SCActScreenShake : Protocol<SCActScreenShake, 0, 42> {
  int shake_val = 0, keep_time = 0;
  void Fields(auto& wire) { wire(U16(shake_val), U16(keep_time)); }
};

// About a subordinate of the main role, as is the next.
struct SCXiaShuAttrChange : Protocol<SCXiaShuAttrChange, 0, 43> {
  ObjId obj_id = 0;
  std::vector<AttrEntry> attr_list;
  void Fields(auto& wire) { wire(obj_id, Counted<uint8_t>(attr_list)); }
};

struct SCXiaShuPosChange : Protocol<SCXiaShuPosChange, 0, 44> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int scene_id = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), scene_id); }
};

// A portal or another fixture of the scene enters view.
struct SCSpecialEntity : Protocol<SCSpecialEntity, 0, 53> {
  ObjId obj_id = 0;  // See EntityTypeOfSpecialId.
  int model_id = 0;
  int pos_x = 0, pos_y = 0;
  std::string name;
  void Fields(auto& wire) { wire(obj_id, U16(model_id), U16(pos_x), U16(pos_y), name); }
};

// A forced move to a tile, as is the next.
struct SCObjMoveForward : Protocol<SCObjMoveForward, 0, 54> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int move_speed = 0;
  int frame = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U16(move_speed), U8(frame)); }
};

struct SCObjMoveBack : Protocol<SCObjMoveBack, 0, 55> {
  ObjId obj_id = 0;
  int pos_x = 0, pos_y = 0;
  int move_speed = 0;
  int frame = 0;
  void Fields(auto& wire) { wire(obj_id, U16(pos_x), U16(pos_y), U16(move_speed), U8(frame)); }
};

struct SCVisibleObjEnterOfflineRole : Protocol<SCVisibleObjEnterOfflineRole, 0, 64> {
  ObjId obj_id = 0;
  uint32_t role_id = 0;
  void Fields(auto& wire) { wire(obj_id, role_id); }
};

struct SCBossAscriptionChange : Protocol<SCBossAscriptionChange, 0, 68> {
  ObjId obj_id = 0;
  std::string ascription;  // The name of the new owner.
  int64_t role_id = 0;
  void Fields(auto& wire) { wire(obj_id, ascription, role_id); }
};

// The server puts the main role's diamond pet on a tile.
struct SCDiamondPetPos : Protocol<SCDiamondPetPos, 0, 82> {
  int pos_x = 0, pos_y = 0;
  void Fields(auto& wire) { wire(U16(pos_x), U16(pos_y)); }
};

// An object changes its camp.
struct SCObjCampChange : Protocol<SCObjCampChange, 0, 85> {
  ObjId obj_id = 0;
  int zy_id = 0;
  void Fields(auto& wire) { wire(obj_id, zy_id); }
};

}  // namespace tavo
