// A table's declaration: the struct that it is read into and the file in data/ that holds it.
//
//   inline constexpr ServerTable<std::vector<LanternLevel>> LanternConfig{"misc/LanternConfig"};
//   inline constexpr ServerTable<LanternSlot> kLanternSlots{"misc/lantern/Slot%d"};  // one file for each number
//
// The client reads it through manager/config_manager.h, the sandbox through a TableCache of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/table_reader.h"

namespace tavo {

namespace TableFolder {
inline constexpr char kClient[] = "config/client/";
inline constexpr char kAuto[] = "config/auto_new/";
inline constexpr char kAutoItem[] = "config/auto_new/item/";
inline constexpr char kServer[] = "config/server/config/";
inline constexpr char kServerScene[] = "config/server/envir/scene/";
inline constexpr char kServerText[] = "config/server/language/Zh-CN/";
inline constexpr char kScenes[] = "config/scenes/";
inline constexpr char kUi[] = "ui/";
}  // namespace TableFolder

template <class T>
struct Table {
  // The file's path without ".json". `numbers` fill the name's conversions.
  std::string Key(const auto&... numbers) const { return folder + Format(name, numbers...); }

  const char* folder;
  const char* name;
};

template <class T, const char* Folder>
struct TableIn : Table<T> {
  constexpr explicit TableIn(const char* file) : Table<T>{Folder, file} {}
};

template <class T>
using ClientTable = TableIn<T, TableFolder::kClient>;
template <class T>
using AutoTable = TableIn<T, TableFolder::kAuto>;
template <class T>
using ServerTable = TableIn<T, TableFolder::kServer>;

// Gives a T, or null after reporting why the value is not one. A large table with many readers declares its
// ParseTable `extern template`, so that it is compiled once.
using TableParser = std::shared_ptr<const void> (*)(const Value& value, std::string_view file);

template <class T>
std::shared_ptr<const void> ParseTable(const Value& value, std::string_view file) {
  auto table = ReadTable<T>(value, file);
  if (!table) return nullptr;
  return std::make_shared<const T>(std::move(*table));
}

}  // namespace tavo
