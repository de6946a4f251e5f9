/*
 * Drives the mail page by its rows and buttons, and checks the rules for what a mail shows and
 * when it may be deleted. Opening or refreshing the page only highlights a row; tapping one sends
 * the read request and fills in the detail. Rewards appear once a mail is read, and taking them
 * makes it deletable. The page tests start from the three mails that the sandbox delivers at
 * login, while the last test works on mails built by hand.
 */
#include <algorithm>

#include "config/award.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/view_def.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_view.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class MailPage : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    ViewDef("Society#Mail").Open();
    Wait(1.5);
  }
  void TearDown() override {
    ViewDef("Society").Close();
    Wait(0.2);
  }
  // The page must be open, as view_obj is used directly. Fetching it anew on each call keeps the
  // reference right after the page is closed and opened again.
  MailView& Page() { return static_cast<MailView&>(*ViewDef("Society#Mail").view_obj); }
  bool Enabled(std::string_view button) { return std::dynamic_pointer_cast<XButton>(Find(button))->isEnabled(); }
  void TapRow(int row) {
    Tap("ph_mail_item_list/item_" + std::to_string(row));
    Wait(0.3);
  }
};

TEST_F(MailPage, OpeningReadsNothingUntilARowIsTapped) {
  Shot("mail_page_opened");
  EXPECT_THAT(ShownPictures(Director::getInstance().getScene()), testing::Contains("word_mail"))
      << "the page's own title stands in the frame";
  EXPECT_EQ(Page().GetCurrentIndex(), 1);
  EXPECT_EQ(Page().GetReadMailId(), 0);
  // A copy taken while the mail is unread, so its id can still be compared after the tap changes
  // the stored mail.
  const MailInfo first = MailData::Instance().GetMailList().front();
  EXPECT_EQ(first.is_read, 0) << "the server has read no mail";
  EXPECT_FALSE(Shows("欢迎来到龙城")) << "the highlighted unread mail's detail stays empty";
  EXPECT_FALSE(Shows("发件人：系统"));
  EXPECT_THAT(Texts(), Has("(3/100)"));
  // Created after the page has opened, so the check below is about the refresh.
  TestNet net;
  Page().Flush();
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSReadMailReq>().empty()) << "a refresh reads no mail";

  TapRow(1);
  EXPECT_EQ(net.TakeOne<CSReadMailReq>().mail_id, first.mail_id);
  EXPECT_THAT(Texts(), Has("欢迎来到龙城")) << "the tapped mail shows at once";
  EXPECT_THAT(Texts(), Has("发件人：系统"));
  EXPECT_EQ(MailView::RewardItems(MailData::Instance().GetMailList().front()).size(), 3u)
      << "two items and the coins once the store has the read";

  TapRow(2);
  EXPECT_EQ(net.TakeOne<CSReadMailReq>().mail_id, Page().GetReadMailId());
  EXPECT_EQ(Page().GetCurrentIndex(), 2);
  EXPECT_FALSE(Shows("欢迎来到龙城")) << "the second mail's detail replaces the first's";
  Shot("mail_page_read");
}

// Once every mail is gone the list is empty and the detail stays as it was, with no line of its own.
TEST_F(MailPage, AnEmptyBoxLeavesTheDetailAsItWas) {
  TapRow(1);
  ASSERT_THAT(Texts(), Has("欢迎来到龙城"));
  // The ids are gathered first, because each pushed deletion changes the list that they are read
  // from.
  std::vector<uint32_t> ids;
  for (const MailInfo& mail : MailData::Instance().GetMailList()) ids.push_back(mail.mail_id);
  // The read one goes last, so that it is the detail shown when the list empties.
  std::ranges::reverse(ids);
  for (const uint32_t id : ids) Push(SCMailDelAck{.mail_id = id});
  Wait(0.5);
  ASSERT_TRUE(MailData::Instance().GetMailList().empty());
  EXPECT_FALSE(Find("ph_mail_item_list/item_1"));
  EXPECT_THAT(Texts(), Has("欢迎来到龙城"));
  EXPECT_THAT(Texts(), Has("(0/100)"));
  EXPECT_FALSE(Shows("暂无邮件"));
  Shot("mail_page_empty");
}

TEST_F(MailPage, TakingAndDeletingFollowTheRules) {
  TestNet net;
  TapRow(1);
  // The first mail still holds its reward, so the button asks before deleting it. The request sent
  // at this point carries no ids, and cancelling must send nothing more.
  Tap("btn_delete_simple");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("奖励未被领取,是否确定删除"));
  EXPECT_TRUE(net.TakeOne<CSMailDelReq>().mail_id_list.empty()) << "first the empty request";
  Tap("btn_cancel");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSMailDelReq>().empty());

  Tap("btn_tiqu");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSMailGetRewardReq>().size(), 1u);
  EXPECT_EQ(MailData::Instance().GetMailList().front().is_get_reward, 1);
  Tap("btn_delete");
  Wait(0.5);
  // Only the mail whose reward was taken qualifies: it is read and emptied, while the two others
  // are unread. Three mails therefore become two.
  const auto deleted = net.TakeOne<CSMailDelReq>().mail_id_list;
  EXPECT_EQ(deleted.size(), 1u) << "the mail taken; the others are unread";
  EXPECT_EQ(MailData::Instance().GetMailList().size(), 2u);
  EXPECT_EQ(Page().GetCurrentIndex(), 1) << "the mail that moved into the place is shown";
}

TEST_F(MailPage, AConsignmentOfNothingDisablesTheTakeButtons) {
  MailRecord empty{.mail_id = 99, .mail_type = 6, .title = "寄售收益", .reward_item = 0};
  Push(SCMailInfo{.mail = empty});
  Wait(0.3);
  // A new mail goes to the front, so row 1 is the empty consignment and row 2 is the mail that was
  // first before.
  TapRow(1);
  EXPECT_FALSE(Enabled("btn_tiqu"));
  EXPECT_FALSE(Enabled("btn_all_tiqu"));
  TapRow(2);
  EXPECT_TRUE(Enabled("btn_tiqu"));
}

TEST_F(MailPage, ReopeningShowsTheMailTappedLast) {
  TapRow(2);
  ViewDef("Society").Close();
  Wait(0.3);
  ViewDef("Society#Mail").Open();
  Wait(1);
  // The chosen row outlives the window: closing and opening it again returns to row 2 instead of
  // the first.
  EXPECT_EQ(Page().GetCurrentIndex(), 2);
}

using MailRewards = PlayingTest;

TEST_F(MailRewards, WhatAMailShowsDependsOnItsKind) {
  // Takes the mail by value, so the caller's mail stays unread and both states can be checked from
  // one object.
  const auto Read = [](MailInfo mail) {
    mail.is_read = 1;
    return mail;
  };
  MailInfo consign;
  consign.mail_type = 6;
  consign.reward_type = static_cast<int>(MoneyType::Yuanbao);
  // A consignment pays from reward_type and reward_item instead of the attachment list: 500 gives
  // one entry of 500, and 0 gives none.
  consign.reward_item = 500;
  EXPECT_TRUE(MailView::RewardItems(consign).empty()) << "unread";
  ASSERT_EQ(MailView::RewardItems(Read(consign)).size(), 1u);
  EXPECT_EQ(MailView::RewardItems(Read(consign))[0].num, 500);
  consign.reward_item = 0;
  EXPECT_TRUE(MailView::RewardItems(Read(consign)).empty());

  MailInfo notice;
  notice.mail_type = 3;
  // The attachment is there to show that a notice ignores it: the mail shows no reward and can be
  // deleted as soon as it is read.
  notice.tab = {{.item_type = 0, .id = 6210, .count = 1}};
  EXPECT_TRUE(MailView::RewardItems(Read(notice)).empty());
  EXPECT_TRUE(MailView::IsNoticeGroup(notice));
  EXPECT_TRUE(MailView::IsDeletable(Read(notice)));

  MailInfo reward;
  reward.mail_type = 11;
  reward.tab = {{.item_type = 0, .id = 6210, .count = 2}, {.item_type = 99, .id = 0, .count = 5}};
  EXPECT_EQ(MailView::RewardItems(Read(reward)).size(), 1u) << "an award type without an item shows nothing";
  EXPECT_FALSE(MailView::IsDeletable(Read(reward)));
  // Taking the reward empties the display and lifts the bar on deletion together.
  reward.is_get_reward = 1;
  EXPECT_TRUE(MailView::RewardItems(Read(reward)).empty());
  EXPECT_TRUE(MailView::IsDeletable(Read(reward)));
}

}  // namespace
}  // namespace tavo
