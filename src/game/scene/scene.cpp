// The scene's life, its frame and its change of maps. The objects are in scene_objects.cpp.
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"

#include <utility>

#include "base/log.h"
#include "config/scene_config.h"
#include "core/fps_sample_util.h"
#include "core/game_map_helper.h"
#include "game/common/auto_play.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/role/role_ctrl.h"
#include "game/scene/draw_obj.h"
#include "game/scene/drop_flight.h"
#include "game/scene/label_stack.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene_area.h"
#include "game/scene/scene_camera.h"
#include "game/scene/scene_messages.h"
#include "game/scene/scene_shield.h"
#include "game/scene/scene_touch.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr int kUpdatePriority = 3;

// One area with the attribute is enough to forbid it for the whole scene. A scene without a server
// config forbids nothing.
bool ForbidsThroughRole(const ServerSceneConfig* config) {
  if (!config) return false;
  for (const auto& area : config->area) {
    for (const auto& attribute : area.attri) {
      if (attribute.type == MapAreaAttribute::aaNotThroughRole) return true;
    }
  }
  return false;
}

}  // namespace

// The helpers receive the scene while main_role_ is still null, so their constructors must not use
// it. messages_ takes *areas_, so areas_ has to be declared before it in the class.
Scene::Scene()
    : scene_logic_(std::make_shared<CommonSceneLogic>()),
      areas_(std::make_unique<SceneAreas>()),
      shield_(std::make_unique<SceneShield>(*this)),
      camera_(std::make_unique<SceneCamera>(*this)),
      touch_(std::make_unique<SceneTouch>(*this)),
      drop_flight_(std::make_unique<DropFlight>(*this)),
      label_stack_(std::make_unique<LabelStack>()),
      messages_(ListenToSceneMessages(*this, *areas_)) {
  main_role_ = std::make_shared<MainRole>(GameVoManager::Instance().ShareMainRoleVo());
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this](int scene_id, int scene_type, int fb_id) { ChangeScene(scene_id, scene_type, fb_id); });
  Bind(ObjectEventType::MAIN_ROLE_DEAD, [this] { OnMainRoleDead(); });
  AddRunObj([this](double now, double elapsed) { Update(now, elapsed); }, kUpdatePriority);
  Own(RoleCtrl::SceneIds().Add(0, [this](ObjId obj_id) { ChangeMainRoleObjId(obj_id); }));
  Own(RoleCtrl::SceneAttrs().Add(0, [this](OBJ_ATTR key, double value) {
    // Until the main role has been created in the scene, the value is turned down with false and
    // not applied.
    if (!IsCreateMainRole()) return false;
    GetMainRole().SetAttr(key, value);
    return true;
  }));
}

Scene::~Scene() {
  // ClearScene spares the main role, so it is removed separately. The discarded objects go before
  // it is released.
  ClearScene();
  main_role_->Remove();
  discarded_.clear();
  main_role_.reset();
}

// One frame: the logic, the objects, the deletions put off meanwhile, the labels, then the view.
void Scene::Update(double now, double elapsed) {
  is_in_update_ = true;
  std::shared_ptr(scene_logic_)->Update(now, elapsed);  // The copy outlives a scene change that the logic starts.
  if (is_create_main_role_) {
    for (SceneObj* obj : GetObjList()) {
      // An object may be removed by one that was updated before it in the same pass.
      if (!obj->IsRemoved()) obj->Update(now, elapsed);
    }
  }
  is_in_update_ = false;
  // Runs after the flag is down and the loop is over, so the list is not changed while it is
  // walked. The queue is emptied first, so ids queued during these deletions are kept for the next
  // frame.
  for (const ObjId obj_id : std::exchange(delayed_deletions_, {})) DeleteObj(obj_id);
  if (is_create_main_role_) label_stack_->Update(GetObjList());

  bool view_changed = camera_->StepZoom(elapsed);
  const Tile tile = main_role_->GetLogicPos();
  // A zero coordinate counts as not yet placed. ClearScene resets the remembered tile, so the
  // first real tile on a new map triggers the check too.
  if (tile.x != 0 && tile.y != 0 && tile != cur_main_role_logic_pos_) {
    cur_main_role_logic_pos_ = tile;
    view_changed = true;
  }
  if (view_changed) CheckClientObj();

  // Objects discarded during the frame live until this function returns, so pointers to them held
  // earlier in the frame do not dangle. The member is already empty when they are destroyed.
  const auto finished = std::exchange(discarded_, {});
}

void Scene::ChangeScene(int scene_id, int scene_type, int fb_id) {
  const auto config = ConfigManager::Instance().GetSceneConfig(scene_id);
  // Checked before anything is torn down: with an unknown id the present scene goes on unchanged.
  if (!config) return Log("scene_config not find, scene_id:{}", scene_id);

  // Read before ClearScene drops the config. The old logic must likewise hear Out before
  // ClearScene replaces it.
  const int old_type = scene_config_ ? scene_config_->scene_type : SceneType::Common;
  scene_logic_->Out(old_type, scene_type);
  ClearScene();

  // The id is passed in because scene_config_ is empty at this point and could not supply it.
  forbid_through_role_ = ForbidsThroughRole(GetSceneServerConfig(scene_id).get());
  scene_config_ = std::make_unique<SceneConfig>(*config);
  // The type from the event overrides the configured one, in this scene's own copy of the config.
  scene_config_->scene_type = scene_type;
  scene_logic_ = SceneLogic::Create(scene_type, fb_id, scene_id);
  fuben_id_ = fb_id;

  GameMapHelper& map_helper = GameMapHelper::Instance();
  map_helper.ChangeScene(scene_id);
  if (const GameMap* map = map_helper.GetGameMap())
    HandleRenderUnit().UpdateWorldSize(map->getLogicWidth(), map->getLogicHeight());
  map_helper.ResetViewCenterPoint();
  CreateMainRole();

  SceneHub::LoadMap(scene_id, [old_type, scene_type](int) {
    // Runs when the map has loaded, by which time the scene may be gone, so it is looked up again
    // instead of captured. The copied pointer keeps the logic alive should Enter replace it.
    if (Scene* scene = Find()) std::shared_ptr(scene->scene_logic_)->Enter(old_type, scene_type);
  });
}

void Scene::ClearScene() {
  scene_config_.reset();
  main_role_->GetModel().SetVisible(false);
  SceneHub::OnClear();

  obj_group_list_.clear();
  // The list is emptied before its objects are discarded. The main role leaves the list but is not
  // discarded; it is only hidden and serves again on the next map.
  for (auto& [obj_id, obj] : std::exchange(obj_list_, {})) {
    if (!obj->IsMainRole()) Discard(std::move(obj));
  }
  shield_->OnCleared();
  InitClientObjId();
  is_in_update_ = false;
  // The ids still queued belong to objects that have just been let go.
  delayed_deletions_.clear();
  cur_main_role_logic_pos_ = {};

  // Plain logic stands in, so scene_logic_ is never null between two maps and IsEnemy and IsFriend
  // can still be asked.
  scene_logic_ = std::make_shared<CommonSceneLogic>();
  camera_->ResetZoom();
  FpsSampleUtil::Instance().SetFpsSampleInvalid(true);  // Loading is slow whatever the device.
}

void Scene::OnMainRoleDead() {
  main_role_->ClearPathInfo();
  AutoPlay::Clear();
}

void Scene::CheckClientObj() { camera_->CheckClientObj(); }

int Scene::GetSceneId() const { return scene_config_ ? scene_config_->id : 0; }

std::string Scene::GetSceneName() const { return scene_config_ ? scene_config_->name : ""; }

int Scene::GetSceneType() const { return scene_config_ ? scene_config_->scene_type : 0; }

std::shared_ptr<const ServerSceneConfig> Scene::GetSceneServerConfig(int scene_id) const {
  // An id of 0 means the current scene; with no scene loaded, GetSceneId gives 0 as well and that
  // is what is looked up.
  return ConfigManager::Instance().GetServerSceneConfig(scene_id != 0 ? scene_id : GetSceneId());
}

const SceneAreaInfo* Scene::GetSceneAreaInfo(int scene_id) const {
  return areas_->Of(scene_id != 0 ? scene_id : GetSceneId());
}

const CurAreaInfo& Scene::GetCurAreaInfo() const { return areas_->Current(); }

EnemyVerdict Scene::IsEnemy(const SceneObj* obj) const { return scene_logic_->IsEnemy(obj, main_role_.get()); }

bool Scene::IsFriend(const SceneObj* obj) const { return scene_logic_->IsFriend(obj, main_role_.get()); }

}  // namespace tavo
