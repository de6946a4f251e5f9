/*
 * Checks the mailbox store by itself and then against the sandbox server. The plain tests feed
 * server packets to a local MailData and follow its order, its cap, its reminder count and how it
 * reads attachment text. The MailServer tests use the shared box, which login fills, and check
 * that taking, reading and deleting reach the bag and the HUD tip. A mail counts as long as it is
 * unread or has a reward still to be taken.
 */
#include "game/bag/bag_data.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_data.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// The default is a mail with one attachment to take. The attachment text lists type, item id,
// count and bind flag, with entries parted by semicolons.
MailRecord Mail(uint32_t id, int type = 11, std::string attachments = "0,6210,1,1") {
  return {.mail_id = id, .mail_type = type, .title = "邮件" + std::to_string(id), .mail_content_spare = attachments};
}

std::vector<uint32_t> Ids(const MailData& box) {
  std::vector<uint32_t> ids;
  for (const MailInfo& mail : box.GetMailList()) ids.push_back(mail.mail_id);
  return ids;
}

TEST(MailBox, PacketsEndNewestFirstAndOnlyNewMailsAreCapped) {
  MailData box;
  // Within a packet the oldest mail comes first, and a later packet holds newer mails, so (1, 2)
  // followed by (3, 4) ends as 4, 3, 2, 1.
  box.GetAllMail({.packet_idx = 0, .mail_tab = {Mail(1), Mail(2)}});
  box.GetAllMail({.packet_idx = 1, .mail_tab = {Mail(3), Mail(4)}});
  EXPECT_EQ(Ids(box), (std::vector<uint32_t>{4, 3, 2, 1}));
  box.GetAllMail({.packet_idx = 0, .mail_tab = {Mail(9)}});
  EXPECT_EQ(Ids(box), (std::vector<uint32_t>{9})) << "packet 0 starts the box anew";

  SCMailLoading many{.packet_idx = 0};
  for (uint32_t id = 1; id <= 150; ++id) many.mail_tab.push_back(Mail(id));
  box.GetAllMail(many);
  EXPECT_EQ(box.GetMailList().size(), 150u) << "loading keeps everything";
  box.AddMail(Mail(151));
  EXPECT_EQ(box.GetMailList().size(), 100u);
  EXPECT_EQ(box.GetMailList().front().mail_id, 151u);
  // The cap of 100 applies when a mail is added: 151 mails lose the 51 oldest, which leaves ids
  // 151 down to 52.
  EXPECT_EQ(box.GetMailList().back().mail_id, 52u) << "the oldest went";
}

TEST(MailBox, WhatCountsIsUnreadOrWaitingToBeTaken) {
  MailData box;
  box.GetAllMail(
      {.packet_idx = 0, .mail_tab = {Mail(1), Mail(2, 3, ""), Mail(3, 5, "0,6210,1,1"), Mail(4, 10, "0,6210,1,1")}});
  EXPECT_EQ(box.GetMailRemindNum(), 4);
  // Reading clears mails 2, 3 and 4 although two of them carry attachment text, because their
  // types are notices. Mail 1 goes on counting until its reward is taken.
  for (const uint32_t id : {1, 2, 3, 4}) box.ReadMail(id);
  EXPECT_EQ(box.GetMailRemindNum(), 1) << "only mail 1 keeps attachments to take; notices carry none";
  box.GetRewardMail(std::nullopt);
  EXPECT_EQ(box.GetMailRemindNum(), 1) << "an answer without an id takes nothing";
  box.GetRewardMail(1u);
  EXPECT_EQ(box.GetMailRemindNum(), 0);

  MailRecord item_mail = Mail(5, MailRecord::kItemMailType, "0,6210,1,1");
  item_mail.item_data = {.item_id = 6303, .num = 1};
  box.AddMail(item_mail);
  EXPECT_TRUE(box.GetMailList().front().tab.empty()) << "a new item mail keeps no attachment text";
  box.ReadMail(5);
  EXPECT_EQ(box.GetMailRemindNum(), 0);

  // The flags are copied as sent, even back to 0: mail 2 had been read, becomes unread again and
  // so counts once more.
  box.GetAllRewardMail({.mail_item_list = {{.mail_id = 2, .is_read = 0, .is_get_reward = 0}, {.mail_id = 77}}});
  EXPECT_EQ(box.GetMailRemindNum(), 1) << "the take-all answer sets both flags, and skips unknown ids";
  box.DeleteMail(2);
  box.DeleteMail(77);
  EXPECT_EQ(Ids(box), (std::vector<uint32_t>{5, 4, 3, 1}));
}

TEST(MailBox, AttachmentsThatDoNotReadAreLeftOutAndTheRestKept) {
  // Of the five entries, the one with a letter for its type and the blank one are dropped. An
  // unreadable bind flag, as in the last entry, falls back to 1 like a missing one.
  const auto entries = MailData::ParseAttachments("0,6210,2,0;x,1,2;5,0,300;;0,99999,1,y");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].id, 6210);
  EXPECT_EQ(entries[0].is_bind, 0);
  EXPECT_EQ(entries[1].item_type, 5);
  EXPECT_EQ(entries[1].count, 300);
  EXPECT_EQ(entries[1].is_bind, 1) << "a missing bind reads 1";
  EXPECT_EQ(entries[2].id, 99999) << "an unknown item stays in the mail";
  EXPECT_EQ(entries[2].is_bind, 1);
  EXPECT_TRUE(MailData::ParseAttachments("").empty());
}

using MailServer = PlayingTest;

TEST_F(MailServer, TheBoxArrivesAtLoginAndTheHudCountsIt) {
  EXPECT_EQ(MailData::Instance().GetMailList().size(), 3u);
  ASSERT_TRUE(Find("tip_4"));
  EXPECT_EQ(MailData::Instance().GetMailRemindNum(), 3);
  Gm("@mail 11 补偿 0,6211,1,1 维护补偿");
  Wait(0.5);
  EXPECT_EQ(MailData::Instance().GetMailRemindNum(), 4);
  EXPECT_EQ(MailData::Instance().GetMailList().front().title, "补偿");

  // The expected error is set up before the second box is built, since the constructor is what
  // logs it.
  const ExpectedError twice("[MailData] attempt to create singleton twice!");
  const MailData again;
  EXPECT_NE(&MailData::Instance(), &again) << "the first box stays";
}

TEST_F(MailServer, TakingAllSkipsNoticesAndGivesEachAttachmentOnce) {
  const int64_t pills = BagData::Instance().GetItemNumInBagById(6210);
  TestNet net;
  MailCtrl::SendAllMailAcceptReq();
  Wait(0.5);
  // Two attachments of this item are waiting, so the first request adds 2 and a repeat adds
  // nothing.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6210), pills + 2);
  MailCtrl::SendAllMailAcceptReq();
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6210), pills + 2) << "taken once";
  EXPECT_EQ(MailData::Instance().GetMailRemindNum(), 1) << "the payment notice stays unread";

  // The list runs from newest to oldest, and the notice is its last entry.
  const uint32_t notice = MailData::Instance().GetMailList().back().mail_id;
  MailCtrl::SendReadMailReq(notice);
  Wait(0.5);
  EXPECT_EQ(MailData::Instance().GetMailRemindNum(), 0);
  EXPECT_FALSE(Find("tip_4"));
  MailCtrl::SendDeleteMailReq({notice});
  Wait(0.5);
  EXPECT_EQ(MailData::Instance().GetMailList().size(), 2u);
}

}  // namespace
}  // namespace tavo
