#include <nlohmann/json.hpp>

#include "base/value.h"

namespace tavo {
namespace {

using Json = nlohmann::json;

// Builds a Value from the parser's events, with no document in between.
class Builder : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add(Value()); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  bool number_unsigned(uint64_t number) override {
    return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(true); }
  bool start_array(size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& key) override {
    open_.back().members.push_back({std::move(key), Value()});
    return true;
  }

  bool parse_error(size_t, const std::string&, const Json::exception& exception) override {
    error = exception.what();
    return false;
  }

  Value result;
  std::string error = "nested too deeply";

 private:
  static constexpr size_t kMaxDepth = 100;

  struct Table {
    bool is_object;
    std::vector<Value> items;
    std::vector<Value::Member> members;
  };

  bool Add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().is_object) {
      open_.back().members.back().value = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool is_object) {
    open_.push_back({is_object});
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Table table = std::move(open_.back());
    open_.pop_back();
    return Add(table.is_object ? Value::Object(std::move(table.members)) : Value::Array(std::move(table.items)));
  }

  std::vector<Table> open_;
};

nlohmann::ordered_json ToDocument(const Value& value) {
  switch (value.type()) {
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return value.AsBool();
    case Value::Type::Integer: return value.AsInt64();
    case Value::Type::Real:
      // A whole number is written without ".0", as peers expect of ids and amounts.
      if (value == value.AsInt64()) return value.AsInt64();
      return value.AsDouble();
    case Value::Type::String: return value.AsString();
    case Value::Type::Array: {
      auto array = nlohmann::ordered_json::array();
      for (const Value& item : value.Items()) array.push_back(ToDocument(item));
      return array;
    }
    case Value::Type::Object: break;
  }
  auto object = nlohmann::ordered_json::object();
  for (size_t i = 0; i < value.Items().size(); ++i) object[std::to_string(i + 1)] = ToDocument(value[i]);
  for (const auto& [key, member] : value.Members()) object[key] = ToDocument(member);
  return object;
}

}  // namespace

std::optional<Value> Value::ParseJson(std::string_view text, std::string* error) {
  Builder builder;
  if (Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
    return std::move(builder.result);
  }
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Value::ToJson() const { return ToDocument(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace tavo
