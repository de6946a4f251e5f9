// Puts objects straight into the client's scene, without the sandbox knowing. Each gets a client id.
#pragma once

#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"

namespace tavo {

// The helpers below place their objects from this role, so it must be in the scene before they are
// called.
inline MainRole& Me() { return Scene::Instance().GetMainRole(); }

// A record `offset` tiles from the main role.
template <class Vo>
std::shared_ptr<Vo> VoNearMe(Tile offset) {
  auto vo = std::make_shared<Vo>();
  vo->name = "路人";
  // With the main role at 50, 60, an offset of 2, -1 gives 52, 59.
  vo->pos_x = Me().GetLogicPos().x + offset.x;
  vo->pos_y = Me().GetLogicPos().y + offset.y;
  vo->attr.Merge({{OBJ_ATTR::ENTITY_MODEL_ID, 10},
                  {OBJ_ATTR::CREATURE_LEVEL, 80},
                  {OBJ_ATTR::CREATURE_HP_L, 100},
                  {OBJ_ATTR::CREATURE_MAX_HP_L, 100},
                  {OBJ_ATTR::CREATURE_MOVE_SPEED, 300}});
  return vo;
}

inline Role& AddRoleNearMe(Tile offset, const AttrSet& attr = {}) {
  auto vo = VoNearMe<RoleVo>(offset);
  vo->entity_type = EntityType::Role;
  // The caller's attributes are merged after the shared ones and before the scene creates the
  // role.
  vo->attr.Merge(attr);
  return *Scene::Instance().CreateRole(std::move(vo));
}

inline Monster& AddMonsterNearMe(Tile offset, int monster_id = 1, EntityType type = EntityType::Monster) {
  auto vo = VoNearMe<MonsterVo>(offset);
  vo->entity_type = type;
  // The race stays Monster whatever `type` is passed; only the entity type follows the caller.
  vo->monster_race = EntityType::Monster;
  vo->monster_type = MONSTER_TYPE::COMMON;
  vo->monster_id = monster_id;
  // Replaces the model id 10 that VoNearMe set, so monster 1 gets model 1.
  vo->attr.Set(OBJ_ATTR::ENTITY_MODEL_ID, monster_id);
  return *Scene::Instance().CreateMonster(std::move(vo));
}

inline FallItem& AddDropNearMe(Tile offset, int item_id = 7001) {
  // The drop also carries the shared name and attributes of VoNearMe.
  auto vo = VoNearMe<FallItemVo>(offset);
  vo->entity_type = EntityType::FallItem;
  vo->item_id = item_id;
  vo->item_num = 1;
  return *Scene::Instance().CreateFallItem(std::move(vo));
}

}  // namespace tavo
