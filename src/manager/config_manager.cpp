/*
 * Gives the table cache its reader and its sweep timer, and guards scene lookups on both sides of
 * the read.
 */
#include "manager/config_manager.h"

#include "base/log.h"
#include "base/timer_quest.h"
#include "config/scene_config.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

constexpr double kIdleSeconds = 120;
constexpr double kSweepInterval = 1;

}  // namespace

ConfigManager::ConfigManager() : ConfigManager(&UtilEx::readText) {}

// The timer calls back into this object, so its handle is kept as a member.
ConfigManager::ConfigManager(FileReader read)
    : TableCache(std::move(read)),
      timer_quest_(GlobalTimerQuest().AddRunQuest([this] { DropIdle(kIdleSeconds); }, kSweepInterval)) {}

std::shared_ptr<const SceneConfig> ConfigManager::GetSceneConfig(int scene_id) {
  if (!Keep(Config_scenelist).contains(scene_id)) return nullptr;
  auto scene = GetConfig<SceneConfig>(kSceneTable.Key(scene_id));
  // A file can hold another scene's record, whose size and map would then be used for this one.
  if (scene && scene->id != scene_id) {
    ErrorLog("{} holds the record of scene {}", kSceneTable.Key(scene_id), scene->id);
    return nullptr;
  }
  return scene;
}

std::shared_ptr<const ServerSceneConfig> ConfigManager::GetServerSceneConfig(int scene_id) {
  return GetIfAny(kServerSceneTable, scene_id);
}

}  // namespace tavo
