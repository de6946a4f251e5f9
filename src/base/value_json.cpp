/*
 * Turns JSON text into a Value and a Value into JSON text. ParseJson gives the text to QuickReader
 * first; when that gives up, the nlohmann parser reads it again from the start and Builder
 * assembles the result from its events. The two ways must agree on depth, number types and
 * accepted text, or the same input would give different values by the route it took. Both hold
 * unfinished tables on stacks of their own and move a finished table into the one around it.
 * ToJson copies a Value into an ordered document, which the library then prints.
 */
#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_map>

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
  // The parser reports whole numbers without a minus sign here, so 5 becomes an integer;
  // 9223372036854775808, one more than int64_t holds, becomes a double.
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
  // Stays as it is when Open stops the parse, since a handler that returns false gets no
  // parse_error call; malformed text overwrites it with the parser's message.
  std::string error = "nested too deeply";

 private:
  static constexpr size_t kMaxDepth = 100;

  struct Table {
    bool is_object;
    std::vector<Value> items;
    std::vector<Value::Member> members;
  };

  // Puts a finished value where it belongs: it is the result when no table is open, the value of
  // the latest key in an object, or the next item of an array.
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
    // Counts the table just opened, so 100 nested tables pass and the 101st ends the parse.
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Table table = std::move(open_.back());
    // The table leaves the stack before Add runs, because Add puts the value into whatever table
    // is then on top, which must be the parent.
    open_.pop_back();
    return Add(table.is_object ? Value::Object(std::move(table.members)) : Value::Array(std::move(table.items)));
  }

  std::vector<Table> open_;
};

// Reads well-formed JSON straight into a Value, several times faster than the general parser, which the packaged
// tables need: a login reads some three megabytes of them. It takes only what that parser takes too, and builds the
// same Value; for anything else it gives up, and the general parser reads the text or says what is wrong with it.
class QuickReader {
 public:
  explicit QuickReader(std::string_view text) : text_(text) {}

  std::optional<Value> ReadAll() {
    Value value;
    if (!SkipBlanks() || !ReadValue(0, value) || !SkipBlanks() || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // As deep as the general parser's result may be.
  static constexpr int kMaxDepth = 100;

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  bool Take(char c) {
    if (Peek() != c || at_ >= text_.size()) return false;
    ++at_;
    return true;
  }

  bool TakeWord(std::string_view word) {
    // Does not look at what follows the word: "truex" passes here and fails in the caller, which
    // expects a comma, a closing bracket or the end.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // Spaces and comments. False for a comment that the general parser would refuse or end otherwise.
  bool SkipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++at_;
        continue;
      }
      if (c != '/') return true;
      const std::string_view rest = text_.substr(at_);
      size_t end;
      if (rest.starts_with("//")) {
        // The view's length is given because a plain literal would end at its zero byte and leave
        // that byte out of the search.
        end = rest.find_first_of(std::string_view("\n\r\0", 3));
        if (end != rest.npos && rest[end] == '\0') return false;
      } else if (rest.starts_with("/*")) {
        end = rest.find("*/", 2);
        if (end == rest.npos) return false;
        end += 2;
      } else {
        return false;
      }
      if (rest.substr(0, std::min(end, rest.size())).find('\0') != rest.npos) return false;
      at_ = end == rest.npos ? text_.size() : at_ + end;
    }
    return true;
  }

  // Each kind of value has a function of its own, which keeps the stack frames of the recursion small: under ASan a
  // frame costs in proportion to its size.
  bool ReadValue(int depth, Value& value) {
    switch (Peek()) {
      case '{': return ReadObject(depth + 1, value);
      case '[': return ReadArray(depth + 1, value);
      case '"': return ReadString(value);
      case 't': value = Value(true); return TakeWord("true");
      case 'f': value = Value(false); return TakeWord("false");
      // Leaves value untouched, so callers must pass a fresh Value, which is null already.
      case 'n': return TakeWord("null");
      default: return ReadNumber(value);
    }
  }

  [[gnu::noinline]] bool ReadString(Value& value) {
    std::string text;
    if (!ReadText(text)) return false;
    value = Value(std::move(text));
    return true;
  }

  [[gnu::noinline]] bool ReadArray(int depth, Value& value) {
    if (depth > kMaxDepth) return false;
    ++at_;
    // Nested arrays share items_: each one appends above this mark and takes its own items off
    // again. In [1,[2,3],4] the inner array starts at mark 1, cuts items_ back to one entry and is
    // then pushed as the second. An index is kept because growth of the vector would invalidate an
    // iterator.
    const size_t first = items_.size();
    if (!SkipBlanks()) return false;
    if (!Take(']')) {
      // A comma demands another item, so "[1,]" fails when ReadValue meets the bracket.
      do {
        Value item;
        if (!SkipBlanks() || !ReadValue(depth, item) || !SkipBlanks()) return false;
        items_.push_back(std::move(item));
      } while (Take(','));
      if (!Take(']')) return false;
    }
    const auto from = items_.begin() + static_cast<ptrdiff_t>(first);
    value = Value::Array(std::vector<Value>(std::make_move_iterator(from), std::make_move_iterator(items_.end())));
    items_.erase(from, items_.end());
    return true;
  }

  [[gnu::noinline]] bool ReadObject(int depth, Value& value) {
    if (depth > kMaxDepth) return false;
    ++at_;
    const size_t first = members_.size();
    if (!SkipBlanks()) return false;
    if (!Take('}')) {
      do {
        Value::Member member;
        if (!SkipBlanks() || !ReadText(member.key) || !SkipBlanks() || !Take(':') || !SkipBlanks() ||
            !ReadValue(depth, member.value) || !SkipBlanks()) {
          return false;
        }
        members_.push_back(std::move(member));
      } while (Take(','));
      if (!Take('}')) return false;
    }
    const auto from = members_.begin() + static_cast<ptrdiff_t>(first);
    value = Value::Object(
        std::vector<Value::Member>(std::make_move_iterator(from), std::make_move_iterator(members_.end())));
    members_.erase(from, members_.end());
    return true;
  }

  // A text in quotes, which must be UTF-8 and free of control characters.
  bool ReadText(std::string& text) {
    if (!Take('"')) return false;
    while (true) {
      // Plain ASCII is copied a run at a time; the loop stops at a quote, a backslash, a control
      // character or a byte of 0x80 and up, which need a decision of their own.
      const size_t start = at_;
      while (at_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[at_]);
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
        ++at_;
      }
      text.append(text_.substr(start, at_ - start));
      if (at_ >= text_.size()) return false;
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c == '\\' ? !ReadEscape(text) : !ReadCharacter(text)) return false;
    }
  }

  // One character of several bytes, checked as the general parser checks it.
  bool ReadCharacter(std::string& text) {
    const std::string_view rest = text_.substr(at_);
    // Bytes past the end read as 0, which is in none of the ranges, so a character cut short is
    // refused.
    const auto byte = [&](size_t i) { return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0; };
    const auto in = [](unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; };
    const unsigned char lead = byte(0);
    size_t length = 0;
    if (in(lead, 0xC2, 0xDF)) {
      length = in(byte(1), 0x80, 0xBF) ? 2 : 0;
    } else if (in(lead, 0xE0, 0xEF)) {
      // The second byte has a narrower range after some lead bytes: E0 needs A0 or more, or the
      // character would fit two bytes, and ED at most 9F, since higher ones encode surrogates.
      const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
      length = in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (in(lead, 0xF0, 0xF4)) {
      const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
      length = in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    if (length == 0) return false;
    text.append(rest.substr(0, length));
    at_ += length;
    return true;
  }

  bool ReadEscape(std::string& text) {
    ++at_;
    const char c = Peek();
    ++at_;
    switch (c) {
      case '"': text += '"'; return true;
      case '\\': text += '\\'; return true;
      case '/': text += '/'; return true;
      case 'b': text += '\b'; return true;
      case 'f': text += '\f'; return true;
      case 'n': text += '\n'; return true;
      case 'r': text += '\r'; return true;
      case 't': text += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::optional<char32_t> code = ReadHex();
    if (!code || (*code >= 0xDC00 && *code <= 0xDFFF)) return false;
    // A character above FFFF is written as two escapes: D83D then DE00 gives 10000 + (3D << 10) +
    // 200 = 1F600, all in hex. Half a pair is refused.
    if (*code >= 0xD800 && *code <= 0xDBFF) {
      if (!TakeWord("\\u")) return false;
      const std::optional<char32_t> low = ReadHex();
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
      *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }
    AppendUtf8(*code, text);
    return true;
  }

  std::optional<char32_t> ReadHex() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    char32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      code = code << 4 | static_cast<char32_t>(digit);
    }
    return code;
  }

  static void AppendUtf8(char32_t code, std::string& text) {
    const auto put = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      put(0xC0 | code >> 6);
      put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      // For 20AC the bits split into 2, 02 and 2C, which gives the bytes E2 82 AC.
      put(0xE0 | code >> 12);
      put(0x80 | (code >> 6 & 0x3F));
      put(0x80 | (code & 0x3F));
    } else {
      put(0xF0 | code >> 18);
      put(0x80 | (code >> 12 & 0x3F));
      put(0x80 | (code >> 6 & 0x3F));
      put(0x80 | (code & 0x3F));
    }
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, typed as the general parser types it: a whole number that fits 64
  // signed bits is an integer, any other number a double.
  [[gnu::noinline]] bool ReadNumber(Value& value) {
    const size_t start = at_;
    const auto digits = [this] {
      const size_t from = at_;
      while (Peek() >= '0' && Peek() <= '9') ++at_;
      return at_ - from;
    };
    const bool negative = Take('-');
    if (Take('0')) {
      if (Peek() >= '0' && Peek() <= '9') return false;
    } else if (digits() == 0) {
      return false;
    }
    bool whole = true;
    if (Take('.')) {
      whole = false;
      if (digits() == 0) return false;
    }
    if (Take('e') || Take('E')) {
      whole = false;
      if (!Take('+')) Take('-');
      if (digits() == 0) return false;
    }
    const char* const first = text_.data() + start;
    const char* const last = text_.data() + at_;
    // A whole number beyond its integer type fails from_chars and falls through to the double
    // below. Those without a minus go by way of uint64_t, as the general parser does, so
    // 9223372036854775808 is read exactly before it is converted.
    if (whole && negative) {
      int64_t integer = 0;
      if (std::from_chars(first, last, integer).ec == std::errc()) {
        value = Value(integer);
        return true;
      }
    } else if (whole) {
      uint64_t integer = 0;
      if (std::from_chars(first, last, integer).ec == std::errc()) {
        value = std::in_range<int64_t>(integer) ? Value(static_cast<int64_t>(integer))
                                                : Value(static_cast<double>(integer));
        return true;
      }
    }
    double real = 0;
    // A number that a double cannot hold, such as 1e400, is left for the general parser to judge.
    if (std::from_chars(first, last, real).ec != std::errc()) return false;
    value = Value(real);
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
  // The items and members of the tables being read, innermost last.
  std::vector<Value> items_;
  std::vector<Value::Member> members_;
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
  // The document's own lookup by key is a linear search, which a store of many keys cannot afford: the members go
  // in through an index of their own. A key met again keeps its first place and takes the later value, as the
  // lookup of a Value gives it.
  auto object = nlohmann::ordered_json::object();
  auto& members = static_cast<std::vector<std::pair<const std::string, nlohmann::ordered_json>>&>(
      object.get_ref<nlohmann::ordered_json::object_t&>());
  // The keys are views, so the texts behind them must stay put while the index is in use: those of
  // the members belong to value, those of the items to numbers.
  std::unordered_map<std::string_view, size_t> places;
  const auto put = [&](std::string_view key, nlohmann::ordered_json document) {
    const auto [place, added] = places.try_emplace(key, members.size());
    if (added) {
      members.emplace_back(std::string(key), std::move(document));
    } else {
      members[place->second].second = std::move(document);
    }
  };
  const std::vector<Value>& items = value.Items();
  // Sized in full beforehand, since growing the vector would move short texts and leave the views
  // in places dangling.
  std::vector<std::string> numbers(items.size());
  // Items go first, under keys from "1". With the item "a" and a member named "1" that holds "b",
  // the output is {"1":"b"}.
  for (size_t i = 0; i < items.size(); ++i) put(numbers[i] = std::to_string(i + 1), ToDocument(items[i]));
  for (const auto& [key, member] : value.Members()) put(key, ToDocument(member));
  return object;
}

}  // namespace

std::optional<Value> Value::ParseJson(std::string_view text, std::string* error) {
  // The quick read keeps no reason for a failure, so malformed text is read twice and its message
  // comes from Builder.
  if (std::optional<Value> value = QuickReader(text).ReadAll()) return value;
  Builder builder;
  if (Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
    return std::move(builder.result);
  }
  if (error) *error = builder.error;
  return std::nullopt;
}

// No indent keeps it on one line, non-ASCII characters are written as they are, and bytes that are
// not UTF-8 become the replacement character, where the library would otherwise throw.
std::string Value::ToJson() const { return ToDocument(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace tavo
