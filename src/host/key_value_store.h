// Texts by key, kept in one JSON file or only in memory.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavo {

class KeyValueStore {
 public:
  // A store that never touches the disk.
  KeyValueStore() = default;
  // A store that is saved on every change. An unreadable file is set aside, and the store starts empty.
  explicit KeyValueStore(std::string path);

  // "" for a key that was never set.
  std::string get(std::string_view key) const;
  void set(std::string_view key, std::string_view value);

 private:
  void load();
  void save() const;

  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tavo
