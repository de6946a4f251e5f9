#include "game/common/made_up_buffs.h"
#include "game/title/title_data.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using TitleBuffs = PlayingTest;

// A head title's buff gives what the title's own file says; a title with no file gives nothing, quietly.
TEST_F(TitleBuffs, AHeadTitlesBuffGivesTheAttributesOfItsFile) {
  const AttrList attrs = TitleData::GetHeadTitleBuff(0);
  ASSERT_EQ(attrs.size(), 6u);
  EXPECT_EQ(static_cast<int>(attrs[0].type), 9);
  EXPECT_EQ(attrs[0].value, 1);
  EXPECT_TRUE(TitleData::GetHeadTitleBuff(60).empty());
}

// The titles and the guild answer for their own made-up buffs and leave the others to the tip: a title's buff hides
// while its title is not active, and the buffs of the role's own states get no feature's answer.
TEST_F(TitleBuffs, TheTitlesAndTheGuildAnswerForTheirMadeUpBuffs) {
  for (const int title_buff : {56, 57, 58, 62, 81, 82, 83}) {
    EXPECT_TRUE(MadeUpBuffs::GiftOf(title_buff).has_value()) << title_buff;
    EXPECT_FALSE(MadeUpBuffs::IsShown(title_buff)) << title_buff;
  }
  EXPECT_TRUE(MadeUpBuffs::GiftOf(64).has_value()) << "the guild's";
  for (const int own : {50, 63, 67, 201}) EXPECT_FALSE(MadeUpBuffs::GiftOf(own).has_value()) << own;
}

}  // namespace
}  // namespace tavo
