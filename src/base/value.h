// Dynamic data at the edges: JSON, the brace-notation tables that servers send, bridge calls, flush parameters.
// Reading is null-safe: reply["data"]["list"][0]["id"].AsInt() is 0 when any step is missing.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo {

// A table has positional items, named members (in the order they were set), or both. A numeric key that does not
// continue the items is a member named by its decimal text.
class Value {
 public:
  enum class Type { Null, Bool, Integer, Real, String, Array, Object };
  struct Member;

  Value();
  Value(bool flag);
  Value(std::integral auto number) : Value(Type::Integer, static_cast<int64_t>(number)) {}
  Value(double number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(const void*) = delete;  // a pointer would become a flag
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  // Value::Object({{"ret", 0}, {"list", Value::Array({1, 2})}})
  static Value Array(std::vector<Value> items);
  static Value Array();
  static Value Object(std::vector<Member> members);
  static Value Object();

  // Nothing for malformed text, and `error`, when given, says where. Comments are allowed in JSON.
  static std::optional<Value> ParseJson(std::string_view text, std::string* error = nullptr);
  // `{1, 2, name = "x", [7] = {}}`, optionally after "return" or "name =". It is data: nothing is evaluated.
  static std::optional<Value> ParseTable(std::string_view text, std::string* error = nullptr);
  // On one line. The items of a table that also has members are written under the keys "1", "2", ...
  std::string ToJson() const;
  // In the brace notation that ParseTable reads, on one line: items first, then members.
  std::string ToTable() const;

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }
  bool IsTable() const { return IsArray() || IsObject(); }

  // Web peers send numbers as texts and the reverse, so those convert. Anything else gives the fallback.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = "") const;

  // Null when absent. Positions count from 0.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](size_t position) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
  // Empty for what is not a table.
  const std::vector<Value>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  // Both make a table of what is not one, and return the stored value.
  Value& Set(std::string_view key, Value value);
  Value& Push(Value value);
  void Erase(std::string_view key);

  bool operator==(const Value& other) const;

 private:
  Value(Type type, int64_t integer);

  Type type_ = Type::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

struct Value::Member {
  std::string key;
  Value value;
};

}  // namespace tavo
