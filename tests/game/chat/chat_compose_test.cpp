/*
 * Checks how ChatData turns the text of an input box into the line that is sent. The Insert calls
 * record places, faces and items; FormattingMsg and ExamineEditText then compare the plain text
 * with those records.
 */
#include "base/utf8.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chat/chat_data.h"
#include "game/item/item_link.h"
#include "gameui/xui.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatCompose : public PlayingTest {
 protected:
  // The records are static and would otherwise count towards the next test's limits.
  void TearDown() override { ChatData::ClearInput(); }
};

TEST_F(ChatCompose, TypedTextBecomesMarksOnSending) {
  ChatData::InsertPointTab("龙城", 12, 34, 2);
  ChatData::InsertFaceTab("07");
  // Typed braces become parentheses, so they form no mark. The faces 01 and 32 need no record,
  // while 33, 00 and a single digit stay text. A place needs its record: 龙城(12,34) has one,
  // 龙城(1,2) has none.
  const struct {
    const char* typed;
    const char* sent;
  } kCases[] = {
      {"  来{color;ff0000;这}里  ", "来(color;ff0000;这)里"},
      {"/01/32/33/00/5/07", "{face;01}{face;32}/33/00/5{face;07}"},
      {"我在龙城(12,34)等你", "我在{point;龙城;12;34;2}等你"},
      {"龙城(1,2)", "龙城(1,2)"},
      {"   ", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(ChatData::FormattingMsg(c.typed), c.sent) << c.typed;
  EXPECT_EQ(ChatData::FormattingMsg("{a}.amr", CHAT_CONTENT_TYPE::AUDIO), "{a}.amr");
}

TEST_F(ChatCompose, ItemLinksMatchTheirNameAsPlainText) {
  ItemDataWrapper first{.item_id = 1};
  ChatData::InsertItemTab(first);
  const std::string link = RichTextUtil::CreateItemStr(first);
  const std::string name = ChatData::GetSplitData(link).at(2);
  ASSERT_FALSE(name.empty());
  // One record serves both mentions of the name.
  EXPECT_EQ(ChatData::FormattingMsg("看[" + name + "]和[" + name + "][别的]"), "看" + link + "和" + link + "[别的]");
}

TEST_F(ChatCompose, LimitsCountOnlyTheRecordedMarksStillShown) {
  EXPECT_TRUE(ChatData::ExamineEditText("", ChatData::kPointKind));
  ChatData::InsertPointTab("龙城", 1, 2, 2);
  EXPECT_FALSE(ChatData::ExamineEditText("龙城(1,2)", ChatData::kPointKind));
  EXPECT_THAT(Texts(), Has("每条消息只能发送1个坐标"));
  EXPECT_TRUE(ChatData::ExamineEditText("龙城(1,", ChatData::kPointKind)) << "deleted, so dropped";
  // The same text was refused above. The call with the cut text dropped the record, and writing
  // the text out again does not bring it back.
  EXPECT_TRUE(ChatData::ExamineEditText("龙城(1,2)", ChatData::kPointKind));

  for (int i = 0; i < 6; ++i) ChatData::InsertFaceTab("03");
  EXPECT_FALSE(ChatData::ExamineEditText("/03/03/03/03/03/03", ChatData::kSendKind));
  EXPECT_THAT(Texts(), Has("每条消息最多发送5个表情"));
  ChatData::ClearInput();
  EXPECT_TRUE(ChatData::ExamineEditText("/03/03/03/03/03/03", ChatData::kSendKind)) << "typed faces do not count";
}

TEST_F(ChatCompose, ALongLineIsCutWhenEditingEnds) {
  const auto box = XUI::CreateEditBox({}, {400, 40}, "");
  std::string typed;
  // One-byte and three-byte characters alternate, so a limit counted in bytes would cut elsewhere
  // than after 60 characters.
  for (int i = 0; i < 61; ++i) typed += i % 2 ? "字" : "a";
  box->setText(typed);
  ChatData::ExamineEditTextNum(*box, CHAT_EDIT_MAX);
  EXPECT_EQ(Utf8::Length(box->getText()), 60u);
  EXPECT_TRUE(typed.starts_with(box->getText()));
  EXPECT_THAT(Texts(), Has("输入的内容太长了"));

  box->setText("正好六十字以内");
  ChatData::ExamineEditTextNum(*box, CHAT_EDIT_MAX);
  EXPECT_EQ(box->getText(), "正好六十字以内");
}

TEST_F(ChatCompose, KindBitsAndChannelRules) {
  // The number is a sum of bits, listed from the highest: 20 is 16 + 4 and 36 is 32 + 4. Negative
  // numbers such as -1 give no kinds, although their bits are set.
  EXPECT_THAT(ChatData::FormattingMsgType(20), ElementsAre(16, 4));
  EXPECT_THAT(ChatData::FormattingMsgType(36), ElementsAre(32, 4));
  EXPECT_THAT(ChatData::FormattingMsgType(-1), IsEmpty());
  EXPECT_THAT(ChatData::FormattingMsgType(0), IsEmpty());
  EXPECT_TRUE(ChatData::ExamineChannelRule(CHANNEL_TYPE::WORLD));
  EXPECT_FALSE(ChatData::ExamineChannelRule(CHANNEL_TYPE::TEAM));
  EXPECT_THAT(Texts(), Has("你还没有队伍"));

  ChatData::SetEditStr("@level 10");
  EXPECT_EQ(ChatData::GetEditText(), "@level 10");
  // Reading the text takes it, so a second read finds none.
  EXPECT_FALSE(ChatData::GetEditText());
}

}  // namespace
}  // namespace tavo
