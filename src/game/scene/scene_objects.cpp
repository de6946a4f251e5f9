// The scene's registry: making, deleting and finding its objects.
#include "base/log.h"
#include "base/lookup.h"
#include "config/scene_rules_cfg.h"
#include "game/common/cutscenes.h"
#include "game/common/events/object_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/scene/decoration.h"
#include "game/scene/diamond_pet.h"
#include "game/scene/effect_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/fire_obj.h"
#include "game/scene/gather.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/scene/scene_shield.h"
#include "game/scene/special_obj.h"
#include "manager/config_manager.h"

namespace tavo {

// Sees to it that the record has an id of its own. A preset id is left alone, and false means that
// a registered object already holds it. An invalid one is replaced by client ids drawn until one
// is free, so that path ends in true.
bool Scene::ClaimId(BaseVo& vo) {
  if (vo.obj_id != COMMON_CONSTS::INVALID_OBJID) return !obj_list_.contains(vo.obj_id);
  do {
    vo.obj_id = GetClientObjId();
  } while (obj_list_.contains(vo.obj_id));
  return true;
}

// The object is filed after Init, so lookups do not find it while it sets itself up. The list by
// id shares ownership, while the group holds a bare pointer, so both entries must go together.
// CreateEnd or an OBJ_CREATE handler may already delete the object; the parameter keeps it alive
// to the end, and the caller then gets null.
SceneObj* Scene::Add(std::shared_ptr<SceneObj> obj) {
  obj->Init();
  obj_list_[obj->GetObjId()] = obj;
  obj_group_list_[obj->GetType()][obj->GetObjKey()] = obj.get();
  obj->CreateEnd();
  Fire(ObjectEventType::OBJ_CREATE, *obj);
  return obj->IsRemoved() ? nullptr : obj.get();
}

Role* Scene::CreateRole(std::shared_ptr<RoleVo> vo) {
  Role* role = CreateObj<Role>(std::move(vo));
  if (role) shield_->OnCreated(*role);
  return role;
}

Monster* Scene::CreateMonster(std::shared_ptr<MonsterVo> vo) {
  Monster* monster = CreateObj<Monster>(std::move(vo));
  if (monster) shield_->OnCreated(*monster);
  return monster;
}

FallItem* Scene::CreateFallItem(std::shared_ptr<FallItemVo> vo) {
  FallItem* item = CreateObj<FallItem>(std::move(vo));
  if (item) shield_->OnCreated(*item);
  return item;
}

EffectObj* Scene::CreateEffectObj(std::shared_ptr<EffectObjVo> vo) {
  return Cutscenes::TakesScreen() ? nullptr : CreateObj<EffectObj>(std::move(vo));
}

DiamondPet* Scene::CreateDiamondPet(std::shared_ptr<MonsterVo> vo) { return CreateObj<DiamondPet>(std::move(vo)); }
Npc* Scene::CreateNpc(std::shared_ptr<NpcVo> vo) { return CreateObj<Npc>(std::move(vo)); }
SpecialObj* Scene::CreateSpecialObj(std::shared_ptr<SpecialVo> vo) { return CreateObj<SpecialObj>(std::move(vo)); }
Decoration* Scene::CreateDecoration(std::shared_ptr<DecorationVo> vo) { return CreateObj<Decoration>(std::move(vo)); }
Gather* Scene::CreateGather(std::shared_ptr<GatherVo> vo) { return CreateObj<Gather>(std::move(vo)); }
FireObj* Scene::CreateFireObj(std::shared_ptr<FireObjVo> vo) { return CreateObj<FireObj>(std::move(vo)); }

MainRole& Scene::CreateMainRole() {
  // The old main role must leave the registry first: the record is shared, so ClaimId could find
  // the id held by the old role, and DeleteNow refuses to delete a main role.
  UnregisterMainRole();
  Discard(main_role_);
  auto vo = GameVoManager::Instance().ShareMainRoleVo();
  // DeleteObj would not do here: during an update it only queues the id, and the holder would
  // still be registered when Add files the new role.
  if (!ClaimId(*vo)) DeleteNow(vo->obj_id);
  main_role_ = std::make_shared<MainRole>(std::move(vo));
  is_create_main_role_ = true;
  Add(main_role_);
  shield_->OnMainRoleCreated(*main_role_);
  return *main_role_;
}

// The main role's entry in its group keeps the key it was made under until the next scene change makes it again.
void Scene::ChangeMainRoleObjId(ObjId obj_id) {
  // Taken out before DeleteNow: should obj_id be the id it already has, DeleteNow then finds
  // nothing instead of the main role itself.
  erase_if(obj_list_, [this](const auto& entry) { return entry.second.get() == main_role_.get(); });
  DeleteNow(obj_id);  // After a reconnect the id may still name something of the old world.
  main_role_->SetObjId(obj_id);
  obj_list_[obj_id] = main_role_;
}

// Its record is shared, so the id in it may no longer be the one that it is filed under.
void Scene::UnregisterMainRole() {
  erase_if(obj_list_, [this](const auto& entry) { return entry.second.get() == main_role_.get(); });
  obj_group_list_.erase(SceneObjType::MainRole);
}

void Scene::DeleteObj(ObjId obj_id) {
  // During an update the object stays registered, and lookups still find it, until its queued id
  // is dealt with.
  if (!is_in_update_) return DeleteNow(obj_id);
  if (obj_list_.contains(obj_id)) delayed_deletions_.push_back(obj_id);
}

void Scene::DeleteNow(ObjId obj_id) {
  const auto entry = obj_list_.find(obj_id);
  if (entry == obj_list_.end()) return;
  if (entry->second->IsMainRole()) return Log("Scene:DeleteObj warning: try to remove mainrole");

  // Held here so that it lives through the erase and the calls below. It is unregistered before
  // them: a handler that looks up the id finds nothing, and a second deletion of that id returns
  // at once. The object itself is not yet removed, so handlers can still read its place and model.
  std::shared_ptr<SceneObj> obj = std::move(entry->second);
  obj_list_.erase(entry);
  // The key is worked out again from the record, so it must still be the one used in Add: the
  // obj_key, or the obj_id where obj_key is 0.
  obj_group_list_[obj->GetType()].erase(obj->GetObjKey());
  shield_->OnDeleted(*obj);
  Fire(ObjectEventType::OBJ_DELETE, *obj);
  Discard(std::move(obj));
}

// Remove ends the object's work, while the list keeps its memory, so pointers still in use further
// up the call stack stay valid.
void Scene::Discard(std::shared_ptr<SceneObj> obj) {
  obj->Remove();
  discarded_.push_back(std::move(obj));
}

void Scene::DeleteObjByTypeAndKey(SceneObjType type, ObjId key) {
  if (const SceneObj* obj = GetObjectByTypeAndKey(type, key)) DeleteObj(obj->GetObjId());
}

void Scene::ClearDigOreShow() { obj_group_list_.erase(SceneObjType::DirOreObj); }

// A kind without objects gives one shared empty group, so the reference stays valid and the lookup
// adds no entry to the map.
const Scene::ObjGroup& Scene::Group(SceneObjType type) const {
  static const ObjGroup kEmpty;
  const ObjGroup* group = FindIn(obj_group_list_, type);
  return group ? *group : kEmpty;
}

SceneObj* Scene::GetObjectByObjId(ObjId obj_id) const {
  const auto* obj = FindIn(obj_list_, obj_id);
  return obj ? obj->get() : nullptr;
}

SceneObj* Scene::GetObjectByTypeAndKey(SceneObjType type, ObjId key) const {
  const auto* obj = FindIn(Group(type), key);
  return obj ? *obj : nullptr;
}

Character* Scene::GetCharacterByObjId(ObjId obj_id) const {
  SceneObj* obj = GetObjectByObjId(obj_id);
  return obj && obj->IsCharacter() ? static_cast<Character*>(obj) : nullptr;
}

Role* Scene::GetRoleByObjId(ObjId obj_id) const { return FindObj<Role>(obj_id); }

// Walks the whole list because the group is keyed by GetObjKey, not by role_id.
Role* Scene::GetObjectByRoleId(uint32_t role_id) const {
  for (Role* role : GetRoleList()) {
    if (role->GetVo().role_id == role_id) return role;
  }
  return nullptr;
}

Npc* Scene::GetNpcByNpcId(int npc_id) const {
  for (Npc* npc : GetNpcList()) {
    if (npc->GetNpcId() == npc_id) return npc;
  }
  return nullptr;
}

DiamondPet* Scene::GetDiamondPetObj() const { return FindObj<DiamondPet>(diamond_pet_obj_id_); }

// Copies the group, so callers may create or delete objects while they walk the list. The cast is
// unchecked: T must fit whatever is filed under the type.
template <class T>
std::vector<T*> Scene::ListOf(SceneObjType type) const {
  const ObjGroup& group = Group(type);
  std::vector<T*> list;
  list.reserve(group.size());
  for (const auto& [key, obj] : group) list.push_back(static_cast<T*>(obj));
  return list;
}

std::vector<SceneObj*> Scene::GetObjList() const {
  std::vector<SceneObj*> list;
  list.reserve(obj_list_.size());
  for (const auto& [obj_id, obj] : obj_list_) list.push_back(obj.get());
  return list;
}

std::vector<SceneObj*> Scene::GetObjListByType(SceneObjType type) const { return ListOf<SceneObj>(type); }
std::vector<Role*> Scene::GetRoleList() const { return ListOf<Role>(SceneObjType::Role); }
std::vector<Monster*> Scene::GetMonsterList() const { return ListOf<Monster>(SceneObjType::Monster); }
std::vector<Npc*> Scene::GetNpcList() const { return ListOf<Npc>(SceneObjType::Npc); }
std::vector<FallItem*> Scene::GetFallItemList() const { return ListOf<FallItem>(SceneObjType::FallItem); }
std::vector<SpecialObj*> Scene::GetSpecialObjList() const { return ListOf<SpecialObj>(SceneObjType::SpecialObj); }
std::vector<Gather*> Scene::GetGatherList() const { return ListOf<Gather>(SceneObjType::GatherObj); }

std::vector<SpecialObj*> Scene::GetSpecialObjExpFireList() const {
  const auto model_of = [](const SpecialObj* obj) { return obj->GetVo().model_id; };
  std::vector<SpecialObj*> fires = GetSpecialObjList();
  std::erase_if(fires, [&](const SpecialObj* obj) { return !Config(WeiZhiAnDianCfg).FireId.contains(model_of(obj)); });
  // Highest model_id first, and equal ones keep their order in the list: 3, 7, 3 becomes 7, 3, 3.
  std::ranges::stable_sort(fires, std::greater(), model_of);
  return fires;
}

Scene::EffectCount Scene::GetEffectCount(int effect_id) const {
  EffectCount count;
  for (const auto& [key, obj] : Group(SceneObjType::EffectObj)) {
    ++count.all;
    if (static_cast<const EffectObjVo&>(obj->GetVo()).effect_id == effect_id) ++count.same;
  }
  return count;
}

// Id 0 is refused even on the main role, which otherwise skips both limits. The limits are
// exclusive: with kMaxEffects effects present, one more is refused, whatever its id.
bool Scene::CanPlayEffect(int effect_id, bool on_main_role) const {
  if (effect_id == 0) return false;
  if (on_main_role) return true;
  const auto [all, same] = GetEffectCount(effect_id);
  return all < kMaxEffects && same < kMaxSameEffects;
}

}  // namespace tavo
