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
  // A store that is saved by flush() and on its end. An unreadable file is set aside, and the store starts empty.
  explicit KeyValueStore(std::string path);
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  // "" for a key that was never set.
  std::string get(std::string_view key) const;
  void set(std::string_view key, std::string_view value);
  // Writes the changes since the last flush, once, in one file that is replaced whole, so that a kill leaves the
  // file as it was before or after. The host calls it at the end of every frame, at a restart and at the end.
  void flush();

 private:
  void load();

  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace tavo
