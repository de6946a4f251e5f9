/*
 * Runs the shared chat filter over mixed texts and expects one asterisk for each masked character,
 * five for 代练工作室, with closed marks left as they are.
 */
#include "game/common/chat_filter.h"

#include "config/chat_filter_list.h"
#include "tests/support/game_test.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{config_chatfilter_list};

TEST_F(GameTest, ForbiddenWordsAreMaskedLongestFirstOutsideMarks) {
  const ChatFilter& filter = ChatFilter::Instance();
  EXPECT_EQ(filter.Filter("找代练工作室{i;外挂}买外挂 #link# {GM"), "找*****{i;外挂}买** #link# {**");
  EXPECT_EQ(filter.Filter("小心盗号"), "小心**") << "the operator's words count too";
  // Filter leaves this mark alone, yet IsIllegal looks inside it.
  EXPECT_TRUE(filter.IsIllegal("{i;外挂}"));
  EXPECT_FALSE(filter.IsIllegal("你好"));

  const std::string name = filter.GetSensitiveTheSuffix();
  EXPECT_TRUE(!name.empty() && name.size() < 16) << name;
}

}  // namespace
}  // namespace tavo
