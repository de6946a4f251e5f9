/*
 * Reads table texts into structs whose Fields method names each key, and checks the three
 * outcomes. A good text fills the struct, a text that cannot be parsed or is no table gives
 * nothing, and a field of the wrong shape keeps its default while the rest is read. The source
 * name passed in must turn up in the log, since it tells which table was bad.
 */
#include "base/server_table.h"

#include <gmock/gmock.h>

#include "tests/support/log_check.h"

namespace tavo {
namespace {

struct Award {
  int id = 0;
  int count = 0;
  // Only count goes through Opt, so an entry such as {id = 7} may leave it out.
  void Fields(TableReader& r) { r("id", id).Opt("count", count); }
};

struct ActConfig {
  std::string act_name;
  int act_priority = 0;
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("act_name", act_name).Opt("act_priority", act_priority).Opt("awards", awards); }
};

constexpr char kSource[] = "activity 103 configuration";

TEST(ServerTableTest, AWellFormedTableIsRead) {
  const auto config = ReadServerTable<ActConfig>(
      R"({act_name = "首充", act_priority = 9, awards = {{id = 1, count = 2}, {id = 7}}})", kSource);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->act_name, "首充");
  ASSERT_EQ(config->awards.size(), 2u);
  EXPECT_EQ(config->awards[1].id, 7);
}

TEST(ServerTableTest, ABadTableIsLoggedWithItsSourceAndNothingIsTaken) {
  // Bytes are counted from 1: in the second case the f is the 13th. The text of
  // kMaxServerTableBytes letters passes the limit through its key, quotes and braces, and 42 is a
  // proper value but not a table.
  const std::pair<std::string, const char*> cases[] = {
      {"{act_name = ", "a value is expected"},
      {"{act_name = f()}", "a value is expected at byte 13"},
      {"{1 2}", "',' or '}' is expected"},
      {std::string(1000, '{') + std::string(1000, '}'), "nested too deeply"},
      {"{act_name = \"" + std::string(kMaxServerTableBytes, 'x') + "\"}", "too long"},
      {"42", "no table"},
      {"", "a value is expected"},
  };
  for (const auto& [text, why] : cases) {
    LogCapture log;
    EXPECT_FALSE(ReadServerTable<ActConfig>(text, kSource));
    EXPECT_THAT(log.lines(), testing::Contains(testing::AllOf(testing::HasSubstr(kSource), testing::HasSubstr(why))))
        << text.substr(0, 40);
  }
}

TEST(ServerTableTest, AFieldOfTheWrongShapeKeepsItsDefaultAndTheRestShows) {
  LogCapture log;
  const auto config =
      ReadServerTable<ActConfig>(R"({act_name = {1}, act_priority = 5, awards = {{id = 1}, {id = "x"}}})", kSource);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->act_name, "");
  EXPECT_EQ(config->act_priority, 5);
  // The entry with the text id stays in the list, so the positions of its neighbours do not shift.
  ASSERT_EQ(config->awards.size(), 2u);
  EXPECT_EQ(config->awards[0].id, 1);
  EXPECT_TRUE(log.Contains("activity 103 configuration from the server: act_name must be a text"));
}

}  // namespace
}  // namespace tavo
