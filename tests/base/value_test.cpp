/*
 * Follows data from text to typed structs: ParseJson and ParseTable build a Value, ToJson and
 * ToTable write it back, and ReadTable fills structs through their Fields method. A Value can hold
 * numbered items and named members together, and much of the checking concerns how the two are
 * merged and ordered when written. Refused text gives an empty optional and an error message,
 * while a table that does not fit its struct is reported with the path of the bad field.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/table_reader.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

TEST(ValueTest, JsonKeepsOrderAnd64BitNumbers) {
  const std::string text = R"({"z":9007199254740993,"a":[true,null,1.5,"金\n"],"m":{}})";
  const Value value = Value::ParseJson(text).value();
  EXPECT_EQ(value["z"].AsInt64(), 9007199254740993);
  // An index past the end and a key on something that is no table both give a null value, so a
  // chain of lookups needs no checks and ends in the fallback.
  EXPECT_EQ(value["a"][9]["none"].AsInt(-1), -1);
  EXPECT_EQ(value.ToJson(), text);
}

// A key met twice keeps its first place and takes the later value, as a lookup gives it; the items come first under
// their numbers, and a member of the same number takes its place.
TEST(ValueTest, JsonWritesEachKeyOnceInItsFirstPlace) {
  Value value = Value::Array({"a", "b"});
  // Naming a member on a list makes it mixed, and the items are then written under "1" and "2".
  value.Set("z", 1);
  const Value parsed = Value::ParseJson(R"({"b":1,"a":2,"b":3})").value();
  EXPECT_EQ(parsed.ToJson(), R"({"b":3,"a":2})");
  std::vector<Value::Member> members = {{"2", "c"}, {"x", 1}, {"x", 2}, {"1", "d"}};
  Value mixed = Value::Object(std::move(members));
  // The pushed item would be number 1, but the member "1" takes its place, so "d" is written and
  // "first" is not. Of the two x members the later value, 2, counts.
  mixed.Push("first");
  EXPECT_EQ(mixed.ToJson(), R"({"1":"d","2":"c","x":2})");
  EXPECT_EQ(value.ToJson(), R"({"1":"a","2":"b","z":1})");
}

// Tables are read by a quick reader that hands anything unusual to the general parser: both must give one result.
TEST(ValueTest, JsonNumbersTextsAndCommentsAreReadOneWay) {
  // One step beyond either end of int64 the number becomes a double, and 1e-400 sinks to zero,
  // whereas 1e400 is refused below. The length 11 keeps the zero byte inside the string; reading
  // stops there and ignores the rest.
  const std::pair<std::string, Value> read[] = {
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"9223372036854775808", 9223372036854775808.0},
      {"-9223372036854775809", -9223372036854775809.0},
      {"1e-400", 0.0},
      {"-0", 0},
      {"1.0", 1.0},
      {"-2.5E+2", -250.0},
      {R"("\u00e9\ud83d\ude00\/\t\"中")", "\xC3\xA9\xF0\x9F\x98\x80/\t\"中"},
      {"\xEF\xBB\xBF [1, /* a */ {\"k\":null, \"m\":{}}] // b",
       Value::Array({1, Value::Object({{"k", Value()}, {"m", Value::Object()}})})},
      {std::string("[true]\0rest", 11), Value::Array({true})},
      {std::string(100, '[') + std::string(100, ']'), Value()},
  };
  for (const auto& [text, expected] : read) {
    const std::optional<Value> value = Value::ParseJson(text);
    ASSERT_TRUE(value) << text;
    // A null expectation means that the text only has to be accepted: 100 nested lists are, while
    // 101 are refused below.
    if (expected.IsNull()) continue;
    // The type is compared on its own so that 1.0 must come back as a double, not merely as
    // something equal to 1.
    EXPECT_EQ(value->type(), expected.type()) << text;
    EXPECT_EQ(*value, expected) << text;
  }
  // Besides malformed numbers and stray commas, these hold half surrogate pairs, overlong and cut
  // UTF-8, a code point above U+10FFFF and a raw line break inside a text.
  for (const std::string& text : std::vector<std::string>{"01",
                                                          "1e400",
                                                          "1.",
                                                          ".5",
                                                          "+1",
                                                          "[1,]",
                                                          "{\"a\":1,}",
                                                          "{a:1}",
                                                          "tru",
                                                          "[1]/*",
                                                          "[1] /",
                                                          R"("\ud83d")",
                                                          R"("\ude00x")",
                                                          R"("\x")",
                                                          "\"\xC0\x80\"",
                                                          "\"\xED\xA0\x80\"",
                                                          "\"\xF4\x90\x80\x80\"",
                                                          "\"\xE4\xB8\"",
                                                          "\"a\nb\"",
                                                          std::string(101, '[') + std::string(101, ']')}) {
    std::string error;
    EXPECT_FALSE(Value::ParseJson(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ValueTest, TableTextMixesKeys) {
  const auto value = Value::ParseTable(R"(return { -- a comment
    10, 'a\'\65', name = "x"; [3] = -1.5e1, [7] = {true, nil}, ["k k"] = [[long]], })");
  // The explicit [3] follows the two unnamed items, so it is written with them, ahead of name,
  // though it was read later. \65 is a decimal escape for A, and the nil inside the inner list
  // keeps its place as null.
  EXPECT_EQ(value.value().ToJson(), R"({"1":10,"2":"a'A","3":-15,"name":"x","7":[true,null],"k k":"long"})");
}

TEST(ValueTest, TableTextIsWrittenAsItIsRead) {
  // The keys 7, "k k", nil and 2x are not plain names in table text, so they must be written in a
  // form that reads back as the same key. 1e20 is too large for int64 and has to return as a
  // double.
  const Value value = Value::Object({{"act_id", 103},
                                     {"name", "限时\"特惠\"\n\\第1天\t"},
                                     {"7", Value::Array({1.5, -2, true, Value()})},
                                     {"k k", Value::Array()},
                                     {"nil", false},
                                     {"2x", 1e20}});
  Value mixed = value;
  mixed.Push("first");
  // Nested and empty lists are included because they must come back equal as well.
  for (const Value& table : {value, mixed, Value::Array({Value::Array({Value::Array()})}), Value::Array()}) {
    const std::string text = table.ToTable();
    EXPECT_EQ(Value::ParseTable(text), table) << text;
  }
  EXPECT_EQ(Value::Object({{"a", 1}, {"b c", "x"}}).ToTable(), R"({a = 1, ["b c"] = "x"})");
}

TEST(ValueTest, MalformedTextIsRefused) {
  // The two long runs of brackets must end in an error, not in recursion deep enough to exhaust
  // the stack.
  for (const std::string& text : {std::string(), std::string("{1,"), std::string("{a=f()}"), std::string("{'x}"),
                                  std::string("{} x"), std::string(100000, '{'), std::string(100000, '[')}) {
    std::string error;
    EXPECT_FALSE(Value::ParseTable(text, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Value::ParseJson(text));
  }
}

struct Row {
  uint8_t level = 0;
  std::optional<int> next;
  double rate = 1;
  std::map<int, Color3B> colors;
  // next goes through the plain call yet may be absent, because its type is optional; level has no
  // such type and must be there. Keys of colors are texts in JSON and become ints, so "5" is found
  // under 5.
  void Fields(TableReader& r) { r("level", level)("next", next).Opt("rate", rate).Opt("colors", colors); }
};

std::optional<std::vector<Row>> ReadRows(std::string_view json) {
  // value() throws when the text is not JSON, so callers pass well-formed text; an empty result
  // then means that the table did not fit Row.
  return ReadTable<std::vector<Row>>(Value::ParseJson(json).value(), "rows.json");
}

TEST(TableReaderTest, AbsentIsNotZero) {
  const auto rows = ReadRows(R"([{"level":1,"next":0,"colors":{"5":"ff8000"}},{"level":2,"rate":0.5}])").value();
  // A next of 0 in the text is a present value, while the second row, which lacks the key, leaves
  // the optional empty.
  EXPECT_EQ(rows[0].next, 0);
  EXPECT_EQ(rows[0].rate, 1);
  EXPECT_EQ(rows[0].colors.at(5), Rgb(0xff8000));
  EXPECT_FALSE(rows[1].next);
}

TEST(TableReaderTest, ABadTableIsReportedWithItsKey) {
  // One bad field refuses the whole list. The path counts rows from 0, then names the field and,
  // for a map, its key, so [1].level belongs to the second row.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"level":1},{}])", "rows.json: [1].level is missing"},
      {R"([{"level":256}])", "[0].level is out of range"},
      {R"([{"level":1.5}])", "[0].level must be a whole number"},
      {R"([{"level":1,"colors":{"2":"red"}}])", "[0].colors.2 must be a colour"},
      {R"({"level":1})", "the table must be a list"},
  };
  for (const auto& [json, message] : cases) {
    // The expectation has to stand before ReadRows runs, since the error is reported during that
    // call.
    const ExpectedError error(message);
    EXPECT_FALSE(ReadRows(json));
  }
}

}  // namespace
}  // namespace tavo
