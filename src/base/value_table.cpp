// The parser of brace-notation table text.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "base/value.h"

namespace tavo {
namespace {

// The text of a syntax error on its way from TableParser to ParseTable, which adds the offset.
// Only the pointer is kept, so problem has to be a literal or live as long.
struct SyntaxError {
  const char* problem;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive descent over the text, with at_ as the only position. Take, Expect and ReadName skip
// blanks and comments first, even when they then find nothing; Peek and Sees do not, which is why
// ReadValue calls Take before it looks.
class TableParser {
 public:
  explicit TableParser(std::string_view text) : text_(text) {}

  size_t offset() const { return at_; }

  Value ReadAll() {
    Take("\xEF\xBB\xBF");
    if (!Take("return")) ReadName();
    Value value = ReadValue(0);
    Take(";") || Take(",");
    SkipBlanks();
    if (at_ < text_.size()) throw SyntaxError{"text after the end"};
    return value;
  }

 private:
  static constexpr int kMaxDepth = 100;

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Sees(std::string_view token) const { return text_.substr(at_).starts_with(token); }

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!Sees(token)) return false;
    at_ += token.size();
    return true;
  }

  void Expect(std::string_view token, const char* problem) {
    if (!Take(token)) throw SyntaxError{problem};
  }

  void SkipBlanks() {
    while (true) {
      while (std::isspace(static_cast<unsigned char>(Peek()))) ++at_;
      if (!Sees("--")) return;
      at_ += 2;
      if (Sees("[[")) {
        ReadLongText();
      } else {
        at_ = std::min(text_.find('\n', at_), text_.size());
      }
    }
  }

  std::string_view ReadWord() {
    const size_t start = at_;
    while (IsWordChar(Peek())) ++at_;
    return text_.substr(start, at_ - start);
  }

  // `name =`; consumes nothing when something else follows.
  std::optional<std::string_view> ReadName() {
    SkipBlanks();
    const size_t start = at_;
    const std::string_view word = ReadWord();
    if (!word.empty() && !IsDigit(word[0]) && Take("=")) return word;
    // Goes back so that the word can be read as a value: in {true} it is no name, as no '='
    // follows.
    at_ = start;
    return std::nullopt;
  }

  Value ReadValue(int depth) {
    // A value inside 100 tables is still read, and one inside 101 is refused, which bounds the
    // recursion.
    if (depth > kMaxDepth) throw SyntaxError{"nested too deeply"};
    if (Take("{")) return ReadTable(depth);
    if (Sees("[[")) return ReadLongText();
    if (Peek() == '"' || Peek() == '\'') return ReadQuotedText();
    if (IsDigit(Peek()) || Peek() == '-' || Peek() == '.') return ReadNumber();
    const std::string_view word = ReadWord();
    if (word == "nil") return {};
    if (word == "true" || word == "false") return word == "true";
    throw SyntaxError{"a value is expected"};
  }

  Value ReadTable(int depth) {
    std::vector<Value> items;
    std::vector<Value::Member> members;
    while (!Take("}")) {
      if (const auto name = ReadName()) {
        members.push_back({std::string(*name), ReadValue(depth + 1)});
      } else if (!Sees("[[") && Take("[")) {
        const Value key = ReadValue(depth + 1);
        if (!key.IsNumber() && !key.IsString()) throw SyntaxError{"a key is a number or a text"};
        Expect("]", "']' is expected");
        Expect("=", "'=' is expected");
        // After two items the key 3 would add an item, while 7 gives a member named "7". Thus {[1]
        // = "a", [2] = "b"} is an array.
        if (key == items.size() + 1) {
          items.push_back(ReadValue(depth + 1));
        } else {
          members.push_back({key.AsString(), ReadValue(depth + 1)});
        }
      } else {
        items.push_back(ReadValue(depth + 1));
      }
      // Take has skipped the blanks by the time Sees looks. A separator before the closing brace
      // is allowed, so {1, 2,} has two items.
      if (!Take(",") && !Take(";") && !Sees("}")) throw SyntaxError{"',' or '}' is expected"};
    }
    if (members.empty()) return Value::Array(std::move(items));
    Value table = Value::Object(std::move(members));
    for (Value& item : items) table.Push(std::move(item));
    return table;
  }

  Value ReadNumber() {
    const size_t start = at_++;
    // A sign belongs to the number only right after an e: "1e-5" is one number, while "3-5" stops
    // after the 3.
    const auto sees_exponent_sign = [this] { return (Sees("-") || Sees("+")) && std::tolower(text_[at_ - 1]) == 'e'; };
    while (IsWordChar(Peek()) || Peek() == '.' || sees_exponent_sign()) ++at_;
    const std::string_view digits = text_.substr(start, at_ - start);
    const auto number = ToNumber(digits);
    if (!number) throw SyntaxError{"a malformed number"};
    const auto integer = ToInt64(digits);
    // An integer is kept only if it equals the number read as a double, so 2 gives an integer and
    // 1.5 a real.
    return integer && static_cast<double>(*integer) == *number ? Value(*integer) : Value(*number);
  }

  std::string_view ReadLongText() {
    const size_t end = text_.find("]]", at_);
    if (end == text_.npos) throw SyntaxError{"an unfinished text"};
    // For "[[ab]]" at 0, end is 4 and the content is 2 bytes from 2. One newline right after the
    // opening is dropped; nothing is unescaped.
    std::string_view content = text_.substr(at_ + 2, end - at_ - 2);
    if (content.starts_with('\n')) content.remove_prefix(1);
    at_ = end + 2;
    return content;
  }

  std::string ReadQuotedText() {
    const char quote = text_[at_++];
    std::string content;
    // ReadEscape consumes the character behind a backslash, so an escaped quote never reaches the
    // comparison. At the end of the text ReadChar throws, which ends the loop.
    for (char c; (c = ReadChar()) != quote;) content += c == '\\' ? ReadEscape() : c;
    return content;
  }

  char ReadChar() {
    if (at_ >= text_.size()) throw SyntaxError{"an unfinished text"};
    return text_[at_++];
  }

  char ReadEscape() {
    const char c = ReadChar();
    if (!IsDigit(c)) return c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    int code = c - '0';
    // Up to three decimal digits name a byte: \0651 is 65, an "A", followed by the character 1.
    for (int digits = 1; digits < 3 && IsDigit(Peek()); ++digits) code = code * 10 + (ReadChar() - '0');
    return static_cast<char>(code);
  }

  std::string_view text_;
  size_t at_ = 0;
};

bool IsName(std::string_view key) {
  return !key.empty() && !IsDigit(key[0]) && std::ranges::all_of(key, IsWordChar) && key != "nil";
}

void WriteText(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Padded to three digits, or a digit that follows would be read as part of the code: byte 1
      // before "2" is written \0012, not \12.
      out += fmt::format("\\{:03}", static_cast<int>(c));
    } else {
      out += c;
    }
  }
  out += '"';
}

void Write(const Value& value, std::string& out) {
  switch (value.type()) {
    case Value::Type::Null: out += "nil"; return;
    case Value::Type::Bool: out += value.AsBool() ? "true" : "false"; return;
    case Value::Type::Integer: out += std::to_string(value.AsInt64()); return;
    case Value::Type::Real: out += std::isfinite(value.AsDouble()) ? fmt::format("{}", value.AsDouble()) : "0"; return;
    case Value::Type::String: return WriteText(value.AsString(), out);
    case Value::Type::Array:
    case Value::Type::Object: break;
  }
  out += '{';
  const char* separator = "";
  for (const Value& item : value.Items()) {
    out += std::exchange(separator, ", ");
    Write(item, out);
  }
  for (const auto& [key, member] : value.Members()) {
    out += std::exchange(separator, ", ");
    if (IsName(key)) {
      out += key;
    } else if (ToInt64(key) && std::to_string(*ToInt64(key)) == key) {
      // Only the plain decimal form goes without quotes, so 7 is written [7] but 07 as ["07"];
      // read as a number it would lose the zero.
      out += "[" + key + "]";
    } else {
      out += '[';
      WriteText(key, out);
      out += ']';
    }
    out += " = ";
    Write(member, out);
  }
  out += '}';
}

}  // namespace

std::string Value::ToTable() const {
  std::string out;
  Write(*this, out);
  return out;
}

std::optional<Value> Value::ParseTable(std::string_view text, std::string* error) {
  // Declared outside the try so that the handler can still ask it where reading stopped.
  TableParser parser(text);
  try {
    return parser.ReadAll();
  } catch (const SyntaxError& syntax) {
    if (error) *error = fmt::format("{} at byte {}", syntax.problem, parser.offset());
    return std::nullopt;
  }
}

}  // namespace tavo
