/*
 * Checks single values for TableReader and builds the error text. The templates in the header walk
 * structs and containers, make a child reader for each key or item, and end in these functions.
 * Readers share one error string, and a failure does not stop the walk.
 */
#include "base/table_reader.h"

#include "base/log.h"
#include "base/text.h"

namespace tavo {

void TableReader::Fail(std::string_view problem) {
  // Only the first problem is kept. The root has no key to name, so it reads as "the table".
  if (error_.empty()) error_ = fmt::format("{} {}", parent_ ? Path() : "the table", problem);
}

void TableReader::Read(bool& out) {
  Expect(value_.IsBool(), "true or false");
  out = value_.AsBool();
}

void TableReader::Read(std::string& out) {
  Expect(value_.IsString(), "a text");
  out = value_.AsString();
}

void TableReader::Read(Color3B& out) {
  const auto color = ToColor(value_.IsString() ? value_.AsString() : "");
  if (Expect(color.has_value(), "a colour, \"rrggbb\"")) out = *color;
}

void TableReader::Read(Vec2& out) {
  if (value_.IsObject()) {
    (*this)("x", out.x)("y", out.y);
  } else if (ExpectList(2)) {
    At(0, out.x).At(1, out.y);
  }
}

void TableReader::Read(Size& out) {
  if (ExpectList(2)) At(0, out.width).At(1, out.height);
}

void TableReader::Read(Rect& out) {
  if (ExpectList(4)) At(0, out.x).At(1, out.y).At(2, out.width).At(3, out.height);
}

bool TableReader::Expect(bool holds, std::string_view what) {
  if (!holds) Fail(value_.IsNull() ? "is missing" : fmt::format("must be {}", what));
  return holds;
}

bool TableReader::ExpectList(std::optional<size_t> count) {
  // Members decide, not the type tag, so an empty record passes as an empty list.
  const bool is_list = value_.IsTable() && value_.Members().empty();
  if (!count) return Expect(is_list, "a list");
  return (is_list && value_.Items().size() == *count) || Expect(false, fmt::format("a list of {}", *count));
}

int64_t TableReader::ReadInteger() {
  // The comparison works across number types: 3.0 equals 3 and passes, while 3.5 is cut to 3,
  // differs and fails.
  Expect(value_.IsNumber() && value_ == value_.AsInt64(), "a whole number");
  return value_.AsInt64();
}

int64_t TableReader::ReadNumericKey(std::string_view key) {
  const auto number = ToInt64(key);
  if (!number) Fail(fmt::format("has the key \"{}\", which is not a number", key));
  return number.value_or(0);
}

double TableReader::ReadReal() {
  Expect(value_.IsNumber(), "a number");
  return value_.AsDouble();
}

std::string TableReader::Path() const {
  if (!parent_) return "";
  const std::string above = parent_->Path();
  // Built from the root down, with 0-based positions: field "id" of the third item of "consumes"
  // is "consumes[2].id".
  if (key_.empty()) return fmt::format("{}[{}]", above, position_);
  return above.empty() ? std::string(key_) : fmt::format("{}.{}", above, key_);
}

void ReportBadTable(std::string_view source, std::string_view error) { ErrorLog("{}: {}", source, error); }

}  // namespace tavo
