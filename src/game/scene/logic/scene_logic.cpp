// Chooses the rules of a scene.
#include <algorithm>

#include "config/boss_cfg.h"
#include "config/fuben_cfg.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/logic/fb_scene_logic.h"
#include "game/scene/logic/fuben_type.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr int kCallBossFubenId = 30;

bool IsPersonalBossFuben(int fuben_id) {
  return std::ranges::any_of(Config(GameFubenCfg).fubenList,
                             [fuben_id](const PersonalBossFuben& row) { return row.fubenId == fuben_id; });
}

// A scene of its own wins over the dungeon's id.
std::optional<int> FindFubenType(int fuben_id, int scene_id) {
  const auto& tower = Config(BabelTowerFubenConfig).layerlist;
  if (scene_id == Config(PurgatoryFubenConfig).senceid) return FubenType::LianYuFuben;
  // The tower is recognised by the scene of its first layer. The emptiness test must come first,
  // since front() needs an element.
  if (!tower.empty() && scene_id == tower.front().sceneid) return FubenType::Babel;
  if (scene_id == Config(expFubenConfig).senceid) return FubenType::JIYanFuben;
  if (IsPersonalBossFuben(fuben_id)) return FubenType::PersonalBoss;
  if (fuben_id == kCallBossFubenId) return FubenType::CallBoss;
  if (fuben_id == Config(ZuDuiFuBenCfg).hhjd.fubenId) return FubenType::Hhjd;
  if (fuben_id == Config(GuildForbiddenAreaNpcCfg).FbId) return FubenType::Hhjd2;
  // The second way to this type: the scene was tested above, and here the dungeon's id alone is
  // enough.
  if (fuben_id == Config(expFubenConfig).fubenId) return FubenType::JIYanFuben;
  if (fuben_id == Config(TafangFubenCfg).fubenId) return FubenType::Tafang;
  return std::nullopt;
}

// The first logic that a feature makes for it.
std::unique_ptr<BaseSceneLogic> MadeFor(const SceneLogic::SceneKind& kind) {
  std::unique_ptr<BaseSceneLogic> logic;
  // Returning true ends the walk at the first maker that gives a logic. One that declines leaves
  // null behind, so the result is null when none takes the scene.
  SceneLogic::Makers().ForEach([&](int, const auto& make) { return (logic = make(kind)) != nullptr; });
  return logic;
}

std::unique_ptr<BaseSceneLogic> CreateOpenLogic(int scene_type) {
  if (scene_type == SceneType::Common) return std::make_unique<CommonSceneLogic>();
  if (scene_type == SceneType::DigOre) return std::make_unique<BaseDigOreLogic>();
  return std::make_unique<BaseSceneLogic>();
}

}  // namespace

HubList<int, SceneLogic::Maker>& SceneLogic::Makers() {
  // Built on the first call, so makers that register during static initialisation find it ready.
  static HubList<int, Maker> list;
  return list;
}

std::unique_ptr<BaseSceneLogic> SceneLogic::Create(int scene_type, int fuben_id, int scene_id) {
  // The server's type for the scene of a personal boss is also that dungeon's type.
  int fuben_type = scene_type == SceneType::PersonalBoss ? FubenType::PersonalBoss : 0;
  // This comes before the makers are asked, so that they and the finished logic see the replaced
  // type.
  if (scene_id == DigOreSceneId) scene_type = SceneType::DigOre;

  // An id that FindFubenType does not know keeps the type set above. A personal boss scene with id
  // 0 skips the lookup and stays PersonalBoss.
  if (fuben_id > 0) fuben_type = FindFubenType(fuben_id, scene_id).value_or(fuben_type);
  std::unique_ptr<BaseSceneLogic> logic = MadeFor({scene_type, fuben_id, fuben_type});
  if (!logic && fuben_id > 0) logic = std::make_unique<BaseFbLogic>();
  // This last choice gives a logic for any type, so the result is not null and can be used below
  // without a test.
  if (!logic) logic = CreateOpenLogic(scene_type);
  // A maker may return a logic that does not derive from BaseFbLogic; such a one has no place for
  // the id and is left without it.
  if (auto* dungeon = dynamic_cast<BaseFbLogic*>(logic.get()); dungeon && fuben_id > 0) dungeon->SetFubenId(fuben_id);
  logic->SetSceneType(scene_type);
  logic->SetFubenType(fuben_type);
  return logic;
}

}  // namespace tavo
