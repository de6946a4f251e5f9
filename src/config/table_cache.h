// Loads tables on first use and shares them. A table stays valid for whoever holds it after the cache has let it go.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/table.h"

namespace tavo {

// Whether a missing file is reported. A malformed one always is, and reads as missing.
enum class Lookup { Required, Quiet };

class TableCache {
 public:
  // The text of a file named relative to data/, or nothing.
  using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

  // Reads from the folders "data" and "generated" in `package_path`, for programs that have no search paths.
  static FileReader PackageReader(std::string package_path);

  explicit TableCache(FileReader read);

  // Loaded once and kept: the reference, and pointers to its rows, last as long as the cache. Empty if it is missing.
  template <class T>
  const T& Keep(const Table<T>& table) {
    const void*& kept = kept_[&table];
    if (!kept) kept = kept_tables_.emplace_back(Get(table)).get();
    return *static_cast<const T*>(kept);
  }
  template <class T>
  const T& Keep(const Table<T>&&) = delete;  // a table is known by the address of its declaration

  // Never null: a missing table is reported and reads as empty.
  template <class T>
  std::shared_ptr<const T> Get(const Table<T>& table, const auto&... numbers) {
    auto found = GetConfig<T>(table.Key(numbers...));
    return found ? found : std::make_shared<const T>();
  }

  // Null, quietly, when there is no such file.
  template <class T>
  std::shared_ptr<const T> GetIfAny(const Table<T>& table, const auto&... numbers) {
    return GetConfig<T>(table.Key(numbers...), Lookup::Quiet);
  }

  // The numbered files from `first` up to the first gap.
  template <class T>
  std::vector<std::shared_ptr<const T>> Series(const Table<T>& table, int first) {
    std::vector<std::shared_ptr<const T>> series;
    while (auto next = GetIfAny(table, first++)) series.push_back(std::move(next));
    return series;
  }

  // By path, without ".json". Null when it is missing.
  template <class T>
  std::shared_ptr<const T> GetConfig(const std::string& key, Lookup lookup = Lookup::Required) {
    return std::static_pointer_cast<const T>(Load(key, &ParseTable<T>, lookup));
  }

  // The text of a file that is no table, such as a map.
  std::optional<std::string> ReadFile(const std::string& file) const { return read_(file); }

  // Forgets the tables last asked for more than `seconds` ago on the game clock.
  void DropIdle(double seconds);
  // Every table is read afresh on its next use. What Keep gave out stays valid.
  void Clear();
  // The tables now cached.
  size_t Count() const { return cfg_list_.size(); }

 private:
  struct Entry {
    TableParser parser;
    std::shared_ptr<const void> cfg;  // null for a malformed file, which is thus reported once
    double time;
  };

  std::shared_ptr<const void> Load(const std::string& key, TableParser parser, Lookup lookup);

  FileReader read_;
  std::unordered_multimap<std::string, Entry> cfg_list_;  // one file may be read as several types
  std::map<const void*, const void*> kept_;
  std::vector<std::shared_ptr<const void>> kept_tables_;
};

}  // namespace tavo
