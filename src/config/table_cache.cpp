/*
 * Reads JSON tables through a supplied reader and shares the parsed results, keyed by path and
 * parser. Each hit renews an entry's time, which DropIdle compares with the game clock.
 */
#include "config/table_cache.h"

#include <fstream>
#include <sstream>

#include "base/clock.h"
#include "base/log.h"

namespace tavo {

TableCache::FileReader TableCache::PackageReader(std::string package_path) {
  return [root = std::move(package_path)](const std::string& file) -> std::optional<std::string> {
    // The order matters: a file found in data hides one of the same name in generated.
    for (const char* folder : {"/data/", "/generated/"}) {
      if (std::ifstream stream{root + folder + file, std::ios::binary}) {
        std::ostringstream text;
        text << stream.rdbuf();
        return std::move(text).str();
      }
    }
    return std::nullopt;
  };
}

TableCache::TableCache(FileReader read) : read_(std::move(read)) {}

void TableCache::DropIdle(double seconds) {
  std::erase_if(cfg_list_, [&](const auto& cached) { return cached.second.time + seconds < NOW_TIME; });
}

void TableCache::Clear() {
  cfg_list_.clear();
  // kept_tables_ stays, since it owns what Keep's earlier references point to.
  kept_.clear();
}

std::shared_ptr<const void> TableCache::Load(const std::string& key, TableParser parser, Lookup lookup) {
  for (auto [it, end] = cfg_list_.equal_range(key); it != end; ++it) {
    // The parser's address stands for the type, so a table cached as another type is never cast to
    // this one.
    if (it->second.parser != parser) continue;
    it->second.time = NOW_TIME;
    return it->second.cfg;
  }

  const std::string file = key + ".json";
  const auto text = read_(file);
  // A missing file leaves no entry, so the next request asks the reader again.
  if (!text) {
    if (lookup == Lookup::Required) ErrorLog("the table {} is missing", file);
    return nullptr;
  }

  std::string error;
  const auto value = Value::ParseJson(*text, &error);
  if (!value) ReportBadTable(file, error);
  return cfg_list_.emplace(key, Entry{parser, value ? parser(*value, file) : nullptr, NOW_TIME})->second.cfg;
}

}  // namespace tavo
