// The client's access to the tables in data/. A table is read on first use and dropped two minutes after its last.
//
//   Config(LanternConfig)[0].level            a table that is kept for the whole run
//   auto slot = FindConfig(kLanternSlots, 3)  one of a numbered series; null when there is no such file
//   auto names = LoadConfig(kRandomNames)     a table that is needed for a while; never null
#pragma once

#include "base/handle.h"
#include "base/singleton.h"
#include "config/table_cache.h"

namespace tavo {

struct SceneConfig;
struct ServerSceneConfig;

class ConfigManager : public TableCache, public Singleton<ConfigManager> {
 public:
  // Reads from the search paths, where an updated file wins over the packaged one.
  ConfigManager();
  explicit ConfigManager(FileReader read);

  // For names that are only known at run time. Each gives null when the file is missing or malformed.
  template <class T>
  std::shared_ptr<const T> GetClientConfig(const std::string& name, Lookup lookup = Lookup::Required) {
    return GetConfig<T>(TableFolder::kClient + name, lookup);
  }
  template <class T>
  std::shared_ptr<const T> GetAutoConfig(const std::string& name, Lookup lookup = Lookup::Required) {
    return GetConfig<T>(TableFolder::kAuto + name, lookup);
  }
  template <class T>
  std::shared_ptr<const T> GetAutoItemConfig(const std::string& name, Lookup lookup = Lookup::Required) {
    return GetConfig<T>(TableFolder::kAutoItem + name, lookup);
  }
  template <class T>
  std::shared_ptr<const T> GetServerConfig(const std::string& path, Lookup lookup = Lookup::Required) {
    return GetConfig<T>(TableFolder::kServer + path, lookup);
  }
  template <class T>
  std::shared_ptr<const T> GetUiConfig(const std::string& name, Lookup lookup = Lookup::Required) {
    return GetConfig<T>(TableFolder::kUi + name, lookup);
  }
  template <class T>
  std::shared_ptr<const T> GetItemConfig(int item_id) {
    return GetClientConfig<T>("item_cfg/" + std::to_string(item_id), Lookup::Quiet);
  }

  // Null, quietly, for a scene that is not in the scene list.
  std::shared_ptr<const SceneConfig> GetSceneConfig(int scene_id);
  // Null, quietly, for a scene that has no such table.
  std::shared_ptr<const ServerSceneConfig> GetServerSceneConfig(int scene_id);

 private:
  Handle timer_quest_;
};

template <class T>
const T& Config(const Table<T>& table) {
  return ConfigManager::Instance().Keep(table);
}
template <class T>
const T& Config(const Table<T>&&) = delete;

template <class T>
std::shared_ptr<const T> LoadConfig(const Table<T>& table, const auto&... numbers) {
  return ConfigManager::Instance().Get(table, numbers...);
}

template <class T>
std::shared_ptr<const T> FindConfig(const Table<T>& table, const auto&... numbers) {
  return ConfigManager::Instance().GetIfAny(table, numbers...);
}

}  // namespace tavo
