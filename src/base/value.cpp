/*
 * Holds one value of a parsed table: nothing, a bool, a number, a text, or a table with items by
 * position and members by key. The type tag says which field counts, and the As functions convert
 * between scalars or give the caller's fallback. Lookups return a shared null for what is absent,
 * so they can be chained without checks. Members form a plain sequence in which a key may occur
 * twice, and the last one holds.
 */
#include "base/value.h"

#include <algorithm>

#include "base/text.h"

namespace tavo {
namespace {

// One static object, so that the references returned by the lookups stay valid.
const Value& Null() {
  static const Value null;
  return null;
}

}  // namespace

Value::Value() = default;
Value::Value(Type type, int64_t integer) : type_(type), integer_(integer) {}
// A bool is kept in the integer field as 0 or 1, where AsBool reads it.
Value::Value(bool flag) : Value(Type::Bool, flag) {}
Value::Value(double number) : type_(Type::Real), real_(number) {}
Value::Value(std::string text) : type_(Type::String), text_(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// By value, so that `value = value["child"]` is safe.
Value& Value::operator=(Value other) noexcept {
  // All fields are replaced together, because operator== also compares those that the type does
  // not use.
  type_ = other.type_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_ = std::move(other.text_);
  items_ = std::move(other.items_);
  members_ = std::move(other.members_);
  return *this;
}

Value Value::Array() { return {Type::Array, 0}; }

Value Value::Array(std::vector<Value> items) {
  Value array = Array();
  array.items_ = std::move(items);
  return array;
}

Value Value::Object() { return {Type::Object, 0}; }

Value Value::Object(std::vector<Member> members) {
  Value object = Object();
  // Taken as they come, without a check for repeated keys.
  object.members_ = std::move(members);
  return object;
}

bool Value::AsBool(bool fallback) const { return IsBool() ? integer_ != 0 : fallback; }

int Value::AsInt(int fallback) const {
  const int64_t number = AsInt64(fallback);
  // A number outside the range of int gives the fallback and is not clipped: 3000000000 does,
  // while 3.9 gives 3.
  return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

int64_t Value::AsInt64(int64_t fallback) const {
  switch (type_) {
    case Type::Integer: return integer_;
    case Type::Real: return Truncate(real_);
    // Text counts as a number here, so "0x10" gives 16; text that is no number gives the fallback.
    case Type::String: return ToInt64(text_).value_or(fallback);
    default: return fallback;
  }
}

double Value::AsDouble(double fallback) const {
  switch (type_) {
    case Type::Integer: return static_cast<double>(integer_);
    case Type::Real: return real_;
    case Type::String: return ToNumber(text_).value_or(fallback);
    default: return fallback;
  }
}

std::string Value::AsString(std::string_view fallback) const {
  switch (type_) {
    case Type::Integer: return std::to_string(integer_);
    case Type::Real: return NumberText(real_);
    case Type::String: return text_;
    default: return std::string(fallback);
  }
}

const Value& Value::operator[](std::string_view key) const {
  // From the back: of two members that a parser found under one key, the later holds.
  for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
    if (member->key == key) return member->value;
  }
  return Null();
}

const Value& Value::operator[](size_t position) const { return position < items_.size() ? items_[position] : Null(); }

Value& Value::Set(std::string_view key, Value value) {
  if (!IsTable()) *this = Object();
  // A list that gets a key keeps its items, so one table can hold both. Any other value has just
  // been replaced by an empty object.
  type_ = Type::Object;
  const auto found = std::ranges::find(members_.rbegin(), members_.rend(), key, &Member::key);
  // Searches from the back like operator[], so the member that a lookup would find is the one
  // replaced. The returned reference holds only until members are added or erased.
  if (found != members_.rend()) return found->value = std::move(value);
  return members_.emplace_back(Member{std::string(key), std::move(value)}).value;
}

Value& Value::Push(Value value) {
  if (!IsTable()) *this = Array();
  // An object stays an object and keeps its members.
  return items_.emplace_back(std::move(value));
}

void Value::Erase(std::string_view key) {
  // Removes every member with the key; were only the last removed, an earlier one would show
  // again.
  std::erase_if(members_, [key](const Member& member) { return member.key == key; });
}

bool Value::operator==(const Value& other) const {
  // Lets the integer 3 equal the real 3.0, on which TableReader's whole-number check relies.
  if (IsNumber() && other.IsNumber() && type_ != other.type_) return AsDouble() == other.AsDouble();
  // Items are compared in order, but members by key, so their order does not matter.
  return type_ == other.type_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_.size() == other.members_.size() &&
         std::ranges::all_of(members_, [&](const Member& member) { return other[member.key] == member.value; });
}

}  // namespace tavo
