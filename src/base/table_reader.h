// Reads a Value into typed structs. A struct lists its keys once:
//
//   struct LanternLevel {
//     int level = 0;
//     std::vector<Consume> consumes;
//     std::optional<int> open_day;
//     double rate = 1;
//     void Fields(TableReader& r) { r("level", level)("consumes", consumes)("open_day", open_day).Opt("rate", rate); }
//   };
//   auto levels = ReadTable<std::vector<LanternLevel>>(value, "lantern.json");
//
// It knows numbers, enums, bool, string, Value, Color3B ("rrggbb"), Vec2, Size and Rect (lists of numbers),
// optional, vector, array, set, map (keyed by text, number or enum) and structs with Fields. A type that is not
// written as a record has `void Read(TableReader&)` instead, which looks at value().
#pragma once

#include <array>
#include <map>
#include <set>
#include <type_traits>

#include "base/geometry.h"
#include "base/value.h"

namespace tavo {

class TableReader {
 public:
  // The first problem found goes to `error`, with the path of its key.
  TableReader(const Value& value, std::string& error) : value_(value), error_(error) {}

  // A key that must be there, unless the field is a std::optional.
  template <class T>
  TableReader& operator()(std::string_view key, T& field) {
    Child(key).Read(field);
    return *this;
  }

  // A key that may be absent: the field then keeps its default.
  template <class T>
  TableReader& Opt(std::string_view key, T& field) {
    return value_.Has(key) ? (*this)(key, field) : *this;
  }

  // An item of a record that is written as a list.
  template <class T>
  TableReader& At(size_t position, T& field) {
    Child(position).Read(field);
    return *this;
  }

  const Value& value() const { return value_; }
  // Rejects the table, for rules that types cannot express.
  void Fail(std::string_view problem);

  void Read(bool& out);
  void Read(std::string& out);
  void Read(Value& out) { out = value_; }
  void Read(Color3B& out);
  void Read(Vec2& out);
  void Read(Size& out);
  void Read(Rect& out);

  template <class T>
  void Read(T& out) {
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      Read(number);
      out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
      const int64_t number = ReadInteger();
      if (!std::in_range<T>(number)) Fail("is out of range");
      out = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
      out = static_cast<T>(ReadReal());
    } else if constexpr (requires { out.Read(*this); }) {
      out.Read(*this);
    } else if (Expect(value_.IsTable(), "a record")) {
      out.Fields(*this);
    }
  }

  template <class T>
  void Read(std::optional<T>& out) {
    if (!value_.IsNull()) Read(out.emplace());
  }

  template <class T>
  void Read(std::vector<T>& out) {
    if (!ExpectList()) return;
    out.clear();
    out.resize(value_.Items().size());
    for (size_t i = 0; i < out.size(); ++i) At(i, out[i]);
  }

  template <class T, size_t N>
  void Read(std::array<T, N>& out) {
    if (!ExpectList(N)) return;
    for (size_t i = 0; i < N; ++i) At(i, out[i]);
  }

  template <class T, class Less>
  void Read(std::set<T, Less>& out) {
    std::vector<T> items;
    Read(items);
    out = {items.begin(), items.end()};
  }

  // The items of a list have the keys 1, 2, ...
  template <class Key, class T, class Less>
  void Read(std::map<Key, T, Less>& out) {
    if (!Expect(value_.IsTable(), "a table")) return;
    out.clear();
    for (size_t i = 0; i < value_.Items().size(); ++i) At(i, out[ReadKey<Key>(std::to_string(i + 1))]);
    for (const auto& [key, member] : value_.Members()) TableReader(*this, member, key).Read(out[ReadKey<Key>(key)]);
  }

 private:
  TableReader(const TableReader& parent, const Value& value, std::string_view key, size_t position = 0)
      : value_(value), error_(parent.error_), parent_(&parent), key_(key), position_(position) {}

  TableReader Child(std::string_view key) const { return {*this, value_[key], key}; }
  TableReader Child(size_t position) const { return {*this, value_[position], {}, position}; }

  template <class Key>
  Key ReadKey(const std::string& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return key;
    } else {
      return static_cast<Key>(ReadNumericKey(key));
    }
  }

  bool Expect(bool holds, std::string_view what);
  bool ExpectList(std::optional<size_t> count = std::nullopt);
  int64_t ReadInteger();
  int64_t ReadNumericKey(std::string_view key);
  double ReadReal();
  std::string Path() const;

  const Value& value_;
  std::string& error_;
  const TableReader* parent_ = nullptr;
  std::string_view key_;  // empty for an item of a list
  size_t position_ = 0;
};

void ReportBadTable(std::string_view source, std::string_view error);

// Nothing for a table that does not fit T, and ErrorLog names `source` and the key. For tables from outside, whose
// faults are not the program's, use a TableReader and log its error yourself.
template <class T>
std::optional<T> ReadTable(const Value& value, std::string_view source) {
  std::string error;
  std::optional<T> table(std::in_place);
  TableReader(value, error).Read(*table);
  if (error.empty()) return table;
  ReportBadTable(source, error);
  return std::nullopt;
}

}  // namespace tavo
