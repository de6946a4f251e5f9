// The owner of everything in the current map: it makes, finds, updates and deletes the objects, and changes maps.
// Its other jobs are beside it: scene_search.h, scene_requests.h, scene_effects.h, scene_shield.h, scene_camera.h.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/dense_map.h"
#include "base/listener.h"
#include "base/singleton.h"
#include "game/scene/scene_def.h"

namespace tavo {

class BaseSceneLogic;
class DropFlight;
class LabelStack;
class SceneAreas;
class SceneCamera;
class SceneShield;
class SceneTouch;
struct BaseVo;
struct CurAreaInfo;
struct DecorationVo;
struct DigOreShowVo;
struct EffectObjVo;
struct EnemyVerdict;
struct FallItemVo;
struct FireObjVo;
struct GatherVo;
struct MonsterVo;
struct NpcVo;
struct RoleVo;
struct SceneAreaInfo;
struct SceneConfig;
struct ServerSceneConfig;
struct SpecialVo;

class Scene : public Listener, public Singleton<Scene> {
 public:
  static constexpr const char* kSecondSingletonLog = "[Scene] Attempt to create singleton twice!";

  Scene();
  ~Scene();

  // --- The map

  // Does nothing for a scene that has no record.
  void ChangeScene(int scene_id, int scene_type, int fb_id);
  // Deletes every object but the main role, which is hidden, without OBJ_DELETE.
  void ClearScene();
  // The scene's own copy, whose decorations a dungeon may change. Null before the first map.
  SceneConfig* GetSceneConfig() const { return scene_config_.get(); }
  // 0, "" and 0 before the first map.
  int GetSceneId() const;
  std::string GetSceneName() const;
  int GetSceneType() const;
  // 0 outside dungeons.
  int GetFuBenId() const { return fuben_id_; }
  bool GetForbidThroughRole() const { return forbid_through_role_; }
  // Both are of the current scene unless one is named, and null when it has none.
  std::shared_ptr<const ServerSceneConfig> GetSceneServerConfig(int scene_id = 0) const;
  const SceneAreaInfo* GetSceneAreaInfo(int scene_id = 0) const;
  const CurAreaInfo& GetCurAreaInfo() const;

  // There always is one; without a map it is the common rules.
  BaseSceneLogic& GetSceneLogic() const { return *scene_logic_; }
  // To the main role.
  EnemyVerdict IsEnemy(const SceneObj* obj) const;
  bool IsFriend(const SceneObj* obj) const;

  SceneShield& Shield() const { return *shield_; }
  SceneCamera& Camera() const { return *camera_; }
  SceneTouch& Touches() const { return *touch_; }
  DropFlight& Drops() const { return *drop_flight_; }
  const LabelStack& Labels() const { return *label_stack_; }
  // Makes the decorations that have come into view and deletes those that have left it.
  void CheckClientObj();

  // --- The main role. It is a new object in every map, and before the first there is one that is not drawn.

  MainRole& GetMainRole() const { return *main_role_; }
  bool IsCreateMainRole() const { return is_create_main_role_; }
  MainRole& CreateMainRole();
  void ChangeMainRoleObjId(ObjId obj_id);

  // --- Making and deleting. Each Create answers null when the record's id is taken, and gives a record that has no
  // id a client id.

  Role* CreateRole(std::shared_ptr<RoleVo> vo);
  Monster* CreateMonster(std::shared_ptr<MonsterVo> vo);
  DiamondPet* CreateDiamondPet(std::shared_ptr<MonsterVo> vo);
  Npc* CreateNpc(std::shared_ptr<NpcVo> vo);
  FallItem* CreateFallItem(std::shared_ptr<FallItemVo> vo);
  SpecialObj* CreateSpecialObj(std::shared_ptr<SpecialVo> vo);
  // Also null during a large cutscene.
  EffectObj* CreateEffectObj(std::shared_ptr<EffectObjVo> vo);
  Decoration* CreateDecoration(std::shared_ptr<DecorationVo> vo);
  Gather* CreateGather(std::shared_ptr<GatherVo> vo);
  FireObj* CreateFireObj(std::shared_ptr<FireObjVo> vo);
  // For any class: CreateObj<DigOreShow>(vo).
  template <class T, class Vo>
  T* CreateObj(std::shared_ptr<Vo> vo) {
    return ClaimId(*vo) ? static_cast<T*>(Add(std::make_shared<T>(std::move(vo)))) : nullptr;
  }
  // -2, -3 and so on, afresh in each map.
  ObjId GetClientObjId() { return --client_obj_id_inc_; }
  void InitClientObjId() { client_obj_id_inc_ = -1; }

  // While the objects are being updated, the deletion waits until they all have been.
  void DeleteObj(ObjId obj_id);
  void DeleteObjByTypeAndKey(SceneObjType type, ObjId key);
  // The ore shows are no longer listed; they go with the map.
  void ClearDigOreShow();

  // --- Finding. See ObjRef for how long a pointer is good.

  SceneObj* GetObjectByObjId(ObjId obj_id) const;
  // Whether the registry holds that very object under that id: a pointer kept from before is still good.
  bool CheckObjRefIsValid(const SceneObj* obj, ObjId obj_id) const { return obj && GetObjectByObjId(obj_id) == obj; }
  // Null too when the object is of another class: FindObj<Monster>(obj_id).
  template <class T>
  T* FindObj(ObjId obj_id) const {
    return dynamic_cast<T*>(GetObjectByObjId(obj_id));
  }
  SceneObj* GetObjectByTypeAndKey(SceneObjType type, ObjId key) const;
  Character* GetCharacterByObjId(ObjId obj_id) const;
  // The main role too.
  Role* GetRoleByObjId(ObjId obj_id) const;
  // Never the main role.
  Role* GetObjectByRoleId(uint32_t role_id) const;
  Npc* GetNpcByNpcId(int npc_id) const;
  // The main role's.
  DiamondPet* GetDiamondPetObj() const;
  void SetDiamondPetObj(ObjId obj_id) { diamond_pet_obj_id_ = obj_id; }

  // The lists are copies, so objects may come and go during a walk. Those of one kind are in the order of their keys.
  std::vector<SceneObj*> GetObjList() const;
  std::vector<SceneObj*> GetObjListByType(SceneObjType type) const;
  std::vector<Role*> GetRoleList() const;
  std::vector<Monster*> GetMonsterList() const;
  std::vector<Npc*> GetNpcList() const;
  std::vector<FallItem*> GetFallItemList() const;
  std::vector<SpecialObj*> GetSpecialObjList() const;
  std::vector<Gather*> GetGatherList() const;
  size_t GetObjCount(SceneObjType type) const { return Group(type).size(); }
  // The experience fires, highest model first.
  std::vector<SpecialObj*> GetSpecialObjExpFireList() const;

  struct EffectCount {
    int all = 0;
    int same = 0;  // Those with the id asked about.
  };
  EffectCount GetEffectCount(int effect_id) const;
  // Whether one more effect may play: so many are alive at once, in all and of one id. One on the main role always
  // plays; one without an id (0) never does.
  static constexpr int kMaxEffects = 48;
  static constexpr int kMaxSameEffects = 48;
  bool CanPlayEffect(int effect_id, bool on_main_role = false) const;

  // The monster that the main role hit last; its halo lights up.
  ObjId GetMonsterHitByMe() const { return monster_hit_by_me_; }
  void SetMonsterHitByMe(ObjId obj_id) { monster_hit_by_me_ = obj_id; }

 private:
  using ObjGroup = std::map<ObjId, SceneObj*>;

  void Update(double now, double elapsed);
  void OnMainRoleDead();
  bool ClaimId(BaseVo& vo);
  SceneObj* Add(std::shared_ptr<SceneObj> obj);
  void UnregisterMainRole();
  void DeleteNow(ObjId obj_id);
  void Discard(std::shared_ptr<SceneObj> obj);
  const ObjGroup& Group(SceneObjType type) const;
  template <class T>
  std::vector<T*> ListOf(SceneObjType type) const;

  std::unique_ptr<SceneConfig> scene_config_;
  std::shared_ptr<BaseSceneLogic> scene_logic_;
  int fuben_id_ = 0;
  bool forbid_through_role_ = false;

  DenseMap<ObjId, std::shared_ptr<SceneObj>> obj_list_;  // Walked whole every frame.
  std::map<SceneObjType, ObjGroup> obj_group_list_;
  std::vector<ObjId> delayed_deletions_;
  std::vector<std::shared_ptr<SceneObj>> discarded_;  // Deleted, but perhaps still running.
  bool is_in_update_ = false;
  ObjId client_obj_id_inc_ = -1;
  ObjId diamond_pet_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  ObjId monster_hit_by_me_ = 0;

  std::shared_ptr<MainRole> main_role_;
  bool is_create_main_role_ = false;
  Tile cur_main_role_logic_pos_;

  std::unique_ptr<SceneAreas> areas_;
  std::unique_ptr<SceneShield> shield_;
  std::unique_ptr<SceneCamera> camera_;
  std::unique_ptr<SceneTouch> touch_;
  std::unique_ptr<DropFlight> drop_flight_;
  std::unique_ptr<LabelStack> label_stack_;
  std::shared_ptr<void> messages_;
};

}  // namespace tavo
