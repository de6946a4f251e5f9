/*
 * Holds all texts in memory and reads its file once, when it is made. Setting a text only marks
 * the store as changed, and a flush writes the whole map if the mark is set. A store without a
 * path never gets the mark, so its flush does nothing.
 */
#include "host/key_value_store.h"

#include "base/log.h"
#include "base/value.h"
#include "host/crypto.h"
#include "host/files.h"
#include "host/saved_object.h"

namespace tavo {
namespace {

// JSON holds only well-formed UTF-8, so any other text is stored as {"base64": ...}.
Value Pack(const std::string& text) {
  const auto again = Value::ParseJson(Value(text).ToJson());
  return again && again->AsString() == text ? Value(text) : Value::Object({{"base64", Base64Encode(text)}});
}

std::string Unpack(const Value& stored) {
  return stored.IsObject() ? Base64Decode(stored["base64"].AsString()).value_or("") : stored.AsString();
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) { load(); }

KeyValueStore::~KeyValueStore() { flush(); }

std::string KeyValueStore::get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? "" : found->second;
}

void KeyValueStore::set(std::string_view key, std::string_view value) {
  // Setting "" for an unknown key also ends here, as both read the same.
  if (get(key) == value) return;
  values_[std::string(key)] = value;
  changed_ = !path_.empty();
}

void KeyValueStore::load() {
  const Value stored = ReadSavedObject(path_);
  for (const auto& [key, value] : stored.Members()) values_[key] = Unpack(value);
}

void KeyValueStore::flush() {
  // The mark is cleared before the write, so a failure is logged once and not at every flush; the
  // next change writes everything again.
  if (!std::exchange(changed_, false)) return;
  std::vector<Value::Member> members;
  for (const auto& [key, text] : values_) {
    // An empty text reads like a missing one, so setting "" removes the key from the file.
    if (!text.empty()) members.push_back({key, Pack(text)});
  }
  if (std::string why; !WriteFile(path_, Value::Object(std::move(members)).ToJson(), &why)) {
    ErrorLog("cannot write {}: {}", path_, why);
  }
}

}  // namespace tavo
