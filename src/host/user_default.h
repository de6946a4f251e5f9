// The player's preferences on this device.
#pragma once

#include <string>
#include <string_view>

#include "host/key_value_store.h"

namespace tavo {

class UserDefault {
 public:
  static UserDefault& getInstance();

  explicit UserDefault(std::string path) : store_(std::move(path)) {}

  // An absent key reads as "" or 0.
  std::string getStringForKey(std::string_view key) const { return store_.get(key); }
  int getIntegerForKey(std::string_view key) const;
  void setStringForKey(std::string_view key, std::string_view value) { store_.set(key, value); }
  void setIntegerForKey(std::string_view key, int value) { store_.set(key, std::to_string(value)); }
  // What was set since the last flush goes to the file; the host calls it at the end of every frame.
  void flush() { store_.flush(); }

 private:
  KeyValueStore store_;
};

}  // namespace tavo
