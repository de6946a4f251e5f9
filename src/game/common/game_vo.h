// The records from which the scene builds its objects, one for each kind of thing in the world.
#pragma once

#include <string>
#include <vector>

#include "protocolcommon/attr_set.h"
#include "protocolcommon/buff_record.h"
#include "protocolcommon/entity_type.h"

namespace tavo {

struct BaseVo {
  ObjId obj_id = COMMON_CONSTS::INVALID_OBJID;
  int obj_key = 0;  // Keys an object that has no server id, such as a decoration; 0 for none.
  EntityType entity_type = EntityType::None;
  std::string name;
  int pos_x = 0, pos_y = 0;  // The tile.
  int dir = 4;               // One of eight.
  AttrSet attr;
};

// What everything that walks and fights has in common.
struct CharacterVo : BaseVo {
  uint32_t name_color = 0;  // Red, green and blue in the low 24 bits.
  std::vector<EffectInfo> effect_list;
  std::vector<BuffInfo> buff_list;
};

struct RoleVo : CharacterVo {
  // Every attribute up to and including OBJ_ATTR::MAX is present and 0.
  RoleVo();

  uint32_t role_id = 0;
  std::string guild_name;
  std::string partner_name;
  int name_color_state = 0;
  // 1 for a role's shadow copy: the shielding settings never hide it and the nearby list leaves it out.
  int is_shadow = 0;
};

struct MainRoleVo : RoleVo {
  int server_id = 0;
  int primary_server_id = 0;  // Where the role was created.
  uint32_t create_time = 0;
  int first_sign = 0;
  int scene_id = 0;
  int scene_type = 0;
  std::string scene_name;
  std::string map_name;
  int fb_id = 0;
  ObjId pet_obj_id = 0;
  int64_t avatar_key_big = 0, avatar_key_small = 0;  // Both 0 for the default portrait.
};

struct MonsterVo : CharacterVo {
  std::string owner_name;
  EntityType monster_race{};
  MONSTER_TYPE monster_type{};
  int monster_id = 0;
  ObjId owner_obj_id = 0;
  int is_hide_name = 0;
  std::string ascription;  // Of a boss: the name of whoever will get its drops.
  uint32_t mabi_race = 0;
};

struct NpcVo : CharacterVo {
  int npc_id = 0;
  int npc_type = 0;
  int task_state = 0;
  int is_special_model = 0;
};

struct FireObjVo : CharacterVo {
  // It has one hit point, so that it counts as alive.
  FireObjVo();

  ObjId owner_obj_id = 0;
};

struct FallItemVo : BaseVo {
  int item_id = 0;
  int item_num = 0;
  int item_type = 0;
  int level = 0;
  int zhuan = 0;
  int zhuanshen_level = 0;
  int quanghua_level = 0;
  int icon_id = 0;
  uint32_t color = 0;
  int is_remind = 0;
  double fall_time = 0;  // These three are server times.
  double lock_time = 0;
  double expire_time = 0;
};

struct GatherVo : BaseVo {
  int gather_id = 0;
  int param = 0;       // Of a bonfire: its fire value,
  std::string param2;  // and whose it is.
};

struct DecorationVo : BaseVo {
  int decoration_id = 0;
};

struct EffectObjVo : BaseVo {
  ObjId deliverer_obj_id = 0;
  int effect_type = 0;
  int effect_id = 0;
  int target_pos_x = 0, target_pos_y = 0;
  uint32_t remain_time = 0;  // Milliseconds.
};

struct SpecialVo : BaseVo {
  int model_id = 0;
};

struct DigOreShowVo : BaseVo {
  int slot = 0;
  int quality = 0;
  int64_t start_dig_time = 0;
  std::string role_name;
  std::string gilde_name;
  int role_sex = 0;  // the occupant's, where the server tells it
};

}  // namespace tavo
