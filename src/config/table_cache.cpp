#include "config/table_cache.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "base/clock.h"
#include "base/log.h"

namespace tavo {
namespace {

// The client and the sandbox's servers in one process read many of the same files. A table is a function of its text,
// so one that another cache still holds is shared rather than parsed again. Malformed files are not kept, so that each
// cache reports them.
std::shared_ptr<const void> Parse(const std::string& key, TableParser parser, const std::string& text) {
  struct Parsed {
    TableParser parser;
    size_t size;
    size_t hash;
    std::weak_ptr<const void> table;
  };
  const size_t hash = std::hash<std::string>()(text);
  static std::mutex mutex;
  static std::unordered_map<std::string, std::vector<Parsed>> parsed;
  {
    const std::lock_guard lock(mutex);
    auto& same_file = parsed[key];
    std::erase_if(same_file, [](const Parsed& entry) { return entry.table.expired(); });
    for (const Parsed& entry : same_file) {
      if (entry.parser != parser || entry.size != text.size() || entry.hash != hash) continue;
      if (auto table = entry.table.lock()) return table;
    }
  }

  const std::string file = key + ".json";
  std::string error;
  const auto value = Value::ParseJson(text, &error);
  if (!value) ReportBadTable(file, error);
  auto table = value ? parser(*value, file) : nullptr;
  if (table) {
    const std::lock_guard lock(mutex);
    parsed[key].push_back({parser, text.size(), hash, table});
  }
  return table;
}

}  // namespace

TableCache::FileReader TableCache::PackageReader(std::string package_path) {
  return [root = std::move(package_path)](const std::string& file) -> std::optional<std::string> {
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
  kept_.clear();
}

std::shared_ptr<const void> TableCache::Load(const std::string& key, TableParser parser, Lookup lookup) {
  for (auto [it, end] = cfg_list_.equal_range(key); it != end; ++it) {
    if (it->second.parser != parser) continue;
    it->second.time = NOW_TIME;
    return it->second.cfg;
  }

  const std::string file = key + ".json";
  const auto text = read_(file);
  if (!text) {
    if (lookup == Lookup::Required) ErrorLog("the table {} is missing", file);
    return nullptr;
  }

  return cfg_list_.emplace(key, Entry{parser, Parse(key, parser, *text), NOW_TIME})->second.cfg;
}

}  // namespace tavo
